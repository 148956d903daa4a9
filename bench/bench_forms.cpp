// What one operation costs beyond the host calls it must make.
//
// P1: each family's Item form, called through its script adapter with a slot
// array as REAPER passes one (ints in the slot, numbers through the address
// in the slot), against its floor: the host calls the operation must make,
// made directly through the same bound functions, the item's ValidatePtr
// included, with the same arithmetic written inline. The Media (project
// index) forms likewise, against the project's ValidatePtr, GetMediaItem and
// the same calls; an item the host has just returned for an index needs no
// second check.
//
// P1-miss: the Media form called with an index past the end, against the
// same form succeeding.
//
// Companion: the same call with the error-code companion bound and without;
// every other figure is taken without it.
//
// A floor makes each call the operation must make once: a value it has read
// is not read again.
//
// This file holds the machinery: the project, the timed batches, the
// companion and the registration; the families' tables are in
// bench_forms_source.cpp, bench_forms_item.cpp and bench_forms_take_edit.cpp.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_forms.h"
#include "published/utility.h"
#include "support/bridge.h"

namespace ko_forms {

Project g;
Scratch s;

}  // namespace ko_forms

namespace {

using namespace ko_forms;
using ko_bench::time_ns;

constexpr int k_items = 1000;     // the project every figure is taken on
constexpr int k_calls = 128;      // calls per timed batch
constexpr int k_made_calls = 32;  // calls per batch of operations that delete or make an item
constexpr double k_goal = 1.2;
constexpr double k_miss_goal = 3.0;

// ---------------------------------------------------------------- the project

void make_project() {
    g = Project{};
    g.project = ko_bench::build(k_items);
    g.spare_index = 10;
    g.spare = ko_bench::add_track();
    for (int i = 0; i < k_items; ++i) {
        MediaItem* item = GetMediaItem(g.project, i);
        g.items.push_back(item);
        g.positions.push_back(GetMediaItemInfo_Value(item, "D_POSITION"));
        g.track_index.push_back(i / (k_items / 10));
    }
}

// Items on the spare track, at the end of the project order, for deletion.
std::vector<MediaItem*> make_doomed(int count) {
    std::vector<MediaItem*> made;
    for (int i = 0; i < count; ++i) {
        MediaItem* item = AddMediaItemToTrack(g.spare);
        SetMediaItemInfo_Value(item, "D_POSITION", 1e6 + i);
        SetMediaItemInfo_Value(item, "D_LENGTH", 1.0);
        AddTakeToMediaItem(item);
        made.push_back(item);
    }
    CountMediaItems(nullptr);  // settles the order
    return made;
}

// Removes whatever the spare track holds.
void clear_spare() {
    for (int i = CountTrackMediaItems(g.spare); i-- > 0;) DeleteTrackMediaItem(g.spare, GetTrackMediaItem(g.spare, i));
    CountMediaItems(nullptr);
}

// Every family, its group's tables one after another.
const std::vector<const Family*>& families() {
    static const std::vector<const Family*> all = [] {
        std::vector<const Family*> list;
        const std::pair<const Family*, int> groups[] = {
            {source_families(), k_source_family_count},
            {item_families(), k_item_family_count},
            {take_edit_families(), k_take_edit_family_count},
        };
        for (const auto& [table, count] : groups) {
            for (int k = 0; k < count; ++k) list.push_back(table + k);
        }
        return list;
    }();
    return all;
}

// ---------------------------------------------------------------- batches

// Whose turn: the item-by-item sequence a side walks, the same for both
// sides of a pair.
struct Walk {
    int next = 0;
    int step() {
        const int i = next;
        next = (next + 1) % k_items;
        return i;
    }
};

int calls_for(const Family& f) {
    return f.use == Use::repeat ? k_calls : k_made_calls;
}

// Readies what a batch of a deleting family consumes and answers the items;
// after a batch of a copying family, removes the copies.
std::vector<MediaItem*> before_batch(const Family& f, int calls) {
    return f.use == Use::deletes ? make_doomed(calls) : std::vector<MediaItem*>{};
}
void after_batch(const Family& f) {
    if (f.use == Use::makes) clear_spare();
}

// What a batch's calls address. By item: the walk's item, or for a deleting
// family one of the items made for it. By index: the walk's item, the last
// item for a deleting family (the items made for it come last), or with miss
// one past the end.
struct Batch {
    const Family& f;
    std::vector<MediaItem*> doomed;
    int count;
    bool miss;
    MediaItem* item(int i, int k) const {
        return f.use == Use::deletes ? doomed[static_cast<size_t>(k)] : g.items[static_cast<size_t>(i)];
    }
    int index(int i, int k) const {
        if (miss) return count;
        return f.use == Use::deletes ? count - 1 - k : i;
    }
};

// One timed batch of a family's calls: readies what it consumes (nothing for
// a miss, which addresses no item), counts the project's items, then times
// call(batch, slot, i, k) for the k-th call on the walk's i-th item, and
// clears up after.
template <class Call>
double run_batch(const Family& f, Walk& walk, bool miss, Call&& call) {
    const int calls = calls_for(f);
    std::vector<MediaItem*> doomed;
    if (!miss) doomed = before_batch(f, calls);
    const Batch batch{f, std::move(doomed), CountMediaItems(g.project), miss};
    void* slot[8];
    const double ns = time_ns([&] {
        for (int k = 0; k < calls; ++k) call(batch, slot, walk.step(), k);
    });
    after_batch(f);
    return ns;
}

// The Item form through its adapter.
double item_form(const Family& f, Walk& walk) {
    return run_batch(f, walk, false, [&f](const Batch& b, void** slot, int i, int k) {
        slot[0] = b.item(i, k);
        const int own = f.own(slot + 1, i);
        benchmark::DoNotOptimize(f.item_form(slot, 1 + own));
    });
}

// Its floor: the item's ValidatePtr, then the family's calls.
double item_floor(const Family& f, Walk& walk) {
    return run_batch(f, walk, false, [&f](const Batch& b, void** slot, int i, int k) {
        MediaItem* item = b.item(i, k);
        f.own(slot, i);
        const bool ok = ValidatePtr(item, "MediaItem*") && f.work(item);
        benchmark::DoNotOptimize(ok);
    });
}

// The Media form through its adapter; with miss, one past the end.
double index_form(const Family& f, Walk& walk, bool miss) {
    return run_batch(f, walk, miss, [&f](const Batch& b, void** slot, int i, int k) {
        slot[0] = g.project;
        slot[1] = whole_slot(b.index(i, k));
        const int own = f.own(slot + 2, i);
        benchmark::DoNotOptimize(f.index_form(slot, 2 + own));
    });
}
double index_hit(const Family& f, Walk& walk) {
    return index_form(f, walk, false);
}
double index_miss(const Family& f, Walk& walk) {
    return index_form(f, walk, true);
}

// Its floor: the project's ValidatePtr and GetMediaItem, then the family's
// calls.
double index_floor(const Family& f, Walk& walk) {
    return run_batch(f, walk, false, [&f](const Batch& b, void** slot, int i, int k) {
        f.own(slot, i);
        bool ok = ValidatePtr(g.project, "ReaProject*");
        MediaItem* item = ok ? GetMediaItem(g.project, b.index(i, k)) : nullptr;
        ok = item != nullptr && f.work(item);
        benchmark::DoNotOptimize(ok);
    });
}

// ---------------------------------------------------------------- the companion

struct Companion {
    void (*set)(int) = nullptr;
    void (*reset)() = nullptr;
    int (*get)() = nullptr;
};

// The companion installed where the extension looks for it, as the tests
// install it, and bound once; answers its functions.
const Companion& companion() {
    static const Companion bound = [] {
        namespace fs = std::filesystem;
        const fs::path home = fs::path(ko_bench::scratch_dir()) / "home";
        const fs::path dir = home / "Library/Application Support/REAPER/UserPlugins";
        fs::create_directories(dir);
        fs::copy_file(KO_COMPANION, dir / "reaper_TIDEWELL.dylib", fs::copy_options::overwrite_existing);
        setenv("HOME", home.c_str(), 1);
        Bridge_IF::bridge_init();
        if (ko_support::codes::companion_reset == nullptr) {
            std::fprintf(stderr, "ko_bench: the companion %s did not load\n", KO_COMPANION);
            std::exit(1);
        }
        Companion c{ko_support::codes::companion_set, ko_support::codes::companion_reset,
                    ko_support::codes::companion_get};
        ko_support::codes::companion_set = nullptr;
        ko_support::codes::companion_reset = nullptr;
        ko_support::codes::companion_get = nullptr;
        return c;
    }();
    return bound;
}

void bind_companion(bool on) {
    const Companion& c = companion();
    ko_support::codes::companion_set = on ? c.set : nullptr;
    ko_support::codes::companion_reset = on ? c.reset : nullptr;
    ko_support::codes::companion_get = on ? c.get : nullptr;
}

// ---------------------------------------------------------------- registration

void add(const std::string& name, double goal, const std::function<double(Walk&)>& measured,
         const std::function<double(Walk&)>& baseline, std::function<void()> setup = make_project,
         std::function<void()> teardown = {}, double units = k_calls) {
    auto walks = std::make_shared<std::array<Walk, 2>>();
    ko_bench::Pair pair;
    pair.name = name;
    pair.goal = goal;
    pair.setup = [walks, setup] {
        *walks = {};
        setup();
    };
    pair.teardown = std::move(teardown);
    pair.measured = {[walks, measured] { return measured((*walks)[0]); }, units};
    pair.baseline = {[walks, baseline] { return baseline((*walks)[1]); }, units};
    ko_bench::register_pair(std::move(pair));
}

const bool registered = [] {
    // each family's three figures, a figure for every family before the next
    using Side = double (*)(const Family&, Walk&);
    const struct {
        const char* prefix;
        bool by_index;
        double goal;
        Side measured, baseline;
    } figures[] = {
        {"P1/", false, k_goal, item_form, item_floor},
        {"P1/", true, k_goal, index_hit, index_floor},
        {"P1-miss/", true, k_miss_goal, index_miss, index_hit},
    };
    for (const auto& figure : figures) {
        for (const Family* f : families()) {
            add(
                std::string(figure.prefix) + (figure.by_index ? f->index_name : f->item_name), figure.goal,
                [f, side = figure.measured](Walk& w) { return side(*f, w); },
                [f, side = figure.baseline](Walk& w) { return side(*f, w); }, make_project, {}, calls_for(*f));
        }
    }
    // the companion's share: the same call bound and not
    const Family* volume = *std::find_if(families().begin(), families().end(), [](const Family* f) {
        return std::strcmp(f->item_name, "GetMediaItemVolume") == 0;
    });
    const auto companion_share = [volume](const char* name, Side form) {
        add(
            name, k_goal,
            [volume, form](Walk& w) {
                bind_companion(true);
                return form(*volume, w);
            },
            [volume, form](Walk& w) {
                bind_companion(false);
                return form(*volume, w);
            },
            make_project, [] { bind_companion(false); });
    };
    companion_share("P1-companion/GetMediaItemVolume", item_form);
    companion_share("P1-companion/GetMediaVolume(miss)", index_miss);
    return true;
}();

}  // namespace
