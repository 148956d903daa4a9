// The envelopes the test host keeps for tracks and takes: their kinds, their
// points in order, and the focus scripts set. reaper_functions_envelopes.cpp
// serves REAPER's functions over them.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "sim/model.h"

class TrackEnvelope;  // REAPER's envelope handle, opaque

namespace ko_sim::envelopes {

// The envelopes the host makes, by the name REAPER gives them, with the value
// they hold where they have no points.
struct Kind {
    const char* name;
    double neutral;
    bool on_takes;
};
constexpr Kind k_kinds[] = {
    {"Volume", 1.0, true},
    {"Pan", 0.0, true},
    {"Volume (Pre-FX)", 1.0, false},
    {"Pan (Pre-FX)", 0.0, false},
};
constexpr int k_kind_count = int(sizeof k_kinds / sizeof k_kinds[0]);

// REAPER's point shapes: linear, square, slow start/end, fast start, fast
// end, bezier.
constexpr int k_shape_count = 6;
constexpr int k_linear = 0;
constexpr int k_square = 1;

struct Point {
    double time = 0.0;
    double value = 0.0;
    int shape = k_linear;
    double tension = 0.0;
    bool selected = false;
};

struct Envelope {
    const void* owner = nullptr;  // its Track or Take
    bool of_take = false;
    int kind = 0;
    std::vector<Point> points;
};

// Where no focus is known yet (GetCursorContext's "unknown").
constexpr int k_no_context = -1;

struct State {
    std::deque<Envelope> made;  // never moves an envelope, so addresses hold
    std::unordered_set<const void*> live;
    std::unordered_map<const void*, std::vector<Envelope*>> by_owner;  // in the order made
    Envelope* selected = nullptr;
    int context = k_no_context;
    int last_context = k_no_context;
};

void drop_owner(const void* object);
void drop_tab(Project* proj);
bool live_envelope(const void* pointer, const char* ctypename);

State& state();

Envelope* envelope_of(TrackEnvelope* env);

// The envelope's own points; automation items are not modelled, so any
// other index names none.
Envelope* points_of(TrackEnvelope* env, int autoitem_idx);

Project* project_of_envelope(const Envelope* env);

const std::vector<Envelope*>* envelopes_of(const void* owner);

TrackEnvelope* nth_envelope(const void* owner, int idx);

// The owner's envelope of that name, made on first ask.
TrackEnvelope* envelope_named(const void* owner, bool of_take, const char* name);

void sort_points(Envelope* env);

bool range_deleted(TrackEnvelope* envelope, int autoitem_idx, double time_start, double time_end);

// The point with the latest time at or before time, the last of several at
// that time; -1 for none.
int point_at(TrackEnvelope* envelope, int autoitem_idx, double time);

void unmodelled(const std::string& what);

bool inserted(TrackEnvelope* envelope, int autoitem_idx, double time, double value, int shape, double tension,
              bool selected, const bool* noSortInOptional);

bool point_read(TrackEnvelope* envelope, int autoitem_idx, int ptidx, double* timeOut, double* valueOut, int* shapeOut,
                double* tensionOut, bool* selectedOut);

bool point_written(TrackEnvelope* envelope, int autoitem_idx, int ptidx, const double* timeInOptional,
                   const double* valueInOptional, const int* shapeInOptional, const double* tensionInOptional,
                   const bool* selectedInOptional, const bool* noSortInOptional);

}  // namespace ko_sim::envelopes
