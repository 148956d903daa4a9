// The Python item-list exports with whatever a script can pass them through
// ctypes. Each py_ list function of the deliverable is called with each
// argument in turn replaced, the others valid, under a few host states: list
// texts that are not JSON or not a list (empty, trailing commas, comments,
// NaN, text that is not UTF-8, lone surrogates, nesting past any sense,
// a null text) and lists that are (dead, wrong-type and random addresses,
// numbers no address can be, null and odd members, \udc80..\udcff escapes,
// 4096 elements), handles of every kind, extreme numbers, and buffers of
// size 0, 1, short, negative or null. A random mix follows, from the printed
// seed.
//
// Beside what every call is checked for (pass.h): list text that is not a
// JSON array leaves code 21 and does nothing, and a list is never taken for
// anything else; nothing is written past the size given, nothing at all for
// a size of 0 or less, and what is written ends with a NUL; a failed call
// writes the empty list (as much of it as fits); an answer that fits is a
// list of live items, and a bulk insertion's lists exactly the items it
// inserted (with 0 for a file the host did not insert).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pass.h"
#include "suite.h"
#include "values.h"

namespace ko_robust {

namespace {

using ko_sim_helpers::host;

// ---------------------------------------------------------------- list texts

// What a reader must make of a text.
enum class Expect { list, invalid, either };

struct ListText {
    std::string label;
    std::string text;  // with $-names for addresses and paths, see substitute()
    Expect items;      // as an item list (py_SelectMediaItems)
    Expect paths;      // as a path list (py_InsertMediaItems)
    bool null = false;
};

// $I $B $S: the tab's item, one without a take, one whose take has no
// source; $O another tab's item; $D a deleted item; $T a track, $P a tab,
// $K a take; $R $U random addresses; $W an audio file, $M a missing one,
// $F a folder, $N a file that is not audio.
// Paths go in as JSON text: a Windows path's backslashes escaped.
std::string json_text(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

std::string substitute(const std::string& text, const Handles& h) {
    const Environment& e = env();
    const auto address = [](const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); };
    const std::pair<char, std::string> names[] = {
        {'I', address(h.a.item)},
        {'B', address(h.a.bare)},
        {'S', address(h.a.sourceless)},
        {'O', address(h.b.item)},
        {'D', address(h.dead_item)},
        {'T', address(h.a.track)},
        {'P', address(h.tab)},
        {'K', address(h.a.take)},
        {'R', address(e.random_aligned)},
        {'U', address(e.random_unaligned)},
        {'W', json_text(e.wav)},
        {'M', json_text(e.missing)},
        {'F', json_text(e.folder)},
        {'N', json_text(e.not_audio)},
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = text[i] == '$' && i + 1 < text.size() ? text[i + 1] : '\0';
        const auto name =
            std::find_if(std::begin(names), std::end(names), [next](const auto& n) { return n.first == next; });
        if (name == std::end(names)) {
            out += text[i];
        } else {
            out += name->second;
            ++i;
        }
    }
    return out;
}

std::string repeat(const std::string& text, std::size_t n) {
    std::string out;
    out.reserve(text.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += text;
    return out;
}

const std::vector<ListText>& list_texts() {
    using E = Expect;
    static const std::vector<ListText> texts = {
        {"item list", R"([{"MediaItem*":$I},{"MediaItem*":$B}])", E::list, E::list},
        {"path list", R"(["$W","$W"])", E::list, E::list},
        {"empty list", "[]", E::list, E::list},
        {"list in white space", " \t\n[ ]\r\n", E::list, E::list},
        {"dead, wrong-type and random addresses",
         R"([{"MediaItem*":$D},{"MediaItem*":$T},{"MediaItem*":$P},{"MediaItem*":$K},{"MediaItem*":$R},)"
         R"({"MediaItem*":$U},{"MediaItem*":0},{"MediaItem*":$S}])",
         E::list, E::list},
        {"another tab's item", R"([{"MediaItem*":$O}])", E::list, E::list},
        {"numbers no address can be",
         R"([{"MediaItem*":-1},{"MediaItem*":18446744073709551615},{"MediaItem*":18446744073709551616},)"
         R"({"MediaItem*":$I.5},{"MediaItem*":1e-400},{"MediaItem*":-0}])",
         E::list, E::list},
        {"numbers past the range of a double",
         R"([{"MediaItem*":1e400},{"MediaItem*":-1e400},{"MediaItem*":)" + std::string(401, '9') + "}]", E::list,
         E::list},
        {"elements that are no item", R"([null,1,"x",true,[],{},{"other":1},{"mediaitem*":$I}])", E::list, E::list},
        {"a member twice", R"([{"MediaItem*":$I,"MediaItem*":$D}])", E::list, E::list},
        {"200 deep", repeat("[", 200) + repeat("]", 200), E::list, E::list},
        {"100,000 deep", repeat("[", 100000) + repeat("]", 100000), E::invalid, E::invalid},
        {"100,000 deep, unclosed", repeat("[", 100000), E::invalid, E::invalid},
        {"4096 items", "[" + repeat(R"({"MediaItem*":$I},)", 4095) + R"({"MediaItem*":$B}])", E::list, E::list},
        {"4096 missing paths", "[" + repeat(R"("$M",)", 4095) + R"("$M"])", E::list, E::list},
        {"a 100 KB path", "[\"" + std::string(100 * 1024, 'x') + "\"]", E::list, E::list},
        {"a path with an escaped NUL", R"(["$W\u0000x"])", E::list, E::list},
        {"bytes that are not UTF-8 as \\udc80..\\udcff", R"(["$F/\udc80\udcff.wav","\udcc3\udca9"])", E::either,
         E::list},
        {"a lone high surrogate", R"(["\ud800"])", E::invalid, E::invalid},
        {"a lone high surrogate before \\udc80", R"(["\ud800x\udc80"])", E::invalid, E::invalid},
        {"a lone low surrogate below \\udc80", R"(["\udc00"])", E::either, E::invalid},
        {"a surrogate pair", R"(["\ud83d\ude00"])", E::list, E::list},
        {"every escape", R"(["\"\\\/\b\f\n\r\t\u00e9"])", E::list, E::list},
        {"empty text", "", E::invalid, E::invalid},
        {"white space only", " \n", E::invalid, E::invalid},
        {"null", "null", E::invalid, E::invalid},
        {"an object", R"({"MediaItem*":$I})", E::invalid, E::invalid},
        {"a number", "42", E::invalid, E::invalid},
        {"a string", R"("$W")", E::invalid, E::invalid},
        {"unclosed", R"([{"MediaItem*":$I},"$W")", E::invalid, E::invalid},
        {"a trailing comma", R"([{"MediaItem*":$I},"$W",])", E::invalid, E::invalid},
        {"a leading comma", R"([,"$W"])", E::invalid, E::invalid},
        {"text after the list", R"(["$W"] x)", E::invalid, E::invalid},
        {"two lists", "[][]", E::invalid, E::invalid},
        {"NaN", R"([{"MediaItem*":NaN},NaN])", E::invalid, E::invalid},
        {"Infinity", "[Infinity,-Infinity]", E::invalid, E::invalid},
        {"a null member", R"([{"MediaItem*":null}])", E::invalid, E::list},
        {"a text member", R"([{"MediaItem*":"$I"}])", E::invalid, E::list},
        {"an object member", R"([{"MediaItem*":{"MediaItem*":$I}}])", E::invalid, E::list},
        {"comments", "[/* $W */]", E::invalid, E::invalid},
        {"single quotes", "['$W']", E::invalid, E::invalid},
        {"numbers JSON does not have", "[01,-,0x10,+1,1.,.5,1e]", E::invalid, E::invalid},
        {"a byte that is not UTF-8", "[\"\xff\"]", E::invalid, E::invalid},
        {"a broken sequence", "[\"\xc3\x28\"]", E::invalid, E::invalid},
        {"an encoded surrogate", "[\"\xed\xa0\x80\"]", E::invalid, E::invalid},
        {"past U+10FFFF", "[\"\xf4\x90\x80\x80\"]", E::invalid, E::invalid},
        {"an overlong form", "[\"\xc0\xaf\"]", E::invalid, E::invalid},
        {"a byte that is not UTF-8 after the list", "[]\xff", E::invalid, E::invalid},
        {"a raw control character", "[\"a\tb\"]", E::invalid, E::invalid},
        {"escapes JSON does not have", R"(["\q","\u12"])", E::invalid, E::invalid},
        {"a byte order mark", "\xef\xbb\xbf[]", E::either, E::either},
        {"a key that is no text", R"([{1:2}])", E::invalid, E::invalid},
        {"a member without a colon", R"([{"MediaItem*" 1}])", E::invalid, E::invalid},
        {"null text", "", E::invalid, E::invalid, true},
    };
    return texts;
}

// ---------------------------------------------------------------- the functions

enum class PyKind { project, track, index, number, flag, items, paths, buffer };

struct PyParam {
    const char* name;
    PyKind kind;
};

// A buffer of the room a plan gives, and past it guard bytes nothing may
// touch (none under AddressSanitizer, which sees any byte past the end).
class GuardedBuffer {
public:
    explicit GuardedBuffer(const BufferPlan& plan) : plan_(plan) {
        if (plan.null) return;
        bytes_ = std::make_unique<char[]>(static_cast<std::size_t>(plan.room + k_tail));
        std::memset(bytes_.get(), k_sentinel, static_cast<std::size_t>(plan.room + k_tail));
    }
    char* data() const { return bytes_.get(); }
    int size() const { return plan_.size; }
    // What is wrong with what a call left; the text it wrote into text.
    std::string check(std::string& text) const {
        if (!bytes_) return {};
        const auto byte = [&](int k) { return bytes_[static_cast<std::size_t>(k)]; };
        for (int k = plan_.room; k < plan_.room + k_tail; ++k) {
            if (byte(k) != k_sentinel) return "wrote past the end of the buffer";
        }
        if (plan_.size <= 0) {
            for (int k = 0; k < plan_.room; ++k) {
                if (byte(k) != k_sentinel) return "wrote into a buffer given size " + std::to_string(plan_.size);
            }
            return {};
        }
        const int limit = std::min(plan_.size, plan_.room);
        const void* end = std::memchr(bytes_.get(), '\0', static_cast<std::size_t>(limit));
        if (end == nullptr) return "left the buffer without a terminating NUL";
        text.assign(bytes_.get(), static_cast<std::size_t>(static_cast<const char*>(end) - bytes_.get()));
        return {};
    }

private:
    static constexpr char k_sentinel = 0x5A;
#if defined(__SANITIZE_ADDRESS__)
    static constexpr int k_tail = 0;
#else
    static constexpr int k_tail = 64;
#endif
    BufferPlan plan_;
    std::unique_ptr<char[]> bytes_;
};

// One call's arguments, by parameter.
struct PyArgs {
    std::vector<const Value*> values;  // null for the list text
    const char* text = nullptr;
    GuardedBuffer* buffer = nullptr;

