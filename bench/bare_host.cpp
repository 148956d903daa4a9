// The bare host: each kind of object lives in a fixed array of slots that
// never moves, so a handle is the address of its slot and checking one is a
// range test and a flag. An item's values sit in a small array indexed by the
// parameter's name, told apart by its length and a letter or two before one
// comparison confirms it.
#include "bench/bare_host.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class ReaProject {};
class MediaTrack;
class MediaItem;
class MediaItem_Take;

namespace {

// ---------------------------------------------------------------- objects

// A WAVE file's format, nothing more.
class Source final : public PCM_source {
public:
    PCM_source* Duplicate() override { return new Source(); }
    bool IsAvailable() override { return true; }
    const char* GetType() override { return "WAVE"; }
    bool SetFileName(const char*) override { return false; }
    int GetNumChannels() override { return 2; }
    double GetSampleRate() override { return 44100.0; }
    double GetLength() override { return 1.0; }
    int GetBitsPerSample() override { return 16; }
};

enum ItemValue {
    i_position,
    i_length,
    i_vol,
    i_mute,
    i_mute_actual,
    i_loopsrc,
    i_lock,
    i_fadein,
    i_fadeout,
    i_fadein_shape,
    i_fadeout_shape,
    i_count
};
enum TakeValue { t_pitch, t_playrate, t_ppitch, t_startoffs, t_vol, t_pan, t_chanmode, t_pitchmode, t_count };

}  // namespace

class MediaTrack {
public:
    bool live = false;
    bool selected = false;
    bool unsorted = false;          // an item was added or moved on it
    std::vector<MediaItem*> items;  // in position order once settled
};

class MediaItem_Take {
public:
    bool live = false;
    MediaItem* item = nullptr;
    PCM_source* source = nullptr;
    double values[t_count] = {};
    std::string name;
};

class MediaItem {
public:
    bool live = false;
    bool selected = false;
    MediaTrack* track = nullptr;
    MediaItem_Take* take = nullptr;
    double values[i_count] = {};
};

namespace {

// Slots for up to `capacity` objects that never move; a freed slot is reused.
template <class T>
class Pool {
public:
    explicit Pool(size_t capacity) : slots_(new T[capacity]), capacity_(capacity) {}

