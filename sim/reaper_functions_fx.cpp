// REAPER's functions for the FX chains of tracks and takes: the effects a test puts in them, their
// names, whether each is on, and their parameters as stored values.
//
// No plug-in runs here. An effect is a name with its flags and a list of parameters, each a stored
// value within its range; a test fills a chain through sim.add_fx, and a script's
// TrackFX_AddByName adds an effect of any name, with no parameters. A track has two chains: its
// FX, and its record input FX (the monitoring FX on the master), which REAPER's functions reach
// with 0x1000000 added to the index. A take has one.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/function_entry.h"
#include "sim/fx_chains.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

using namespace fx;

// ---------------------------------------------------------------- the host's own

// For sim.add_fx: an effect at the end of a track's or take's chain (a track's record input FX
// when input is set); its index there, or -1 for a dead owner or an empty name.
int add_fx(void* owner, const char* name, bool input) {
    if (name == nullptr || trim(name).empty()) return -1;
    Chains* c = nullptr;
    if (is_live(owner, "MediaTrack*")) {
        c = chains_of(static_cast<MediaTrack*>(owner));
    } else if (is_live(owner, "MediaItem_Take*")) {
        c = chains_of(static_cast<MediaItem_Take*>(owner));
        if (input) return -1;
    }
    if (c == nullptr) return -1;
    return insert_fx(input ? c->rec : c->main, name, -1);
}

// A parameter at the end of an effect's list (fx as REAPER's functions take it); its index, or -1
// for no such effect, a range that is not one or a value that is not finite. The value is kept
// within the range.
int add_fx_param(void* owner, int fx, const char* name, double value, double min, double max) {
    Chains* c = nullptr;
    if (is_live(owner, "MediaTrack*")) {
        c = chains_of(static_cast<MediaTrack*>(owner));
    } else if (is_live(owner, "MediaItem_Take*")) {
        c = chains_of(static_cast<MediaItem_Take*>(owner));
    }
    Fx* f = fx_at(c, fx);
    if (f == nullptr || !std::isfinite(value) || !std::isfinite(min) || !std::isfinite(max) || min > max) return -1;
    FxParam p;
    p.name = name != nullptr ? name : "";
    p.min = min;
    p.max = max;
    p.value = std::fmin(std::fmax(value, min), max);
    f->params.push_back(std::move(p));
    return int(f->params.size()) - 1;
}

// ---------------------------------------------------------------- track FX

int TrackFX_GetCount(MediaTrack* track) {
    return count(chains_of(track));
}

int TrackFX_GetRecCount(MediaTrack* track) {
    Chains* c = chains_of(track);
    return c != nullptr ? int(c->rec.fx.size()) : 0;
}

int TrackFX_AddByName(MediaTrack* track, const char* fxname, bool recFX, int instantiate) {
    Chains* c = chains_of(track);
    return add_by_name(c == nullptr ? nullptr : recFX ? &c->rec : &c->main, fxname, instantiate);
}

int TrackFX_GetByName(MediaTrack* track, const char* fxname, bool instantiate) {
    Chains* c = chains_of(track);
    return add_by_name(c == nullptr ? nullptr : &c->main, fxname, instantiate ? 1 : 0);
}

bool TrackFX_GetFXName(MediaTrack* track, int fx, char* bufOut, int bufOut_sz) {
    return get_name(chains_of(track), fx, bufOut, bufOut_sz);
}

bool TrackFX_GetEnabled(MediaTrack* track, int fx) {
    const Fx* f = fx_at(chains_of(track), fx);
    return f != nullptr && f->enabled;
}

void TrackFX_SetEnabled(MediaTrack* track, int fx, bool enabled) {
    if (Fx* f = fx_at(chains_of(track), fx)) f->enabled = enabled;
}

bool TrackFX_GetOffline(MediaTrack* track, int fx) {
    const Fx* f = fx_at(chains_of(track), fx);
    return f != nullptr && f->offline;
}

void TrackFX_SetOffline(MediaTrack* track, int fx, bool offline) {
    if (Fx* f = fx_at(chains_of(track), fx)) f->offline = offline;
}

int TrackFX_GetNumParams(MediaTrack* track, int fx) {
    const Fx* f = fx_at(chains_of(track), fx);
    return f != nullptr ? int(f->params.size()) : 0;
}

