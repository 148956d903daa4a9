/*
 * Builds, for each parameter kind, the values a case can choose from: index 0 is the valid value
 * and the rest are edge or bad values. values_of keeps parameter order, so a Case's choice index
 * selects straight into each list. Handle values come from the given Handles. Text values point
 * into strings held by env().
 */
#include "values.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

namespace ko_robust {

namespace {

Value labelled(const std::string& label) {
    Value v;
    v.label = label;
    return v;
}
Value with_pointer(const std::string& label, void* pointer) {
    Value v = labelled(label);
    v.pointer = pointer;
    return v;
}

// Case-insensitive, so "filePath" and "SourceFile" both count.
bool mentions_file(const std::string& name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("path") != std::string::npos || lower.find("file") != std::string::npos;
}

// The pointer aims at the env() string's own buffer, so that string must not change while values
// are in use.
void* text_pointer(const std::string& text) {
    return const_cast<char*>(text.c_str());
}

}  // namespace

std::vector<Value> values_for(const Param& param, const Handles& h) {
    Environment& e = env();
    std::vector<Value> out;
    switch (param.kind) {
        case Kind::Handle:
        case Kind::Array: {
            // For a type not listed below, the valid value is null, labelled "null".
            void* valid = nullptr;
            const char* valid_label = "null";
            if (param.type == "ReaProject*") valid = h.tab, valid_label = "tab";
            if (param.type == "MediaTrack*") valid = h.a.track, valid_label = "track";
            if (param.type == "MediaItem*") valid = h.a.item, valid_label = "item";
            if (param.type == "MediaItem_Take*") valid = h.a.take, valid_label = "take";
            out.push_back(with_pointer(valid_label, valid));
            const std::pair<const char*, void*> pool[] = {
                {"null", nullptr},
                {"tab", h.tab},
                {"other tab", h.other_tab},
                {"closed tab", h.closed_tab},
                {"track", h.a.track},
                {"other tab's track", h.b.track},
                {"deleted track", h.dead_track},
                {"item", h.a.item},
                {"item without take", h.a.bare},
                {"item whose take has no source", h.a.sourceless},
                {"other tab's item", h.b.item},
                {"deleted item", h.dead_item},
                {"take", h.a.take},
                {"random address", e.random_aligned},
                {"random unaligned address", e.random_unaligned},
            };
            for (const auto& [label, pointer] : pool) {
                // The pool skips the valid pointer and any entry whose handle is null, except the
                // "null" entry itself. In the active_tab_closed state, for example, "other tab"
                // and its track and item are null and are left out.
                if (pointer == valid || (pointer == nullptr && std::strcmp(label, "null") != 0)) continue;
                out.push_back(with_pointer(label, pointer));
            }
            break;
        }
        case Kind::Int:
            // 0 comes first, so it is the valid integer.
            for (const auto& [label, v] :
                 std::initializer_list<std::pair<const char*, long long>>{{"0", 0},
                                                                          {"1", 1},
                                                                          {"3", 3},
                                                                          {"-1", -1},
                                                                          {"INT_MIN", INT_MIN},
                                                                          {"INT_MAX", INT_MAX},
                                                                          {"1<<20", 1 << 20}}) {
                Value v_ = labelled(label);
                v_.integer = v;
                out.push_back(v_);
            }
            break;
        case Kind::Bool:
            // true (1) is the valid one; false keeps the default 0.
            out.push_back(labelled("true"));
            out.back().integer = 1;
            out.push_back(labelled("false"));
            break;
        case Kind::Double: {
            const double inf = std::numeric_limits<double>::infinity();
            // 1.0 comes first, so it is the valid number.
            for (const auto& [label, v] : std::initializer_list<std::pair<const char*, double>>{
                     {"1.0", 1.0},
                     {"0.0", 0.0},
                     {"-1.0", -1.0},
                     {"-0.0", -0.0},
                     {"NaN", std::numeric_limits<double>::quiet_NaN()},
                     {"+inf", inf},
                     {"-inf", -inf},
                     {"1e308", 1e308},
                     {"-1e308", -1e308},
                     {"smallest subnormal", std::numeric_limits<double>::denorm_min()}}) {
                Value v_ = labelled(label);
                v_.number = v;
                out.push_back(v_);
            }
            Value none = labelled("no address in the slot");
            none.no_address = true;
            // Marked adapter-only, so one_at_a_time leaves it out of native cases.
            none.adapter_only = true;
            out.push_back(none);
            break;
        }
        case Kind::Text:
            // A path-like parameter gets the audio file as its valid text and "WAVE" as a wrong
            // one at the end; any other text parameter gets "WAVE" as valid.
            if (mentions_file(param.name)) {
                out.push_back(with_pointer("audio file", text_pointer(e.wav)));
            } else {
                out.push_back(with_pointer("\"WAVE\"", text_pointer(e.type_text)));
            }
            out.push_back(with_pointer("null", nullptr));
            out.push_back(with_pointer("empty text", text_pointer(e.empty)));
            out.push_back(with_pointer("100 KB text", text_pointer(e.huge)));
            out.push_back(with_pointer("text that is not UTF-8", text_pointer(e.broken)));
            out.push_back(with_pointer("a folder", text_pointer(e.folder)));
            out.push_back(with_pointer("a missing file", text_pointer(e.missing)));
            out.push_back(with_pointer("a file that is not audio", text_pointer(e.not_audio)));
            if (mentions_file(param.name)) out.push_back(with_pointer("\"WAVE\"", text_pointer(e.type_text)));
            break;
        case Kind::Buffer:
            for (const auto& [label, plan] : std::initializer_list<std::pair<const char*, BufferPlan>>{
                     {"4096-byte buffer", {4096, false, 4096}},
                     {"buffer of size 0", {0, false, 0}},
                     {"buffer of size 1", {1, false, 1}},
                     {"null buffer, size 0", {0, true, 0}},
                     {"null buffer, size 4096", {0, true, 4096}},
                     {"16-byte buffer, size -1", {16, false, -1}},
                     {"16-byte buffer, size INT_MIN", {16, false, INT_MIN}}}) {
                Value v = labelled(label);
                v.buffer = plan;
                out.push_back(v);
            }
            break;
        case Kind::BufferSize:
            // Only one value, so one_at_a_time never varies it.
            out.push_back(labelled("(the buffer's size)"));
            break;
        case Kind::Out: {
            out.push_back(labelled("out-pointer"));
            Value none = labelled("null out-pointer");
            none.no_out = true;
            out.push_back(none);
            break;
        }
    }
    return out;
}

std::vector<std::vector<Value>> values_of(const Function& fn, const Handles& h) {
    std::vector<std::vector<Value>> values;
    for (const Param& p : fn.params) values.push_back(values_for(p, h));
    return values;
}

const char* slots_label(Slots s) {
    switch (s) {
        case Slots::usual:
            return "usual";
        case Slots::no_arglist:
            return "null slot array";
        case Slots::none:
            return "0 slots";
        case Slots::one_short:
            return "one slot short";
        case Slots::one_extra:
            return "one slot extra";
        case Slots::negative_count:
            return "slot count -1";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

}  // namespace ko_robust
