// The FX chains the test host keeps for tracks and takes: an effect is a
// name with its flags and a list of parameters, each a stored value within
// its range. reaper_functions_fx.cpp serves REAPER's functions over them.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "sim/model.h"

namespace ko_sim::fx {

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

State& state();

// The chains of a live track or take, made on first use; null for a dead or null handle.
Chains* chains_of(MediaTrack* track);

Chains* chains_of(MediaItem_Take* take);

Fx* fx_at(Chains* c, int fx);

std::string trim(const std::string& s);

// Puts an effect in a chain at pos (clamped); answers its index there. The chain's window keeps
// showing the effect it showed.
int insert_fx(Chain& chain, const std::string& name, int pos);

// REAPER's instantiate: 0 only finds, above 0 finds or else adds at the end, below 0 always adds,
// -1000 and below insert at position -1000 - instantiate.
int add_by_name(Chain* chain, const char* fxname, int instantiate);

bool delete_fx(Chains* c, int fx);

bool set_param(const void* owner, Chains* c, int fx, int param, double value);

bool set_param_normalized(const void* owner, Chains* c, int fx, int param, double value);

double get_param(Chains* c, int fx, int param, double* minvalOut, double* maxvalOut);

double get_param_normalized(Chains* c, int fx, int param);

bool get_name(Chains* c, int fx, char* buf, int buf_sz);

bool get_param_name(Chains* c, int fx, int param, char* buf, int buf_sz);

// showFlag 0 hides the chain, 1 shows it with the effect selected, 2 hides the effect's own
// window, 3 shows it.
void show(Chains* c, int index, int showFlag);

bool get_open(Chains* c, int fx);

void set_open(Chains* c, int fx, bool open);

int chain_visible(const Chain* chain);

int count(Chains* c);

}  // namespace ko_sim::fx
