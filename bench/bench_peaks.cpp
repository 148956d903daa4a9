// The peak list of a 10-minute item (600,000 points), in one run:
//   PeakList/python           as Python gets it (the list, one bulk read into
//                             an array of doubles, the release) against the
//                             same floor as below. Goal: at most 2.
//   PeakList/lua              as Lua gets it (the module's function: a table
//                             of tables) against the host's own peak call
//                             alone. Goal: at most 5.
//   PeakList/10min            its time against its floor: the host's own peak
//                             call and the same arithmetic (dB conversion,
//                             rounding) into a plain array of doubles; each
//                             side builds its result and frees it. Goal: at
//                             most 2.
//   PeakList/bytes_per_point  what the list keeps on the heap per point, the
//                             allocator's own overhead included. Goal: at
//                             most 250. Beside it, what Python's list and
//                             Lua's table keep per point while a script holds
//                             them (python_bytes_per_point: the library's
//                             heap; lua_bytes_per_point: the Lua heap).
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#elif defined(__APPLE__)
#include <malloc/malloc.h>
#endif

#include <cmath>
#include <lua.hpp>
#include <string>
#include <vector>

#include "bench/harness.h"
#include "published/peak_list.h"
#include "python/python_api.h"
#include "reaper/reaper_api.h"
#include "sim/reaper_sim.h"
#include "sim/reaper_sim_helpers.h"

extern "C" int luaopen_reaper_KORVANE_ORCHID(lua_State* L);

namespace {

using ko_bench::time_ns;
using ko_object::ko_Peak;

constexpr double k_item_seconds = 600.0;
constexpr double k_points = k_item_seconds * 1000.0;

MediaItem* g_item = nullptr;

// One tab holding one item that plays a 10-minute tone file (44.1 kHz mono).
void make_item() {
    ko_bench::bind_host();
    static const std::string path = [] {
        std::string p = ko_bench::scratch_dir() + "/ten_minutes.wav";
        if (!sim_write_tone(p.c_str(), "wav", 44100, 1, k_item_seconds, 440.0, 0.5)) {
            std::fprintf(stderr, "ko_bench: cannot write %s\n", p.c_str());
            std::exit(1);
        }
        return p;
    }();
    sim_reset(0);
    g_item = ko_sim_helpers::add_item(ko_sim_helpers::add_track(), 3.0, k_item_seconds, path.c_str());
}

// The same level arithmetic as the peak list's.
double level(double sample) {
    double magnitude = std::fabs(sample);
    magnitude = !(magnitude >= 0.0001) ? 0.0001 : std::floor(magnitude * 10000.0 + 0.5) / 10000.0;
    return std::floor(20.0 * std::log10(magnitude) * 10000.0 + 0.5) / 10000.0;
}

// The floor: one host call, then each point's time, maximum and minimum into
// a plain array.
std::vector<double> plain_levels(MediaItem* item) {
    MediaItem_Take* take = GetActiveTake(item);
    const double position = GetMediaItemInfo_Value(item, "D_POSITION");
    const int n = static_cast<int>(std::floor(GetMediaItemInfo_Value(item, "D_LENGTH") / 0.001 + 0.5));
    std::vector<double> buffer(3 * static_cast<size_t>(n));
    std::vector<double> out;
    if ((GetMediaItemTake_Peaks(take, 1000.0, position, 1, n, 115, buffer.data()) & 0xFFFFF) == 0) return out;
    out.resize(3 * static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        out[3 * static_cast<size_t>(k)] = k * 0.001;
        out[3 * static_cast<size_t>(k) + 1] = level(buffer[static_cast<size_t>(k)]);
        out[3 * static_cast<size_t>(k) + 2] = level(buffer[static_cast<size_t>(n + k)]);
    }
    return out;
}

std::vector<ko_Peak> peak_list() {
    std::vector<ko_Peak> list;
    if (!ko_api::mediaItem::GetMediaItemPeakList(g_item, list) || list.size() != static_cast<size_t>(k_points)) {
        std::fprintf(stderr, "ko_bench: the peak list has %zu points\n", list.size());
        std::exit(1);
    }
    return list;
}

const bool registered = [] {
    ko_bench::Pair pair;
    pair.name = "PeakList/10min";
    pair.goal = 2.0;
    pair.setup = make_item;
    pair.rounds = 20;
    pair.measured = {[] {
                         return time_ns([] {
                             std::vector<ko_Peak> list = peak_list();
                             benchmark::DoNotOptimize(list.data());
                         });
                     },
                     k_points};
    pair.baseline = {[] {
                         return time_ns([] {
                             std::vector<double> levels = plain_levels(g_item);
                             benchmark::DoNotOptimize(levels.data());
                         });
                     },
                     k_points};
    ko_bench::register_pair(pair);
    return true;
}();

// ---------------------------------------------------------------- as scripts get them

// The host's own call for the whole item into a buffer, nothing more.
double host_call_ns() {
    MediaItem_Take* take = GetActiveTake(g_item);
    const double position = GetMediaItemInfo_Value(g_item, "D_POSITION");
    const int n = static_cast<int>(k_points);
    std::vector<double> buffer(3 * static_cast<size_t>(n));
    return time_ns(
        [&] { benchmark::DoNotOptimize(GetMediaItemTake_Peaks(take, 1000.0, position, 1, n, 115, buffer.data())); });
}

// Python's way: the list, one bulk read into an array of doubles, the
// release.
void python_peaks() {
    const python_api::handle_t handle = python_api::py_GetMediaItemPeakList(g_item);
    const int points = python_api::py_get_obj_size(handle);
    std::vector<double> out(3 * static_cast<size_t>(points));
    const int read = python_api::py_read_peaks(handle, out.data(), static_cast<int>(out.size()));
    python_api::py_release_obj(handle);
    if (handle == 0 || read != static_cast<int>(k_points)) {
        std::fprintf(stderr, "ko_bench: Python read %d points\n", read);
        std::exit(1);
    }
    benchmark::DoNotOptimize(out.data());
}

// Lua's way: the module's function on a state of its own, the list left on
// the stack; it is collected after the timed part.
lua_State* g_lua = nullptr;

void open_lua() {
    make_item();
    g_lua = luaL_newstate();
    luaL_openlibs(g_lua);
    luaL_requiref(g_lua, "reaper_KORVANE_ORCHID", luaopen_reaper_KORVANE_ORCHID, 0);
    lua_pop(g_lua, 1);
}

void close_lua() {
    lua_close(g_lua);
    g_lua = nullptr;
}

double lua_peaks_ns() {
    lua_getglobal(g_lua, "KO_ORCHID");
    lua_getfield(g_lua, -1, "KO_GetMediaItemPeakList");
    lua_pushlightuserdata(g_lua, g_item);
    const double ns = time_ns([] { lua_call(g_lua, 1, 1); });
    if (lua_rawlen(g_lua, -1) != static_cast<lua_Unsigned>(k_points)) {
        std::fprintf(stderr, "ko_bench: the Lua list has %llu points\n",
                     static_cast<unsigned long long>(lua_rawlen(g_lua, -1)));
        std::exit(1);
    }
    lua_pop(g_lua, 2);
    lua_gc(g_lua, LUA_GCCOLLECT, 0);
    return ns;
}

const bool registered_scripts = [] {
    ko_bench::Pair python;
    python.name = "PeakList/python";
    python.goal = 2.0;
    python.setup = make_item;
    python.rounds = 20;
    python.measured = {[] { return time_ns(python_peaks); }, k_points};
    python.baseline = {[] {
                           return time_ns([] {
                               std::vector<double> levels = plain_levels(g_item);
                               benchmark::DoNotOptimize(levels.data());
                           });
                       },
                       k_points};
    ko_bench::register_pair(python);

    ko_bench::Pair lua;
    lua.name = "PeakList/lua";
    lua.goal = 5.0;
    lua.setup = open_lua;
    lua.teardown = close_lua;
    lua.rounds = 10;
    lua.measured = {lua_peaks_ns, k_points};
    lua.baseline = {host_call_ns, k_points};
    ko_bench::register_pair(lua);
    return true;
}();

// Bytes the allocator has handed out and not had back, its own overhead
// included.
double heap_in_use() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#elif defined(__APPLE__)
    malloc_statistics_t stats;
    malloc_zone_statistics(nullptr, &stats);
    return static_cast<double>(stats.size_in_use);
#else
    return 0.0;
#endif
}

