// Item, take, track and send parameters: finding them by REAPER's names, the
// ranges values are kept in, and reading and writing them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "sim/model.h"

namespace ko_sim {

namespace {

template <size_t N>
const ParamName* find_param(const ParamName (&table)[N], const char* name) {
    if (name == nullptr) return nullptr;
    for (const auto& p : table) {
        if (std::strcmp(p.name, name) == 0) return &p;
    }
    return nullptr;
}

}  // namespace

double keep(const ParamName& param, double v) {
    switch (param.kind) {
        case WHOLE:
            return std::isfinite(v) ? std::clamp(std::trunc(v), param.lo, param.hi) : 0.0;
        case FLAG:
            return v != 0.0 ? 1.0 : 0.0;
        default:
            return std::isfinite(v) ? std::clamp(v, param.lo, param.hi) : v;
    }
}

namespace {

// Whether a script may set the parameter to v.
bool accepts(const ParamName& param, double v) {
    if (param.read_only) return false;
    return param.kind != POSITIVE || (std::isfinite(v) && v > 0.0);
}

double address(const void* object) {
    return static_cast<double>(reinterpret_cast<std::uintptr_t>(object));
}

}  // namespace

const ParamName* item_param(const char* name) {
    return find_param(k_item_params, name);
}
const ParamName* take_param(const char* name) {
    return find_param(k_take_params, name);
}
const ParamName* track_param(const char* name) {
    return find_param(k_track_params, name);
}
const ParamName* send_param(const char* name) {
    return find_param(k_send_params, name);
}

double read(Item* item, const ParamName& param) {
    switch (param.index) {
        case I_UISEL:
            return item->selected ? 1.0 : 0.0;
        case I_CURTAKE:
            return item->active;
        case I_ITEMNUMBER: {
            const auto& items = items_of(item->track);
            return double(std::find(items.begin(), items.end(), item) - items.begin());
        }
        case I_TRACK:
            return address(item->track);
        default:
            return item->p[param.index];
    }
}

bool write(Item* item, const ParamName& param, double value) {
    if (!accepts(param, value)) return false;
    switch (param.index) {
        case I_UISEL:
            select_item(item, value != 0.0);
            return true;
        case I_CURTAKE:
            if (!(value >= 0 && value < double(item->takes.size()))) return false;
            item->active = int(value);
            return true;
        default:
            store(item, param, value);
            return true;
    }
}

void store(Take* take, const ParamName& param, double value) {
    take->p[param.index] = keep(param, value);
}

double read(Take* take, const ParamName& param) {
    switch (param.index) {
        case T_TAKENUMBER: {
            const auto& takes = take->item->takes;
            for (size_t i = 0; i < takes.size(); ++i) {
                if (takes[i] == take) return double(i);
            }
            return -1.0;
        }
        case T_TRACK:
            return address(take->item->track);
        case T_ITEM:
            return address(take->item);
        case T_SOURCE:
            return address(take->source);
        default:
            return take->p[param.index];
    }
}

bool write(Take* take, const ParamName& param, double value) {
    if (!accepts(param, value)) return false;
    store(take, param, value);
    return true;
}

double read(Track* track, const ParamName& param) {
    switch (param.index) {
        case R_SELECTED:
            return track->selected ? 1.0 : 0.0;
        case R_TRACKNUMBER:
            return is_master(track) ? -1.0 : double(track_index(track) + 1);
        case R_PROJECT:
            return address(track->project);
        default:
            return track->p[param.index];
    }
}

bool write(Track* track, const ParamName& param, double value) {
    if (!accepts(param, value)) return false;
    if (param.index == R_SELECTED) {
        select_track(track, value != 0.0);
    } else {
        track->p[param.index] = keep(param, value);
        if (param.index == R_FOLDERDEPTH) track->project->layout_valid = false;
    }
    return true;
}

double read(Send* send, const ParamName& param) {
    switch (param.index) {
        case S_DESTTRACK:
            return address(send->dest);
        case S_SRCTRACK:
            return address(send->source);
        default:
            return send->p[param.index];
    }
}

bool write(Send* send, const ParamName& param, double value) {
    if (!accepts(param, value)) return false;
    send->p[param.index] = keep(param, value);
    return true;
}

}  // namespace ko_sim
