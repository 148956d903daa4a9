// The chunk text's rules: words and quotes, blocks and their nesting, and
// numbers written as REAPER writes them.
#include "sim/chunk_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ko_sim::chunk {

bool is_space(char c) {
    return c == ' ' || c == '\t';
}

// Words separated by spaces; a word opening with ", ' or ` runs to the same
// quote (or to the end of the line), which is not part of it.
std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_space(line[i])) ++i;
        if (i == line.size()) break;
        const char q = line[i];
        if (q == '"' || q == '\'' || q == '`') {
            const size_t end = line.find(q, i + 1);
            words.push_back(line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            const size_t start = i;
            while (i < line.size() && !is_space(line[i])) ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// The chunk as one block, or false when it is not one: empty, not opening
// with "<", blocks not closed or closed once too often, text after the end.
bool parse(const char* text, Node& root) {
    if (text == nullptr) return false;
    const size_t size = std::strlen(text);
    if (size == 0 || size > k_max_chunk) return false;
    std::vector<Node*> open;
    bool done = false;
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && text[end] != '\n' && text[end] != '\r') ++end;
        size_t b = at, e = end;
        while (b < e && is_space(text[b])) ++b;
        while (e > b && is_space(text[e - 1])) --e;
        at = end + 1;
        if (b == e) continue;
        if (done) return false;
        std::string line(text + b, e - b);
        if (line == ">") {
            if (open.empty()) return false;
            open.pop_back();
            if (open.empty()) done = true;
            continue;
        }
        Node node;
        node.block = line[0] == '<';
        node.words = split_words(node.block ? line.substr(1) : line);
        node.line = std::move(line);
        if (open.empty()) {
            if (!node.block) return false;
            root = std::move(node);
            open.push_back(&root);
            continue;
        }
        open.back()->children.push_back(std::move(node));
        if (open.back()->children.back().block) {
            if (open.size() >= k_max_depth) return false;
            open.push_back(&open.back()->children.back());
        }
    }
    return done;
}

void emit(std::string& out, const Node& node, int depth) {
    out.append(size_t(depth) * 2, ' ');
    out += node.line;
    out += '\n';
    if (!node.block) return;
    for (const Node& child : node.children) emit(out, child, depth + 1);
    out.append(size_t(depth) * 2, ' ');
    out += ">\n";
}

// A number as REAPER writes one: up to 14 decimals, trailing zeros dropped.
std::string num(double v) {
    if (!std::isfinite(v)) v = 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14f", v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string whole(double v) {
    return std::isfinite(v) ? std::to_string(static_cast<long long>(v)) : "0";
}

// A text in quotes: ", else ' when it holds ", else ` (which it then loses).
// Line breaks become spaces, as a chunk's line cannot hold them.
std::string quoted(std::string s) {
    for (char& c : s) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    char q = '"';
    if (s.find('"') != std::string::npos) q = s.find('\'') == std::string::npos ? '\'' : '`';
    if (q == '`') {
        for (char& c : s) {
            if (c == '`') c = '\'';
        }
    }
    return q + s + q;
}

// {8-4-4-4-12} hexadecimal digits, as the model takes a GUID.
bool is_guid(const std::string& text) {
    static const char pattern[] = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    if (text.size() != sizeof pattern - 1) return false;
    for (size_t i = 0; i + 1 < sizeof pattern; ++i) {
        const bool ok =
            pattern[i] == 'x' ? std::isxdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == pattern[i];
        if (!ok) return false;
    }
    return true;
}

// A field as a number: false for one that is not a finite number.
bool to_number(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(out);
}

}  // namespace ko_sim::chunk
