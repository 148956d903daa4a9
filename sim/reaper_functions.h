// REAPER's functions as the test host serves them, under REAPER's names and
// prototypes. Each checks its arguments and the host's faults, then asks the
// model.
#pragma once

#include <cstdio>

#include "reaper/reaper_types.h"
#include "sim/model.h"

namespace ko_sim {

// Registry, application, validity, tabs, tracks, cursor and transport
// (reaper_functions_project.cpp).
int plugin_register(const char* name, void* infostruct);
const char* GetAppVersion();
const char* GetResourcePath();
bool ValidatePtr(void* pointer, const char* ctypename);
bool ValidatePtr2(ReaProject* proj, void* pointer, const char* ctypename);
ReaProject* EnumProjects(int idx, char* projfnOutOptional, int projfnOutOptional_sz);
void SelectProjectInstance(ReaProject* proj);
int CountTracks(ReaProject* proj);
MediaTrack* GetTrack(ReaProject* proj, int trackidx);
void InsertTrackAtIndex(int idx, bool wantDefaults);
void DeleteTrack(MediaTrack* tr);
int CountSelectedTracks(ReaProject* proj);
MediaTrack* GetSelectedTrack(ReaProject* proj, int seltrackidx);
void SetTrackSelected(MediaTrack* track, bool selected);
bool IsTrackSelected(MediaTrack* track);
void SetOnlyTrackSelected(MediaTrack* track);
double GetMediaTrackInfo_Value(MediaTrack* tr, const char* parmname);
bool SetMediaTrackInfo_Value(MediaTrack* tr, const char* parmname, double newvalue);
bool GetSetMediaTrackInfo_String(MediaTrack* tr, const char* parmname, char* stringNeedBig, bool setNewValue);
void* GetSetMediaTrackInfo(MediaTrack* tr, const char* parmname, void* setNewValue);
double TimeMap_curFrameRate(ReaProject* proj, bool* dropFrameOut);
int GetPlayState();
double GetPlayPositionEx(ReaProject* proj);
double GetPlayPosition();
double GetCursorPositionEx(ReaProject* proj);
double GetCursorPosition();
double GetProjectLength(ReaProject* proj);
void CSurf_GoEnd();
void SetEditCurPos2(ReaProject* proj, double time, bool moveview, bool seekplay);
void SetEditCurPos(double time, bool moveview, bool seekplay);

// Scripts' boilerplate, actions, dialogs, colours, time selection and tempo
// (reaper_functions_script.cpp).
void UpdateArrange();
void UpdateTimeline();
void UpdateItemInProject(MediaItem* item);
void PreventUIRefresh(int prevent_count);
void Undo_BeginBlock();
void Undo_BeginBlock2(ReaProject* proj);
void Undo_EndBlock(const char* descchange, int extraflags);
void Undo_EndBlock2(ReaProject* proj, const char* descchange, int extraflags);
void Undo_OnStateChange(const char* descchange);
void Undo_OnStateChangeEx(const char* descchange, int whichStates, int trackparm);
void Undo_OnStateChange2(ReaProject* proj, const char* descchange);
void Undo_OnStateChangeEx2(ReaProject* proj, const char* descchange, int whichStates, int trackparm);
void ShowConsoleMsg(const char* msg);
void ClearConsole();
int ShowMessageBox(const char* msg, const char* title, int type);
bool GetUserInputs(const char* title, int num_inputs, const char* captions_csv, char* retvals_csv, int retvals_csv_sz);
bool GetUserFileNameForRead(char* filenameNeed4096, const char* title, const char* defext);
void Main_OnCommand(int command, int flag);
void Main_OnCommandEx(int command, int flag, ReaProject* proj);
int ColorToNative(int r, int g, int b);
void ColorFromNative(int col, int* rOut, int* gOut, int* bOut);
void GetSet_LoopTimeRange(bool isSet, bool isLoop, double* startInOut, double* endInOut, bool allowautoseek);
void GetSet_LoopTimeRange2(ReaProject* proj, bool isSet, bool isLoop, double* startInOut, double* endInOut,
                           bool allowautoseek);
double TimeMap_QNToTime(double qn);
double TimeMap_timeToQN(double tpos);
double TimeMap2_QNToTime(ReaProject* proj, double qn);
double TimeMap2_timeToQN(ReaProject* proj, double tpos);
double Master_GetTempo();
double TimeMap2_GetDividedBpmAtTime(ReaProject* proj, double time);
double TimeMap_GetDividedBpmAtTime(double time);
void TimeMap_GetTimeSigAtTime(ReaProject* proj, double time, int* timesig_numOut, int* timesig_denomOut,
                              double* tempoOut);
void MoveEditCursor(double adjamt, bool dosel);
int NamedCommandLookup(const char* command_name);
void TrackCtl_SetToolTip(const char* fmt, int xpos, int ypos, bool topmost);
// The time under the mouse in a tab's arrange view (reaper_functions_markers.cpp).
double time_at_mouse(Project* proj);
// The track last touched, which 40914 sets (reaper_functions_tracks.cpp).
void set_last_touched_track(Track* track);
// The tooltip shown ("" for none) and where.
const char* shown_tooltip(int* x, int* y);
int GetDisplayedMediaItemColor(MediaItem* item);
int GetDisplayedMediaItemColor2(MediaItem* item, MediaItem_Take* take);
PCM_source* GetMediaSourceParent(PCM_source* src);
const char* LocalizeString(const char* src_string, const char* section, int flagsOptional);
void OnPlayButton();
void OnPauseButton();
void OnStopButton();
void OnPlayButtonEx(ReaProject* proj);
void OnPauseButtonEx(ReaProject* proj);
void OnStopButtonEx(ReaProject* proj);
double GetProjectTimeOffset(ReaProject* proj, bool rndframe);
// The id of a command an extension registers by name ("command_id"): the
// same name, the same id.
int register_command_name(const char* name);

// Items and takes (reaper_functions_items.cpp).
int CountMediaItems(ReaProject* proj);
MediaItem* GetMediaItem(ReaProject* proj, int itemidx);
int CountSelectedMediaItems(ReaProject* proj);
MediaItem* GetSelectedMediaItem(ReaProject* proj, int selitem);
int CountTrackMediaItems(MediaTrack* track);
MediaItem* GetTrackMediaItem(MediaTrack* tr, int itemidx);
int CountTakes(MediaItem* item);
MediaItem_Take* GetTake(MediaItem* item, int takeidx);
MediaItem_Take* GetActiveTake(MediaItem* item);
void SetActiveTake(MediaItem_Take* take);
MediaItem* GetMediaItemTake_Item(MediaItem_Take* take);
MediaTrack* GetMediaItem_Track(MediaItem* item);
MediaTrack* GetMediaItemTrack(MediaItem* item);
MediaItem_Take* GetMediaItemTake(MediaItem* item, int tk);
MediaTrack* GetMediaItemTake_Track(MediaItem_Take* take);
MediaItem* SplitMediaItem(MediaItem* item, double position);
ReaProject* GetItemProjectContext(MediaItem* item);
double GetMediaItemInfo_Value(MediaItem* item, const char* parmname);
bool SetMediaItemInfo_Value(MediaItem* item, const char* parmname, double newvalue);
bool SetMediaItemPosition(MediaItem* item, double position, bool refreshUI);
bool SetMediaItemLength(MediaItem* item, double length, bool refreshUI);
double GetMediaItemTakeInfo_Value(MediaItem_Take* take, const char* parmname);
bool SetMediaItemTakeInfo_Value(MediaItem_Take* take, const char* parmname, double newvalue);
bool GetSetMediaItemTakeInfo_String(MediaItem_Take* tk, const char* parmname, char* stringNeedBig, bool setNewValue);
void* GetSetMediaItemTakeInfo(MediaItem_Take* tk, const char* parmname, void* setNewValue);
bool GetSetMediaItemInfo_String(MediaItem* item, const char* parmname, char* stringNeedBig, bool setNewValue);
void* GetSetMediaItemInfo(MediaItem* item, const char* parmname, void* setNewValue);
const char* GetTakeName(MediaItem_Take* take);
MediaItem* AddMediaItemToTrack(MediaTrack* tr);
MediaItem_Take* AddTakeToMediaItem(MediaItem* item);
bool DeleteTrackMediaItem(MediaTrack* tr, MediaItem* it);
bool MoveMediaItemToTrack(MediaItem* item, MediaTrack* desttr);
void SetMediaItemSelected(MediaItem* item, bool selected);
bool IsMediaItemSelected(MediaItem* item);
void SelectAllMediaItems(ReaProject* proj, bool selected);

// Sources, media insertion and peaks (reaper_functions_media.cpp).
PCM_source* GetMediaItemTake_Source(MediaItem_Take* take);
bool SetMediaItemTake_Source(MediaItem_Take* take, PCM_source* source);
void GetMediaSourceType(PCM_source* source, char* typebuf, int typebuf_sz);
void GetMediaSourceFileName(PCM_source* source, char* filenamebuf, int filenamebuf_sz);
int GetMediaSourceSampleRate(PCM_source* source);
int GetMediaSourceNumChannels(PCM_source* source);
double GetMediaSourceLength(PCM_source* source, bool* lengthIsQNOut);
PCM_source* PCM_Source_CreateFromFile(const char* filename);
void PCM_Source_Destroy(PCM_source* src);
int InsertMedia(const char* file, int mode);
int GetMediaItemTake_Peaks(MediaItem_Take* take, double peakrate, double starttime, int numchannels,
                           int numsamplesperchannel, int want_extra_type, double* buf);

// The texts behind the GetSet..._String functions, checked against the
// refused parameters; and whether a parameter is refused.
bool text(Owner owner, void* object, const char* parmname, char* stringNeedBig, bool setNewValue);
bool refused(const char* parmname);

// Copies text into a caller's buffer, always terminated; nothing without room.
inline void copy_out(char* buf, int buf_sz, const char* text) {
    if (buf == nullptr || buf_sz <= 0) return;
    std::snprintf(buf, static_cast<size_t>(buf_sz), "%s", text != nullptr ? text : "");
}

}  // namespace ko_sim