void BytesPerPoint(benchmark::State& state) {
    make_item();
    double bytes = 0.0;
    for (auto _ : state) {
        const double before = heap_in_use();
        std::vector<ko_Peak> list = peak_list();
        bytes = heap_in_use() - before;
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["bytes_per_point"] = bytes / k_points;
    state.counters["goal"] = 250.0;
    state.counters["record_bytes"] = static_cast<double>(sizeof(ko_Peak));

    // Python's list while a script holds it: the C++ heap.
    const double before = heap_in_use();
    const python_api::handle_t handle = python_api::py_GetMediaItemPeakList(g_item);
    state.counters["python_bytes_per_point"] = (heap_in_use() - before) / k_points;
    python_api::py_release_obj(handle);

    // Lua's list while a script holds it: the Lua heap, garbage collected
    // before and held off while the list is made.
    open_lua();
    lua_gc(g_lua, LUA_GCCOLLECT, 0);
    lua_gc(g_lua, LUA_GCSTOP, 0);
    const double lua_before = lua_gc(g_lua, LUA_GCCOUNT, 0) * 1024.0 + lua_gc(g_lua, LUA_GCCOUNTB, 0);
    lua_getglobal(g_lua, "KO_ORCHID");
    lua_getfield(g_lua, -1, "KO_GetMediaItemPeakList");
    lua_pushlightuserdata(g_lua, g_item);
    lua_call(g_lua, 1, 1);
    const double lua_after = lua_gc(g_lua, LUA_GCCOUNT, 0) * 1024.0 + lua_gc(g_lua, LUA_GCCOUNTB, 0);
    state.counters["lua_bytes_per_point"] = (lua_after - lua_before) / k_points;
    close_lua();
}
BENCHMARK(BytesPerPoint)->Name("PeakList/bytes_per_point")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
