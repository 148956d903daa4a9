// The host's function table: every function the test host serves, by its
// REAPER name, with its vararg adapter and definition; GetFunc and Register
// of the plug-in record read it.
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/function_entry.h"
#include "sim/marshal.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"
#include "sim/reaper_sim.h"

namespace ko_sim {

namespace {

constexpr const char* k_text_note =
    "texts by name; every object has a GUID from the start, and one set must be {8-4-4-4-12} hexadecimal digits; "
    "setting an empty text removes it; any other name: false";
constexpr const char* k_undo_note =
    "an undo point (description, flags) is made when the outermost block ends; an end without a begin is ignored";

const std::vector<Entry>& functions() {
    static const std::vector<Entry> table = [] {
        std::vector<Entry> all = core_functions();
        for (auto group : {state_functions, time_functions, track_functions, marker_functions, midi_functions,
                           fx_functions, envelope_functions, chunk_functions}) {
            std::vector<Entry> more = group();
            all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        }
        return all;
    }();
    return table;
}

}  // namespace

std::vector<Entry> core_functions() {
    return {
        SIM_FN_NOTE(plugin_register, "name,infostruct",
                    "\"command_id\" with a name: a command id for it, the same for the same name, from 60000 on; "
                    "any other name: 1, kept in the registry (\"-name\" takes it out)"),
        SIM_FN_NOTE(GetAppVersion, "",
                    "\"7.27/linux-x86_64\" in a new host and under ko_reascript_7, \"6.83/linux-x86_64\" under "
                    "ko_reascript_6; set by the runner's --app-version before the extension loads, or by "
                    "sim.set_app_version"),
        SIM_FN_NOTE(GetResourcePath, "",
                    "$XDG_CONFIG_HOME/REAPER (else $HOME/.config/REAPER) in a new host; under the runner the "
                    "resource folder it made, whose UserPlugins holds the extension and the companion; set by "
                    "sim_set_resource_path"),
        SIM_FN(ValidatePtr, "pointer,ctypename"),
        SIM_FN(ValidatePtr2, "proj,pointer,ctypename"),
        SIM_FN(EnumProjects, "idx,projfnOutOptional,projfnOutOptional_sz"),
        SIM_FN(SelectProjectInstance, "proj"),
        SIM_FN(CountTracks, "proj"),
        SIM_FN(GetTrack, "proj,trackidx"),
        SIM_FN(InsertTrackAtIndex, "idx,wantDefaults"),
        SIM_FN(DeleteTrack, "tr"),
        SIM_FN(CountMediaItems, "proj"),
        SIM_FN(GetMediaItem, "proj,itemidx"),
        SIM_FN(CountSelectedMediaItems, "proj"),
        SIM_FN(GetSelectedMediaItem, "proj,selitem"),
        SIM_FN(CountSelectedTracks, "proj"),
        SIM_FN(GetSelectedTrack, "proj,seltrackidx"),
        SIM_FN(CountTrackMediaItems, "track"),
        SIM_FN(GetTrackMediaItem, "tr,itemidx"),
        SIM_FN(CountTakes, "item"),
        SIM_FN(GetTake, "item,takeidx"),
        SIM_FN(GetActiveTake, "item"),
        SIM_FN(SetActiveTake, "take"),
        SIM_FN(GetMediaItemTake_Source, "take"),
        SIM_FN(GetMediaItemTake_Item, "take"),
        SIM_FN(SetMediaItemTake_Source, "take,source"),
        SIM_FN(GetMediaItem_Track, "item"),
        SIM_FN(GetMediaItemTrack, "item"),
        SIM_FN(GetMediaItemTake, "item,tk"),
        SIM_FN(GetMediaItemTake_Track, "take"),
        SIM_FN_NOTE(SplitMediaItem, "item,position",
                    "position strictly inside the item, else null; the left part keeps the fade-in, the right part "
                    "the fade-out, the new edges get none; notes, extension data and take settings are copied, the "
                    "right part's takes get duplicates of the sources and every part a GUID of its own"),
        SIM_FN(GetItemProjectContext, "item"),
        SIM_FN(GetMediaItemInfo_Value, "item,parmname"),
        SIM_FN(SetMediaItemInfo_Value, "item,parmname,newvalue"),
        SIM_FN(SetMediaItemPosition, "item,position,refreshUI"),
        SIM_FN(SetMediaItemLength, "item,length,refreshUI"),
        SIM_FN(GetMediaItemTakeInfo_Value, "take,parmname"),
        SIM_FN(SetMediaItemTakeInfo_Value, "take,parmname,newvalue"),
        SIM_FN_NOTE(GetSetMediaItemTakeInfo_String, "tk,parmname,stringNeedBig,setNewValue", k_text_note),
        SIM_FN_NOTE(GetSetMediaItemTakeInfo, "tk,parmname,setNewValue",
                    "P_SOURCE (set: the caller destroys the old source), P_ITEM and P_TRACK (read-only)"),
        SIM_FN_NOTE(GetSetMediaItemInfo_String, "item,parmname,stringNeedBig,setNewValue", k_text_note),
        SIM_FN_NOTE(GetSetMediaItemInfo, "item,parmname,setNewValue", "P_TRACK, read-only"),
        SIM_FN(GetTakeName, "take"),
        SIM_FN(GetMediaTrackInfo_Value, "tr,parmname"),
        SIM_FN(SetMediaTrackInfo_Value, "tr,parmname,newvalue"),
        SIM_FN_NOTE(GetSetMediaTrackInfo_String, "tr,parmname,stringNeedBig,setNewValue", k_text_note),
        SIM_FN_NOTE(GetSetMediaTrackInfo, "tr,parmname,setNewValue", "P_PROJECT, read-only"),
        SIM_FN(GetMediaSourceType, "source,typebufOut,typebufOut_sz"),
        SIM_FN(GetMediaSourceFileName, "source,filenamebufOut,filenamebufOut_sz"),
        SIM_FN(GetMediaSourceSampleRate, "source"),
        SIM_FN(GetMediaSourceNumChannels, "source"),
        SIM_FN(GetMediaSourceLength, "source,lengthIsQNOut"),
        SIM_FN_NOTE(PCM_Source_CreateFromFile, "filename",
                    "null for a file that cannot be decoded or is not a regular file once links are followed (a "
                    "FIFO is never opened)"),
        SIM_FN(PCM_Source_Destroy, "src"),
        SIM_FN(AddMediaItemToTrack, "tr"),
        SIM_FN(AddTakeToMediaItem, "item"),
        SIM_FN(DeleteTrackMediaItem, "tr,it"),
        SIM_FN(MoveMediaItemToTrack, "item,desttr"),
        SIM_FN(SetMediaItemSelected, "item,selected"),
        SIM_FN(IsMediaItemSelected, "item"),
        SIM_FN(SelectAllMediaItems, "proj,selected"),
        SIM_FN(SetTrackSelected, "track,selected"),
        SIM_FN(IsTrackSelected, "track"),
        SIM_FN(SetOnlyTrackSelected, "track"),
        SIM_FN_NOTE(InsertMedia, "file,mode",
                    "mode 0 only; nothing inserted (0) for a file PCM_Source_CreateFromFile refuses"),
        SIM_FN_NOTE(GetMediaItemTake_Peaks,
                    "take,peakrate,starttime,numchannels,numsamplesperchannel,want_extra_type,buf",
                    "peaks of the take's source as the item plays it, silence before the source's start and after "
                    "its end; no extra data; no points (0) when the item's position, the take's start offset or "
                    "rate, or the times asked for are not finite or lie beyond any frame"),
        SIM_FN(TimeMap_curFrameRate, "proj,dropFrameOut"),
        SIM_FN(GetPlayState, ""),
        SIM_FN(GetPlayPositionEx, "proj"),
        SIM_FN(GetPlayPosition, ""),
        SIM_FN(GetCursorPositionEx, "proj"),
        SIM_FN(GetCursorPosition, ""),
        SIM_FN(GetProjectLength, "proj"),
        SIM_FN(CSurf_GoEnd, ""),
        SIM_FN(SetEditCurPos2, "proj,time,moveview,seekplay"),
        SIM_FN(SetEditCurPos, "time,moveview,seekplay"),
        SIM_FN_NOTE(UpdateArrange, "", "counted as a redraw"),
        SIM_FN_NOTE(UpdateTimeline, "", "counted as a redraw"),
        SIM_FN_NOTE(UpdateItemInProject, "item", "counted as a redraw"),
        SIM_FN_NOTE(PreventUIRefresh, "prevent_count", "adds to a counter a test reads"),
        SIM_FN_NOTE(Undo_BeginBlock, "", k_undo_note),
        SIM_FN_NOTE(Undo_BeginBlock2, "proj", k_undo_note),
        SIM_FN_NOTE(Undo_EndBlock, "descchange,extraflags", k_undo_note),
        SIM_FN_NOTE(Undo_EndBlock2, "proj,descchange,extraflags", k_undo_note),
        SIM_FN_NOTE(Undo_OnStateChange, "descchange",
                    "an undo point with flags -1, or part of the open block's point inside one"),
        SIM_FN_NOTE(Undo_OnStateChangeEx, "descchange,whichStates,trackparm",
                    "an undo point with whichStates as its flags, or part of the open block's point inside one"),
        SIM_FN_NOTE(ShowConsoleMsg, "msg", "to standard output, or to a capture a test turns on"),
        SIM_FN_NOTE(ClearConsole, "", "empties the capture"),
        SIM_FN_NOTE(ShowMessageBox, "msg,title,type",
                    "the next queued answer; with none queued, the settable default answer (7, No)"),
        SIM_FN_NOTE(GetUserInputs, "title,num_inputs,captions_csv,retvals_csv,retvals_csv_sz",
                    "the next queued reply, given as the comma-joined fields; with none queued, cancelled: false, "
                    "the fields as they were"),
        SIM_FN_NOTE(GetUserFileNameForRead, "filenameNeed4096,title,defext",
                    "the next queued reply; with none queued, cancelled: false"),
        SIM_FN_NOTE(Main_OnCommand, "command,flag",
                    "40001 inserts a track after the last selected one (else at the end) and selects only it; "
                    "40005 removes the selected tracks; 40006 the selected items; 40012 splits the selected items "
                    "at the play position while playing, else at the edit cursor; 40757 splits them at the edit "
                    "cursor, the selection as it was (right parts unselected); 40129 deletes the active take of each "
                    "selected item (the next take, else the one before, becomes active; an item left without "
                    "takes is removed); 40131 crops each selected item to its active take; 40182, 40289 select, "
                    "unselect all items; 40296, 40297 all tracks (40297 the master too); 40421 selects exactly the "
                    "items of the selected tracks; 40717 "
                    "exactly the items overlapping the time selection, on every track (none: nothing changes); "
                    "40698 copies the selected items (none selected: the clipboard keeps what it held); 42398 and "
                    "40058 paste them at the edit cursor, the earliest there and the rest as they lay, from the "
                    "first selected track down (none selected: the first; tracks added at the end as needed), the "
                    "pasted items then the only ones selected and the cursor at their end; 41173 moves the edit "
                    "cursor to the start of the selected items; 40318, 40319 left, right to the nearest start or "
                    "end of an item of the selected tracks (none selected: of every track); 40032 puts two or more "
                    "selected items in a new group (I_GROUPID one above the highest); 40285 selects only the track "
                    "after the first selected one (none: the first; the last stays); 40142 inserts an empty item "
                    "over the time selection on the first selected track and selects only it; 40309, 40310, 40311 "
                    "set ripple editing off, per track, all tracks, and 41117 toggles trimming behind items: modes "
                    "GetToggleCommandState reads (ripple off at first); 40514 moves the edit cursor to the time under "
                    "the mouse (the arrange view's left edge at screen x 0; not before 0); 40914 makes the first "
                    "selected track the last touched; any other id stops the script with an "
                    "error naming it"),
        SIM_FN_NOTE(Main_OnCommandEx, "command,flag,proj", "as Main_OnCommand, in proj"),
        SIM_FN_NOTE(ColorToNative, "r,g,b", "the macOS and Linux form: r << 16 | g << 8 | b"),
        SIM_FN_NOTE(ColorFromNative, "col,rOut,gOut,bOut", "the macOS and Linux form"),
        SIM_FN_NOTE(GetSet_LoopTimeRange, "isSet,isLoop,startInOut,endInOut,allowautoseek",
                    "a range set is ordered and kept from 0 on; one not finite sets nothing; none: 0, 0"),
        SIM_FN_NOTE(GetSet_LoopTimeRange2, "proj,isSet,isLoop,startInOut,endInOut,allowautoseek",
                    "as GetSet_LoopTimeRange, in proj"),
        SIM_FN_NOTE(TimeMap_QNToTime, "qn", "a constant tempo per tab, 120 unless a test sets another"),
        SIM_FN_NOTE(TimeMap_timeToQN, "tpos", "a constant tempo per tab"),
        SIM_FN_NOTE(TimeMap2_QNToTime, "proj,qn", "a constant tempo per tab"),
        SIM_FN_NOTE(TimeMap2_timeToQN, "proj,tpos", "a constant tempo per tab"),
        SIM_FN_NOTE(Master_GetTempo, "", "the active tab's tempo"),
        SIM_FN_NOTE(TimeMap2_GetDividedBpmAtTime, "proj,time", "the tab's tempo: measures are 4/4"),
        SIM_FN_NOTE(TimeMap_GetDividedBpmAtTime, "time", "the active tab's tempo: measures are 4/4"),
        SIM_FN_NOTE(TimeMap_GetTimeSigAtTime, "proj,time,timesig_numOut,timesig_denomOut,tempoOut",
                    "4/4 and the tab's tempo everywhere"),
        SIM_FN_NOTE(MoveEditCursor, "adjamt,dosel",
                    "moves the active tab's edit cursor, not before 0; dosel makes the time selection span from "
                    "where it was to where it went"),
        SIM_FN_NOTE(NamedCommandLookup, "command_name",
                    "\"_name\": the id plugin_register(\"command_id\", name) gave (from 60000 on), else 0; a "
                    "number: itself when the host models that action (Main_OnCommand lists them), else 0"),
        SIM_FN_NOTE(TrackCtl_SetToolTip, "fmt,xpos,ypos,topmost",
                    "the text is shown as given (no formatting), at xpos, ypos; an empty text hides it; "
                    "sim.tooltip() reads it"),
        SIM_FN_NOTE(GetDisplayedMediaItemColor, "item",
                    "the active take's custom colour, else the item's, else its track's (each with 0x1000000); 0: "
                    "none"),
        SIM_FN_NOTE(GetDisplayedMediaItemColor2, "item,take", "as GetDisplayedMediaItemColor, with the take given"),
        SIM_FN_NOTE(GetMediaSourceParent, "src", "null: the host's sources are whole files, none a section"),
        SIM_FN_NOTE(LocalizeString, "src_string,section,flagsOptional", "the text itself: no language pack"),
        SIM_FN_NOTE(OnPlayButton, "", "plays the active tab from the edit cursor (GetPlayState 1)"),
        SIM_FN_NOTE(OnPauseButton, "", "pauses playing (2); paused, plays on; stopped, nothing"),
        SIM_FN_NOTE(OnStopButton, "", "stops (0)"),
        SIM_FN_NOTE(OnPlayButtonEx, "proj", "as OnPlayButton, from proj's edit cursor"),
        SIM_FN_NOTE(OnPauseButtonEx, "proj", "as OnPauseButton"),
        SIM_FN_NOTE(OnStopButtonEx, "proj", "as OnStopButton"),
        SIM_FN_NOTE(GetProjectTimeOffset, "proj,rndframe", "0: the host keeps no time offset"),
        SIM_FN_NOTE(Undo_OnStateChange2, "proj,descchange", "as Undo_OnStateChange, in proj"),
        SIM_FN_NOTE(Undo_OnStateChangeEx2, "proj,descchange,whichStates,trackparm", "as Undo_OnStateChangeEx, in proj"),
    };
}

namespace {

const std::unordered_map<std::string, const Entry*>& function_index() {
    static const auto index = [] {
        std::unordered_map<std::string, const Entry*> m;
        for (const Entry& e : functions()) m[e.name] = &e;
        return m;
    }();
    return index;
}

int host_register(const char* name, void* infostruct) {
    return plugin_register(name, infostruct);
}

void* host_get_func(const char* name) {
    if (name == nullptr || world().hidden_functions.count(name)) return nullptr;
    const auto& index = function_index();
    auto found = index.find(name);
    return found == index.end() ? nullptr : found->second->func;
}

}  // namespace
}  // namespace ko_sim

using namespace ko_sim;

extern "C" {

reaper_plugin_info_t* sim_plugin_info(void) {
    static reaper_plugin_info_t rec{0x20E, nullptr, &host_register, &host_get_func};
    active();
    return &rec;
}

void* sim_get_func(const char* name) {
    return host_get_func(name);
}

const sim_api_entry* sim_api_table(int* count) {
    static const std::vector<sim_api_entry> table = [] {
        std::vector<sim_api_entry> out;
        for (const Entry& e : functions()) out.push_back({e.name.c_str(), e.func, e.vararg, e.def.data()});
        return out;
    }();
    if (count != nullptr) *count = int(table.size());
    return table.data();
}

}  // extern "C"
