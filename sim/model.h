// The test host's project model: project tabs hold tracks, tracks hold items
// ordered by position, items hold takes, takes play sources. Every rule of the
// model (item order, selection, handle validity, what a new object holds,
// what goes with a deleted one) is an operation here, so REAPER's functions
// and the control interface only check arguments and faults and then call in.
//
// Lookups that REAPER answers in constant time stay constant: the
// project-wide item order and the selection are cached and rebuilt only after
// a change, and handle validity is a hash lookup for tabs and a look at the
// slot itself for tracks, items and takes, which live in pools.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "reaper/reaper_types.h"
#include "sim/audio.h"
#include "sim/params.h"
#include "sim/pool.h"

namespace ko_sim {

struct Project;
struct Track;
struct Item;
struct Take;
struct Send;

// ---------------------------------------------------------------- parameters

// The parameter of that name, or null (also for a null name).
const ParamName* item_param(const char* name);
const ParamName* take_param(const char* name);
const ParamName* track_param(const char* name);
const ParamName* send_param(const char* name);

// ---------------------------------------------------------------- the application

// REAPER's version and platform as GetAppVersion gives them, in a new host.
inline constexpr const char* k_default_app_version = "7.27/linux-x86_64";

// ---------------------------------------------------------------- objects

// An item's takes in order. The first is held in place, as nearly every item
// has exactly one, so an item with one take costs no allocation of its own
// and its list fits beside the item's other fields in one cache line.
class TakeList {
public:
    std::size_t size() const { return first_ == nullptr ? 0 : rest_ ? 1 + rest_->size() : 1; }
    bool empty() const { return first_ == nullptr; }
    Take* operator[](std::size_t i) const { return i == 0 ? first_ : (*rest_)[i - 1]; }
    void push_back(Take* take) {
        if (first_ == nullptr) {
            first_ = take;
            return;
        }
        if (!rest_) rest_ = std::make_unique<std::vector<Take*>>();
        rest_->push_back(take);
    }

    class iterator {
    public:
        iterator(const TakeList* list, std::size_t i) : list_(list), i_(i) {}
        Take* operator*() const { return (*list_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator& other) const { return i_ != other.i_; }

    private:
        const TakeList* list_;
        std::size_t i_;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size()}; }

private:
    Take* first_ = nullptr;
    std::unique_ptr<std::vector<Take*>> rest_;  // the takes after the first
};

// Tracks, items and takes belong to the world's pools; their lists hold them.
// An item or take is what a lookup reads; its parameters are kept beside it
// in its pool, and p points at them.
struct TakeParams {
    TakeParams() { std::copy(std::begin(k_take_initial.p), std::end(k_take_initial.p), p); }
    double p[TAKE_PARAM_COUNT];
    unsigned long long serial = 0;  // what its GUID is made from
};
struct Take {
    Item* item = nullptr;
    PCM_source* source = nullptr;  // owned
    std::string name;
    double* p = nullptr;
};
using TakePool = Pool<Take, TakeParams>;

struct ItemParams {
    ItemParams() { std::copy(std::begin(k_item_initial.p), std::end(k_item_initial.p), p); }
    double p[ITEM_PARAM_COUNT];
    unsigned long long serial = 0;
};
struct Item {
    Track* track = nullptr;
    bool selected = false;
    int active = 0;
    TakeList takes;
    double* p = nullptr;
};
using ItemPool = Pool<Item, ItemParams>;

struct TrackParams {
    TrackParams() { std::copy(std::begin(k_track_initial.p), std::end(k_track_initial.p), p); }
    double p[TRACK_PARAM_COUNT];
    unsigned long long serial = 0;
};
// A send from one track to another, or a hardware output (no destination).
// Its source holds it; its destination lists it among its receives.
struct Send {
    Send() { std::copy(std::begin(k_send_initial.p), std::end(k_send_initial.p), p); }
    Track* source = nullptr;
    Track* dest = nullptr;
    double p[SEND_PARAM_COUNT];
};
// What a track sends and receives; most tracks have none, so it is made on
// the first send.
struct Routing {
    // by destination track in track order, sends to one track in the order
    // made, as REAPER lists them (it keeps them with the receiving track)
    std::vector<std::unique_ptr<Send>> sends;
    std::vector<std::unique_ptr<Send>> outputs;  // hardware outputs
    std::vector<Send*> receives;                 // in the order made
};

struct Track {
    Project* project = nullptr;
    double* p = nullptr;
    bool selected = false;
    bool sorted = true;
    // where the track stands: its index, folder depth and folder parent, as
    // last laid out (see Project::layout_valid); the master has none
    int index = -1;
    int depth = 0;
    Track* parent = nullptr;
    std::unique_ptr<Routing> routing;
    std::vector<Item*> items;
    // where the track's new items, their takes and the sources made for
    // them are made, side by side
    ItemPool::Run item_run;
    TakePool::Run take_run;
    SourceRun source_run;
};

struct Project {
    std::vector<Track*> tracks;
    Track* master = nullptr;  // not among the tracks; lives as long as the tab
    // whether the tracks' indices, depths and parents are up to date; a
    // change of the track list or of a folder depth clears it
    bool layout_valid = false;
    double fps = 30.0;
    bool drop_frame = false;
    double cursor = 0.0;
    bool order_valid = false;
    bool selection_valid = false;
    std::vector<Item*> order;      // all items, track by track, by position
    std::vector<Item*> selection;  // selected items in that order
    double tempo = 120.0;          // beats per minute, constant
    double time_sel[2] = {0.0, 0.0};
    double loop[2] = {0.0, 0.0};
};

// Texts kept for an object (P_NOTES, P_NAME of a track, P_ICON, a GUID set by
// a script, P_EXT:...), by parameter name; most objects have none.
using Texts = std::map<std::string, std::string>;

// A reply queued for a dialog: whether it was confirmed, and its text.
struct Reply {
    bool ok;
    std::string text;
};

// The whole host: tabs, transport, settings, faults and what was observed.
struct World {
    std::vector<std::unique_ptr<Project>> projects;
    Project* active = nullptr;
    std::unordered_set<const void*> projects_live;
    Pool<Track, TrackParams> tracks;
    ItemPool items;
    TakePool takes;

