// The host's function table: every function the test host serves, by its
// REAPER name, with its vararg adapter and definition; GetFunc and Register
// of the plug-in record read it.
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/marshal.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"
#include "sim/reaper_sim.h"

namespace ko_sim {

namespace {

struct Entry {
    std::string name;
    void* func;
    void* vararg;
    std::string def;  // return type, parameter types, parameter names, help; each NUL-terminated
};

template <auto F>
Entry entry(const char* name, const char* param_names) {
    using A = marshal::Adapter<F>;
    Entry e{name, marshal::address_of(F), marshal::address_of(&A::call), {}};
    e.def = A::result_type();
    e.def += '\0';
    e.def += A::parameter_types();
    e.def += '\0';
    e.def += param_names;
    e.def += '\0';
    e.def += '\0';
    return e;
}

#define SIM_FN(NAME, PARAM_NAMES) entry<&NAME>(#NAME, PARAM_NAMES)

const std::vector<Entry>& functions() {
    static const std::vector<Entry> table = {
        SIM_FN(plugin_register, "name,infostruct"),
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
        SIM_FN(GetItemProjectContext, "item"),
        SIM_FN(GetMediaItemInfo_Value, "item,parmname"),
        SIM_FN(SetMediaItemInfo_Value, "item,parmname,newvalue"),
        SIM_FN(SetMediaItemPosition, "item,position,refreshUI"),
        SIM_FN(SetMediaItemLength, "item,length,refreshUI"),
        SIM_FN(GetMediaItemTakeInfo_Value, "take,parmname"),
        SIM_FN(SetMediaItemTakeInfo_Value, "take,parmname,newvalue"),
        SIM_FN(GetSetMediaItemTakeInfo_String, "tk,parmname,stringNeedBig,setNewValue"),
        SIM_FN(GetSetMediaItemTakeInfo, "tk,parmname,setNewValue"),
        SIM_FN(GetTakeName, "take"),
        SIM_FN(GetMediaTrackInfo_Value, "tr,parmname"),
        SIM_FN(GetMediaSourceType, "source,typebufOut,typebufOut_sz"),
        SIM_FN(GetMediaSourceFileName, "source,filenamebufOut,filenamebufOut_sz"),
        SIM_FN(GetMediaSourceSampleRate, "source"),
        SIM_FN(GetMediaSourceNumChannels, "source"),
        SIM_FN(GetMediaSourceLength, "source,lengthIsQNOut"),
        SIM_FN(PCM_Source_CreateFromFile, "filename"),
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
        SIM_FN(InsertMedia, "file,mode"),
        SIM_FN(GetMediaItemTake_Peaks, "take,peakrate,starttime,numchannels,numsamplesperchannel,want_extra_type,buf"),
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
        SIM_FN(UpdateArrange, ""),
        SIM_FN(ShowMessageBox, "msg,title,type"),
    };
    return table;
}

#undef SIM_FN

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
