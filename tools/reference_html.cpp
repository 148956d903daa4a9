// The searchable HTML reference (docs/reference.html): one self-contained
// page, its style and its search script inline.
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "reference.h"
#include "reference_model.h"

namespace ko_doc {

namespace {

std::string esc(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Prose: escaped, and each `code` span of the texts as <code>.
std::string prose(const std::string& text) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = text.find('`', from);
        const std::size_t close = open == std::string::npos ? open : text.find('`', open + 1);
        if (close == std::string::npos) break;
        out +=
            esc(text.substr(from, open - from)) + "<code>" + esc(text.substr(open + 1, close - open - 1)) + "</code>";
        from = close + 1;
    }
    return out + esc(text.substr(from));
}

// The text a search looks in: lower case, every run of characters other
// than letters and digits one space (so "fade-in" reads "fade in"), with a
// space before and after. The page's script reads what is typed the same way.
std::string search_text(const std::vector<std::string>& parts) {
    std::string out = " ";
    for (const auto& part : parts) {
        for (char c : part) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            if (word) {
                out += c;
            } else if (out.back() != ' ') {
                out += ' ';
            }
        }
        if (out.back() != ' ') out += ' ';
    }
    return out;
}

// What the search of an entry covers: its name, group, help, summary, the
// names and texts of its parameters and results, and its codes with their
// meanings and causes.
std::string entry_search(const entry& e) {
    std::vector<std::string> parts = {e.name, e.group, e.help, e.summary};
    for (const auto* values : {&e.params, &e.results}) {
        for (const auto& v : *values) {
            parts.push_back(v.name);
            parts.push_back(v.text);
        }
    }
    for (const auto& c : e.causes) {
        parts.push_back(std::to_string(c.code));
        parts.push_back(meaning_of(c.code));
        parts.push_back(causes_text(c));
    }
    return search_text(parts);
}

// The kinds of function the count line counts apart.
const char* const k_api = "api";
const char* const k_lua = "lua";
const char* const k_python = "python";

void html_values(std::ostringstream& out, const char* title, const std::vector<value_doc>& values, bool c_types) {
    if (values.empty()) return;
    out << "<h4>" << title << "</h4>\n<table><tr><th>name</th><th>type</th><th>meaning</th></tr>\n";
    for (const auto& v : values) {
        out << "<tr><td><code>" << esc(v.name) << "</code></td><td><code>"
            << esc(c_types && !v.c_type.empty() ? v.c_type : v.lua_type) << "</code></td><td>" << prose(v.text)
            << "</td></tr>\n";
    }
    out << "</table>\n";
}

void html_call(std::ostringstream& out, const char* language, const std::string& call) {
    out << "<dt>" << language << "</dt><dd>"
        << (call.empty() ? std::string("<em>") + k_not_through_reaper + "</em>" : "<code>" + esc(call) + "</code>")
        << "</dd>\n";
}

void html_entry(std::ostringstream& out, const entry& e, const char* kind) {
    out << "<section class=\"fn\" id=\"" << esc(e.name) << "\" data-name=\"" << esc(e.name) << "\" data-kind=\"" << kind
        << "\" data-search=\"" << esc(entry_search(e)) << "\">\n<h3>" << esc(e.name) << "</h3>\n<p>";
    if (!e.help.empty()) out << "<span class=\"help\">\"" << esc(e.help) << "\"</span> ";
    out << prose(e.summary) << "</p>\n";
    if (!e.definition.empty()) out << "<p class=\"def\"><code>" << esc(e.definition) << "</code></p>\n";
    out << "<dl>\n";
    html_call(out, "Lua", e.lua);
    if (e.group != k_lua_group) {
        html_call(out, "EEL", e.eel);
        html_call(out, "Python (REAPER)", e.py_reaper);
    }
    if (!e.py_module.empty()) html_call(out, "Python (module)", e.py_module);
    out << "</dl>\n";
    const bool c_types = e.group != k_lua_group && !e.eel.empty();
    html_values(out, "Parameters", e.params, c_types);
    html_values(out, "Results", e.results, c_types);
    if (e.causes.empty()) {
        out << "<p class=\"codes\">Error codes: none.</p>\n</section>\n";
        return;
    }
    out << "<h4>Error codes</h4>\n<table class=\"codes\"><tr><th>code</th><th>meaning</th><th>when</th></tr>\n";
    for (const auto& c : e.causes) {
        out << "<tr><td>" << c.code << "</td><td>" << esc(meaning_of(c.code)) << "</td><td>" << prose(causes_text(c))
            << "</td></tr>\n";
    }
    out << "</table>\n</section>\n";
}