double TrackFX_GetParam(MediaTrack* track, int fx, int param, double* minvalOut, double* maxvalOut) {
    return get_param(chains_of(track), fx, param, minvalOut, maxvalOut);
}

bool TrackFX_SetParam(MediaTrack* track, int fx, int param, double val) {
    return set_param(track, chains_of(track), fx, param, val);
}

double TrackFX_GetParamNormalized(MediaTrack* track, int fx, int param) {
    return get_param_normalized(chains_of(track), fx, param);
}

bool TrackFX_SetParamNormalized(MediaTrack* track, int fx, int param, double value) {
    return set_param_normalized(track, chains_of(track), fx, param, value);
}

bool TrackFX_GetParamName(MediaTrack* track, int fx, int param, char* bufOut, int bufOut_sz) {
    return get_param_name(chains_of(track), fx, param, bufOut, bufOut_sz);
}

bool TrackFX_Delete(MediaTrack* track, int fx) {
    return delete_fx(chains_of(track), fx);
}

void TrackFX_Show(MediaTrack* track, int index, int showFlag) {
    show(chains_of(track), index, showFlag);
}

bool TrackFX_GetOpen(MediaTrack* track, int fx) {
    return get_open(chains_of(track), fx);
}

void TrackFX_SetOpen(MediaTrack* track, int fx, bool open) {
    set_open(chains_of(track), fx, open);
}

void* TrackFX_GetFloatingWindow(MediaTrack* track, int index) {
    (void)track;
    (void)index;
    return nullptr;
}

int TrackFX_GetChainVisible(MediaTrack* track) {
    Chains* c = chains_of(track);
    return chain_visible(c != nullptr ? &c->main : nullptr);
}

int TrackFX_GetRecChainVisible(MediaTrack* track) {
    Chains* c = chains_of(track);
    return chain_visible(c != nullptr ? &c->rec : nullptr);
}

// ---------------------------------------------------------------- take FX

int TakeFX_GetCount(MediaItem_Take* take) {
    return count(chains_of(take));
}

int TakeFX_AddByName(MediaItem_Take* take, const char* fxname, int instantiate) {
    Chains* c = chains_of(take);
    return add_by_name(c != nullptr ? &c->main : nullptr, fxname, instantiate);
}

bool TakeFX_GetFXName(MediaItem_Take* take, int fx, char* bufOut, int bufOut_sz) {
    return get_name(chains_of(take), fx, bufOut, bufOut_sz);
}

bool TakeFX_GetEnabled(MediaItem_Take* take, int fx) {
    const Fx* f = fx_at(chains_of(take), fx);
    return f != nullptr && f->enabled;
}

void TakeFX_SetEnabled(MediaItem_Take* take, int fx, bool enabled) {
    if (Fx* f = fx_at(chains_of(take), fx)) f->enabled = enabled;
}

bool TakeFX_GetOffline(MediaItem_Take* take, int fx) {
    const Fx* f = fx_at(chains_of(take), fx);
    return f != nullptr && f->offline;
}

void TakeFX_SetOffline(MediaItem_Take* take, int fx, bool offline) {
    if (Fx* f = fx_at(chains_of(take), fx)) f->offline = offline;
}

int TakeFX_GetNumParams(MediaItem_Take* take, int fx) {
    const Fx* f = fx_at(chains_of(take), fx);
    return f != nullptr ? int(f->params.size()) : 0;
}

double TakeFX_GetParam(MediaItem_Take* take, int fx, int param, double* minvalOut, double* maxvalOut) {
    return get_param(chains_of(take), fx, param, minvalOut, maxvalOut);
}

bool TakeFX_SetParam(MediaItem_Take* take, int fx, int param, double val) {
    return set_param(take, chains_of(take), fx, param, val);
}

double TakeFX_GetParamNormalized(MediaItem_Take* take, int fx, int param) {
    return get_param_normalized(chains_of(take), fx, param);
}

bool TakeFX_SetParamNormalized(MediaItem_Take* take, int fx, int param, double value) {
    return set_param_normalized(take, chains_of(take), fx, param, value);
}