    T* make() {
        T* slot = nullptr;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else if (used_ < capacity_) {
            slot = &slots_[used_++];
        } else {
            std::fprintf(stderr, "ko_bench: the bare host is full\n");
            std::abort();
        }
        *slot = T{};
        slot->live = true;
        return slot;
    }
    void free(T* slot) {
        slot->live = false;
        free_.push_back(slot);
    }
    bool holds(const void* pointer) const {
        const auto address = reinterpret_cast<std::uintptr_t>(pointer);
        const auto first = reinterpret_cast<std::uintptr_t>(slots_.get());
        if (address < first || address >= first + used_ * sizeof(T) || (address - first) % sizeof(T) != 0) return false;
        return static_cast<const T*>(pointer)->live;
    }
    void clear() {
        for (size_t i = 0; i < used_; ++i) slots_[i] = T{};
        used_ = 0;
        free_.clear();
    }

private:
    std::unique_ptr<T[]> slots_;
    size_t capacity_;
    size_t used_ = 0;
    std::vector<T*> free_;
};

struct Host {
    ReaProject project;
    Pool<MediaTrack> tracks{64};
    Pool<MediaItem> items{1 << 18};
    Pool<MediaItem_Take> takes{1 << 18};
    std::vector<MediaTrack*> track_order;
    std::vector<MediaItem*> item_order;  // the project's items, track by track
    bool unsettled = false;              // the project's list is out of date
    double cursor = 0.0;
};
Host* const the_host = new Host();  // lives until the process ends
inline Host& host() {
    return *the_host;
}

bool is_project(ReaProject* project) {
    return project == nullptr || project == &host().project;
}

// Puts the items of each track that changed in position order and lists the
// project's items again, after anything that moved, added or removed one.
void settle() {
    Host& h = host();
    if (!h.unsettled) return;
    h.item_order.clear();
    for (MediaTrack* track : h.track_order) {
        if (track->unsorted) {
            std::stable_sort(track->items.begin(), track->items.end(), [](const MediaItem* a, const MediaItem* b) {
                return a->values[i_position] < b->values[i_position];
            });
            track->unsorted = false;
        }
        h.item_order.insert(h.item_order.end(), track->items.begin(), track->items.end());
    }
    h.unsettled = false;
}

// After an item was added to a track or moved on it.
void unsort(MediaTrack* track) {
    track->unsorted = true;
    host().unsettled = true;
}

int item_value(const char* name) {
    // "D_POSITION" "D_LENGTH" "D_VOL" "B_MUTE" "B_MUTE_ACTUAL" "B_LOOPSRC" "C_LOCK"
    // "D_FADEINLEN" "D_FADEOUTLEN" "C_FADEINSHAPE" "C_FADEOUTSHAPE"
    int value = -1;
    switch (name[0]) {
        case 'D':
            value = name[2] == 'P'   ? i_position
                    : name[2] == 'L' ? i_length
                    : name[2] == 'V' ? i_vol
                    : name[6] == 'I' ? i_fadein
                                     : i_fadeout;
            break;
        case 'B':
            value = name[2] == 'L' ? i_loopsrc : name[6] == '_' ? i_mute_actual : i_mute;
            break;
        case 'C':
            value = name[2] == 'L' ? i_lock : name[6] == 'I' ? i_fadein_shape : i_fadeout_shape;
            break;
        default:
            return -1;
    }
    static const char* const names[i_count] = {"D_POSITION",    "D_LENGTH",      "D_VOL",         "B_MUTE",
                                               "B_MUTE_ACTUAL", "B_LOOPSRC",     "C_LOCK",        "D_FADEINLEN",
                                               "D_FADEOUTLEN",  "C_FADEINSHAPE", "C_FADEOUTSHAPE"};
    return std::strcmp(name, names[value]) == 0 ? value : -1;
}

int take_value(const char* name) {
    // "D_PITCH" "D_PLAYRATE" "B_PPITCH" "D_STARTOFFS" "D_VOL" "D_PAN" "I_CHANMODE" "I_PITCHMODE"
    int value = -1;
    switch (name[0]) {
        case 'D':
            value = name[2] == 'S'   ? t_startoffs
                    : name[2] == 'V' ? t_vol
                    : name[3] == 'I' ? t_pitch
                    : name[3] == 'L' ? t_playrate
                                     : t_pan;
            break;
        case 'B':
            value = t_ppitch;
            break;
        case 'I':
            value = name[2] == 'C' ? t_chanmode : t_pitchmode;
            break;
        default:
            return -1;
    }
    static const char* const names[t_count] = {"D_PITCH", "D_PLAYRATE", "B_PPITCH",   "D_STARTOFFS",
                                               "D_VOL",   "D_PAN",      "I_CHANMODE", "I_PITCHMODE"};
    return std::strcmp(name, names[value]) == 0 ? value : -1;
}

MediaItem* make_item(MediaTrack* track) {
    MediaItem* item = host().items.make();
    item->track = track;
    item->values[i_vol] = 1.0;
    track->items.push_back(item);
    unsort(track);
    return item;
}

// ---------------------------------------------------------------- REAPER's functions

int plugin_register(const char*, void*) {
    return 0;
}

bool ValidatePtr(void* pointer, const char* type) {
    if (pointer == nullptr || type == nullptr) return false;
    const Host& h = host();
    if (std::strcmp(type, "MediaItem*") == 0) return h.items.holds(pointer);
    if (std::strcmp(type, "MediaTrack*") == 0) return h.tracks.holds(pointer);
    if (std::strcmp(type, "MediaItem_Take*") == 0) return h.takes.holds(pointer);
    if (std::strcmp(type, "ReaProject*") == 0) return pointer == &h.project;
    return false;
}

MediaItem* GetMediaItem(ReaProject* project, int index) {
    if (!is_project(project)) return nullptr;
    settle();
    const auto& order = host().item_order;
    return index >= 0 && static_cast<size_t>(index) < order.size() ? order[static_cast<size_t>(index)] : nullptr;
}

int CountMediaItems(ReaProject* project) {
    if (!is_project(project)) return 0;
    settle();
    return static_cast<int>(host().item_order.size());
}

MediaItem* GetSelectedMediaItem(ReaProject* project, int index) {
    if (!is_project(project) || index < 0) return nullptr;
    settle();
    for (MediaItem* item : host().item_order) {
        if (item->selected && index-- == 0) return item;
    }
    return nullptr;
}

int CountSelectedMediaItems(ReaProject* project) {
    if (!is_project(project)) return 0;
    settle();
    const auto& order = host().item_order;
    return static_cast<int>(std::count_if(order.begin(), order.end(), [](const MediaItem* i) { return i->selected; }));
}

MediaTrack* GetTrack(ReaProject* project, int index) {
    const auto& order = host().track_order;
    if (!is_project(project) || index < 0 || static_cast<size_t>(index) >= order.size()) return nullptr;
    return order[static_cast<size_t>(index)];
}

MediaTrack* GetSelectedTrack(ReaProject* project, int index) {
    if (!is_project(project) || index < 0) return nullptr;
    for (MediaTrack* track : host().track_order) {
        if (track->selected && index-- == 0) return track;
    }
    return nullptr;
}

int CountSelectedTracks(ReaProject* project) {
    if (!is_project(project)) return 0;
    const auto& order = host().track_order;
    return static_cast<int>(std::count_if(order.begin(), order.end(), [](const MediaTrack* t) { return t->selected; }));
}

MediaItem* GetTrackMediaItem(MediaTrack* track, int index) {
    settle();
    return index >= 0 && static_cast<size_t>(index) < track->items.size() ? track->items[static_cast<size_t>(index)]
                                                                          : nullptr;
}

int CountTrackMediaItems(MediaTrack* track) {
    return static_cast<int>(track->items.size());
}

MediaItem_Take* GetTake(MediaItem* item, int index) {
    return index == 0 ? item->take : nullptr;
}

MediaItem_Take* GetActiveTake(MediaItem* item) {
    return item->take;
}

PCM_source* GetMediaItemTake_Source(MediaItem_Take* take) {
    return take->source;
}

MediaTrack* GetMediaItem_Track(MediaItem* item) {
    return item->track;
}

ReaProject* GetItemProjectContext(MediaItem*) {
    return &host().project;
}

double GetMediaItemInfo_Value(MediaItem* item, const char* name) {
    const int value = item_value(name);
    return value < 0 ? 0.0 : item->values[value];
}

bool SetMediaItemInfo_Value(MediaItem* item, const char* name, double number) {
    const int value = item_value(name);
    if (value < 0) return false;
    if (value == i_position && item->values[value] != number) unsort(item->track);
    item->values[value] = number;
    return true;
}

double GetMediaItemTakeInfo_Value(MediaItem_Take* take, const char* name) {
    const int value = take_value(name);
    return value < 0 ? 0.0 : take->values[value];
}

bool SetMediaItemTakeInfo_Value(MediaItem_Take* take, const char* name, double number) {
    const int value = take_value(name);
    if (value < 0) return false;
    take->values[value] = number;
    return true;
}

double GetMediaTrackInfo_Value(MediaTrack*, const char* name) {
    if (std::strcmp(name, "P_PROJECT") == 0)
        return static_cast<double>(reinterpret_cast<std::uintptr_t>(&host().project));
    return 0.0;
}

bool GetSetMediaItemTakeInfo_String(MediaItem_Take* take, const char* name, char* text, bool set) {
    if (std::strcmp(name, "P_NAME") != 0 || text == nullptr) return false;
    if (set) {
        take->name = text;
    } else {
        std::memcpy(text, take->name.c_str(), take->name.size() + 1);
    }
    return true;
}

void* GetSetMediaItemTakeInfo(MediaItem_Take* take, const char* name, void* value) {
    if (std::strcmp(name, "P_SOURCE") != 0) return nullptr;
    if (value != nullptr) take->source = static_cast<PCM_source*>(value);
    return take->source;
}

const char* GetTakeName(MediaItem_Take* take) {
    return take->name.c_str();
}

void GetMediaSourceType(PCM_source* source, char* text, int size) {
    if (text == nullptr || size <= 0) return;
    std::snprintf(text, static_cast<size_t>(size), "%s", source->GetType());
}

int GetMediaSourceSampleRate(PCM_source* source) {
    return static_cast<int>(source->GetSampleRate());
}

int GetMediaSourceNumChannels(PCM_source* source) {
    return source->GetNumChannels();
}

void PCM_Source_Destroy(PCM_source* source) {
    delete source;
}

MediaItem* AddMediaItemToTrack(MediaTrack* track) {
    return make_item(track);
}

MediaItem_Take* AddTakeToMediaItem(MediaItem* item) {
    if (item->take != nullptr) return nullptr;  // one take an item here
    MediaItem_Take* take = host().takes.make();
    take->item = item;
    take->values[t_playrate] = 1.0;
    take->values[t_vol] = 1.0;
    take->values[t_chanmode] = 0.0;
    item->take = take;
    return take;
}

bool DeleteTrackMediaItem(MediaTrack* track, MediaItem* item) {
    auto& items = track->items;
    const auto found = std::find(items.rbegin(), items.rend(), item);
    if (found == items.rend()) return false;
    items.erase(std::next(found).base());
    if (item->take != nullptr) {
        delete item->take->source;
        host().takes.free(item->take);
    }
    host().items.free(item);
    host().unsettled = true;
    return true;
}

bool MoveMediaItemToTrack(MediaItem* item, MediaTrack* destination) {
    if (item->track == destination) return true;
    auto& from = item->track->items;
    from.erase(std::find(from.begin(), from.end(), item));
    destination->items.push_back(item);
    item->track = destination;
    unsort(destination);
    return true;
}

void SetMediaItemSelected(MediaItem* item, bool selected) {
    item->selected = selected;
}

void SetTrackSelected(MediaTrack* track, bool selected) {
    track->selected = selected;
}

void SetOnlyTrackSelected(MediaTrack* track) {
    for (MediaTrack* each : host().track_order) each->selected = each == track;
}

double TimeMap_curFrameRate(ReaProject*, bool* drop_frame) {
    if (drop_frame != nullptr) *drop_frame = false;
    return 30.0;
}

int GetPlayState() {
    return 0;
}

double GetPlayPositionEx(ReaProject*) {
    return host().cursor;
}

double GetCursorPositionEx(ReaProject*) {
    return host().cursor;
}

double GetProjectLength(ReaProject*) {
    double end = 0.0;
    for (const MediaItem* item : host().item_order)
        end = std::max(end, item->values[i_position] + item->values[i_length]);
    return end;
}

void CSurf_GoEnd() {
    settle();
    host().cursor = GetProjectLength(nullptr);
}

ReaProject* EnumProjects(int index, char* file, int size) {
    if (file != nullptr && size > 0) file[0] = '\0';
    return index == -1 || index == 0 ? &host().project : nullptr;
}

void SelectProjectInstance(ReaProject*) {}

void SetEditCurPos2(ReaProject*, double time, bool, bool) {
    host().cursor = time;
}

void UpdateArrange() {}

const char* GetAppVersion() {
    return "7.27/linux-x86_64";
}

const char* GetResourcePath() {
    return "/nonexistent";
}

struct Entry {
    const char* name;
    void* function;
};
#define KO_ENTRY(name) \
    { #name, reinterpret_cast < void*>(&name) }
const Entry entries[] = {
    KO_ENTRY(plugin_register),
    KO_ENTRY(ValidatePtr),
    KO_ENTRY(GetMediaItem),
    KO_ENTRY(GetSelectedMediaItem),
    KO_ENTRY(GetTrack),
    KO_ENTRY(GetSelectedTrack),
    KO_ENTRY(GetTrackMediaItem),
    KO_ENTRY(GetTake),
    KO_ENTRY(CountMediaItems),
    KO_ENTRY(CountSelectedMediaItems),
    KO_ENTRY(CountTrackMediaItems),
    KO_ENTRY(CountSelectedTracks),
    KO_ENTRY(GetActiveTake),
    KO_ENTRY(GetMediaItemTake_Source),
    KO_ENTRY(GetMediaItem_Track),
    KO_ENTRY(GetItemProjectContext),
    KO_ENTRY(GetMediaItemInfo_Value),
    KO_ENTRY(GetMediaItemTakeInfo_Value),
    KO_ENTRY(GetMediaTrackInfo_Value),
    KO_ENTRY(SetMediaItemInfo_Value),
    KO_ENTRY(SetMediaItemTakeInfo_Value),
    KO_ENTRY(GetSetMediaItemTakeInfo_String),
    KO_ENTRY(GetSetMediaItemTakeInfo),
    KO_ENTRY(GetTakeName),
    KO_ENTRY(GetMediaSourceType),
    KO_ENTRY(GetMediaSourceSampleRate),
    KO_ENTRY(GetMediaSourceNumChannels),
    KO_ENTRY(PCM_Source_Destroy),
    KO_ENTRY(AddMediaItemToTrack),
    KO_ENTRY(AddTakeToMediaItem),
    KO_ENTRY(DeleteTrackMediaItem),
    KO_ENTRY(MoveMediaItemToTrack),
    KO_ENTRY(SetMediaItemSelected),
    KO_ENTRY(SetTrackSelected),
    KO_ENTRY(SetOnlyTrackSelected),
    KO_ENTRY(TimeMap_curFrameRate),
    KO_ENTRY(GetPlayState),
    KO_ENTRY(GetPlayPositionEx),
    KO_ENTRY(GetCursorPositionEx),
    KO_ENTRY(CSurf_GoEnd),
    KO_ENTRY(EnumProjects),
    KO_ENTRY(SelectProjectInstance),
    KO_ENTRY(GetProjectLength),
    KO_ENTRY(SetEditCurPos2),
    KO_ENTRY(UpdateArrange),
    KO_ENTRY(GetAppVersion),
    KO_ENTRY(GetResourcePath),
};
#undef KO_ENTRY

// Bound elsewhere, never here: what needs files, audio or a window.
const char* const left_out[] = {"InsertMedia", "GetMediaItemTake_Peaks", "ShowMessageBox"};

}  // namespace

namespace ko_bare {

void* get_func(const char* name) {
    for (const Entry& entry : entries) {
        if (std::strcmp(entry.name, name) == 0) return entry.function;
    }
    return nullptr;
}

int left_out_count() {
    return static_cast<int>(sizeof left_out / sizeof left_out[0]);
}

ReaProject* reset() {
    Host& h = host();
    for (MediaTrack* track : h.track_order) {
        for (MediaItem* item : track->items) {
            if (item->take != nullptr) delete item->take->source;
        }
    }
    h.track_order.clear();
    h.item_order.clear();
    h.tracks.clear();
    h.items.clear();
    h.takes.clear();
    h.unsettled = false;
    h.cursor = 0.0;
    return &h.project;
}

MediaTrack* add_track() {
    MediaTrack* track = host().tracks.make();
    host().track_order.push_back(track);
    return track;
}

MediaItem* add_item(MediaTrack* track, double position, double length, const char* name) {
    MediaItem* item = make_item(track);
    item->values[i_position] = position;
    item->values[i_length] = length;
    MediaItem_Take* take = AddTakeToMediaItem(item);
    take->name = name;
    take->source = new Source();
    return item;
}

}  // namespace ko_bare
