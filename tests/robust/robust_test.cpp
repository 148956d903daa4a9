// Nothing a script sends crashes the host or leaves traces of a failed call.
//
// Every function in the host's registry is called through its script adapter
// ("APIvararg_") and through its native function ("API_", with the C
// signature of its definition). Each argument in turn is replaced by what a
// careless or hostile script can send (null, dead, wrong-type and random
// handles; extreme indices; numbers that are not finite; empty, huge and
// broken texts; tiny and missing buffers; missing out-pointers), the others
// staying valid, under host states in which REAPER refuses, forgets or has
// moved things. Random mixes of all of it follow, from a printed seed. Last,
// each host function the extension binds is withheld at load in turn.
//
// After every call: no host function was handed a handle that is not live,
// and the host holds no number that is not finite. After a failed call (an
// error code in the companion): the result is neutral, every output is as
// it was, and every tab is exactly as it was, except that a bulk deletion
// keeps what the host deleted and a bulk insertion keeps what it inserted.
//
// About 180,000 calls a run, sized to take some 10 s on one core and under a
// minute with the sanitizers. KO_ROBUST_SEED repeats another random run,
// KO_ROBUST_RANDOM_CALLS sets its length, KO_ROBUST_SHOW how many faults are
// listed, and KO_ROBUST_TRACE prints every call with its code.
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "definitions.h"
#include "host/catalogue.h"
#include "host_guard.h"
#include "tests/cpp/host_fixture.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace ko_robust {

namespace {

using ko_sim_helpers::host;
using ko_test::LoadedCopy;
using ko_test::TempDir;

// ---------------------------------------------------------------- the run's seed and what a crash reports

std::uint64_t run_seed() {
    static const std::uint64_t seed = [] {
        const char* text = std::getenv("KO_ROBUST_SEED");
        return text != nullptr ? std::strtoull(text, nullptr, 0) : std::uint64_t{20240611};
    }();
    return seed;
}

// The call in progress, written out if the process dies in it.
char g_context[4096] = "(no call yet)";

void set_context(const std::string& text) {
    const std::size_t n = std::min(text.size(), sizeof g_context - 1);
    std::memcpy(g_context, text.data(), n);
    g_context[n] = '\0';
}

void write_context() {
    static const char head[] = "\n*** robustness suite: the process died in this call: ";
    ssize_t ignored = write(STDERR_FILENO, head, sizeof head - 1);
    ignored = write(STDERR_FILENO, g_context, std::strlen(g_context));
    ignored = write(STDERR_FILENO, "\n", 1);
    (void)ignored;
}

struct sigaction g_previous[32];

void on_fatal_signal(int signal) {
    write_context();
    // Back to the handler that was there (the sanitizer's, or the default),
    // which runs when the faulting instruction runs again or is raised anew.
    sigaction(signal, &g_previous[signal], nullptr);
    if (signal == SIGABRT || signal == SIGFPE) raise(signal);
}

void install_crash_report() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
        struct sigaction action {};
        action.sa_handler = &on_fatal_signal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &g_previous[signal]);
    }
    if (&__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(&write_context);
}

// ---------------------------------------------------------------- files, texts and addresses for the whole run

struct Environment {
    TempDir home;
    TempDir data;
    std::string wav, not_audio, folder, missing;
    std::string type_text = "WAVE", empty, huge, broken;
    void* random_aligned = nullptr;
    void* random_unaligned = nullptr;

    Environment() {
        ko_test::install_companion(home.path());
        wav = data / "tone.wav";
        if (!sim_write_tone(wav.c_str(), "wav", 8000, 1, 0.25, 440.0, 0.5)) throw std::runtime_error("no tone");
        not_audio = data / "notes.txt";
        std::ofstream(not_audio) << "not audio\n";
        folder = data.path().string();
        missing = data / "missing.wav";
        huge.assign(100 * 1024, 'x');
        broken = "\xff\xfe name \xc3\x28 \xe2\x82 \xed\xa0\x80 \xf8\x88\x80\x80\x80 end\x80";
        // Addresses no object can have: inside a mapping with no access at
        // all, so whoever reads through one faults at once.
        const std::size_t bytes = std::size_t(1) << 20;
        void* region = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (region == MAP_FAILED) throw std::runtime_error("mmap failed");
        std::mt19937_64 rng(run_seed());
        auto* base = static_cast<unsigned char*>(region);
        random_aligned = base + 64 * (rng() % (bytes / 64));
        random_unaligned = base + 64 * (rng() % (bytes / 64 - 1)) + 24;
    }
};

// Made before the first library is loaded, so it goes after the last one.
Environment& env() {
    static Environment e;
    return e;
}

// ---------------------------------------------------------------- the project every call starts from

struct TabContent {
    MediaTrack* track = nullptr;      // first track: two items with sources, selected
    MediaItem* item = nullptr;        // its first item, selected
    MediaItem* bare = nullptr;        // an item without a take, on the second track
    MediaItem* sourceless = nullptr;  // an item whose take has no source, on the second track
    MediaItem_Take* take = nullptr;
};