bool TakeFX_GetParamName(MediaItem_Take* take, int fx, int param, char* bufOut, int bufOut_sz) {
    return get_param_name(chains_of(take), fx, param, bufOut, bufOut_sz);
}

bool TakeFX_Delete(MediaItem_Take* take, int fx) {
    return delete_fx(chains_of(take), fx);
}

void TakeFX_Show(MediaItem_Take* take, int index, int showFlag) {
    show(chains_of(take), index, showFlag);
}

bool TakeFX_GetOpen(MediaItem_Take* take, int fx) {
    return get_open(chains_of(take), fx);
}

void TakeFX_SetOpen(MediaItem_Take* take, int fx, bool open) {
    set_open(chains_of(take), fx, open);
}

void* TakeFX_GetFloatingWindow(MediaItem_Take* take, int index) {
    (void)take;
    (void)index;
    return nullptr;
}

int TakeFX_GetChainVisible(MediaItem_Take* take) {
    Chains* c = chains_of(take);
    return chain_visible(c != nullptr ? &c->main : nullptr);
}

// ---------------------------------------------------------------- the last touched parameter

bool GetLastTouchedFX(int* tracknumberOut, int* fxnumberOut, int* paramnumberOut) {
    int track_number = 0, fx_number = 0, param_number = 0;
    bool found = false;
    State& s = state();
    const Touched touched = s.touched;
    const auto it = touched.owner != nullptr ? s.chains.find(touched.owner) : s.chains.end();
    if (it != s.chains.end()) {
        // where the effect stands now, in whichever chain holds it
        int index = -1;
        bool rec = false;
        const Fx* fx = nullptr;
        for (const Chain* chain : {&it->second.main, &it->second.rec}) {
            for (size_t i = 0; i < chain->fx.size() && fx == nullptr; ++i) {
                if (chain->fx[i].serial == touched.serial) {
                    fx = &chain->fx[i];
                    index = int(i);
                    rec = chain == &it->second.rec;
                }
            }
        }
        void* owner = const_cast<void*>(touched.owner);
        if (fx != nullptr && touched.param < int(fx->params.size())) {
            if (!it->second.take) {
                if (Track* t = track_of(static_cast<MediaTrack*>(owner))) {
                    track_number = is_master(t) ? 0 : track_index(t) + 1;
                    fx_number = index | (rec ? k_rec_flag : 0);
                    found = true;
                }
            } else if (Take* t = take_of(static_cast<MediaItem_Take*>(owner));
                       t != nullptr && t->item != nullptr && t->item->track != nullptr) {
                const auto& items = items_of(t->item->track);
                const auto item_at = std::find(items.begin(), items.end(), t->item);
                int take_number = 0;
                for (Take* other : t->item->takes) {
                    if (other == t) break;
                    ++take_number;
                }
                const int item_number = int(item_at - items.begin()) + 1;
                track_number = (item_number << 16) | (track_index(t->item->track) + 1);
                fx_number = (take_number << 16) | index;
                found = true;
            }
            param_number = touched.param;
        }
    }
    if (!found) track_number = fx_number = param_number = 0;
    if (tracknumberOut != nullptr) *tracknumberOut = track_number;
    if (fxnumberOut != nullptr) *fxnumberOut = fx_number;
    if (paramnumberOut != nullptr) *paramnumberOut = param_number;
    return found;
}

