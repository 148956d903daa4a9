// REAPER's functions for items and takes: lookup, parameters, structure and
// selection.
#include <algorithm>
#include <cstring>
#include <memory>

#include "sim/audio.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

constexpr size_t k_string_room = 4096;  // what "stringNeedBig" callers get at most

}  // namespace

bool text(Owner owner, void* object, const char* parmname, char* stringNeedBig, bool setNewValue) {
    if (parmname == nullptr || stringNeedBig == nullptr) return false;
    if (setNewValue) return !refused(parmname) && write_text(owner, object, parmname, stringNeedBig);
    std::string value;
    if (!read_text(owner, object, parmname, value)) return false;
    const size_t n = std::min(value.size(), k_string_room - 1);
    std::memcpy(stringNeedBig, value.data(), n);
    stringNeedBig[n] = '\0';
    return true;
}

bool refused(const char* parmname) {
    return parmname != nullptr && world().refused_params.count(parmname) != 0;
}

// ---------------------------------------------------------------- lookup

int CountMediaItems(ReaProject* proj) {
    Project* p = project_of(proj);
    return p ? int(order_of(p).size()) : 0;
}

MediaItem* GetMediaItem(ReaProject* proj, int itemidx) {
    Project* p = project_of(proj);
    if (p == nullptr) return nullptr;
    const auto& order = order_of(p);
    if (itemidx < 0 || itemidx >= int(order.size())) return nullptr;
    return handle<MediaItem>(order[static_cast<size_t>(itemidx)]);
}

int CountSelectedMediaItems(ReaProject* proj) {
    Project* p = project_of(proj);
    return p ? int(selection_of(p).size()) : 0;
}

MediaItem* GetSelectedMediaItem(ReaProject* proj, int selitem) {
    Project* p = project_of(proj);
    if (p == nullptr) return nullptr;
    const auto& sel = selection_of(p);
    if (selitem < 0 || selitem >= int(sel.size())) return nullptr;
    return handle<MediaItem>(sel[static_cast<size_t>(selitem)]);
}

int CountTrackMediaItems(MediaTrack* track) {
    Track* t = track_of(track);
    return t ? int(t->items.size()) : 0;
}

MediaItem* GetTrackMediaItem(MediaTrack* tr, int itemidx) {
    Track* t = track_of(tr);
    if (t == nullptr || itemidx < 0 || itemidx >= int(t->items.size())) return nullptr;
    return handle<MediaItem>(items_of(t)[static_cast<size_t>(itemidx)]);
}

int CountTakes(MediaItem* item) {
    Item* it = item_of(item);
    return it ? int(it->takes.size()) : 0;
}

MediaItem_Take* GetTake(MediaItem* item, int takeidx) {
    Item* it = item_of(item);
    if (it == nullptr || takeidx < 0 || takeidx >= int(it->takes.size())) return nullptr;
    return handle<MediaItem_Take>(it->takes[static_cast<size_t>(takeidx)]);
}

MediaItem_Take* GetActiveTake(MediaItem* item) {
    return handle<MediaItem_Take>(active_take(item_of(item)));
}

void SetActiveTake(MediaItem_Take* take) {
    if (Take* tk = take_of(take)) set_active_take(tk);
}

MediaItem* GetMediaItemTake_Item(MediaItem_Take* take) {
    Take* tk = take_of(take);
    return tk ? handle<MediaItem>(tk->item) : nullptr;
}

MediaTrack* GetMediaItem_Track(MediaItem* item) {
    Item* it = item_of(item);
    return it ? handle<MediaTrack>(it->track) : nullptr;
}
MediaTrack* GetMediaItemTrack(MediaItem* item) {
    return GetMediaItem_Track(item);
}

MediaItem_Take* GetMediaItemTake(MediaItem* item, int tk) {
    return GetTake(item, tk);
}

MediaTrack* GetMediaItemTake_Track(MediaItem_Take* take) {
    Take* tk = take_of(take);
    return tk ? handle<MediaTrack>(tk->item->track) : nullptr;
}

ReaProject* GetItemProjectContext(MediaItem* item) {
    Item* it = item_of(item);
    return it ? handle<ReaProject>(it->track->project) : nullptr;
}

// ---------------------------------------------------------------- parameters

double GetMediaItemInfo_Value(MediaItem* item, const char* parmname) {
    Item* it = item_of(item);
    const ParamName* p = item_param(parmname);
    return it != nullptr && p != nullptr ? read(it, *p) : 0.0;
}

bool SetMediaItemInfo_Value(MediaItem* item, const char* parmname, double newvalue) {
    Item* it = item_of(item);
    const ParamName* p = item_param(parmname);
    if (it == nullptr || p == nullptr || refused(parmname)) return false;
    return write(it, *p, newvalue);
}