// Three tracks (the first two selected) in the active tab: two items with a
// source on the first; one without a take, one with a source and one whose
// take has no source on the second; none on the third; one item selected on
// each of the first two.
TabContent fill_active_tab(const std::string& wav) {
    using ko_sim_helpers::add_item;
    using ko_sim_helpers::add_track;
    auto select_track = host<void (*)(MediaTrack*, bool)>("SetTrackSelected");
    auto select_item = host<void (*)(MediaItem*, bool)>("SetMediaItemSelected");
    auto set = host<bool (*)(MediaItem*, const char*, double)>("SetMediaItemInfo_Value");
    TabContent tab;
    tab.track = add_track();
    MediaTrack* second = add_track();
    add_track();
    tab.item = add_item(tab.track, 0.0, 1.0, wav.c_str());
    add_item(tab.track, 2.0, 1.0, wav.c_str());
    tab.bare = add_item(second, 1.0, 0.5);
    MediaItem* last = add_item(second, 3.0, 0.5, wav.c_str());
    tab.sourceless = add_item(second, 4.0, 0.5);
    host<MediaItem_Take* (*)(MediaItem*)>("AddTakeToMediaItem")(tab.sourceless);
    set(tab.item, "D_FADEINLEN", 0.125);
    set(tab.item, "D_VOL", 0.5);
    select_track(tab.track, true);
    select_track(second, true);
    select_item(tab.item, true);
    select_item(last, true);
    tab.take = host<MediaItem_Take* (*)(MediaItem*)>("GetActiveTake")(tab.item);
    return tab;
}

struct Handles {
    ReaProject* tab = nullptr;
    ReaProject* other_tab = nullptr;
    ReaProject* closed_tab = nullptr;
    TabContent a, b;  // the contents of tab and other_tab
    MediaTrack* dead_track = nullptr;
    MediaItem* dead_item = nullptr;
};

// Two filled tabs, the first active; a closed one; an item and a track that
// were deleted, made last so that nothing made afterwards takes their place.
Handles build_world() {
    const std::string& wav = env().wav;
    sim_reset(0);
    Handles h;
    h.tab = sim_project_active();
    h.a = fill_active_tab(wav);
    h.other_tab = sim_project_add();
    sim_project_activate(h.other_tab);
    h.b = fill_active_tab(wav);
    h.closed_tab = sim_project_add();
    sim_project_close(h.closed_tab);
    sim_project_activate(h.tab);
    MediaTrack* spare = ko_sim_helpers::add_track();
    h.dead_item = host<MediaItem* (*)(MediaTrack*)>("AddMediaItemToTrack")(spare);
    host<bool (*)(MediaTrack*, MediaItem*)>("DeleteTrackMediaItem")(spare, h.dead_item);
    host<void (*)(MediaTrack*)>("DeleteTrack")(spare);
    h.dead_track = spare;
    return h;
}

void delete_every_item() {
    auto count_tracks = host<int (*)(ReaProject*)>("CountTracks");
    auto get_track = host<MediaTrack* (*)(ReaProject*, int)>("GetTrack");
    auto count_items = host<int (*)(MediaTrack*)>("CountTrackMediaItems");
    auto get_item = host<MediaItem* (*)(MediaTrack*, int)>("GetTrackMediaItem");
    auto remove = host<bool (*)(MediaTrack*, MediaItem*)>("DeleteTrackMediaItem");
    for (int p = 0; p < sim_project_count(); ++p) {
        ReaProject* proj = host<ReaProject* (*)(int, char*, int)>("EnumProjects")(p, nullptr, 0);
        for (int t = 0; t < count_tracks(proj); ++t) {
            MediaTrack* track = get_track(proj, t);
            while (count_items(track) > 0) remove(track, get_item(track, 0));
        }
    }
}

const char* const k_item_and_take_params[] = {
    "D_POSITION",  "D_LENGTH", "D_FADEINLEN",   "D_FADEOUTLEN", "C_FADEINSHAPE", "C_FADEOUTSHAPE",
    "D_VOL",       "B_MUTE",   "B_MUTE_ACTUAL", "B_LOOPSRC",    "C_LOCK",        "D_SNAPOFFSET",
    "D_STARTOFFS", "D_PAN",    "D_PLAYRATE",    "D_PITCH",      "B_PPITCH",      "I_CHANMODE",
    "I_PITCHMODE", "P_NAME",   "P_SOURCE",      "B_UISEL",      "I_CURTAKE"};

// A host state: set up after the project is built; it may change which
// handles the calls start from.
struct State {
    const char* name;
    void (*apply)(Handles&);
};

const State k_states[] = {
    {"normal", [](Handles&) {}},
    {"frame_rate_0",
     [](Handles& h) {
         sim_set_frame_rate(h.tab, 0.0);
         sim_set_frame_rate(h.other_tab, 0.0);
     }},
    {"transport_playing", [](Handles&) { sim_set_transport(1, 2.5); }},
    {"refusing_every_write",
     [](Handles&) {
         for (const char* name : k_item_and_take_params) sim_refuse_param(name, 1);
     }},
    // The last value the multi-value setters write: what they wrote before
    // it must be put back.
    {"refusing_fade_out_length", [](Handles&) { sim_refuse_param("D_FADEOUTLEN", 1); }},
    {"refusing_source_replacement", [](Handles&) { sim_refuse_param("P_SOURCE", 1); }},
    {"refusing_deletions", [](Handles&) { sim_refuse_delete(1); }},
    // A setter that makes a new item removes it again when a write is
    // refused: here the host refuses that removal too.
    {"refusing_deletions_and_fade_out_length",
     [](Handles&) {
         sim_refuse_delete(1);
         sim_refuse_param("D_FADEOUTLEN", 1);
     }},
    {"refusing_moves_and_peaks",
     [](Handles&) {
         sim_refuse_move(1);
         sim_refuse_peaks(1);
     }},
    {"null_take_names", [](Handles&) { sim_null_take_names(1); }},
    {"all_items_deleted", [](Handles&) { delete_every_item(); }},
    {"active_tab_closed",
     [](Handles& h) {
         // The tab the calls addressed is gone; the other one is active now.
         sim_project_close(h.tab);
         h.closed_tab = h.tab;
         h.dead_track = h.a.track;
         h.dead_item = h.a.item;
         h.tab = h.other_tab;
         h.a = h.b;
         h.other_tab = nullptr;
         h.b = TabContent{};
     }},
    {"another_tab_active", [](Handles& h) { sim_project_activate(h.other_tab); }},
    {"another_tab_active_switch_refused",
     [](Handles& h) {
         sim_project_activate(h.other_tab);
         sim_refuse_project_switch(1);
     }},
};

