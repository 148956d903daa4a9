// The project model's rules, once.
#include "sim/model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ko_sim {

namespace {

// What the model and the groups keep of a track, item or take that goes.
void forget_texts(const void* object) {
    World& w = world();
    if (!w.texts.empty()) w.texts.erase(object);
    run_destroy_hooks(object);
}

void invalidate(Project* proj) {
    if (proj == nullptr) return;
    proj->order_valid = false;
    proj->selection_valid = false;
}

void invalidate_selection(Project* proj) {
    if (proj != nullptr) proj->selection_valid = false;
}

void sort_track(Track* tr) {
    if (tr->sorted) return;
    std::stable_sort(tr->items.begin(), tr->items.end(),
                     [](const Item* a, const Item* b) { return a->p[I_POSITION] < b->p[I_POSITION]; });
    tr->sorted = true;
}

void destroy_take(Take* take) {
    forget_texts(take);
    delete take->source;
    world().takes.destroy(take);
}

void destroy_item(Item* item) {
    for (Take* take : item->takes) destroy_take(take);
    forget_texts(item);
    world().items.destroy(item);
}

// Frees a track with what it holds; its sends go with it (see drop_routes for
// what others keep of them).
void destroy_track(Track* track) {
    World& w = world();
    for (Item* item : track->items) destroy_item(item);
    w.items.give_back(track->item_run);
    w.takes.give_back(track->take_run);
    give_back_sources(track->source_run);
    forget_texts(track);
    w.tracks.destroy(track);
}

// What taking an item off leaves of its tab's cached order: the last item of
// the order goes without the rest moving, so deleting from the back never
// rebuilds the order; any other item makes the order be rebuilt.
void forget(Project* proj, const Item* item) {
    if (!proj->order_valid || proj->order.empty() || proj->order.back() != item) {
        invalidate(proj);
        return;
    }
    proj->order.pop_back();
    if (item->selected) {
        if (proj->selection_valid && !proj->selection.empty() && proj->selection.back() == item) {
            proj->selection.pop_back();
        } else {
            invalidate_selection(proj);
        }
    }
}

// Takes an item off its track; answers its index there, or -1 when the track
// does not hold it.
int detach(Item* item) {
    auto& items = item->track->items;
    for (size_t i = items.size(); i-- > 0;) {  // bulk deletions come from the back
        if (items[i] == item) {
            items.erase(items.begin() + static_cast<long>(i));
            forget(item->track->project, item);
            return int(i);
        }
    }
    return -1;
}

// Where each track of a tab stands: its index, and its folder depth and
// parent from the folder depths above it (1 opens a folder, -n closes n
// levels; closing more levels than are open closes those that are).
void lay_out(Project* proj) {
    if (proj->layout_valid) return;
    std::vector<Track*> open;  // the folders the next track is in, innermost last
    for (size_t i = 0; i < proj->tracks.size(); ++i) {
        Track* tr = proj->tracks[i];
        tr->index = int(i);
        tr->depth = int(open.size());
        tr->parent = open.empty() ? nullptr : open.back();
        const double change = tr->p[R_FOLDERDEPTH];
        if (change > 0) open.push_back(tr);
        for (double n = change; n < 0 && !open.empty(); ++n) open.pop_back();
    }
    proj->layout_valid = true;
}

Track* make_track(Project* proj) {
    World& w = world();
    Track* tr = w.tracks.make();
    tr->p = w.tracks.side(tr)->p;
    w.tracks.side(tr)->serial = ++w.next_serial;
    tr->project = proj;
    return tr;
}

template <class T>
void erase_owned(std::vector<std::unique_ptr<T>>& list, const T* object) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == object) {
            list.erase(list.begin() + static_cast<long>(i));
            return;
        }
    }
}

}  // namespace

World& world() {
    static World* w = new World;  // outlives every static destructor that might still call in
    return *w;
}

void clear_world(bool clear_registry) {
    World& w = world();
    for (auto& proj : w.projects) {
        for (Track* tr : proj->tracks) destroy_track(tr);
        destroy_track(proj->master);
    }
    w.projects.clear();
    w.projects_live.clear();
    w.tracks.restart();  // every track, item and take went with its tab
    w.items.restart();
    w.takes.restart();
    restart_sources_if_none();
    w.play_state = 0;
    w.play_position = 0.0;
    w.insert_moves_cursor = false;
    w.refused_params.clear();
    w.refuse_delete = w.refuse_move = w.refuse_peaks = w.null_take_names = false;
    w.refuse_project_switch = w.placeholder_sources = false;
    w.hidden_functions.clear();
    w.update_arrange = 0;
    w.track_list_updates = 0;
    w.surface_updates = 0;
    w.message_box_answer = 7;
    w.message_boxes = 0;
    w.delete_log.clear();
    w.texts.clear();
    w.next_serial = 0;
    w.undo_points.clear();
    w.undo_depth = 0;
    w.prevent_refresh = 0;
    w.capture_console = false;
    w.console.clear();
    w.input_replies.clear();
    w.file_replies.clear();
    w.box_replies.clear();
    w.host_error.clear();
    if (clear_registry) {
        w.register_log.clear();
        w.registry.clear();
        w.app_version = k_default_app_version;
        set_resource_path(default_resource_path().c_str());
    }
    run_clear_hooks();
    w.active = new_project();
}