bool SetMediaItemPosition(MediaItem* item, double position, bool refreshUI) {
    (void)refreshUI;
    return SetMediaItemInfo_Value(item, "D_POSITION", position);
}

bool SetMediaItemLength(MediaItem* item, double length, bool refreshUI) {
    (void)refreshUI;
    return SetMediaItemInfo_Value(item, "D_LENGTH", length);
}

double GetMediaItemTakeInfo_Value(MediaItem_Take* take, const char* parmname) {
    Take* tk = take_of(take);
    const ParamName* p = take_param(parmname);
    return tk != nullptr && p != nullptr ? read(tk, *p) : 0.0;
}

bool SetMediaItemTakeInfo_Value(MediaItem_Take* take, const char* parmname, double newvalue) {
    Take* tk = take_of(take);
    const ParamName* p = take_param(parmname);
    if (tk == nullptr || p == nullptr || refused(parmname)) return false;
    return write(tk, *p, newvalue);
}

bool GetSetMediaItemTakeInfo_String(MediaItem_Take* tk, const char* parmname, char* stringNeedBig, bool setNewValue) {
    Take* take = take_of(tk);
    if (take == nullptr) return false;
    return text(Owner::TAKE, take, parmname, stringNeedBig, setNewValue);
}

bool GetSetMediaItemInfo_String(MediaItem* item, const char* parmname, char* stringNeedBig, bool setNewValue) {
    Item* it = item_of(item);
    if (it == nullptr) return false;
    return text(Owner::ITEM, it, parmname, stringNeedBig, setNewValue);
}

void* GetSetMediaItemInfo(MediaItem* item, const char* parmname, void* setNewValue) {
    Item* it = item_of(item);
    if (it == nullptr || parmname == nullptr || setNewValue != nullptr) return nullptr;  // P_TRACK is read-only
    return std::strcmp(parmname, "P_TRACK") == 0 ? it->track : nullptr;
}

void* GetSetMediaItemTakeInfo(MediaItem_Take* tk, const char* parmname, void* setNewValue) {
    Take* take = take_of(tk);
    if (take == nullptr || parmname == nullptr) return nullptr;
    if (std::strcmp(parmname, "P_SOURCE") == 0) {
        if (setNewValue != nullptr) {
            if (refused(parmname)) return nullptr;
            set_source(take, static_cast<PCM_source*>(setNewValue), false);  // the caller destroys the old one
        }
        return take->source;
    }
    if (std::strcmp(parmname, "P_ITEM") == 0) return take->item;
    if (std::strcmp(parmname, "P_TRACK") == 0) return take->item->track;
    return nullptr;
}

const char* GetTakeName(MediaItem_Take* take) {
    Take* tk = take_of(take);
    if (tk == nullptr || world().null_take_names) return nullptr;
    return tk->name.c_str();
}

// ---------------------------------------------------------------- structure

MediaItem* AddMediaItemToTrack(MediaTrack* tr) {
    Track* t = track_of(tr);
    return t ? handle<MediaItem>(add_item(t)) : nullptr;
}

MediaItem_Take* AddTakeToMediaItem(MediaItem* item) {
    Item* it = item_of(item);
    if (it == nullptr) return nullptr;
    Take* take = add_take(it);
    if (world().placeholder_sources) set_source(take, new Placeholder, false);
    return handle<MediaItem_Take>(take);
}

bool DeleteTrackMediaItem(MediaTrack* tr, MediaItem* it) {
    Track* t = track_of(tr);
    Item* item = item_of(it);
    if (t == nullptr || item == nullptr || item->track != t || world().refuse_delete) return false;
    const int index = delete_item(item);
    if (index < 0) return false;
    world().delete_log.push_back(index);
    return true;
}

MediaItem* SplitMediaItem(MediaItem* item, double position) {
    Item* it = item_of(item);
    return it != nullptr ? handle<MediaItem>(split_item(it, position)) : nullptr;
}

bool MoveMediaItemToTrack(MediaItem* item, MediaTrack* desttr) {
    Item* it = item_of(item);
    Track* dest = track_of(desttr);
    // the master track holds no items
    if (it == nullptr || dest == nullptr || is_master(dest) || world().refuse_move) return false;
    move_item(it, dest);
    return true;
}

// ---------------------------------------------------------------- selection

void SetMediaItemSelected(MediaItem* item, bool selected) {
    if (Item* it = item_of(item)) select_item(it, selected);
}

bool IsMediaItemSelected(MediaItem* item) {
    Item* it = item_of(item);
    return it != nullptr && it->selected;
}

void SelectAllMediaItems(ReaProject* proj, bool selected) {
    if (Project* p = project_of(proj)) select_all(p, selected);
}

}  // namespace ko_sim