    int play_state = 0;
    double play_position = 0.0;
    bool insert_moves_cursor = false;

    std::set<std::string> refused_params;
    bool refuse_delete = false, refuse_move = false, refuse_peaks = false, null_take_names = false;
    bool refuse_project_switch = false, placeholder_sources = false;
    std::set<std::string> hidden_functions;

    int update_arrange = 0;
    int track_list_updates = 0;  // TrackList_AdjustWindows
    int surface_updates = 0;     // TrackList_UpdateAllExternalSurfaces
    int message_box_answer = 7;
    int message_boxes = 0;
    std::vector<int> delete_log;

    std::unordered_map<const void*, Texts> texts;
    unsigned long long next_serial = 0;

    // what scripts leave besides the project
    std::vector<std::pair<std::string, int>> undo_points;  // description, flags
    int undo_depth = 0;
    int prevent_refresh = 0;
    bool capture_console = false;
    std::string console;
    std::deque<Reply> input_replies, file_replies;
    std::deque<int> box_replies;
    std::string host_error;  // a request the host does not model, until a runner reports it

    std::vector<std::pair<std::string, void*>> register_log;
    std::map<std::string, void*> registry;

    // What GetAppVersion answers. Every text it has answered stays, so that a
    // caller keeping the pointer, as REAPER's callers may, reads it still.
    const char* app_version = k_default_app_version;
    std::set<std::string> app_versions;
    // What GetResourcePath answers, kept the same way.
    const char* resource_path = "";
    std::set<std::string> resource_paths;
};

World& world();

// What a group of REAPER's functions keeps of its own beside the model (in
// its own file) goes with the world, with its tab and with its track, item
// or take: the group registers what to drop, once, and clear_world,
// close_project and the model's deletions call it.
void on_clear_world(void (*drop)());
void on_close_project(void (*drop)(Project* proj));
void on_destroy(void (*drop)(const void* object));  // a track, item or take
// What a group keeps beside the model: made on first use, kept as long as the
// host, emptied (made anew) with the world. `hooks`, run once when it is
// made, registers what else drops part of it: a closed tab, a destroyed
// object. One per type: each group keeps a type of its own.
template <class T>
T& kept_beside_model(void (*hooks)() = nullptr) {
    static T* const kept = [hooks] {
        on_clear_world([] { kept_beside_model<T>() = T{}; });
        if (hooks != nullptr) hooks();
        return new T();
    }();
    return *kept;
}
// The model's side of those: each runs what was registered.
void run_clear_hooks();
void run_close_hooks(Project* proj);
void run_destroy_hooks(const void* object);
bool hooked_is_live(const void* pointer, const char* ctypename);

// Back to one empty tab, transport stopped, no faults; the registration log,
// the registry and the application's version only when asked.
void clear_world(bool clear_registry);
// What GetAppVersion answers from now on.
void set_app_version(const char* text);
// What GetResourcePath answers from now on.
void set_resource_path(const char* text);
// REAPER's resource folder on Linux when none is set: $XDG_CONFIG_HOME/REAPER,
// else $HOME/.config/REAPER.
std::string default_resource_path();

// ---------------------------------------------------------------- handles

// The active tab, made on first use.
Project* active();

// The live object behind a handle, or null. A null project is the active tab.
Project* project_of(ReaProject* proj);
Track* track_of(MediaTrack* tr);
Item* item_of(MediaItem* it);
Take* take_of(MediaItem_Take* tk);

// Whether pointer is a live object of the named type ("MediaItem*", ...).
bool is_live(const void* pointer, const char* ctypename);
// A group with handles of its own ("TrackEnvelope*", ...) answers for them:
// is_live asks it about any type the model does not know.
void on_is_live(bool (*live)(const void* pointer, const char* ctypename));

template <class H, class T>
H* handle(T* object) {
    return reinterpret_cast<H*>(object);
}

// ---------------------------------------------------------------- order and lookups

// All items of a tab, track by track, each track's by position.
const std::vector<Item*>& order_of(Project* proj);
// The selected items in that order.
const std::vector<Item*>& selection_of(Project* proj);
// A track's items by position.
const std::vector<Item*>& items_of(Track* tr);
// 0-based position of a track in its tab; -1 for the master.
int track_index(const Track* tr);
inline bool is_master(const Track* tr) {
    return tr->project->master == tr;
}
// Folder depth of a track, 0 at the top level (and for the master), from the
// folder depths of the tracks above it; and the folder holding it, or null.
int track_depth(Track* tr);
Track* parent_track(Track* tr);
Take* active_take(Item* item);
// End of the last item; 0 for an empty tab.
double project_end(Project* proj);

// ---------------------------------------------------------------- changes

Project* new_project();
// Closes a tab; the last one stays open. The first tab becomes active when
// the active one closes.
bool close_project(Project* proj);
void activate(Project* proj);

// A new empty track at idx (clamped) in proj.
Track* insert_track(Project* proj, int idx);
// Removes a track with its items, sends and receives; never the master.
void remove_track(Track* tr);
// Moves the selected tracks, in their order, before the track at `before`
// (past the last: to the end); with make_folder 1 they become the children
// of the track before them, with 2 they join the folder that track closed.
// False when none is selected.
bool reorder_selected_tracks(Project* proj, int before, int make_folder);
void select_track(Track* tr, bool on);
void select_only_track(Track* tr);

// A new item on a track; null on the master, which holds none.
Item* add_item(Track* tr);
// Removes an item with its takes and sources; answers its index on its track.
int delete_item(Item* item);
// Moves an item to another track of any tab; not to the master.
void move_item(Item* item, Track* dest);
void select_item(Item* item, bool on);
void select_all(Project* proj, bool on);
// A value as the model keeps it for the parameter: whole numbers truncated,
// flags 0 or 1, within the parameter's range (what is not finite stays so,
// for the checks that count such values).
double keep(const ParamName& param, double v);
// Stores a parameter the way the model keeps it (whole numbers, flags,
// within its range), with what follows from it: the actual mute follows the
// mute, the order follows the position.
void store(Item* item, const ParamName& param, double value);
// A parameter as a script reads it; and as a script sets it: false, with
// nothing changed, for a read-only one or a value the model refuses.
double read(Item* item, const ParamName& param);
bool write(Item* item, const ParamName& param, double value);

// A new take, which becomes the active one, with no source.
Take* add_take(Item* item);
void set_active_take(Take* take);
// Takes a take out of its item and destroys it with its source; the item's
// active take stays where it was, or becomes the next (else the last) when
// the active one goes.
void remove_take(Take* take);
void store(Take* take, const ParamName& param, double value);
double read(Take* take, const ParamName& param);
bool write(Take* take, const ParamName& param, double value);
double read(Track* track, const ParamName& param);
bool write(Track* track, const ParamName& param, double value);

// Sends by REAPER's categories: below 0 a track's receives, 0 its sends,
// above 0 its hardware outputs. Indices count from 0 within a category.
int route_count(Track* tr, int category);
// Everything a track sends and receives, before the track goes.
void drop_routes(Track* tr);
Send* route(Track* tr, int category, int idx);
// A new send from source to dest, or a hardware output when dest is null;
// answers its index among the source's sends (or outputs), or -1 when the
// model refuses it: a send to itself, to or from a master, or to a track of
// another tab.
int add_send(Track* source, Track* dest);
// Removes a send, receive or output; false when there is none at idx.
bool remove_route(Track* tr, int category, int idx);
double read(Send* send, const ParamName& param);
bool write(Send* send, const ParamName& param, double value);

// Texts of items, takes and tracks by parameter name (P_NOTES, P_NAME,
// P_ICON, GUID, P_EXT:name); false for a name the object does not have, or
// a GUID that is not one.
enum class Owner { ITEM, TAKE, TRACK };
bool read_text(Owner owner, void* object, const char* name, std::string& out);
bool write_text(Owner owner, void* object, const char* name, const char* value);

// ---------------------------------------------------------------- edits (model_edit.cpp)

// Splits an item at position, strictly inside it; answers the right part.
Item* split_item(Item* item, double position);
// A main-section action; false for a command id the model does not have.
bool run_command(Project* proj, int command);
// Whether run_command runs the action with this id; the toggle state of one
// that has a mode (1 on, 0 off), -1 for any other.
bool models_action(int command);
int action_toggle_state(int command);
void undo_begin();
void undo_end(const char* description, int flags);
void undo_point(const char* description, int flags);
// Puts a source in a take; the old one is destroyed when told so.
void set_source(Take* take, PCM_source* source, bool destroy_old);

// ---------------------------------------------------------------- observations

// Everything a script or the extension could observe, as one text.
std::string digest();
// Stored doubles that are NaN or infinite.
int nonfinite_count();

}  // namespace ko_sim
