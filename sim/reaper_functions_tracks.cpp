// REAPER's functions for tracks beyond their items: names, the master track,
// folders, numbering, colours, visibility and sends.
#include <string>

#include <algorithm>
#include <cstdio>
#include <map>

#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

// ---------------------------------------------------------------- names and numbering

bool GetTrackName(MediaTrack* track, char* bufOut, int bufOut_sz) {
    Track* t = track_of(track);
    if (t == nullptr) {
        copy_out(bufOut, bufOut_sz, "");
        return false;
    }
    std::string name;
    if (is_master(t)) {
        name = "MASTER";
    } else if (!read_text(Owner::TRACK, t, "P_NAME", name) || name.empty()) {
        name = "Track " + std::to_string(track_index(t) + 1);
    }
    copy_out(bufOut, bufOut_sz, name.c_str());
    return true;
}

int GetNumTracks() {
    return int(active()->tracks.size());
}

int GetTrackNumMediaItems(MediaTrack* tr) {
    Track* t = track_of(tr);
    return t ? int(t->items.size()) : 0;
}

namespace {

bool in_mixer(const Track* t) {
    return t->p[R_SHOWINMIXER] != 0.0;
}

}  // namespace

int CSurf_TrackToID(MediaTrack* track, bool mcpView) {
    Track* t = track_of(track);
    if (t == nullptr || t->project != active()) return -1;
    if (is_master(t)) return 0;
    if (!mcpView) return track_index(t) + 1;
    if (!in_mixer(t)) return -1;
    int id = 0;
    for (const Track* other : t->project->tracks) {
        if (in_mixer(other)) ++id;
        if (other == t) break;
    }
    return id;
}

MediaTrack* CSurf_TrackFromID(int idx, bool mcpView) {
    Project* p = active();
    if (idx == 0) return handle<MediaTrack>(p->master);
    if (idx < 0) return nullptr;
    if (!mcpView) return idx <= int(p->tracks.size()) ? handle<MediaTrack>(p->tracks[size_t(idx - 1)]) : nullptr;
    for (Track* t : p->tracks) {
        if (in_mixer(t) && --idx == 0) return handle<MediaTrack>(t);
    }
    return nullptr;
}

// ---------------------------------------------------------------- the master and the selection

MediaTrack* GetMasterTrack(ReaProject* proj) {
    Project* p = project_of(proj);
    return p ? handle<MediaTrack>(p->master) : nullptr;
}

int CountSelectedTracks2(ReaProject* proj, bool wantmaster) {
    Project* p = project_of(proj);
    if (p == nullptr) return 0;
    int count = wantmaster && p->master->selected ? 1 : 0;
    for (const Track* t : p->tracks) count += t->selected ? 1 : 0;
    return count;
}

MediaTrack* GetSelectedTrack2(ReaProject* proj, int seltrackidx, bool wantmaster) {
    Project* p = project_of(proj);
    if (p == nullptr || seltrackidx < 0) return nullptr;
    if (wantmaster && p->master->selected && seltrackidx-- == 0) return handle<MediaTrack>(p->master);
    for (Track* t : p->tracks) {
        if (t->selected && seltrackidx-- == 0) return handle<MediaTrack>(t);
    }
    return nullptr;
}

// ---------------------------------------------------------------- folders

MediaTrack* GetParentTrack(MediaTrack* track) {
    Track* t = track_of(track);
    return t ? handle<MediaTrack>(parent_track(t)) : nullptr;
}

int GetTrackDepth(MediaTrack* track) {
    Track* t = track_of(track);
    return t ? track_depth(t) : 0;
}

// ---------------------------------------------------------------- redraws

void TrackList_AdjustWindows(bool isMinor) {
    (void)isMinor;
    ++world().track_list_updates;
}

void TrackList_UpdateAllExternalSurfaces() {
    ++world().surface_updates;
}

// ---------------------------------------------------------------- colours and visibility

int GetTrackColor(MediaTrack* track) {
    Track* t = track_of(track);
    return t ? int(t->p[R_CUSTOMCOLOR]) : 0;
}

void SetTrackColor(MediaTrack* track, int color) {
    Track* t = track_of(track);
    if (t == nullptr) return;
    t->p[R_CUSTOMCOLOR] = double((color & 0xFFFFFF) | 0x1000000);
}

bool IsTrackVisible(MediaTrack* track, bool mixer) {
    Track* t = track_of(track);
    return t != nullptr && t->p[mixer ? R_SHOWINMIXER : R_SHOWINTCP] != 0.0;
}

// ---------------------------------------------------------------- sends

int CreateTrackSend(MediaTrack* tr, MediaTrack* desttrInOptional) {
    Track* source = track_of(tr);
    Track* dest = track_of(desttrInOptional);
    if (source == nullptr || (desttrInOptional != nullptr && dest == nullptr)) return -1;
    return add_send(source, dest);
}

bool RemoveTrackSend(MediaTrack* tr, int category, int sendidx) {
    Track* t = track_of(tr);
    return t != nullptr && remove_route(t, category, sendidx);
}

