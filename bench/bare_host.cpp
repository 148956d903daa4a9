// The bare host's REAPER functions, over the objects of bare_model.h. An
// item's values sit in a small array indexed by the parameter's name, told
// apart by its length and a letter or two before one comparison confirms it.
#include "bench/bare_host.h"

#include "bench/bare_model.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ko_bare_model;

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
