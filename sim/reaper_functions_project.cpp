// REAPER's functions for the registry, the application's version, handle
// validity, project tabs, tracks, the edit cursor and the transport.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

int plugin_register(const char* name, void* infostruct) {
    if (name == nullptr) return 0;
    World& w = world();
    w.register_log.emplace_back(name, infostruct);
    // a command by name: its id, the same for the same name
    if (std::strcmp(name, "command_id") == 0) return register_command_name(static_cast<const char*>(infostruct));
    if (name[0] == '-') {
        w.registry.erase(name + 1);
    } else {
        w.registry[name] = infostruct;
    }
    return 1;
}

const char* GetAppVersion() {
    return world().app_version;
}

const char* GetResourcePath() {
    World& w = world();
    if (*w.resource_path == '\0') set_resource_path(default_resource_path().c_str());
    return w.resource_path;
}

bool ValidatePtr(void* pointer, const char* ctypename) {
    return is_live(pointer, ctypename);
}

bool ValidatePtr2(ReaProject* proj, void* pointer, const char* ctypename) {
    (void)proj;
    return is_live(pointer, ctypename);
}

// ---------------------------------------------------------------- tabs

ReaProject* EnumProjects(int idx, char* projfnOutOptional, int projfnOutOptional_sz) {
    copy_out(projfnOutOptional, projfnOutOptional_sz, "");  // tabs are never saved here
    Project* current = active();
    const auto& projects = world().projects;
    if (idx == -1) return handle<ReaProject>(current);
    if (idx < 0 || idx >= int(projects.size())) return nullptr;
    return handle<ReaProject>(projects[static_cast<size_t>(idx)].get());
}

void SelectProjectInstance(ReaProject* proj) {
    if (proj == nullptr || world().refuse_project_switch) return;
    if (Project* p = project_of(proj)) activate(p);
}

// ---------------------------------------------------------------- tracks

int CountTracks(ReaProject* proj) {
    Project* p = project_of(proj);
    return p ? int(p->tracks.size()) : 0;
}

MediaTrack* GetTrack(ReaProject* proj, int trackidx) {
    Project* p = project_of(proj);
    if (p == nullptr || trackidx < 0 || trackidx >= int(p->tracks.size())) return nullptr;
    return handle<MediaTrack>(p->tracks[static_cast<size_t>(trackidx)]);
}

void InsertTrackAtIndex(int idx, bool wantDefaults) {
    (void)wantDefaults;
    insert_track(active(), idx);
}

void DeleteTrack(MediaTrack* tr) {
    if (Track* t = track_of(tr)) remove_track(t);
}

int CountSelectedTracks(ReaProject* proj) {
    Project* p = project_of(proj);
    if (p == nullptr) return 0;
    return int(std::count_if(p->tracks.begin(), p->tracks.end(), [](const auto& t) { return t->selected; }));
}

MediaTrack* GetSelectedTrack(ReaProject* proj, int seltrackidx) {
    Project* p = project_of(proj);
    if (p == nullptr || seltrackidx < 0) return nullptr;
    for (auto& t : p->tracks) {
        if (t->selected && seltrackidx-- == 0) return handle<MediaTrack>(t);
    }
    return nullptr;
}

void SetTrackSelected(MediaTrack* track, bool selected) {
    if (Track* t = track_of(track)) select_track(t, selected);
}

bool IsTrackSelected(MediaTrack* track) {
    Track* t = track_of(track);
    return t != nullptr && t->selected;
}

void SetOnlyTrackSelected(MediaTrack* track) {
    if (Track* t = track_of(track)) select_only_track(t);
}

double GetMediaTrackInfo_Value(MediaTrack* tr, const char* parmname) {
    Track* t = track_of(tr);
    const ParamName* p = track_param(parmname);
    return t != nullptr && p != nullptr ? read(t, *p) : 0.0;
}

bool SetMediaTrackInfo_Value(MediaTrack* tr, const char* parmname, double newvalue) {
    Track* t = track_of(tr);
    const ParamName* p = track_param(parmname);
    if (t == nullptr || p == nullptr || refused(parmname)) return false;
    return write(t, *p, newvalue);
}

bool GetSetMediaTrackInfo_String(MediaTrack* tr, const char* parmname, char* stringNeedBig, bool setNewValue) {
    Track* t = track_of(tr);
    return t != nullptr && text(Owner::TRACK, t, parmname, stringNeedBig, setNewValue);
}

void* GetSetMediaTrackInfo(MediaTrack* tr, const char* parmname, void* setNewValue) {
    Track* t = track_of(tr);
    if (t == nullptr || parmname == nullptr || setNewValue != nullptr) return nullptr;  // P_PROJECT is read-only
    return std::strcmp(parmname, "P_PROJECT") == 0 ? t->project : nullptr;
}

// ---------------------------------------------------------------- time

double TimeMap_curFrameRate(ReaProject* proj, bool* dropFrameOut) {
    Project* p = project_of(proj);
    if (dropFrameOut != nullptr) *dropFrameOut = p ? p->drop_frame : false;
    return p ? p->fps : 0.0;
}

int GetPlayState() {
    return world().play_state;
}

double GetPlayPositionEx(ReaProject* proj) {
    Project* p = project_of(proj);
    if (p == nullptr) return 0.0;
    return (world().play_state & 1) && p == active() ? world().play_position : p->cursor;
}
double GetPlayPosition() {
    return GetPlayPositionEx(nullptr);
}

double GetCursorPositionEx(ReaProject* proj) {
    Project* p = project_of(proj);
    return p ? p->cursor : 0.0;
}
double GetCursorPosition() {
    return GetCursorPositionEx(nullptr);
}

double GetProjectLength(ReaProject* proj) {
    Project* p = project_of(proj);
    return p ? project_end(p) : 0.0;
}

void CSurf_GoEnd() {
    Project* p = active();
    p->cursor = project_end(p);
}

void SetEditCurPos2(ReaProject* proj, double time, bool moveview, bool seekplay) {
    (void)moveview;
    Project* p = project_of(proj);
    if (p == nullptr || std::isnan(time)) return;
    p->cursor = std::max(0.0, time);
    if (seekplay && (world().play_state & 1) && p == active()) world().play_position = p->cursor;
}

void SetEditCurPos(double time, bool moveview, bool seekplay) {
    SetEditCurPos2(nullptr, time, moveview, seekplay);
}

}  // namespace ko_sim
