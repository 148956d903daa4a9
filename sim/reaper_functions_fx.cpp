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
#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

constexpr int k_rec_flag = 0x1000000;  // an index into a track's record input FX

struct FxParam {
    std::string name;
    double value = 0.0;
    double min = 0.0;
    double max = 1.0;
};

struct Fx {
    std::string name;
    bool enabled = true;
    bool offline = false;
    bool floating = false;  // its own window shown
    std::vector<FxParam> params;
    unsigned long long serial = 0;  // who it is, for the last touched parameter
};

// One chain and its window: -1 hidden, -2 shown with no effect selected, else the effect shown.
struct Chain {
    std::vector<Fx> fx;
    int visible = -1;
};

struct Chains {
    bool take = false;  // whether the owner is a take
    Chain main;
    Chain rec;  // record input FX of a track; a take has none
};

// The parameter a script set last, by its effect rather than by index, so that it follows the
// effect as the chain changes.
struct Touched {
    const void* owner = nullptr;
    unsigned long long serial = 0;
    int param = -1;
};

struct State {
    std::unordered_map<const void*, Chains> chains;  // by track or take
    unsigned long long next_serial = 0;
    Touched touched;
};

void drop_all();
void drop_object(const void* object);
void drop_tab(Project* proj);

State& state() {
    static State s;
    static const bool hooked = [] {
        on_clear_world(drop_all);
        on_destroy(drop_object);
        on_close_project(drop_tab);
        return true;
    }();
    (void)hooked;
    return s;
}

void drop_all() {
    state() = State{};
}

void drop_object(const void* object) {
    State& s = state();
    if (!s.chains.empty()) s.chains.erase(object);
    if (s.touched.owner == object) s.touched = Touched{};
}

Project* project_of_owner(const void* owner, bool take) {
    if (take) {
        Take* t = take_of(static_cast<MediaItem_Take*>(const_cast<void*>(owner)));
        return t != nullptr && t->item != nullptr && t->item->track != nullptr ? t->item->track->project : nullptr;
    }
    Track* t = track_of(static_cast<MediaTrack*>(const_cast<void*>(owner)));
    return t != nullptr ? t->project : nullptr;
}

// Chains of a closing tab's tracks and takes (or of owners no longer alive).
void drop_tab(Project* proj) {
    State& s = state();
    for (auto it = s.chains.begin(); it != s.chains.end();) {
        Project* p = project_of_owner(it->first, it->second.take);
        if (p == nullptr || p == proj) {
            if (s.touched.owner == it->first) s.touched = Touched{};
            it = s.chains.erase(it);
        } else {
            ++it;
        }
    }
}

// The chains of a live track or take, made on first use; null for a dead or null handle.
Chains* chains_of(MediaTrack* track) {
    if (track_of(track) == nullptr) return nullptr;
    return &state().chains[track];
}
Chains* chains_of(MediaItem_Take* take) {
    if (take_of(take) == nullptr) return nullptr;
    Chains& c = state().chains[take];
    c.take = true;
    return &c;
}

// The chain an index reaches and the index within it; null for an index of neither.
Chain* chain_for(Chains* c, int fx, int& local) {
    if (c == nullptr) return nullptr;
    if (!c->take && fx >= k_rec_flag && fx < 2 * k_rec_flag) {
        local = fx - k_rec_flag;
        return &c->rec;
    }
    local = fx;
    return fx >= 0 && fx < k_rec_flag ? &c->main : nullptr;
}

Fx* fx_at(Chains* c, int fx) {
    int local = 0;
    Chain* chain = chain_for(c, fx, local);
    if (chain == nullptr || local < 0 || local >= int(chain->fx.size())) return nullptr;
    return &chain->fx[static_cast<size_t>(local)];
}

FxParam* param_at(Chains* c, int fx, int param) {
    Fx* f = fx_at(c, fx);
    if (f == nullptr || param < 0 || param >= int(f->params.size())) return nullptr;
    return &f->params[static_cast<size_t>(param)];
}

// ---------------------------------------------------------------- names

std::string lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A name split as REAPER shows it: "VST3i: Synth (Vendor)" has type "vst3", core "synth" and
// vendor "(vendor)"; a name without a known type prefix is all core.
struct NameParts {
    std::string type;
    std::string core;
    bool has_vendor = false;
    std::string bare;  // the core without its vendor
};

NameParts parts_of(const std::string& name) {
    static const char* const types[] = {"vst3", "vst2", "vst", "au", "js", "dx", "clap", "lv2"};
    NameParts out;
    std::string rest = name;
    const size_t colon = name.find(':');
    if (colon != std::string::npos) {
        std::string prefix = lower(trim(name.substr(0, colon)));
        if (!prefix.empty() && prefix.back() == 'i') prefix.pop_back();  // an instrument: VSTi, AUi, ...
        for (const char* type : types) {
            if (prefix == type) {
                out.type = prefix == "vst2" ? "vst" : prefix;
                rest = name.substr(colon + 1);
                break;
            }
        }
    }
    out.core = lower(trim(rest));
    out.bare = out.core;
    if (!out.core.empty() && out.core.back() == ')') {
        const size_t open = out.core.rfind(" (");
        if (open != std::string::npos) {
            out.bare = trim(out.core.substr(0, open));
            out.has_vendor = true;
        }
    }
    return out;
}

// Whether a name a script asks for names this effect: the whole name, or its name without the
// type prefix, with or without the vendor, in any case; a type prefix in the query must match.
bool names(const std::string& query, const std::string& name) {
    if (lower(trim(query)) == lower(trim(name))) return true;
    const NameParts q = parts_of(query);
    const NameParts n = parts_of(name);
    if (q.core.empty()) return false;
    if (!q.type.empty() && q.type != n.type) return false;
    return q.core == n.core || q.core == n.bare;
}