std::vector<Entry> fx_functions() {
    return {
        SIM_FN_NOTE(TrackFX_AddByName, "track,fxname,recFX,instantiate",
                    "No plug-in is installed here: an effect of any name is added as named, with no parameters "
                    "(sim.add_fx makes one with parameters). A name finds an effect when it is its whole name, or "
                    "its name without the type prefix (\"VST: \", \"JS: \", ...) with or without the vendor, in "
                    "any case; a type prefix in fxname must match. FXADD: and chain files add nothing (-1). "
                    "With recFX, the index answered counts within the record input FX, without 0x1000000."),
        SIM_FN_NOTE(TrackFX_GetByName, "track,fxname,instantiate", "Finds as TrackFX_AddByName; adds at the end."),
        SIM_FN(TrackFX_GetCount, "track"),
        SIM_FN_NOTE(TrackFX_GetRecCount, "track",
                    "Effects added with recFX (the monitoring FX on the master); 0x1000000 + index reaches them."),
        SIM_FN(TrackFX_GetFXName, "track,fx,bufOut,bufOut_sz"),
        SIM_FN(TrackFX_GetEnabled, "track,fx"),
        SIM_FN(TrackFX_SetEnabled, "track,fx,enabled"),
        SIM_FN(TrackFX_GetOffline, "track,fx"),
        SIM_FN(TrackFX_SetOffline, "track,fx,offline"),
        SIM_FN(TrackFX_GetNumParams, "track,fx"),
        SIM_FN_NOTE(TrackFX_GetParam, "track,fx,param,minvalOut,maxvalOut",
                    "The stored value and its range; 0 with a range of 0 to 0 for no such parameter."),
        SIM_FN_NOTE(TrackFX_SetParam, "track,fx,param,val",
                    "Stores val within the parameter's range; false for a value that is not finite."),
        SIM_FN_NOTE(TrackFX_GetParamNormalized, "track,fx,param",
                    "The value's place in its range, 0 to 1; 0 for a range of one value."),
        SIM_FN_NOTE(TrackFX_SetParamNormalized, "track,fx,param,value", "value is taken within 0 to 1."),
        SIM_FN(TrackFX_GetParamName, "track,fx,param,bufOut,bufOut_sz"),
        SIM_FN_NOTE(TrackFX_Delete, "track,fx",
                    "A chain window showing the deleted effect stays open with none selected."),
        SIM_FN_NOTE(TrackFX_Show, "track,index,showFlag",
                    "Windows are recorded, not drawn: a chain shown with one effect selected, and each effect's "
                    "own floating window shown or hidden."),
        SIM_FN_NOTE(TrackFX_GetOpen, "track,fx",
                    "True while its floating window is shown, or its chain is shown with it selected."),
        SIM_FN(TrackFX_SetOpen, "track,fx,open"),
        SIM_FN_NOTE(TrackFX_GetFloatingWindow, "track,index",
                    "Always null (nil in Lua): no window exists here, even while the host records it shown."),
        SIM_FN(TrackFX_GetChainVisible, "track"),
        SIM_FN(TrackFX_GetRecChainVisible, "track"),
        SIM_FN_NOTE(TakeFX_AddByName, "take,fxname,instantiate", "As TrackFX_AddByName."),
        SIM_FN(TakeFX_GetCount, "take"),
        SIM_FN(TakeFX_GetFXName, "take,fx,bufOut,bufOut_sz"),
        SIM_FN(TakeFX_GetEnabled, "take,fx"),
        SIM_FN(TakeFX_SetEnabled, "take,fx,enabled"),
        SIM_FN(TakeFX_GetOffline, "take,fx"),
        SIM_FN(TakeFX_SetOffline, "take,fx,offline"),
        SIM_FN(TakeFX_GetNumParams, "take,fx"),
        SIM_FN(TakeFX_GetParam, "take,fx,param,minvalOut,maxvalOut"),
        SIM_FN(TakeFX_SetParam, "take,fx,param,val"),
        SIM_FN(TakeFX_GetParamNormalized, "take,fx,param"),
        SIM_FN(TakeFX_SetParamNormalized, "take,fx,param,value"),
        SIM_FN(TakeFX_GetParamName, "take,fx,param,bufOut,bufOut_sz"),
        SIM_FN(TakeFX_Delete, "take,fx"),
        SIM_FN(TakeFX_Show, "take,index,showFlag"),
        SIM_FN(TakeFX_GetOpen, "take,fx"),
        SIM_FN(TakeFX_SetOpen, "take,fx,open"),
        SIM_FN_NOTE(TakeFX_GetFloatingWindow, "take,index", "Always null, as TrackFX_GetFloatingWindow."),
        SIM_FN(TakeFX_GetChainVisible, "take"),
        SIM_FN_NOTE(GetLastTouchedFX, "tracknumberOut,fxnumberOut,paramnumberOut",
                    "The parameter a script last set through a SetParam or SetParamNormalized function (nothing "
                    "is touched by hand here), while its effect and parameter remain. For a take's effect the "
                    "high word of fxnumber is the take's index in its item, counted from 0."),
    };
}

}  // namespace ko_sim