void set_app_version(const char* text) {
    World& w = world();
    w.app_version = w.app_versions.insert(text).first->c_str();
}

void set_resource_path(const char* text) {
    World& w = world();
    w.resource_path = w.resource_paths.insert(text).first->c_str();
}

std::string default_resource_path() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config != '\0') return std::string(config) + "/REAPER";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config/REAPER";
}

// ---------------------------------------------------------------- handles

Project* active() {
    World& w = world();
    if (w.active == nullptr) clear_world(false);
    return w.active;
}

Project* project_of(ReaProject* proj) {
    World& w = world();
    if (proj == nullptr) return w.active;
    return w.projects_live.count(proj) ? reinterpret_cast<Project*>(proj) : nullptr;
}
Track* track_of(MediaTrack* tr) {
    return world().tracks.holds(tr) ? reinterpret_cast<Track*>(tr) : nullptr;
}
Item* item_of(MediaItem* it) {
    return world().items.holds(it) ? reinterpret_cast<Item*>(it) : nullptr;
}
Take* take_of(MediaItem_Take* tk) {
    return world().takes.holds(tk) ? reinterpret_cast<Take*>(tk) : nullptr;
}

bool is_live(const void* pointer, const char* ctypename) {
    if (pointer == nullptr || ctypename == nullptr) return false;
    World& w = world();
    if (std::strcmp(ctypename, "MediaItem*") == 0) return w.items.holds(pointer);
    if (std::strcmp(ctypename, "MediaTrack*") == 0) return w.tracks.holds(pointer);
    if (std::strcmp(ctypename, "ReaProject*") == 0) return w.projects_live.count(pointer) != 0;
    if (std::strcmp(ctypename, "MediaItem_Take*") == 0) return w.takes.holds(pointer);
    return hooked_is_live(pointer, ctypename);
}

// ---------------------------------------------------------------- order and lookups

const std::vector<Item*>& order_of(Project* proj) {
    if (!proj->order_valid) {
        proj->order.clear();
        for (Track* tr : proj->tracks) {
            sort_track(tr);
            proj->order.insert(proj->order.end(), tr->items.begin(), tr->items.end());
        }
        proj->order_valid = true;
        proj->selection_valid = false;
    }
    return proj->order;
}

const std::vector<Item*>& selection_of(Project* proj) {
    const auto& order = order_of(proj);
    if (!proj->selection_valid) {
        proj->selection.clear();
        for (Item* it : order) {
            if (it->selected) proj->selection.push_back(it);
        }
        proj->selection_valid = true;
    }
    return proj->selection;
}

const std::vector<Item*>& items_of(Track* tr) {
    sort_track(tr);
    return tr->items;
}

int track_index(const Track* tr) {
    if (is_master(tr)) return -1;
    lay_out(tr->project);
    return tr->index;
}

int track_depth(Track* tr) {
    if (is_master(tr)) return 0;
    lay_out(tr->project);
    return tr->depth;
}

Track* parent_track(Track* tr) {
    if (is_master(tr)) return nullptr;
    lay_out(tr->project);
    return tr->parent;
}

Take* active_take(Item* item) {
    if (item == nullptr || item->takes.empty()) return nullptr;
    if (item->active < 0 || item->active >= int(item->takes.size())) return nullptr;
    return item->takes[static_cast<size_t>(item->active)];
}

double project_end(Project* proj) {
    double end = 0.0;
    for (const Track* tr : proj->tracks) {
        for (const Item* it : tr->items) end = std::max(end, it->p[I_POSITION] + it->p[I_LENGTH]);
    }
    return end;
}

// ---------------------------------------------------------------- tabs and tracks

Project* new_project() {
    World& w = world();
    w.projects.push_back(std::make_unique<Project>());
    Project* proj = w.projects.back().get();
    w.projects_live.insert(proj);
    proj->master = make_track(proj);
    return proj;
}

bool close_project(Project* proj) {
    World& w = world();
    if (w.projects.size() < 2) return false;  // REAPER always keeps one tab open
    run_close_hooks(proj);
    for (Track* tr : proj->tracks) destroy_track(tr);  // sends never leave their tab
    destroy_track(proj->master);
    w.projects_live.erase(proj);
    erase_owned(w.projects, proj);
    if (w.active == proj) w.active = w.projects.front().get();
    return true;
}

void activate(Project* proj) {
    world().active = proj;
}

Track* insert_track(Project* proj, int idx) {
    Track* tr = make_track(proj);
    idx = std::clamp(idx, 0, int(proj->tracks.size()));
    proj->tracks.insert(proj->tracks.begin() + idx, tr);
    invalidate(proj);
    proj->layout_valid = false;
    return tr;
}