// ---------------------------------------------------------------- changes

// Puts an effect in a chain at pos (clamped); answers its index there. The chain's window keeps
// showing the effect it showed.
int insert_fx(Chain& chain, const std::string& name, int pos) {
    if (pos < 0 || pos > int(chain.fx.size())) pos = int(chain.fx.size());
    Fx fx;
    fx.name = name;
    fx.serial = ++state().next_serial;
    chain.fx.insert(chain.fx.begin() + pos, std::move(fx));
    if (chain.visible >= pos) ++chain.visible;
    return pos;
}

int find_fx(const Chain& chain, const char* fxname) {
    for (size_t i = 0; i < chain.fx.size(); ++i) {
        if (names(fxname, chain.fx[i].name)) return int(i);
    }
    return -1;
}

// REAPER's instantiate: 0 only finds, above 0 finds or else adds at the end, below 0 always adds,
// -1000 and below insert at position -1000 - instantiate.
int add_by_name(Chain* chain, const char* fxname, int instantiate) {
    if (chain == nullptr || fxname == nullptr) return -1;
    const std::string name = trim(fxname);
    // FXADD: takes what the FX browser has selected, a path a chain file: neither exists here
    const std::string low = lower(name);
    const std::string chain_file = ".rfxchain";
    if (name.empty() || low.rfind("fxadd:", 0) == 0 ||
        (low.size() >= chain_file.size() &&
         low.compare(low.size() - chain_file.size(), chain_file.size(), chain_file) == 0))
        return -1;
    if (instantiate >= 0) {
        const int found = find_fx(*chain, fxname);
        if (found >= 0 || instantiate == 0) return found;
        return insert_fx(*chain, name, -1);
    }
    return insert_fx(*chain, name, instantiate <= -1000 ? -1000 - instantiate : -1);
}

bool delete_fx(Chains* c, int fx) {
    int local = 0;
    Chain* chain = chain_for(c, fx, local);
    if (chain == nullptr || local < 0 || local >= int(chain->fx.size())) return false;
    chain->fx.erase(chain->fx.begin() + local);
    if (chain->visible == local) {
        chain->visible = -2;
    } else if (chain->visible > local) {
        --chain->visible;
    }
    return true;
}

void touch(const void* owner, const Fx& fx, int param) {
    state().touched = Touched{owner, fx.serial, param};
}

bool set_param(const void* owner, Chains* c, int fx, int param, double value) {
    FxParam* p = param_at(c, fx, param);
    if (p == nullptr || !std::isfinite(value)) return false;
    p->value = std::fmin(std::fmax(value, p->min), p->max);
    touch(owner, *fx_at(c, fx), param);
    return true;
}

bool set_param_normalized(const void* owner, Chains* c, int fx, int param, double value) {
    FxParam* p = param_at(c, fx, param);
    if (p == nullptr || !std::isfinite(value)) return false;
    const double v = std::fmin(std::fmax(value, 0.0), 1.0);
    p->value = p->min + v * (p->max - p->min);
    touch(owner, *fx_at(c, fx), param);
    return true;
}

double get_param(Chains* c, int fx, int param, double* minvalOut, double* maxvalOut) {
    const FxParam* p = param_at(c, fx, param);
    if (minvalOut != nullptr) *minvalOut = p != nullptr ? p->min : 0.0;
    if (maxvalOut != nullptr) *maxvalOut = p != nullptr ? p->max : 0.0;
    return p != nullptr ? p->value : 0.0;
}

double get_param_normalized(Chains* c, int fx, int param) {
    const FxParam* p = param_at(c, fx, param);
    if (p == nullptr || !(p->max > p->min)) return 0.0;
    return (p->value - p->min) / (p->max - p->min);
}

bool get_name(Chains* c, int fx, char* buf, int buf_sz) {
    const Fx* f = fx_at(c, fx);
    copy_out(buf, buf_sz, f != nullptr ? f->name.c_str() : "");
    return f != nullptr;
}

bool get_param_name(Chains* c, int fx, int param, char* buf, int buf_sz) {
    const FxParam* p = param_at(c, fx, param);
    copy_out(buf, buf_sz, p != nullptr ? p->name.c_str() : "");
    return p != nullptr;
}

// showFlag 0 hides the chain, 1 shows it with the effect selected, 2 hides the effect's own
// window, 3 shows it.
void show(Chains* c, int index, int showFlag) {
    int local = 0;
    Chain* chain = chain_for(c, index, local);
    if (chain == nullptr) return;
    if (showFlag == 0) {
        chain->visible = -1;
        return;
    }
    if (local < 0 || local >= int(chain->fx.size())) return;
    Fx& fx = chain->fx[static_cast<size_t>(local)];
    if (showFlag == 1) chain->visible = local;
    if (showFlag == 2) fx.floating = false;
    if (showFlag == 3) fx.floating = true;
}

bool get_open(Chains* c, int fx) {
    int local = 0;
    Chain* chain = chain_for(c, fx, local);
    const Fx* f = fx_at(c, fx);
    return f != nullptr && (f->floating || chain->visible == local);
}

void set_open(Chains* c, int fx, bool open) {
    int local = 0;
    Chain* chain = chain_for(c, fx, local);
    Fx* f = fx_at(c, fx);
    if (f == nullptr) return;
    if (open) {
        chain->visible = local;
    } else {
        f->floating = false;
        if (chain->visible == local) chain->visible = -1;
    }
}

int chain_visible(const Chain* chain) {
    return chain != nullptr ? chain->visible : -1;
}

int count(Chains* c) {
    return c != nullptr ? int(c->main.fx.size()) : 0;
}

}  // namespace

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