// ---------------------------------------------------------------- what a slot can be given

struct BufferSpec {
    int room = 0;  // bytes allocated
    bool null = false;
    int size = 0;  // the size passed
};

struct Value {
    std::string label;
    void* pointer = nullptr;  // handles, arrays, texts
    long long integer = 0;    // ints, bools
    double number = 0.0;
    bool no_address = false;  // a double slot with no address in it
    BufferSpec buffer;
    bool no_out = false;  // a null out-pointer
    bool adapter_only = false;
};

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

bool mentions_file(const std::string& name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("path") != std::string::npos || lower.find("file") != std::string::npos;
}

void* text_pointer(const std::string& text) {
    return const_cast<char*>(text.c_str());
}

// The values a parameter can be given; the first is the valid one every
// other call gives it.
std::vector<Value> values_for(const Param& param, const Handles& h) {
    Environment& e = env();
    std::vector<Value> out;
    switch (param.kind) {
        case Kind::Handle:
        case Kind::Array: {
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
                if (pointer == valid || (pointer == nullptr && std::strcmp(label, "null") != 0)) continue;
                out.push_back(with_pointer(label, pointer));
            }
            break;
        }
        case Kind::Int:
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
            out.push_back(labelled("true"));
            out.back().integer = 1;
            out.push_back(labelled("false"));
            break;
        case Kind::Double: {
            const double inf = std::numeric_limits<double>::infinity();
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
            none.adapter_only = true;
            out.push_back(none);
            break;
        }
        case Kind::Text:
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
            for (const auto& [label, spec] : std::initializer_list<std::pair<const char*, BufferSpec>>{
                     {"4096-byte buffer", {4096, false, 4096}},
                     {"buffer of size 0", {0, false, 0}},
                     {"buffer of size 1", {1, false, 1}},
                     {"null buffer, size 0", {0, true, 0}},
                     {"null buffer, size 4096", {0, true, 4096}},
                     {"16-byte buffer, size -1", {16, false, -1}},
                     {"16-byte buffer, size INT_MIN", {16, false, INT_MIN}}}) {
                Value v = labelled(label);
                v.buffer = spec;
                out.push_back(v);
            }
            break;
        case Kind::BufferSize:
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

// How the adapter's slot array is handed over.
enum class Slots { usual, no_arglist, none, one_short, one_extra, negative_count };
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
    return "?";
}

// ---------------------------------------------------------------- one call

constexpr int k_max_params = 12;
constexpr unsigned char k_out_sentinel = 0xA5;
constexpr unsigned char k_buffer_sentinel = 0x5A;
#if defined(__SANITIZE_ADDRESS__)
constexpr int k_buffer_tail = 0;  // exact sizes: the sanitizer sees any byte past the end
#else
constexpr int k_buffer_tail = 64;  // guard bytes that must stay as they were
#endif

class Call {
public:
    Call(const Function& fn, const std::vector<const Value*>& args) : fn_(fn) {
        if (fn.params.size() > k_max_params) throw std::runtime_error("too many parameters");
        std::memset(cells_, k_out_sentinel, sizeof cells_);
        for (std::size_t i = 0; i < fn.params.size(); ++i) {
            const Value& v = *args[i];
            switch (fn.params[i].kind) {
                case Kind::Handle:
                case Kind::Array:
                case Kind::Text:
                    slots_[i] = v.pointer;
                    break;
                case Kind::Int:
                case Kind::Bool:
                    slots_[i] = reinterpret_cast<void*>(static_cast<std::intptr_t>(v.integer));
                    break;
                case Kind::Double:
                    numbers_[i] = v.number;
                    slots_[i] = v.no_address ? nullptr : &numbers_[i];
                    break;
                case Kind::Buffer: {
                    Buffer& b = buffers_[i];
                    b.used = true;
                    b.spec = v.buffer;
                    if (!v.buffer.null) {
                        b.bytes.reset(new char[static_cast<std::size_t>(v.buffer.room + k_buffer_tail)]);
                        std::memset(b.bytes.get(), k_buffer_sentinel,
                                    static_cast<std::size_t>(v.buffer.room + k_buffer_tail));
                    }
                    slots_[i] = b.bytes.get();
                    slots_[i + 1] = reinterpret_cast<void*>(static_cast<std::intptr_t>(v.buffer.size));
                    break;
                }
                case Kind::BufferSize:
                    break;  // set with its buffer
                case Kind::Out:
                    slots_[i] = v.no_out ? nullptr : static_cast<void*>(cells_[i]);
                    break;
            }
        }
    }

