// What the fuzz targets share: a reader of typed values off the front of the
// input, and the test host with a small world of projects, tracks, items,
// takes and sources to hand the extension, both live handles and numbers that
// name nothing.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "reaper/binding.h"
#include "reaper/reaper_api.h"
#include "sim/reaper_sim.h"
#include "sim/reaper_sim_helpers.h"
#include "support/bridge.h"

namespace ko_fuzz {

// A broken promise of the code under test: reported like a sanitizer finding.
[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "==FUZZ== %s:%d: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}
#define KO_FUZZ_CHECK(condition)                                           \
    do {                                                                   \
        if (!(condition)) ::ko_fuzz::fail(#condition, __FILE__, __LINE__); \
    } while (false)

// Typed values read off the front of the input; past its end every read
// answers zero, so any input is a complete program.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::size_t left() const { return size_ - at_; }

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool flag() { return (byte() & 1) != 0; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::uint32_t u32() { return u16() | static_cast<std::uint32_t>(u16()) << 16; }
    std::uint64_t u64() { return u32() | static_cast<std::uint64_t>(u32()) << 32; }

    // Any bit pattern: NaN, infinities and subnormals included.
    double bits() {
        const std::uint64_t raw = u64();
        double out = 0;
        std::memcpy(&out, &raw, sizeof out);
        return out;
    }

    // A number worth trying: mostly one of the edges, else a plain value or
    // any bit pattern.
    double number() {
        static const double edges[] = {0.0,
                                       -0.0,
                                       0.5,
                                       1.0,
                                       -1.0,
                                       3.0,
                                       0.001,
                                       1e-300,
                                       3600.0,
                                       1e15,
                                       1e308,
                                       -1e308,
                                       2147483647.0,
                                       2147483647.5,
                                       2147483648.0,
                                       -2147483648.0,
                                       -2147483649.0,
                                       9223372036854775807.0,
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::denorm_min()};
        constexpr std::size_t n = sizeof edges / sizeof edges[0];
        const std::uint8_t pick = byte();
        if (pick < n) return edges[pick];
        if (pick < 200) return (pick - 100) * 0.25;
        return bits();
    }

    // An int worth trying: mostly small, sometimes an edge, sometimes any.
    int integer() {
        const std::uint8_t pick = byte();
        if (pick < 160) return pick % 10;
        if (pick < 200) return -1 - pick % 3;
        switch (pick % 4) {
            case 0:
                return std::numeric_limits<int>::max();
            case 1:
                return std::numeric_limits<int>::min();
            default:
                return static_cast<int>(u32());
        }
    }

    // A length byte, then that many bytes (fewer at the end of the input);
    // NUL bytes included.
    std::string text(std::size_t max = 255) {
        std::size_t n = byte();
        if (n > max) n %= max + 1;
        if (n > left()) n = left();
        std::string out(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return out;
    }

    // Everything not read yet.
    std::string rest() {
        std::string out(reinterpret_cast<const char*>(data_ + at_), left());
        at_ = size_;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The targets keep away from faults known already, each with its reproducer
// in tests/fuzz/crashes/ (see the README there), while this answers false.
// KO_FUZZ_KNOWN_FAULTS=1 in the environment goes there too, to check a fix
// with its reproducer.
inline bool known_faults() {
    static const bool on = [] {
        const char* value = std::getenv("KO_FUZZ_KNOWN_FAULTS");
        return value != nullptr && *value != '\0' && *value != '0';
    }();
    return on;
}

// The kinds of handle the host gives out.
enum class Kind { project, track, item, take, source, any };

// The test host, bound once, with a directory of files to insert and a small
// world rebuilt on demand.
class Host {
public:
    static Host& get() {
        static Host* host = new Host;  // lives as long as the process
        return *host;
    }

    // One active tab with three tracks (the first selected) and four items
    // (two with a take playing the tone, one without a take, the second one
    // selected), a second tab with a track and an item, and handles of an
    // item, a take and a tab that are gone.
    void build() {
        sim_reset(1);
        projects.clear();
        tracks.clear();
        items.clear();
        takes.clear();
        sources.clear();
        dead.clear();

        ReaProject* first = sim_project_active();
        projects.push_back(first);
        for (int i = 0; i < 3; ++i) tracks.push_back(ko_sim_helpers::add_track());
        items.push_back(ko_sim_helpers::add_item(tracks[0], 0.0, 0.05, tone.c_str()));
        items.push_back(ko_sim_helpers::add_item(tracks[0], 1.0, 0.03, tone.c_str()));
        items.push_back(ko_sim_helpers::add_item(tracks[1], 0.5, 1.0));
        items.push_back(ko_sim_helpers::add_item(tracks[1], 2.0, 0.05, tone.c_str()));
        SetTrackSelected(tracks[0], true);
        SetMediaItemSelected(items[1], true);

        ReaProject* second = sim_project_add();
        projects.push_back(second);
        sim_project_activate(second);
        tracks.push_back(ko_sim_helpers::add_track());
        items.push_back(ko_sim_helpers::add_item(tracks.back(), 0.25, 0.05, tone.c_str()));
        MediaItem* gone = ko_sim_helpers::add_item(tracks.back(), 3.0, 0.05, tone.c_str());
        MediaItem_Take* gone_take = GetActiveTake(gone);
        DeleteTrackMediaItem(tracks.back(), gone);
        dead.push_back(gone);
        dead.push_back(gone_take);
        sim_project_activate(first);

        ReaProject* closed = sim_project_add();
        sim_project_close(closed);
        dead.push_back(closed);

        for (MediaItem* item : items) {
            if (MediaItem_Take* take = GetActiveTake(item)) {
                takes.push_back(take);
                if (PCM_source* source = GetMediaItemTake_Source(take)) sources.push_back(source);
            }
        }
    }

    // A pointer for a slot of the given kind: null, a live handle (of that
    // kind mostly), a handle that is gone, a live handle a few bytes off,
    // memory that is no handle, a small number or any number.
    void* pointer(Input& in, Kind kind = Kind::any) {
        const std::uint8_t pick = in.byte();
        switch (pick % 10) {
            case 0:
                return nullptr;
            case 1:
            case 2:
            case 3:
                return handle(kind, in.byte());
            case 4:
                return handle(Kind::any, in.byte());
            case 5:
                return dead.empty() ? nullptr : dead[in.byte() % dead.size()];
            case 6: {
                auto* base = static_cast<char*>(handle(Kind::any, in.byte()));
                const auto offset = static_cast<std::int8_t>(in.byte());
                return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(base) + offset);
            }
            case 7:
                return &not_a_handle_[in.byte() % sizeof not_a_handle_];
            case 8:
                return reinterpret_cast<void*>(static_cast<std::uintptr_t>(in.u16()));
            default:
                return reinterpret_cast<void*>(static_cast<std::uintptr_t>(in.u64()));
        }
    }

    // A live handle of a kind (any kind for Kind::any), by a chooser.
    void* handle(Kind kind, std::uint8_t pick) {
        std::vector<void*> all;
        auto add = [&](const auto& list) { all.insert(all.end(), list.begin(), list.end()); };
        if (kind == Kind::project || kind == Kind::any) add(projects);
        if (kind == Kind::track || kind == Kind::any) add(tracks);
        if (kind == Kind::item || kind == Kind::any) add(items);
        if (kind == Kind::take || kind == Kind::any) add(takes);
        if (kind == Kind::source || kind == Kind::any) add(sources);
        return all.empty() ? nullptr : all[pick % all.size()];
    }

    // A path worth trying: the tone, a file that is not audio, a folder, a
    // link to the tone, a link to itself, one that does not exist.
    const std::string& path(std::uint8_t pick) const { return paths_[pick % paths_.size()]; }

    std::string dir;
    std::string tone;
    std::vector<ReaProject*> projects;
    std::vector<MediaTrack*> tracks;
    std::vector<MediaItem*> items;
    std::vector<MediaItem_Take*> takes;
    std::vector<PCM_source*> sources;
    std::vector<void*> dead;

private:
    Host() {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / "ko_fuzz_XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) fail("mkdtemp failed", __FILE__, __LINE__);
        dir = tmpl;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(get().dir, ec);
        });
        tone = dir + "/tone.wav";
        if (!sim_write_tone(tone.c_str(), "wav", 8000, 1, 0.05, 440.0, 0.5)) fail("no tone", __FILE__, __LINE__);
        fs::create_directory(dir + "/sub");
        std::FILE* text = std::fopen((dir + "/notes.txt").c_str(), "w");
        if (text != nullptr) {
            std::fputs("not audio\n", text);
            std::fclose(text);
        }
        std::error_code ec;
        fs::create_symlink(tone, dir + "/link.wav", ec);
        fs::create_symlink(dir + "/loop", dir + "/loop", ec);
        paths_ = {tone,
                  dir + "/notes.txt",
                  dir + "/sub",
                  dir + "/link.wav",
                  dir + "/loop",
                  dir + "/none.wav",
                  dir,
                  dir + "/sub/",
                  dir + "/sub/../tone.wav"};

        // Error codes are kept here instead of in the companion.
        ko_support::codes::companion_set = [](int code) { error_code() = code; };
        ko_support::codes::companion_reset = [] { error_code() = 0; };
        ko_support::codes::companion_get = [] { return error_code(); };
        if (REAPERAPI_LoadAPI(&sim_get_func) != 0) fail("host functions missing", __FILE__, __LINE__);
        build();
    }

    static int& error_code() {
        static int code = 0;
        return code;
    }

    std::vector<std::string> paths_;
    char not_a_handle_[64] = {};
};

}  // namespace ko_fuzz