void remove_track(Track* tr) {
    if (is_master(tr)) return;
    Project* proj = tr->project;
    proj->tracks.erase(proj->tracks.begin() + track_index(tr));
    drop_routes(tr);
    destroy_track(tr);
    invalidate(proj);
    proj->layout_valid = false;
}

bool reorder_selected_tracks(Project* proj, int before, int make_folder) {
    std::vector<Track*> moved, rest;
    for (Track* tr : proj->tracks) (tr->selected ? moved : rest).push_back(tr);
    if (moved.empty()) return false;
    // where the moved tracks go among the others: before the track that was
    // at `before`, or after the last of the others before it
    before = std::clamp(before, 0, int(proj->tracks.size()));
    size_t at = 0;
    for (int i = 0; i < before; ++i) {
        if (!proj->tracks[size_t(i)]->selected) ++at;
    }
    Track* previous = at > 0 ? rest[at - 1] : nullptr;
    rest.insert(rest.begin() + long(at), moved.begin(), moved.end());
    proj->tracks = std::move(rest);
    if (previous != nullptr && make_folder == 1) {
        // the moved tracks become the children of the track before them
        double& opens = previous->p[R_FOLDERDEPTH];
        double& closes = moved.back()->p[R_FOLDERDEPTH];
        closes += opens - 1.0;
        opens = 1.0;
    } else if (previous != nullptr && make_folder == 2 && previous->p[R_FOLDERDEPTH] < 0) {
        // the folder the track before them closed takes them in
        moved.back()->p[R_FOLDERDEPTH] += previous->p[R_FOLDERDEPTH];
        previous->p[R_FOLDERDEPTH] = 0.0;
    }
    invalidate(proj);
    proj->layout_valid = false;
    return true;
}

void select_track(Track* tr, bool on) {
    tr->selected = on;
}

void select_only_track(Track* tr) {
    for (Track* other : tr->project->tracks) other->selected = false;
    tr->project->master->selected = false;
    tr->selected = true;
}

// ---------------------------------------------------------------- items

Item* add_item(Track* tr) {
    if (is_master(tr)) return nullptr;
    World& w = world();
    Item* item = w.items.make_in(tr->item_run);
    item->p = w.items.side(item)->p;
    w.items.side(item)->serial = ++w.next_serial;
    item->track = tr;
    tr->items.push_back(item);
    tr->sorted = false;
    invalidate(tr->project);
    return item;
}

int delete_item(Item* item) {
    const int index = detach(item);
    if (index >= 0) destroy_item(item);
    return index;
}

void move_item(Item* item, Track* dest) {
    if (item->track == dest || is_master(dest)) return;
    if (detach(item) < 0) return;
    item->track = dest;
    dest->items.push_back(item);
    dest->sorted = false;
    invalidate(dest->project);
}

void select_item(Item* item, bool on) {
    if (item->selected == on) return;
    item->selected = on;
    invalidate_selection(item->track->project);
}

void select_all(Project* proj, bool on) {
    for (Item* it : order_of(proj)) it->selected = on;
    invalidate_selection(proj);
}

void store(Item* item, const ParamName& param, double value) {
    const double before = item->p[param.index];
    item->p[param.index] = keep(param, value);
    if (param.index == I_MUTE) item->p[I_MUTE_ACTUAL] = item->p[I_MUTE];
    // an item written at the place it stands keeps the order as it is
    if (param.index == I_POSITION && !(item->p[I_POSITION] == before)) {
        item->track->sorted = false;
        invalidate(item->track->project);
    }
}

// ---------------------------------------------------------------- takes

Take* add_take(Item* item) {
    World& w = world();
    Take* take = w.takes.make_in(item->track->take_run);
    take->p = w.takes.side(take)->p;
    w.takes.side(take)->serial = ++w.next_serial;
    make_sources_in(&item->track->source_run);  // the source made next is most likely this take's
    take->item = item;
    item->takes.push_back(take);
    item->active = int(item->takes.size()) - 1;
    return take;
}

void remove_take(Take* take) {
    Item* item = take->item;
    TakeList kept;
    int index = -1;
    for (size_t i = 0; i < item->takes.size(); ++i) {
        if (item->takes[i] == take) {
            index = int(i);
        } else {
            kept.push_back(item->takes[i]);
        }
    }
    if (index < 0) return;
    item->takes = std::move(kept);
    if (item->active > index) {
        --item->active;
    } else if (item->active == index) {  // the take after it, else the one before
        item->active = std::min(index, std::max(0, int(item->takes.size()) - 1));
    }
    destroy_take(take);
}

void set_active_take(Take* take) {
    auto& takes = take->item->takes;
    for (size_t i = 0; i < takes.size(); ++i) {
        if (takes[i] == take) take->item->active = int(i);
    }
}

void set_source(Take* take, PCM_source* source, bool destroy_old) {
    if (destroy_old && take->source != source) delete take->source;
    take->source = source;
}

}  // namespace ko_sim
