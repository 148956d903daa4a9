// P2: what a bulk operation costs per item on a project of 100,000 items
// against a project of 1,000 items, both in one run; the bulk selection also
// as Python makes it, from JSON text and from an array of handles. A bulk operation walks
// every item once, so its cost per item should not depend on how many there
// are.
//
// The 1,000-item side repeats the operation until it has covered as many
// items as the large side, so both sides of a round do the same amount of
// work. A deletion needs a project to delete: each is built, untimed, just
// before it is deleted.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "api/media_item.h"
#include "bench/harness.h"
#include "python/python_api.h"
#include "reaper/reaper_api.h"
#include "sim/reaper_sim.h"

extern "C" void* __vararg_DeleteAllMedia(void** arglist, int numparms) noexcept;
extern "C" void* __vararg_SetAllMediaSelected(void** arglist, int numparms) noexcept;
extern "C" void* __vararg_GetMediaTypeCount(void** arglist, int numparms) noexcept;

namespace {

using ko_bench::time_ns;

constexpr int k_small = 1000;
constexpr int k_large = 100000;
constexpr int k_repeats = k_large / k_small;
constexpr double k_goal = 1.2;

ReaProject* g_small = nullptr;
ReaProject* g_large = nullptr;

// A tab of each size.
void make_both() {
    g_small = ko_bench::build(k_small);
    g_large = ko_bench::add_project(k_large);
}

void* select_all(ReaProject* project, bool on) {
    void* slot[2] = {project, reinterpret_cast<void*>(static_cast<std::intptr_t>(on ? 1 : 0))};
    return __vararg_SetAllMediaSelected(slot, 2);
}

void* count_types(ReaProject* project) {
    int all = 0, typed = 0;
    void* slot[4] = {project, const_cast<char*>("wav"), &all, &typed};
    void* result = __vararg_GetMediaTypeCount(slot, 4);
    benchmark::DoNotOptimize(typed);
    return result;
}

size_t list_items(ReaProject* project) {
    const std::vector<MediaItem*> items = ko_api::mediaItem::GetMediaItemList(project);
    benchmark::DoNotOptimize(items.data());
    return items.size();
}

// The whole project's items, listed once, for the bulk selection.
std::vector<MediaItem*> g_small_items, g_large_items;

// A project's items as Python passes them: item-list JSON text, and an
// array of 64-bit handles.
std::string g_small_text, g_large_text;
std::vector<std::uint64_t> g_small_handles, g_large_handles;

std::string item_text(ReaProject* project) {
    std::string text(3 + 36 * static_cast<std::size_t>(CountMediaItems(project)), '\0');
    python_api::py_GetMediaItemList(project, text.data(), static_cast<int>(text.size()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::vector<std::uint64_t> item_handles(ReaProject* project) {
    std::vector<std::uint64_t> handles(static_cast<std::size_t>(CountMediaItems(project)));
    python_api::py_ReadMediaItemList(project, handles.data(), static_cast<int>(handles.size()));
    return handles;
}

void* delete_all(ReaProject* project) {
    void* slot[1] = {project};
    return __vararg_DeleteAllMedia(slot, 1);
}

// Each call turns the selection over, so every call changes every item.
bool g_small_on = true, g_large_on = true;

// A pair of one bulk call on the large tab against as many calls on the
// small tab as cover the same number of items: work(large, on) makes the call
// on one tab, `on` turning over from call to call.
void add_bulk_pair(const char* name, std::function<void()> setup, void (*work)(bool large, bool on)) {
    ko_bench::Pair pair;
    pair.name = name;
    pair.goal = k_goal;
    pair.setup = std::move(setup);
    pair.rounds = 30;
    pair.measured = {[work] {
                         const double ns = time_ns([work] { work(true, g_large_on); });
                         g_large_on = !g_large_on;
                         return ns;
                     },
                     k_large};
    pair.baseline = {[work] {
                         return time_ns([work] {
                             for (int r = 0; r < k_repeats; ++r) {
                                 work(false, g_small_on);
                                 g_small_on = !g_small_on;
                             }
                         });
                     },
                     k_repeats * double(k_small)};
    ko_bench::register_pair(std::move(pair));
}

ReaProject* tab(bool large) {
    return large ? g_large : g_small;
}

const bool registered = [] {
    add_bulk_pair("P2/SetAllMediaSelected", make_both,
                  [](bool large, bool on) { benchmark::DoNotOptimize(select_all(tab(large), on)); });
    add_bulk_pair("P2/GetMediaTypeCount", make_both,
                  [](bool large, bool) { benchmark::DoNotOptimize(count_types(tab(large))); });
    add_bulk_pair("P2/GetMediaItemList", make_both,
                  [](bool large, bool) { benchmark::DoNotOptimize(list_items(tab(large))); });
    add_bulk_pair(
        "P2/SelectMediaItems",
        [] {
            make_both();
            g_small_items = ko_api::mediaItem::GetMediaItemList(g_small);
            g_large_items = ko_api::mediaItem::GetMediaItemList(g_large);
        },
        [](bool large, bool on) { ko_api::mediaItem::SelectMediaItems(large ? g_large_items : g_small_items, on); });

    // The same selection as Python makes it: from item-list JSON text, and
    // from an array of 64-bit handles.
    add_bulk_pair(
        "P2/py_SelectMediaItems",
        [] {
            make_both();
            g_small_text = item_text(g_small);
            g_large_text = item_text(g_large);
        },
        [](bool large, bool on) {
            python_api::py_SelectMediaItems((large ? g_large_text : g_small_text).c_str(), on);
        });
    add_bulk_pair(
        "P2/py_SelectMediaItemArray",
        [] {
            make_both();
            g_small_handles = item_handles(g_small);
            g_large_handles = item_handles(g_large);
        },
        [](bool large, bool on) {
            const std::vector<std::uint64_t>& handles = large ? g_large_handles : g_small_handles;
            python_api::py_SelectMediaItemArray(handles.data(), static_cast<int>(handles.size()), on);
        });

    // A project of 1,000 items is deleted this many times a round.
    constexpr int k_small_deletions = 20;
    ko_bench::Pair erase;
    erase.name = "P2/DeleteAllMedia";
    erase.goal = k_goal;
    erase.rounds = 7;
    erase.measured = {[] {
                          ReaProject* project = ko_bench::build(k_large);
                          return time_ns([&] { benchmark::DoNotOptimize(delete_all(project)); });
                      },
                      k_large};
    erase.baseline = {[] {
                          double ns = 0.0;
                          for (int r = 0; r < k_small_deletions; ++r) {
                              ReaProject* project = ko_bench::build(k_small);
                              ns += time_ns([&] { benchmark::DoNotOptimize(delete_all(project)); });
                          }
                          return ns;
                      },
                      k_small_deletions * double(k_small)};
    ko_bench::register_pair(erase);
    return true;
}();

}  // namespace