// "N API functions, ..." for counts of shown functions out of totals, or the
// totals alone; the page's script writes the same line as a search goes.
std::string count_line(std::size_t api, std::size_t lua, std::size_t python) {
    auto part = [](std::size_t n, const char* what) {
        return std::to_string(n) + " " + what + (n == 1 ? " function" : " functions");
    };
    return part(api, "API") + ", " + part(lua, "Lua module") + ", " + part(python, "Python module");
}

const char* const k_style =
    R"(body{font-family:system-ui,sans-serif;margin:0 auto;max-width:60em;padding:0 1em;color:#222}
header{position:sticky;top:0;background:#fff;padding:.5em 0;border-bottom:1px solid #ccc}
#q{font-size:1.1em;width:100%;box-sizing:border-box;padding:.3em}
code{font-family:ui-monospace,monospace;background:#f3f3f3;padding:0 .2em}
section.fn{border-top:1px solid #ddd;padding:.3em 0}
h3{margin:.4em 0;font-family:ui-monospace,monospace}
h4{margin:.5em 0 .2em}
dl{display:grid;grid-template-columns:max-content auto;gap:.2em 1em}
dt{font-weight:bold}dd{margin:0}
table{border-collapse:collapse}td,th{border:1px solid #ddd;padding:.2em .4em;text-align:left;vertical-align:top}
.help{color:#555}.codes{color:#733}
[hidden]{display:none!important}
)";

// The search: what is typed, read as the search texts are, found as one
// phrase (its words in that order); when no function has the phrase, each
// word anywhere. The count line counts the API functions and the modules'
// own apart.
const char* const k_script = R"((function () {
  var box = document.getElementById('q');
  var count = document.getElementById('count');
  var kinds = [['api', 'API'], ['lua', 'Lua module'], ['python', 'Python module']];
  function normal(text) {
    return text.toLowerCase().replace(/[^a-z0-9]+/g, ' ').trim();
  }
  function apply() {
    var phrase = normal(box.value);
    var terms = phrase.length > 0 ? phrase.split(' ') : [];
    var fns = document.querySelectorAll('section.fn');
    var texts = [];
    var anyPhrase = false;
    for (var i = 0; i < fns.length; ++i) {
      texts.push(fns[i].getAttribute('data-search'));
      if (texts[i].indexOf(phrase) >= 0) anyPhrase = true;
    }
    var shown = {}, total = {};
    for (var k = 0; k < kinds.length; ++k) { shown[kinds[k][0]] = 0; total[kinds[k][0]] = 0; }
    for (var i = 0; i < fns.length; ++i) {
      var text = texts[i];
      var ok = anyPhrase ? text.indexOf(phrase) >= 0
                         : terms.every(function (t) { return text.indexOf(t) >= 0; });
      fns[i].hidden = !ok;
      var kind = fns[i].getAttribute('data-kind');
      total[kind] += 1;
      if (ok) shown[kind] += 1;
    }
    var groups = document.querySelectorAll('section.group');
    for (var j = 0; j < groups.length; ++j) {
      groups[j].hidden = groups[j].querySelector('section.fn:not([hidden])') === null;
    }
    var parts = [];
    for (var k = 0; k < kinds.length; ++k) {
      var n = total[kinds[k][0]];
      var of = terms.length > 0 ? shown[kinds[k][0]] + ' of ' : '';
      parts.push(of + n + ' ' + kinds[k][1] + (n === 1 ? ' function' : ' functions'));
    }
    count.textContent = parts.join(', ');
  }
  var q = new URLSearchParams(window.location.search).get('q');
  if (q !== null) box.value = q;
  box.addEventListener('input', apply);
  apply();
})();
)";

}  // namespace