int GetTrackNumSends(MediaTrack* tr, int category) {
    Track* t = track_of(tr);
    return t ? route_count(t, category) : 0;
}

double GetTrackSendInfo_Value(MediaTrack* tr, int category, int sendidx, const char* parmname) {
    Track* t = track_of(tr);
    Send* send = t ? route(t, category, sendidx) : nullptr;
    const ParamName* p = send_param(parmname);
    return send != nullptr && p != nullptr ? read(send, *p) : 0.0;
}

bool SetTrackSendInfo_Value(MediaTrack* tr, int category, int sendidx, const char* parmname, double newvalue) {
    Track* t = track_of(tr);
    Send* send = t ? route(t, category, sendidx) : nullptr;
    const ParamName* p = send_param(parmname);
    if (send == nullptr || p == nullptr || refused(parmname)) return false;
    return write(send, *p, newvalue);
}

// ---------------------------------------------------------------- the group's entries

// ---------------------------------------------------------------- order and counts

bool ReorderSelectedTracks(int beforeTrackIdx, int makePrevFolder) {
    return reorder_selected_tracks(active(), beforeTrackIdx, makePrevFolder);
}

int CSurf_NumTracks(bool mcpView) {
    const Project* p = active();
    if (!mcpView) return int(p->tracks.size());
    return int(std::count_if(p->tracks.begin(), p->tracks.end(), [](const Track* t) { return in_mixer(t); }));
}

// ---------------------------------------------------------------- the last touched track

namespace {
// A track remembered beside the model (Role: what for) until it goes, or the
// world does.
template <class Role>
struct Remembered {
    const void* track = nullptr;
};
template <class Role>
const void*& remembered_track() {
    return kept_beside_model<Remembered<Role>>([] {
               on_destroy([](const void* object) {
                   if (object == remembered_track<Role>()) remembered_track<Role>() = nullptr;
               });
           })
        .track;
}

struct LastTouched;
}  // namespace

void set_last_touched_track(Track* track) {
    remembered_track<LastTouched>() = track;
}

MediaTrack* GetLastTouchedTrack() {
    Track* t = track_of(handle<MediaTrack>(const_cast<void*>(remembered_track<LastTouched>())));
    return t != nullptr && t->project == active() ? handle<MediaTrack>(t) : nullptr;
}

// ---------------------------------------------------------------- GUIDs

namespace {
// The GUID a track's GUID text spells, kept where a caller may read it for
// as long as the track lives.
struct TrackGuids {
    std::map<const void*, Guid> by_track;
};
std::map<const void*, Guid>& track_guids() {
    return kept_beside_model<TrackGuids>([] { on_destroy([](const void* object) { track_guids().erase(object); }); })
        .by_track;
}

// The bytes of "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", as REAPER lays them.
bool parse_guid(const std::string& text, Guid& g) {
    unsigned a = 0, b = 0, c = 0, d[8] = {};
    if (std::sscanf(text.c_str(), "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}", &a, &b, &c, &d[0], &d[1], &d[2], &d[3],
                    &d[4], &d[5], &d[6], &d[7]) != 11) {
        return false;
    }
    g.data1 = a;
    g.data2 = static_cast<std::uint16_t>(b);
    g.data3 = static_cast<std::uint16_t>(c);
    for (int i = 0; i < 8; ++i) g.data4[i] = static_cast<std::uint8_t>(d[i]);
    return true;
}
}  // namespace

Guid* GetTrackGUID(MediaTrack* tr) {
    Track* t = track_of(tr);
    std::string text;
    if (t == nullptr || !read_text(Owner::TRACK, t, "GUID", text)) return nullptr;
    Guid g{};
    if (!parse_guid(text, g)) return nullptr;
    Guid& kept = track_guids()[t];
    kept = g;
    return &kept;
}

// ---------------------------------------------------------------- the mixer's scroll

namespace {
// The track the mixer shows leftmost, when a script has scrolled it.
struct MixerLeft;
}  // namespace

MediaTrack* GetMixerScroll() {
    Project* p = active();
    Track* left = track_of(handle<MediaTrack>(const_cast<void*>(remembered_track<MixerLeft>())));
    if (left != nullptr && left->project == p && !is_master(left) && in_mixer(left)) return handle<MediaTrack>(left);
    for (Track* t : p->tracks) {
        if (in_mixer(t)) return handle<MediaTrack>(t);
    }
    return nullptr;
}

MediaTrack* SetMixerScroll(MediaTrack* leftmosttrack) {
    Track* t = track_of(leftmosttrack);
    if (t != nullptr && t->project == active() && !is_master(t) && in_mixer(t)) remembered_track<MixerLeft>() = t;
    return GetMixerScroll();
}

