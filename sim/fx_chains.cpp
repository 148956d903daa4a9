// The FX chains' rules: where they are kept and dropped, how an effect is
// found by name, added, deleted and shown, and how its parameters are set.
#include "sim/fx_chains.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "sim/reaper_functions.h"

namespace ko_sim::fx {

void drop_object(const void* object);
void drop_tab(Project* proj);

State& state() {
    return kept_beside_model<State>([] {
        on_destroy(drop_object);
        on_close_project(drop_tab);
    });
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

}  // namespace ko_sim::fx