    std::uintptr_t run_adapter(Slots how) {
        const int n = static_cast<int>(fn_.params.size());
        int count = n;
        void** arglist = slots_;
        switch (how) {
            case Slots::usual:
                break;
            case Slots::no_arglist:
                arglist = nullptr;
                break;
            case Slots::none:
                count = 0;
                break;
            case Slots::one_short:
                count = n - 1;
                break;
            case Slots::one_extra:
                count = n + 1;  // the slot after the last holds 0
                break;
            case Slots::negative_count:
                count = -1;
                break;
        }
        void* (*adapter)(void**, int) = nullptr;
        std::memcpy(&adapter, &fn_.vararg, sizeof adapter);
        return reinterpret_cast<std::uintptr_t>(adapter(arglist, count));
    }

    std::uintptr_t run_native() { return fn_.call_native(fn_.native, slots_); }

    // What a failed call changed among the outputs; empty when nothing.
    std::string outputs_changed() const {
        for (std::size_t i = 0; i < fn_.params.size(); ++i) {
            if (fn_.params[i].kind == Kind::Out && slots_[i] != nullptr) {
                for (unsigned char byte : cells_[i]) {
                    if (byte != k_out_sentinel) return "wrote out-parameter " + fn_.params[i].name;
                }
            }
            const Buffer& b = buffers_[i];
            if (b.used && b.bytes) {
                for (int k = 0; k < b.spec.room + k_buffer_tail; ++k) {
                    if (static_cast<unsigned char>(b.bytes[static_cast<std::size_t>(k)]) != k_buffer_sentinel) {
                        return "wrote buffer " + fn_.params[i].name + " at byte " + std::to_string(k);
                    }
                }
            }
        }
        return {};
    }

    // What is wrong with the buffers after a successful call; empty when
    // nothing: no byte past the room, nothing at all for a size of 0 or
    // less, and a terminated text otherwise.
    std::string buffers_after_success() const {
        for (std::size_t i = 0; i < fn_.params.size(); ++i) {
            const Buffer& b = buffers_[i];
            if (!b.used || !b.bytes) continue;
            const auto byte = [&](int k) { return static_cast<unsigned char>(b.bytes[static_cast<std::size_t>(k)]); };
            for (int k = b.spec.room; k < b.spec.room + k_buffer_tail; ++k) {
                if (byte(k) != k_buffer_sentinel) return "wrote past the end of " + fn_.params[i].name;
            }
            if (b.spec.size <= 0) {
                for (int k = 0; k < b.spec.room; ++k) {
                    if (byte(k) != k_buffer_sentinel) {
                        return "wrote into " + fn_.params[i].name + " given size " + std::to_string(b.spec.size);
                    }
                }
                continue;
            }
            const int limit = std::min(b.spec.size, b.spec.room);
            bool terminated = false;
            for (int k = 0; k < limit && !terminated; ++k) terminated = byte(k) == 0;
            if (!terminated) return "left " + fn_.params[i].name + " without a terminating NUL";
        }
        return {};
    }

private:
    struct Buffer {
        bool used = false;
        BufferSpec spec;
        std::unique_ptr<char[]> bytes;
    };
    const Function& fn_;
    void* slots_[k_max_params + 1] = {};
    double numbers_[k_max_params] = {};
    alignas(8) unsigned char cells_[k_max_params][8];
    Buffer buffers_[k_max_params];
};

// ---------------------------------------------------------------- the project before and after

// A digest split into everything but the items, and the items (each with
// its takes, without its index) tab by tab.
struct DigestParts {
    std::vector<std::string> frame;
    std::vector<std::string> items;  // sorted
};

DigestParts split_digest(const std::string& digest) {
    DigestParts parts;
    int tab = -1;
    std::size_t start = 0;
    while (start < digest.size()) {
        std::size_t end = digest.find('\n', start);
        if (end == std::string::npos) end = digest.size();
        const std::string line = digest.substr(start, end - start);
        start = end + 1;
        if (line.compare(0, 4, "tab ") == 0) ++tab;
        if (line.compare(0, 6, " item ") == 0) {
            const std::size_t rest = line.find(' ', 6);
            parts.items.push_back(std::to_string(tab) + ":" + line.substr(rest == std::string::npos ? 6 : rest));
        } else if (line.compare(0, 7, "  take ") == 0 && !parts.items.empty()) {
            parts.items.back() += "\n" + line;
        } else {
            parts.frame.push_back(line);
        }
    }
    std::sort(parts.items.begin(), parts.items.end());
    return parts;
}

// Whether after differs from before only by items gone (removed) or only by
// items added (!removed).
bool only_items_changed(const std::string& before, const std::string& after, bool removed) {
    const DigestParts b = split_digest(before);
    const DigestParts a = split_digest(after);
    if (a.frame != b.frame) return false;
    return removed ? std::includes(b.items.begin(), b.items.end(), a.items.begin(), a.items.end())
                   : std::includes(a.items.begin(), a.items.end(), b.items.begin(), b.items.end());
}

// ---------------------------------------------------------------- a loaded deliverable