std::string reference_html() {
    const model m = build();
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << k_title
        << "</title>\n<!-- Generated from the catalogue by tools/catalogue_doc --html; do not edit. -->\n<style>\n"
        << k_style << "</style>\n</head>\n<body>\n<header>\n<h1>" << k_title << "</h1>\n"
        << "<input id=\"q\" type=\"search\" placeholder=\"Search functions (names, descriptions, parameters, "
           "error codes)\" autocomplete=\"off\" autofocus>\n<p id=\"count\">"
        << count_line(m.api_functions, m.lua_module.size(), python_texts().size()) << "</p>\n</header>\n<p>"
        << esc(counts_text(m)) << ".</p>\n<p>" << prose(k_reading) << "</p>\n<nav><ul>\n";
    for (const auto& g : m.groups) out << "<li><a href=\"#" << g.info->id << "\">" << g.info->title << "</a></li>\n";
    out << "<li><a href=\"#lua-module\">Lua module</a></li>\n<li><a href=\"#python-module\">Python module</a></li>\n"
        << "</ul></nav>\n<h2>Error codes</h2>\n<table><tr><th>code</th><th>meaning</th></tr>\n";
    for (const auto& c : error_codes()) {
        out << "<tr><td>" << c.code << "</td><td>" << prose(c.meaning) << "</td></tr>\n";
    }
    out << "</table>\n";
    for (const auto& g : m.groups) {
        out << "<section class=\"group\" id=\"" << g.info->id << "\">\n<h2>" << esc(g.info->title) << "</h2>\n<p>"
            << prose(g.info->intro) << "</p>\n";
        for (const auto& e : g.entries) html_entry(out, e, k_api);
        out << "</section>\n";
    }
    out << "<section class=\"group\" id=\"lua-module\">\n<h2>Lua module</h2>\n<p><code>require(\"reaper_KORVANE_"
           "ORCHID\")</code> (with REAPER's UserPlugins folder on <code>package.cpath</code>) adds these functions "
           "to <code>reaper</code> and to the global <code>KO_ORCHID</code>: those under ";
    for (std::size_t g = 0; g < m.lua_listed.size(); ++g) {
        const auto& in = m.lua_listed[g];
        out << (g == 0                         ? ""
                : g + 1 == m.lua_listed.size() ? " and "
                                               : ", ")
            << "<a href=\"#" << in.group->id << "\">" << esc(in.group->title) << "</a> (";
        for (std::size_t i = 0; i < in.names.size(); ++i) {
            out << (i > 0 ? ", " : "") << "<a href=\"#" << in.names[i] << "\"><code>" << in.names[i] << "</code></a>";
        }
        out << ")";
    }
    out << ", and these.</p>\n";
    for (const auto& e : m.lua_module) html_entry(out, e, k_lua);
    out << "</section>\n<section class=\"group\" id=\"python-module\">\n<h2>Python module</h2>\n<p>The "
           "<code>.py</code> files of <code>python/</code>, put beside the script: "
           "<code>import korvane_orchid as ko</code>. Every function "
           "above that REAPER can call is there under its name without <code>KO_</code>; besides:</p>\n";
    for (const auto& p : python_texts()) {
        out << "<section class=\"fn\" id=\"py-" << p.name << "\" data-name=\"" << p.name << "\" data-kind=\""
            << k_python << "\" data-search=\"" << esc(search_text({p.name, "Python module", p.call, p.text}))
            << "\">\n<h3>" << p.name << "</h3>\n<p><code>" << esc(p.call) << "</code></p>\n<p>" << prose(p.text)
            << "</p>\n</section>\n";
    }
    out << "</section>\n<script>\n" << k_script << "</script>\n</body>\n</html>\n";
    return out.str();
}

}  // namespace ko_doc
