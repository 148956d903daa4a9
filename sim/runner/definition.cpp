// Definitions read as REAPER's runners read them: a parameter's kind from its
// type and its name (...Out, ...InOptional, ...NeedBig, a _sz after a buffer).
#include <cstring>
#include <string>
#include <vector>

#include "sim/runner/binding.h"

namespace ko_runner::binding {

namespace {

bool ends_with(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t comma = s.find(',', start);
        std::string piece = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
        while (!piece.empty() && piece.back() == ' ') piece.pop_back();
        out.push_back(piece);
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// A buffer REAPER sizes itself: ...NeedBig, ...Need4096 and the like.
bool needs_room(const std::string& name) {
    const size_t at = name.rfind("Need");
    if (at == std::string::npos || at + 4 == name.size()) return false;
    const std::string rest = name.substr(at + 4);
    return rest == "Big" || rest.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool parse_definition(const char* def, Binding& b) {
    const std::string ret(def);
    const char* p = def + ret.size() + 1;
    const std::string types_text(p);
    p += types_text.size() + 1;
    const std::string names_text(p);
    const auto types = split(types_text);
    const auto names = split(names_text);
    if (types.size() > size_t(k_max_params)) return false;
    b.count = int(types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string& t = types[i];
        const std::string n = i < names.size() ? names[i] : std::string();
        const bool out = ends_with(n, "Out") || ends_with(n, "OutOptional");
        b.optional[i] = ends_with(n, "Optional");
        In kind = In::Pointer;
        if (t == "int") {
            kind = In::Int;
        } else if (t == "bool") {
            kind = In::Bool;
        } else if (t == "double") {
            kind = In::Double;
        } else if (t == "const char*") {
            kind = In::Text;
        } else if (t == "double*" && ends_with(n, "InOut")) {
            kind = In::InOutDouble;
        } else if (t == "const char**" && out) {
            kind = In::OutConstText;
        } else if ((t == "int*" || t == "const int*") && (ends_with(n, "In") || ends_with(n, "InOptional"))) {
            kind = In::InIntPointer;
        } else if ((t == "double*" || t == "const double*") && (ends_with(n, "In") || ends_with(n, "InOptional"))) {
            kind = In::InDoublePointer;
        } else if ((t == "bool*" || t == "const bool*") && (ends_with(n, "In") || ends_with(n, "InOptional"))) {
            kind = In::InBoolPointer;
        } else if (t == "int*" && out) {
            kind = In::OutInt;
        } else if (t == "double*" && out) {
            kind = In::OutDouble;
        } else if (t == "bool*" && out) {
            kind = In::OutBool;
        } else if (t == "char*" && needs_room(n)) {
            kind = In::BigText;  // sized by the host, with or without a _sz after it
        } else if (t == "char*" && out && i + 1 < names.size() && names[i + 1] == n + "_sz") {
            kind = In::OutText;
        } else if (t == "char*" && i + 1 < names.size() && names[i + 1] == n + "_sz") {
            kind = In::InOutText;
        } else if (t == "char*" && needs_room(n)) {
            kind = In::BigText;
        } else if (t == "char*") {
            kind = In::Text;
        }
        if (i > 0 && (b.kinds[i - 1] == In::OutText || b.kinds[i - 1] == In::InOutText)) kind = In::Size;
        if (i > 0 && b.kinds[i - 1] == In::BigText && n == names[i - 1] + "_sz") kind = In::BigSize;
        b.kinds[i] = kind;
    }
    if (ret == "void") {
        b.result = Out::Void;
    } else if (ret == "int") {
        b.result = Out::Int;
    } else if (ret == "bool") {
        b.result = Out::Bool;
    } else if (ret == "double") {
        b.result = Out::Double;
    } else if (ret == "const char*") {
        b.result = Out::Text;
    } else if (ret == "GUID*") {
        b.result = Out::Guid;  // given to Lua as its text, as REAPER gives it
    } else {
        b.result = Out::Pointer;
    }
    return true;
}

}  // namespace ko_runner::binding