struct Library {
    explicit Library(const char* deliverable) : copy(deliverable) {
        get_code = copy.get<int (*)()>("_ZN9Bridge_IF13get_errorCodeEv");
        reset_code = copy.get<void (*)()>("_ZN9Bridge_IF15reset_errorCodeEv");
        if (get_code == nullptr || reset_code == nullptr) throw std::runtime_error("no error-code bridge");
    }
    // Registers the deliverable with the guarded host, from an empty registry.
    void load() {
        sim_reset(1);
        copy.entry(guarded_plugin_info());
        problems.clear();
        functions = registered_functions(problems);
    }
    void unload() { copy.entry(nullptr); }

    LoadedCopy copy;
    int (*get_code)() = nullptr;
    void (*reset_code)() = nullptr;
    std::vector<Function> functions;
    std::vector<std::string> problems;
};

// ---------------------------------------------------------------- running calls and checking them

// Faults this suite found in the extension and that are not fixed yet. Each
// is still checked on every run and listed as KNOWN, without failing the
// run; once the extension is fixed, its entry goes and the check holds again.
struct KnownFault {
    const char* function;  // part of the function's name
    const char* context;   // part of the call's description: state, extra faults, withheld function
    const char* fault;     // part of what the check found
    const char* what;
};
const KnownFault k_known_faults[] = {
    // Accepted: the only way to take back a half-built copy is to delete it.
    {"ActiveTakeCopy", "refusing_deletions", "failed with code 14 but changed the project",
     "a copy the host refuses a write for stays when the host also refuses to delete it"},
    {"ActiveTakeCopy", "refuse-delete", "failed with code 14 but changed the project",
     "a copy the host refuses a write for stays when the host also refuses to delete it"},
};

const KnownFault* known_fault(const std::string& function, const std::string& what, const std::string& fault) {
    for (const KnownFault& k : k_known_faults) {
        if (function.find(k.function) != std::string::npos && what.find(k.context) != std::string::npos &&
            fault.find(k.fault) != std::string::npos) {
            return &k;
        }
    }
    return nullptr;
}

// Whether every call is printed with its code (KO_ROBUST_TRACE set).
const bool g_trace = std::getenv("KO_ROBUST_TRACE") != nullptr;

// How many faults a test lists before it only counts them.
std::size_t shown() {
    const char* text = std::getenv("KO_ROBUST_SHOW");
    return text != nullptr ? static_cast<std::size_t>(std::atoi(text)) : 40;
}

struct Tally {
    long calls = 0, adapter_calls = 0, native_calls = 0, failed_calls = 0, faults = 0;
    std::map<int, long> codes;
    std::vector<std::string> first_faults;
    std::map<const KnownFault*, std::pair<long, std::string>> known;  // count and first call
    void add(const Tally& other) {
        calls += other.calls;
        adapter_calls += other.adapter_calls;
        native_calls += other.native_calls;
        failed_calls += other.failed_calls;
        faults += other.faults;
        for (const auto& [code, n] : other.codes) codes[code] += n;
        for (const std::string& fault : other.first_faults) {
            if (first_faults.size() < shown()) first_faults.push_back(fault);
        }
        for (const auto& [k, seen] : other.known) {
            auto& mine = known[k];
            if (mine.first == 0) mine.second = seen.second;
            mine.first += seen.first;
        }
    }
    std::string summary() const {
        std::string text = std::to_string(calls) + " calls (" + std::to_string(adapter_calls) + " adapter, " +
                           std::to_string(native_calls) + " native), " + std::to_string(failed_calls) +
                           " failed with a code, " + std::to_string(faults) + " faults";
        long known_calls = 0;
        for (const auto& entry : known) known_calls += entry.second.first;
        if (known_calls != 0) text += " (and " + std::to_string(known_calls) + " calls with known faults)";
        text += "; codes:";
        for (const auto& [code, n] : codes) text += " " + std::to_string(code) + "x" + std::to_string(n);
        return text;
    }
};

// One call to make: how, and which value each parameter gets (an index into
// its values; 0 is the valid one).
struct Case {
    bool adapter = true;
    std::vector<int> choice;
    Slots slots = Slots::usual;
};

// Calls functions of one library under one host state, rebuilding the
// project whenever a call changed it, and checks each call.
class Runner {
public:
    Runner(Library& lib, const State& state, std::string extra_label = {},
           void (*extra)(Handles&, std::uint64_t) = nullptr, std::uint64_t extra_bits = 0)
        : lib_(lib), state_(state), extra_label_(std::move(extra_label)), extra_(extra), extra_bits_(extra_bits) {}

    const Handles& handles() {
        if (dirty_) rebuild();
        return handles_;
    }

