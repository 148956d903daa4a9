// The envelopes' rules: where they are kept and dropped, how they are found
// by name and handle, and how their points are ordered and kept in range.
#include "sim/envelope_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "sim/reaper_functions.h"

namespace ko_sim::envelopes {

State& state() {
    return kept_beside_model<State>([] {
        on_close_project(drop_tab);
        on_destroy(drop_owner);
        on_is_live(live_envelope);
    });
}

void drop_owner(const void* object) {
    State& s = state();
    const auto found = s.by_owner.find(object);
    if (found == s.by_owner.end()) return;
    for (Envelope* env : found->second) {
        s.live.erase(env);
        env->points.clear();
        env->points.shrink_to_fit();
        if (s.selected == env) s.selected = nullptr;
    }
    s.by_owner.erase(found);
}

// The tab's tracks, items and takes go one by one (drop_owner); only the
// selection needs its tab.
Project* project_of_envelope(const Envelope* env);
void drop_tab(Project* proj) {
    State& s = state();
    if (s.selected != nullptr && project_of_envelope(s.selected) == proj) s.selected = nullptr;
}

bool live_envelope(const void* pointer, const char* ctypename) {
    return std::strcmp(ctypename, "TrackEnvelope*") == 0 && state().live.count(pointer) != 0;
}

Envelope* envelope_of(TrackEnvelope* env) {
    if (env == nullptr) return nullptr;
    State& s = state();
    return s.live.count(env) ? reinterpret_cast<Envelope*>(env) : nullptr;
}

// The envelope's own points; automation items are not modelled, so any
// other index names none.
Envelope* points_of(TrackEnvelope* env, int autoitem_idx) {
    return autoitem_idx == -1 ? envelope_of(env) : nullptr;
}

Project* project_of_envelope(const Envelope* env) {
    if (env->of_take) {
        const Take* take = static_cast<const Take*>(env->owner);
        return take->item->track->project;
    }
    return static_cast<const Track*>(env->owner)->project;
}

int kind_named(const char* name, bool of_take) {
    if (name == nullptr) return -1;
    for (int i = 0; i < k_kind_count; ++i) {
        if (std::strcmp(k_kinds[i].name, name) == 0 && (!of_take || k_kinds[i].on_takes)) return i;
    }
    return -1;
}

const std::vector<Envelope*>* envelopes_of(const void* owner) {
    State& s = state();
    const auto found = s.by_owner.find(owner);
    return found == s.by_owner.end() ? nullptr : &found->second;
}

TrackEnvelope* nth_envelope(const void* owner, int idx) {
    const auto* list = envelopes_of(owner);
    if (list == nullptr || idx < 0 || idx >= int(list->size())) return nullptr;
    return handle<TrackEnvelope>((*list)[static_cast<size_t>(idx)]);
}

// The owner's envelope of that name, made on first ask.
TrackEnvelope* envelope_named(const void* owner, bool of_take, const char* name) {
    const int kind = kind_named(name, of_take);
    if (kind < 0) return nullptr;
    State& s = state();
    auto& list = s.by_owner[owner];
    for (Envelope* env : list) {
        if (env->kind == kind) return handle<TrackEnvelope>(env);
    }
    Envelope& env = s.made.emplace_back();
    env.owner = owner;
    env.of_take = of_take;
    env.kind = kind;
    list.push_back(&env);
    s.live.insert(&env);
    return handle<TrackEnvelope>(&env);
}

void sort_points(Envelope* env) {
    std::stable_sort(env->points.begin(), env->points.end(),
                     [](const Point& a, const Point& b) { return a.time < b.time; });
}

int kept_shape(int shape) {
    return shape >= 0 && shape < k_shape_count ? shape : k_linear;
}

double kept_tension(double tension) {
    return std::clamp(tension, -1.0, 1.0);
}

bool finite_or_absent(const double* v) {
    return v == nullptr || std::isfinite(*v);
}

bool inserted(TrackEnvelope* envelope, int autoitem_idx, double time, double value, int shape, double tension,
              bool selected, const bool* noSortInOptional) {
    Envelope* env = points_of(envelope, autoitem_idx);
    if (env == nullptr || !std::isfinite(time) || !std::isfinite(value) || !std::isfinite(tension)) return false;
    env->points.push_back(Point{time, value, kept_shape(shape), kept_tension(tension), selected});
    if (noSortInOptional == nullptr || !*noSortInOptional) sort_points(env);
    return true;
}

bool point_read(TrackEnvelope* envelope, int autoitem_idx, int ptidx, double* timeOut, double* valueOut, int* shapeOut,
                double* tensionOut, bool* selectedOut) {
    Envelope* env = points_of(envelope, autoitem_idx);
    const bool found = env != nullptr && ptidx >= 0 && ptidx < int(env->points.size());
    const Point p = found ? env->points[static_cast<size_t>(ptidx)] : Point{};
    if (timeOut != nullptr) *timeOut = p.time;
    if (valueOut != nullptr) *valueOut = p.value;
    if (shapeOut != nullptr) *shapeOut = p.shape;
    if (tensionOut != nullptr) *tensionOut = p.tension;
    if (selectedOut != nullptr) *selectedOut = p.selected;
    return found;
}

bool point_written(TrackEnvelope* envelope, int autoitem_idx, int ptidx, const double* timeInOptional,
                   const double* valueInOptional, const int* shapeInOptional, const double* tensionInOptional,
                   const bool* selectedInOptional, const bool* noSortInOptional) {
    Envelope* env = points_of(envelope, autoitem_idx);
    if (env == nullptr || ptidx < 0 || ptidx >= int(env->points.size())) return false;
    if (!finite_or_absent(timeInOptional) || !finite_or_absent(valueInOptional) || !finite_or_absent(tensionInOptional))
        return false;
    Point& p = env->points[static_cast<size_t>(ptidx)];
    if (timeInOptional != nullptr) p.time = *timeInOptional;
    if (valueInOptional != nullptr) p.value = *valueInOptional;
    if (shapeInOptional != nullptr) p.shape = kept_shape(*shapeInOptional);
    if (tensionInOptional != nullptr) p.tension = kept_tension(*tensionInOptional);
    if (selectedInOptional != nullptr) p.selected = *selectedInOptional;
    if (noSortInOptional == nullptr || !*noSortInOptional) sort_points(env);
    return true;
}

bool range_deleted(TrackEnvelope* envelope, int autoitem_idx, double time_start, double time_end) {
    Envelope* env = points_of(envelope, autoitem_idx);
    if (env == nullptr || std::isnan(time_start) || std::isnan(time_end)) return false;
    auto& pts = env->points;
    pts.erase(std::remove_if(pts.begin(), pts.end(),
                             [&](const Point& p) { return p.time >= time_start && p.time < time_end; }),
              pts.end());
    return true;
}

// The point with the latest time at or before time, the last of several at
// that time; -1 for none.
int point_at(TrackEnvelope* envelope, int autoitem_idx, double time) {
    Envelope* env = points_of(envelope, autoitem_idx);
    if (env == nullptr || std::isnan(time)) return -1;
    int best = -1;
    for (int i = 0; i < int(env->points.size()); ++i) {
        const double t = env->points[static_cast<size_t>(i)].time;
        if (t <= time && (best < 0 || t >= env->points[static_cast<size_t>(best)].time)) best = i;
    }
    return best;
}

void unmodelled(const std::string& what) {
    World& w = world();
    if (w.host_error.empty()) w.host_error = what;
}

}  // namespace ko_sim::envelopes
