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

std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

void html_values(std::ostringstream& out, const char* title, const std::vector<value_doc>& values, bool c_types) {
    if (values.empty()) return;
    out << "<h4>" << title << "</h4>\n<table><tr><th>name</th><th>type</th><th>meaning</th></tr>\n";
    for (const auto& v : values) {
        out << "<tr><td><code>" << esc(v.name) << "</code></td><td><code>"
            << esc(c_types && !v.c_type.empty() ? v.c_type : v.lua_type) << "</code></td><td>" << esc(v.text)
            << "</td></tr>\n";
    }
    out << "</table>\n";
}

void html_call(std::ostringstream& out, const char* language, const std::string& call) {
    out << "<dt>" << language << "</dt><dd>"
        << (call.empty() ? std::string("<em>") + k_not_through_reaper + "</em>" : "<code>" + esc(call) + "</code>")
        << "</dd>\n";
}

void html_entry(std::ostringstream& out, const entry& e) {
    const std::string search = lower(e.name + " " + e.group + " " + e.help);
    out << "<section class=\"fn\" id=\"" << esc(e.name) << "\" data-name=\"" << esc(e.name) << "\" data-search=\""
        << esc(search) << "\">\n<h3>" << esc(e.name) << "</h3>\n<p>";
    if (!e.help.empty()) out << "<span class=\"help\">\"" << esc(e.help) << "\"</span> ";
    out << esc(e.summary) << "</p>\n";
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
    out << "<p class=\"codes\">Error codes: " << esc(codes_text(e.errors)) << "</p>\n</section>\n";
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

const char* const k_script = R"((function () {
  var box = document.getElementById('q');
  var count = document.getElementById('count');
  function apply() {
    var terms = box.value.toLowerCase().split(/\s+/).filter(function (t) { return t.length > 0; });
    var fns = document.querySelectorAll('section.fn');
    var shown = 0;
    for (var i = 0; i < fns.length; ++i) {
      var text = fns[i].getAttribute('data-search');
      var ok = terms.every(function (t) { return text.indexOf(t) >= 0; });
      fns[i].hidden = !ok;
      if (ok) ++shown;
    }
    var groups = document.querySelectorAll('section.group');
    for (var j = 0; j < groups.length; ++j) {
      groups[j].hidden = groups[j].querySelector('section.fn:not([hidden])') === null;
    }
    count.textContent = shown + ' of ' + fns.length + ' functions';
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
        << "<input id=\"q\" type=\"search\" placeholder=\"Search functions (name, family, help)\" "
           "autocomplete=\"off\" autofocus>\n<p id=\"count\"></p>\n</header>\n<p>"
        << esc(k_reading) << "</p>\n<nav><ul>\n";
    for (const auto& g : m.groups) out << "<li><a href=\"#" << g.info->id << "\">" << g.info->title << "</a></li>\n";
    out << "<li><a href=\"#lua-module\">Lua module</a></li>\n<li><a href=\"#python-module\">Python module</a></li>\n"
        << "</ul></nav>\n<h2>Error codes</h2>\n<table><tr><th>code</th><th>meaning</th></tr>\n";
    for (const auto& c : error_codes()) out << "<tr><td>" << c.code << "</td><td>" << esc(c.meaning) << "</td></tr>\n";
    out << "</table>\n";
    for (const auto& g : m.groups) {
        out << "<section class=\"group\" id=\"" << g.info->id << "\">\n<h2>" << esc(g.info->title) << "</h2>\n<p>"
            << esc(g.info->intro) << "</p>\n";
        for (const auto& e : g.entries) html_entry(out, e);
        out << "</section>\n";
    }
    out << "<section class=\"group\" id=\"lua-module\">\n<h2>Lua module</h2>\n<p><code>require(\"reaper_KORVANE_"
           "ORCHID\")</code> (with REAPER's UserPlugins folder on <code>package.cpath</code>) adds these functions "
           "to <code>reaper</code> and to the global <code>KO_ORCHID</code>: the list functions under <a "
           "href=\"#lists\">Lists</a> (";
    for (std::size_t i = 0; i < m.lua_listed.size(); ++i) {
        out << (i > 0 ? ", " : "") << "<a href=\"#" << m.lua_listed[i] << "\"><code>" << m.lua_listed[i]
            << "</code></a>";
    }
    out << ") and these.</p>\n";
    for (const auto& e : m.lua_module) html_entry(out, e);
    out << "</section>\n<section class=\"group\" id=\"python-module\">\n<h2>Python module</h2>\n<p><code>python/"
           "korvane_orchid.py</code> and <code>python/korvane_orchid_catalogue.py</code>, put beside the script: "
           "<code>import korvane_orchid as ko</code>. Every function "
           "above that REAPER can call is there under its name without <code>KO_</code>; besides:</p>\n";
    for (const auto& p : python_texts()) {
        out << "<section class=\"fn\" id=\"py-" << p.name << "\" data-name=\"" << p.name << "\" data-search=\""
            << esc(lower(std::string(p.name) + " python module")) << "\">\n<h3>" << p.name << "</h3>\n<p><code>"
            << esc(p.call) << "</code></p>\n<p>" << esc(p.text) << "</p>\n</section>\n";
    }
    out << "</section>\n<script>\n" << k_script << "</script>\n</body>\n</html>\n";
    return out.str();
}

}  // namespace ko_doc