    void run(const Function& fn, const Case& c, const std::vector<std::vector<Value>>& values) {
        if (dirty_) rebuild();
        std::vector<const Value*> args;
        std::string changed;
        for (std::size_t i = 0; i < fn.params.size(); ++i) {
            const Value& v = values[i][static_cast<std::size_t>(c.choice[i])];
            args.push_back(&v);
            if (c.choice[i] != 0) changed += " " + fn.params[i].name + "=" + v.label;
        }
        if (c.slots != Slots::usual) changed += std::string(" slots=") + slots_label(c.slots);
        const std::string what = fn.name + " via " + (c.adapter ? "adapter" : "native") + ", state " + state_.name +
                                 extra_label_ + "," + (changed.empty() ? " all valid" : changed);
        set_context(what);

        Call call(fn, args);
        lib_.reset_code();
        guard_clear();
        const std::uintptr_t result = c.adapter ? call.run_adapter(c.slots) : call.run_native();
        const int code = lib_.get_code();

        ++tally_.calls;
        ++(c.adapter ? tally_.adapter_calls : tally_.native_calls);
        ++tally_.codes[code];
        if (code != 0) ++tally_.failed_calls;

        if (g_trace) std::printf("[robust] %s: code %d\n", what.c_str(), code);
        const std::string after = sim_digest();
        std::string fault = check(fn, call, result, code, after);
        if (const KnownFault* k = fault.empty() ? nullptr : known_fault(fn.name, what, fault)) {
            auto& seen = tally_.known[k];
            if (seen.first++ == 0) seen.second = what + ": " + fault;
        } else if (!fault.empty()) {
            ++tally_.faults;
            if (tally_.first_faults.size() < shown()) tally_.first_faults.push_back(what + ": " + fault);
        }
        if (after != pristine_) dirty_ = true;
    }

    const Tally& tally() const { return tally_; }

private:
    void rebuild() {
        handles_ = build_world();
        state_.apply(handles_);
        if (extra_ != nullptr) extra_(handles_, extra_bits_);
        pristine_ = sim_digest();
        dirty_ = false;
    }

    std::string check(const Function& fn, const Call& call, std::uintptr_t result, int code,
                      const std::string& after) const {
        if (!guard_fault().empty()) return "handed the host a dead handle: " + guard_fault();
        if (const int n = sim_nonfinite_count(); n != 0) {
            return "the host now holds " + std::to_string(n) + " values that are not finite";
        }
        if (code != 0) {
            char text[64];
            if (result != 0) {
                std::snprintf(text, sizeof text, "0x%zx", static_cast<std::size_t>(result));
                return "failed with code " + std::to_string(code) + " but answered " + text;
            }
            if (after != pristine_) {
                const bool bulk_delete = code == 16 && fn.name.compare(0, 12, "KO_DeleteAll") == 0;
                const bool bulk_insert = code == 42 && fn.name == "KO_InsertMediaItems";
                if (!((bulk_delete || bulk_insert) && only_items_changed(pristine_, after, bulk_delete))) {
                    return "failed with code " + std::to_string(code) + " but changed the project:\n" +
                           first_difference(pristine_, after);
                }
            }
            const std::string outputs = call.outputs_changed();
            if (!outputs.empty()) return "failed with code " + std::to_string(code) + " but " + outputs;
            return {};
        }
        if (fn.ret == "MediaItem*" && result != 0 &&
            !host<bool (*)(void*, const char*)>("ValidatePtr")(reinterpret_cast<void*>(result), "MediaItem*")) {
            return "succeeded with an item that is not live";
        }
        return call.buffers_after_success();
    }

    static std::string first_difference(const std::string& before, const std::string& after) {
        std::size_t i = 0;
        while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
        const std::size_t line = before.rfind('\n', i == 0 ? 0 : i - 1);
        const std::size_t from = line == std::string::npos ? 0 : line + 1;
        const auto line_at = [from](const std::string& text) {
            const std::size_t end = text.find('\n', from);
            return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        };
        return "  before: " + line_at(before) + "\n  after:  " + line_at(after);
    }

    Library& lib_;
    const State& state_;
    std::string extra_label_;
    void (*extra_)(Handles&, std::uint64_t);
    std::uint64_t extra_bits_;
    Handles handles_;
    std::string pristine_;
    bool dirty_ = true;
    Tally tally_;
};

std::vector<std::vector<Value>> values_of(const Function& fn, const Handles& h) {
    std::vector<std::vector<Value>> values;
    for (const Param& p : fn.params) values.push_back(values_for(p, h));
    return values;
}

// The valid call, then each parameter in turn given each of its other
// values, then (adapters) the slot array handed over wrongly.
std::vector<Case> one_at_a_time(const Function& fn, const std::vector<std::vector<Value>>& values, bool adapter) {
    std::vector<Case> cases;
    const std::vector<int> valid(fn.params.size(), 0);
    cases.push_back({adapter, valid, Slots::usual});
    for (std::size_t p = 0; p < fn.params.size(); ++p) {
        for (std::size_t v = 1; v < values[p].size(); ++v) {
            if (values[p][v].adapter_only && !adapter) continue;
            Case c{adapter, valid, Slots::usual};
            c.choice[p] = static_cast<int>(v);
            cases.push_back(c);
        }
    }
    if (adapter) {
        for (Slots s : {Slots::no_arglist, Slots::none, Slots::one_short, Slots::one_extra, Slots::negative_count}) {
            cases.push_back({adapter, valid, s});
        }
    }
    return cases;
}

void report(const std::string& title, const Tally& tally) {
    std::printf("[robust] %s: %s\n", title.c_str(), tally.summary().c_str());
    for (const auto& [k, seen] : tally.known) {
        std::printf("[robust] KNOWN FAULT, %ld calls: %s %s; first: %s\n", seen.first, k->function, k->what,
                    seen.second.c_str());
    }
    for (const std::string& fault : tally.first_faults) ADD_FAILURE() << fault;
    if (tally.faults > static_cast<long>(tally.first_faults.size())) {
        ADD_FAILURE() << (tally.faults - static_cast<long>(tally.first_faults.size())) << " more faults";
    }
}

// ---------------------------------------------------------------- the tests