std::vector<Entry> track_functions() {
    return {
        SIM_FN_NOTE(GetLastTouchedTrack, "",
                    "the track action 40914 made the last touched, in the active tab; null until then"),
        SIM_FN_NOTE(GetTrackGUID, "tr", "the GUID GetSetMediaTrackInfo_String's \"GUID\" gives (Lua: its text)"),
        SIM_FN_NOTE(SetMixerScroll, "leftmosttrack",
                    "the mixer shows every track, so a track of the active tab shown in the mixer becomes the "
                    "leftmost; answers the leftmost"),
        SIM_FN_NOTE(GetMixerScroll, "", "the track a script scrolled to, else the first shown in the mixer"),
        SIM_FN_NOTE(ReorderSelectedTracks, "beforeTrackIdx,makePrevFolder",
                    "the selected tracks, in their order, before the track at beforeTrackIdx (past the last: at the "
                    "end), in the active tab; makePrevFolder 1 makes them the children of the track before them, 2 "
                    "puts them in the folder that track closed; false when none is selected"),
        SIM_FN_NOTE(CSurf_NumTracks, "mcpView",
                    "the active tab's tracks, the master not counted; with mcpView those "
                    "shown in the mixer"),
        SIM_FN_NOTE(GetTrackName, "track,bufOut,bufOut_sz",
                    "true for every live track: its P_NAME, \"Track N\" (its 1-based number) when it has none, "
                    "\"MASTER\" for the master; a null or deleted track: false and an empty name"),
        SIM_FN_NOTE(GetNumTracks, "", "the active tab's tracks, the master not counted"),
        SIM_FN_NOTE(CSurf_TrackToID, "track,mcpView",
                    "0 for the master, else the track's number; with mcpView counted among the tracks shown in "
                    "the mixer (B_SHOWINMIXER), -1 for a track hidden there; -1 for a track of another tab than "
                    "the active one, or a null or deleted one"),
        SIM_FN_NOTE(CSurf_TrackFromID, "idx,mcpView",
                    "in the active tab: 0 the master, n the n-th track (with mcpView the n-th shown in the "
                    "mixer); null past the last"),
        SIM_FN(GetTrackNumMediaItems, "tr"),
        SIM_FN_NOTE(GetMasterTrack, "proj",
                    "every tab has one from the start, not among its tracks (CountTracks, GetTrack); it holds no "
                    "items (AddMediaItemToTrack gives null), is never deleted, sends nowhere but to hardware "
                    "outputs; IP_TRACKNUMBER -1"),
        SIM_FN(CountSelectedTracks2, "proj,wantmaster"),
        SIM_FN_NOTE(GetSelectedTrack2, "proj,seltrackidx,wantmaster", "with wantmaster a selected master comes first"),
        SIM_FN_NOTE(GetParentTrack, "track",
                    "the folder holding the track, from the I_FOLDERDEPTH of the tracks above it; null at the "
                    "top level and for the master"),
        SIM_FN_NOTE(GetTrackDepth, "track",
                    "0 at the top level (and for the master); a track with I_FOLDERDEPTH 1 opens a folder, -n "
                    "closes n levels, closing more than are open closes those that are"),
        SIM_FN_NOTE(TrackList_AdjustWindows, "isMinor", "counted, nothing else"),
        SIM_FN_NOTE(TrackList_UpdateAllExternalSurfaces, "", "counted, nothing else"),
        SIM_FN_NOTE(GetTrackColor, "track", "I_CUSTOMCOLOR: 0 for none, else the native colour | 0x1000000"),
        SIM_FN_NOTE(SetTrackColor, "track,color",
                    "I_CUSTOMCOLOR becomes the colour's low 24 bits | 0x1000000; 0 makes it black, not none "
                    "(SetMediaTrackInfo_Value with 0 removes it)"),
        SIM_FN_NOTE(IsTrackVisible, "track,mixer",
                    "the track's own B_SHOWINMIXER (mixer) or B_SHOWINTCP; a track in a collapsed folder still "
                    "counts as visible"),
        SIM_FN_NOTE(CreateTrackSend, "tr,desttrInOptional",
                    "a send (or with no destination a hardware output) with D_VOL 1, D_PAN 0, I_SENDMODE 0 "
                    "(post-fader), channels 0; answers its index; a track's sends are in the order of their "
                    "destination tracks, those to one track in the order made; -1 for a send to the track itself, "
                    "to or from a master, or to another tab"),
        SIM_FN_NOTE(RemoveTrackSend, "tr,category,sendidx",
                    "category below 0 receives, 0 sends, above 0 hardware outputs; a receive removed is its send "
                    "removed; a deleted track's sends and receives go with it"),
        SIM_FN(GetTrackNumSends, "tr,category"),
        SIM_FN_NOTE(GetTrackSendInfo_Value, "tr,category,sendidx,parmname",
                    "D_VOL (from 0), D_PAN (-1..1), B_MUTE, B_PHASE, B_MONO, I_SENDMODE (0..3), I_SRCCHAN (from "
                    "-1), I_DSTCHAN (from 0), P_DESTTRACK (0 for a hardware output), P_SRCTRACK; a receive reads "
                    "the send it is; anything else: 0"),
        SIM_FN_NOTE(SetTrackSendInfo_Value, "tr,category,sendidx,parmname,newvalue",
                    "the parameters GetTrackSendInfo_Value reads, kept within their ranges; P_DESTTRACK, "
                    "P_SRCTRACK, an unknown name or a missing send: false"),
    };
}

}  // namespace ko_sim