    template <class T>
    T* pointer(std::size_t i) const {
        return static_cast<T*>(values[i]->pointer);
    }
    int integer(std::size_t i) const { return static_cast<int>(values[i]->integer); }
    double number(std::size_t i) const { return values[i]->number; }
    bool flag(std::size_t i) const { return values[i]->integer != 0; }
    char* out() const { return buffer->data(); }
    int size() const { return buffer->size(); }
};

template <class Fn>
Fn as(void* address) {
    Fn fn = nullptr;
    std::memcpy(&fn, &address, sizeof fn);
    return fn;
}

struct PyFunction {
    const char* name;
    std::vector<PyParam> params;
    void (*invoke)(void* fn, const PyArgs& a);
};

using Buffered = void (*)(ReaProject*, char*, int);
using TrackBuffered = void (*)(ReaProject*, int, char*, int);

const PyFunction k_functions[] = {
    {"py_GetMediaItemList",
     {{"projID", PyKind::project}, {"buffer", PyKind::buffer}},
     [](void* f, const PyArgs& a) { as<Buffered>(f)(a.pointer<ReaProject>(0), a.out(), a.size()); }},
    {"py_GetSelectedMediaItemList",
     {{"projID", PyKind::project}, {"buffer", PyKind::buffer}},
     [](void* f, const PyArgs& a) { as<Buffered>(f)(a.pointer<ReaProject>(0), a.out(), a.size()); }},
    {"py_GetTrackMediaItemList",
     {{"projID", PyKind::project}, {"trackID", PyKind::index}, {"buffer", PyKind::buffer}},
     [](void* f, const PyArgs& a) { as<TrackBuffered>(f)(a.pointer<ReaProject>(0), a.integer(1), a.out(), a.size()); }},
    {"py_GetSelectedTrackMediaItemList",
     {{"projID", PyKind::project}, {"selectedTrackID", PyKind::index}, {"buffer", PyKind::buffer}},
     [](void* f, const PyArgs& a) { as<TrackBuffered>(f)(a.pointer<ReaProject>(0), a.integer(1), a.out(), a.size()); }},
    {"py_SelectMediaItems",
     {{"itemList", PyKind::items}, {"isSelected", PyKind::flag}},
     [](void* f, const PyArgs& a) { as<void (*)(const char*, bool)>(f)(a.text, a.flag(1)); }},
    {"py_InsertMediaItems",
     {{"track", PyKind::track},
      {"sourcePathList", PyKind::paths},
      {"startPos", PyKind::number},
      {"interval", PyKind::number},
      {"timeUnitType", PyKind::index},
      {"buffer", PyKind::buffer}},
     [](void* f, const PyArgs& a) {
         as<void (*)(MediaTrack*, const char*, double, double, int, char*, int)>(f)(
             a.pointer<MediaTrack>(0), a.text, a.number(2), a.number(3), a.integer(4), a.out(), a.size());
     }},
};

bool is_insertion(const PyFunction& fn) {
    return std::strcmp(fn.name, "py_InsertMediaItems") == 0;
}

// The values of every parameter but the list text, which takes list_texts();
// the first of each is the valid one.
std::vector<std::vector<Value>> values_of(const PyFunction& fn, const Handles& h) {
    std::vector<std::vector<Value>> out;
    for (const PyParam& p : fn.params) {
        std::vector<Value> values;
        switch (p.kind) {
            case PyKind::project:
                values = values_for({"ReaProject*", p.name, Kind::Handle}, h);
                break;
            case PyKind::track:
                values = values_for({"MediaTrack*", p.name, Kind::Handle}, h);
                break;
            case PyKind::index:
                values = values_for({"int", p.name, Kind::Int}, h);
                break;
            case PyKind::flag:
                values = values_for({"bool", p.name, Kind::Bool}, h);
                break;
            case PyKind::number:
                for (const Value& v : values_for({"double", p.name, Kind::Double}, h)) {
                    if (!v.no_address) values.push_back(v);
                }
                break;
            case PyKind::buffer:
                values = values_for({"char*", p.name, Kind::Buffer}, h);
                values.push_back(Value{});
                values.back().label = "40-byte buffer, too short for the list";
                values.back().buffer = {40, false, 40};
                break;
            case PyKind::items:
            case PyKind::paths:
                break;
        }
        out.push_back(values);
    }
    return out;
}

std::size_t value_count(const PyParam& p, const std::vector<Value>& values) {
    return p.kind == PyKind::items || p.kind == PyKind::paths ? list_texts().size() : values.size();
}

// The list text a parameter gets for a choice: 0 the valid one, then every
// other text in turn.
std::size_t text_of(PyKind kind, std::size_t choice) {
    const std::size_t valid = kind == PyKind::paths ? 1 : 0;
    if (choice == 0) return valid;
    return choice <= valid ? choice - 1 : choice;
}

// ---------------------------------------------------------------- one call

// What is wrong with the text a call wrote into a buffer of size; empty
// when nothing.
std::string check_written(const PyFunction& fn, const std::string& text, int size, int code, int added) {
    // A failure writes the empty list, as much of it as fits; a bulk
    // insertion lists what it kept unless it read no list.
    if (code != 0 && (!is_insertion(fn) || code == 21)) {
        const std::string empty = std::string("[]").substr(0, static_cast<std::size_t>(std::min(2, size - 1)));
        if (text != empty) return "failed with code " + std::to_string(code) + " but wrote " + text.substr(0, 80);
        return {};
    }
    // A text that fills the buffer may be cut: its start is all there is.
    if (static_cast<long>(text.size()) >= size - 1) return {};
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return "wrote a text that is not a JSON list: " + text.substr(0, 80);
    const auto is_live = host<bool (*)(void*, const char*)>("ValidatePtr");
    int items = 0;
    for (const nlohmann::json& element : list) {
        const auto member = element.is_object() && element.size() == 1 ? element.find("MediaItem*") : element.end();
        if (member == element.end() || !member->is_number_unsigned()) {
            return "wrote an element that is not {\"MediaItem*\": address}: " + element.dump();
        }
        auto* item = reinterpret_cast<void*>(static_cast<std::uintptr_t>(member->get<std::uint64_t>()));
        if (item == nullptr && is_insertion(fn)) continue;  // a file the host did not insert
        if (!is_live(item, "MediaItem*")) return "wrote an address that is not a live item: " + element.dump();
        ++items;
    }
    if (is_insertion(fn) && items != added) {
        return "wrote " + std::to_string(items) + " items but inserted " + std::to_string(added);
    }
    return {};
}

// One call: the index of the value each parameter gets (0: the valid one).
void call(Pass& pass, Library& lib, const PyFunction& fn, const std::vector<std::size_t>& choice) {
    const Handles& h = pass.handles();
    const std::vector<std::vector<Value>> values = values_of(fn, h);
    PyArgs args;
    std::string changed, text;
    const ListText* list = nullptr;
    Expect expect = Expect::either;
    std::unique_ptr<GuardedBuffer> buffer;
    for (std::size_t i = 0; i < fn.params.size(); ++i) {
        const PyParam& p = fn.params[i];
        std::string label;
        if (p.kind == PyKind::items || p.kind == PyKind::paths) {
            list = &list_texts()[text_of(p.kind, choice[i])];
            expect = p.kind == PyKind::items ? list->items : list->paths;
            text = substitute(list->text, h);
            args.text = list->null ? nullptr : text.c_str();
            args.values.push_back(nullptr);
            if (choice[i] != 0) label = list->label;
        } else {
            const Value& v = values[i][choice[i]];
            args.values.push_back(&v);
            if (p.kind == PyKind::buffer) {
                buffer = std::make_unique<GuardedBuffer>(v.buffer);
                args.buffer = buffer.get();
            }
            if (choice[i] != 0) label = v.label;
        }
        if (!label.empty()) changed += std::string(" ") + p.name + "=" + label;
    }

    pass.begin(fn.name, changed);
    fn.invoke(lib.copy.address(fn.name), args);
    const int code = pass.code();

    std::string fault;
    std::string written;
    if (expect == Expect::invalid && code != 21) {
        fault = "took list text that is no list (" + list->label + ") with code " + std::to_string(code) + ", not 21";
    } else if (expect == Expect::list && code == 21) {
        fault = "refused a list (" + list->label + ") with code 21";
    } else if (buffer) {
        fault = buffer->check(written);
        if (fault.empty() && buffer->data() != nullptr && buffer->size() > 0) {
            fault = check_written(fn, written, buffer->size(), code, pass.items_added());
        }
    }
    pass.end(code, is_insertion(fn), fault);
}

// Every function the pass calls is there.
void check_exports(Library& lib) {
    for (const PyFunction& fn : k_functions) ASSERT_NE(lib.copy.address(fn.name), nullptr) << fn.name;
}

class PythonLists : public Robust {};

TEST_F(PythonLists, EachArgumentInTurn) {
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    check_exports(lib);
    Tally total;
    for (std::size_t s = 0; s < k_pass_state_count; ++s) {
        Pass pass(lib, state_named(k_pass_states[s]));
        for (const PyFunction& fn : k_functions) {
            const std::vector<std::vector<Value>> values = values_of(fn, pass.handles());
            const std::vector<std::size_t> valid(fn.params.size(), 0);
            call(pass, lib, fn, valid);
            for (std::size_t i = 0; i < fn.params.size(); ++i) {
                for (std::size_t v = 1; v < value_count(fn.params[i], values[i]); ++v) {
                    std::vector<std::size_t> choice = valid;
                    choice[i] = v;
                    call(pass, lib, fn, choice);
                }
            }
        }
        total.add(pass.tally());
    }
    lib.unload();
    report("python lists, " + std::to_string(k_pass_state_count) + " states", total);
}

TEST_F(PythonLists, RandomMix) {
    const int count = random_call_count();
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    check_exports(lib);
    std::mt19937_64 rng(run_seed() + 3);
    Tally total;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t bits = sparse_faults(rng);
        Pass pass(lib, k_states[rng() % k_state_count], bits);
        const PyFunction& fn = k_functions[rng() % (sizeof k_functions / sizeof k_functions[0])];
        const std::vector<std::vector<Value>> values = values_of(fn, pass.handles());
        std::vector<std::size_t> choice;
        for (std::size_t p = 0; p < fn.params.size(); ++p) {
            choice.push_back(rng() % 2 == 0 ? 0 : rng() % value_count(fn.params[p], values[p]));
        }
        call(pass, lib, fn, choice);
        total.add(pass.tally());
    }
    lib.unload();
    report("python lists, random, " + std::to_string(count) + " calls", total);
}

}  // namespace

}  // namespace ko_robust