Library& library(const char* deliverable) {
    static std::map<std::string, std::unique_ptr<Library>> loaded;
    auto& slot = loaded[deliverable];
    if (!slot) slot = std::make_unique<Library>(deliverable);
    return *slot;
}

class Robust : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        install_crash_report();
        env();
        guard_init();
        std::printf("[robust] seed %llu (set KO_ROBUST_SEED to repeat another)\n",
                    static_cast<unsigned long long>(run_seed()));
    }
};

TEST_F(Robust, EveryRegisteredFunctionCanBeCalledBothWays) {
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    for (const std::string& problem : lib.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(lib.functions.size(), ko_host::catalogue().size());
    for (const Function& fn : lib.functions) {
        EXPECT_NE(fn.call_native, nullptr) << fn.name << ": no call shape for " << fn.ret << "(" << fn.param_text
                                           << "); add it to KO_SHAPES in definitions.cpp";
    }
    lib.unload();
}

// The guard notes dead handles passed on, and only those.
TEST_F(Robust, TheGuardSeesDeadHandles) {
    void* (*get)(const char*) = guarded_plugin_info()->GetFunc;
    MediaItem_Take* (*active_take)(MediaItem*) = nullptr;
    MediaTrack* (*track)(ReaProject*, int) = nullptr;
    bool (*validate)(void*, const char*) = nullptr;
    void* address = get("GetActiveTake");
    std::memcpy(&active_take, &address, sizeof address);
    address = get("GetTrack");
    std::memcpy(&track, &address, sizeof address);
    address = get("ValidatePtr");
    std::memcpy(&validate, &address, sizeof address);
    ASSERT_TRUE(active_take && track && validate);
    const Handles h = build_world();

    guard_clear();
    EXPECT_EQ(active_take(h.a.item), h.a.take);
    EXPECT_EQ(active_take(nullptr), nullptr);
    EXPECT_NE(track(h.tab, 0), nullptr);
    EXPECT_FALSE(validate(env().random_aligned, "MediaItem*"));
    EXPECT_EQ(guard_fault(), "");
    for (void* dead : {static_cast<void*>(h.dead_item), env().random_aligned, env().random_unaligned,
                       static_cast<void*>(h.a.track)}) {
        guard_clear();
        active_take(static_cast<MediaItem*>(dead));
        EXPECT_NE(guard_fault().find("GetActiveTake(arg 0: MediaItem*"), std::string::npos) << dead;
    }
    guard_clear();
    track(h.closed_tab, 0);
    EXPECT_NE(guard_fault().find("GetTrack(arg 0: ReaProject*"), std::string::npos);
    guard_clear();
}

// A failed call's digest may differ only by the items a bulk operation
// removed or added.
TEST_F(Robust, DigestComparisonAllowsOnlyBulkChanges) {
    const Handles h = build_world();
    const std::string before = sim_digest();
    host<bool (*)(MediaTrack*, MediaItem*)>("DeleteTrackMediaItem")(h.a.track, h.a.item);
    const std::string fewer = sim_digest();
    EXPECT_TRUE(only_items_changed(before, fewer, true));
    EXPECT_FALSE(only_items_changed(before, fewer, false));
    EXPECT_TRUE(only_items_changed(fewer, before, false));
    host<bool (*)(MediaItem*, const char*, double)>("SetMediaItemInfo_Value")(h.a.bare, "D_VOL", 0.25);
    EXPECT_FALSE(only_items_changed(before, sim_digest(), true));
    build_world();
    host<void (*)(ReaProject*, double, bool, bool)>("SetEditCurPos2")(nullptr, 5.0, false, false);
    EXPECT_FALSE(only_items_changed(before, sim_digest(), true));
}

class States : public Robust, public ::testing::WithParamInterface<const State*> {};

TEST_P(States, EachArgumentInTurn) {
    const State& state = *GetParam();
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    ASSERT_FALSE(lib.functions.empty());
    Runner runner(lib, state);
    for (const Function& fn : lib.functions) {
        const auto values = values_of(fn, runner.handles());
        for (bool adapter : {true, false}) {
            if (!adapter && fn.call_native == nullptr) continue;
            for (const Case& c : one_at_a_time(fn, values, adapter)) {
                // Handles change with each rebuild: the values follow them.
                runner.run(fn, c, values_of(fn, runner.handles()));
            }
        }
    }
    lib.unload();
    report(std::string("state ") + state.name, runner.tally());
}

std::vector<const State*> all_states() {
    std::vector<const State*> out;
    for (const State& s : k_states) out.push_back(&s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Robust, States, ::testing::ValuesIn(all_states()),
                         [](const ::testing::TestParamInfo<const State*>& info) { return info.param->name; });

// Faults added at random on top of a state, one bit each.
void random_faults(Handles&, std::uint64_t bits) {
    std::uint64_t b = bits;
    const auto bit = [&b] {
        const bool on = (b & 1u) != 0;
        b >>= 1;
        return on;
    };
    for (const char* name : k_item_and_take_params) {
        if (bit()) sim_refuse_param(name, 1);
    }
    if (bit()) sim_refuse_delete(1);
    if (bit()) sim_refuse_move(1);
    if (bit()) sim_refuse_peaks(1);
    if (bit()) sim_null_take_names(1);
    if (bit()) sim_placeholder_sources(1);
    if (bit()) sim_set_insert_moves_cursor(1);
    if (bit()) sim_set_transport(bit() ? 1 : 2, 0.75);
    if (bit()) sim_set_frame_rate(nullptr, 0.0);
}

std::string faults_label(std::uint64_t bits) {
    std::string text;
    std::uint64_t b = bits;
    const auto bit = [&b] {
        const bool on = (b & 1u) != 0;
        b >>= 1;
        return on;
    };
    for (const char* name : k_item_and_take_params) {
        if (bit()) text += std::string(" refuse:") + name;
    }
    for (const char* name : {" refuse-delete", " refuse-move", " refuse-peaks", " null-names", " placeholder-sources",
                             " insert-moves-cursor"}) {
        if (bit()) text += name;
    }
    if (bit()) text += bit() ? " playing" : " paused";
    if (bit()) text += " fps-0";
    return text.empty() ? text : " +" + text;
}

class Random : public Robust, public ::testing::WithParamInterface<const char*> {};

TEST_P(Random, Combinations) {
    const char* count_text = std::getenv("KO_ROBUST_RANDOM_CALLS");
    const int count = count_text != nullptr ? std::atoi(count_text) : 400;
    Library& lib = library(GetParam());
    lib.load();
    ASSERT_FALSE(lib.functions.empty());
    std::mt19937_64 rng(run_seed() + (std::strcmp(GetParam(), KO_EXTENSION_6) == 0 ? 6 : 7));
    Tally total;
    const std::size_t states = sizeof k_states / sizeof k_states[0];
    for (int i = 0; i < count; ++i) {
        const State& state = k_states[rng() % states];
        // A sparse set of extra faults: each on with probability 1/8.
        std::uint64_t bits = rng();
        bits &= rng();
        bits &= rng();
        Runner runner(lib, state, faults_label(bits), &random_faults, bits);
        const Function& fn = lib.functions[rng() % lib.functions.size()];
        const auto values = values_of(fn, runner.handles());
        Case c;
        c.adapter = fn.call_native == nullptr || rng() % 2 == 0;
        for (const auto& list : values) {
            int pick = 0;
            if (rng() % 2 == 0) {
                pick = static_cast<int>(rng() % list.size());
                if (list[static_cast<std::size_t>(pick)].adapter_only && !c.adapter) pick = 0;
            }
            c.choice.push_back(pick);
        }
        if (c.adapter && rng() % 10 == 0) c.slots = static_cast<Slots>(1 + rng() % 5);
        runner.run(fn, c, values);
        total.add(runner.tally());
    }
    lib.unload();
    report(std::string("random, ") + std::to_string(count) + " calls", total);
}

INSTANTIATE_TEST_SUITE_P(Robust, Random, ::testing::Values(KO_EXTENSION_7, KO_EXTENSION_6),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "reaper7" : "reaper6");
                         });

class Withheld : public Robust, public ::testing::WithParamInterface<const char*> {};

// Each host function missing at load, then all of them but plugin_register
// at once: the library loads, answers one valid call of every function it
// registered through both ways in, and unloads, each time from a fresh copy.
TEST_P(Withheld, EachHostFunctionInTurn) {
    std::vector<std::vector<std::string>> rounds;
    std::vector<std::string> all_but_register;
    for (const std::string& name : host_function_names()) {
        rounds.push_back({name});
        if (name != "plugin_register") all_but_register.push_back(name);
    }
    rounds.push_back(all_but_register);
    Tally total;
    int loads = 0;
    for (const std::vector<std::string>& hidden : rounds) {
        const std::string label =
            " (" + (hidden.size() == 1 ? hidden[0] : std::string("every host function but plugin_register")) +
            " withheld)";
        Library lib(GetParam());
        sim_reset(1);
        for (const std::string& name : hidden) sim_hide_function(name.c_str(), 1);
        set_context("loading" + label);
        ASSERT_EQ(lib.copy.entry(guarded_plugin_info()), 1) << label;
        ++loads;
        for (const std::string& name : hidden) sim_hide_function(name.c_str(), 0);
        lib.problems.clear();
        lib.functions = registered_functions(lib.problems);
        if (hidden[0] != "plugin_register") {
            EXPECT_EQ(lib.functions.size(), ko_host::catalogue().size()) << label;
        }
        const State normal{"normal", [](Handles&) {}};
        Runner runner(lib, normal, label);
        for (const Function& fn : lib.functions) {
            const std::vector<int> valid(fn.params.size(), 0);
            runner.run(fn, {true, valid, Slots::usual}, values_of(fn, runner.handles()));
            if (fn.call_native != nullptr) {
                runner.run(fn, {false, valid, Slots::usual}, values_of(fn, runner.handles()));
            }
        }
        set_context("unloading" + label);
        EXPECT_EQ(lib.copy.entry(nullptr), 0);
        for (int i = 0; i < sim_registered_count(); ++i) {
            const std::string key = sim_registered_key(i);
            EXPECT_EQ(key.find("_KO_"), std::string::npos) << key << " still registered after unloading" << label;
        }
        total.add(runner.tally());
    }
    report("withheld host functions, " + std::to_string(loads) + " loads", total);
}

INSTANTIATE_TEST_SUITE_P(Robust, Withheld, ::testing::Values(KO_EXTENSION_7, KO_EXTENSION_6),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "reaper7" : "reaper6");
                         });

}  // namespace

}  // namespace ko_robust
