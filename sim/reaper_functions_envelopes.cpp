// REAPER's functions for envelopes: the volume and pan envelopes of tracks and takes and
// their points.
//
// A track or take has no envelope until a script asks for one by name
// (GetTrackEnvelopeByName, GetTakeEnvelopeByName): the envelope is made then,
// with no points, as showing it in REAPER makes it. Its owner lists its
// envelopes in the order made. An envelope's handle is its address; the
// envelopes of a world stay in memory until the world is cleared, so the
// handle of one whose track or take went reads dead and never comes back as
// another.
//
// Points are kept in the order scripts leave them: by time after every change
// unless the script asks not to sort (noSortInOptional), then in the order
// made until Envelope_SortPoints. Points at one time keep their order. Take
// envelopes count time from the start of the item, as REAPER does. Values are
// raw envelope values: volume as an amplitude (1 is 0 dB; the host's volume
// envelopes use amplitude scaling), pan from -1 to 1.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sim/envelope_store.h"
#include "sim/function_entry.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"

class TrackEnvelope;  // REAPER's envelope handle, opaque

namespace ko_sim {

namespace marshal {
template <>
inline const char* type_text<TrackEnvelope*>() {
    return "TrackEnvelope*";
}
}  // namespace marshal

using namespace envelopes;

// ---------------------------------------------------------------- envelopes of tracks and takes

int CountTrackEnvelopes(MediaTrack* track) {
    Track* tr = track_of(track);
    const auto* list = tr == nullptr ? nullptr : envelopes_of(tr);
    return list == nullptr ? 0 : int(list->size());
}

TrackEnvelope* GetTrackEnvelope(MediaTrack* track, int envidx) {
    Track* tr = track_of(track);
    return tr == nullptr ? nullptr : nth_envelope(tr, envidx);
}

TrackEnvelope* GetTrackEnvelopeByName(MediaTrack* track, const char* envname) {
    Track* tr = track_of(track);
    return tr == nullptr ? nullptr : envelope_named(tr, false, envname);
}

int CountTakeEnvelopes(MediaItem_Take* take) {
    Take* tk = take_of(take);
    const auto* list = tk == nullptr ? nullptr : envelopes_of(tk);
    return list == nullptr ? 0 : int(list->size());
}

TrackEnvelope* GetTakeEnvelope(MediaItem_Take* take, int envidx) {
    Take* tk = take_of(take);
    return tk == nullptr ? nullptr : nth_envelope(tk, envidx);
}

TrackEnvelope* GetTakeEnvelopeByName(MediaItem_Take* take, const char* envname) {
    Take* tk = take_of(take);
    return tk == nullptr ? nullptr : envelope_named(tk, true, envname);
}

bool GetEnvelopeName(TrackEnvelope* env, char* bufOut, int bufOut_sz) {
    Envelope* e = envelope_of(env);
    copy_out(bufOut, bufOut_sz, e == nullptr ? "" : k_kinds[e->kind].name);
    return e != nullptr;
}

MediaTrack* Envelope_GetParentTrack(TrackEnvelope* env, int* indexOut, int* index2Out) {
    // the FX and parameter of an FX envelope; the host makes none
    if (indexOut != nullptr) *indexOut = -1;
    if (index2Out != nullptr) *index2Out = -1;
    Envelope* e = envelope_of(env);
    if (e == nullptr || e->of_take) return nullptr;
    return handle<MediaTrack>(const_cast<void*>(e->owner));
}

MediaItem_Take* Envelope_GetParentTake(TrackEnvelope* env, int* indexOut, int* index2Out) {
    if (indexOut != nullptr) *indexOut = -1;
    if (index2Out != nullptr) *index2Out = -1;
    Envelope* e = envelope_of(env);
    if (e == nullptr || !e->of_take) return nullptr;
    return handle<MediaItem_Take>(const_cast<void*>(e->owner));
}

// ---------------------------------------------------------------- points

int CountEnvelopePointsEx(TrackEnvelope* envelope, int autoitem_idx) {
    Envelope* env = points_of(envelope, autoitem_idx);
    return env == nullptr ? 0 : int(env->points.size());
}

int CountEnvelopePoints(TrackEnvelope* envelope) {
    return CountEnvelopePointsEx(envelope, -1);
}

bool GetEnvelopePointEx(TrackEnvelope* envelope, int autoitem_idx, int ptidx, double* timeOut, double* valueOut,
                        int* shapeOut, double* tensionOut, bool* selectedOut) {
    return point_read(envelope, autoitem_idx, ptidx, timeOut, valueOut, shapeOut, tensionOut, selectedOut);
}

bool GetEnvelopePoint(TrackEnvelope* envelope, int ptidx, double* timeOut, double* valueOut, int* shapeOut,
                      double* tensionOut, bool* selectedOut) {
    return point_read(envelope, -1, ptidx, timeOut, valueOut, shapeOut, tensionOut, selectedOut);
}

bool SetEnvelopePointEx(TrackEnvelope* envelope, int autoitem_idx, int ptidx, double* timeInOptional,
                        double* valueInOptional, int* shapeInOptional, double* tensionInOptional,
                        bool* selectedInOptional, bool* noSortInOptional) {
    return point_written(envelope, autoitem_idx, ptidx, timeInOptional, valueInOptional, shapeInOptional,
                         tensionInOptional, selectedInOptional, noSortInOptional);
}

bool SetEnvelopePoint(TrackEnvelope* envelope, int ptidx, double* timeInOptional, double* valueInOptional,
                      int* shapeInOptional, double* tensionInOptional, bool* selectedInOptional,
                      bool* noSortInOptional) {
    return point_written(envelope, -1, ptidx, timeInOptional, valueInOptional, shapeInOptional, tensionInOptional,
                         selectedInOptional, noSortInOptional);
}

bool InsertEnvelopePointEx(TrackEnvelope* envelope, int autoitem_idx, double time, double value, int shape,
                           double tension, bool selected, bool* noSortInOptional) {
    return inserted(envelope, autoitem_idx, time, value, shape, tension, selected, noSortInOptional);
}

bool InsertEnvelopePoint(TrackEnvelope* envelope, double time, double value, int shape, double tension, bool selected,
                         bool* noSortInOptional) {
    return inserted(envelope, -1, time, value, shape, tension, selected, noSortInOptional);
}

bool DeleteEnvelopePointEx(TrackEnvelope* envelope, int autoitem_idx, int ptidx) {
    Envelope* env = points_of(envelope, autoitem_idx);
    if (env == nullptr || ptidx < 0 || ptidx >= int(env->points.size())) return false;
    env->points.erase(env->points.begin() + ptidx);
    return true;
}

bool DeleteEnvelopePointRangeEx(TrackEnvelope* envelope, int autoitem_idx, double time_start, double time_end) {
    return range_deleted(envelope, autoitem_idx, time_start, time_end);
}

bool DeleteEnvelopePointRange(TrackEnvelope* envelope, double time_start, double time_end) {
    return range_deleted(envelope, -1, time_start, time_end);
}

bool Envelope_SortPointsEx(TrackEnvelope* envelope, int autoitem_idx) {
    Envelope* env = points_of(envelope, autoitem_idx);
    if (env == nullptr) return false;
    sort_points(env);
    return true;
}

bool Envelope_SortPoints(TrackEnvelope* envelope) {
    return Envelope_SortPointsEx(envelope, -1);
}

int GetEnvelopePointByTimeEx(TrackEnvelope* envelope, int autoitem_idx, double time) {
    return point_at(envelope, autoitem_idx, time);
}

int GetEnvelopePointByTime(TrackEnvelope* envelope, double time) {
    return point_at(envelope, -1, time);
}

// ---------------------------------------------------------------- values

int Envelope_Evaluate(TrackEnvelope* envelope, double time, double samplerate, int samplesRequested, double* valueOut,
                      double* dVdSOut, double* ddVdSOut, double* dddVdSOut) {
    double value = 0.0, slope = 0.0;
    int valid = 0;
    Envelope* env = envelope_of(envelope);
    if (env != nullptr && std::isfinite(time)) {
        // points a script left unsorted are read by time
        const auto earlier = [](const Point& a, const Point& b) { return a.time < b.time; };
        std::vector<Point> copy;
        if (!std::is_sorted(env->points.begin(), env->points.end(), earlier)) {
            copy = env->points;
            std::stable_sort(copy.begin(), copy.end(), earlier);
        }
        const std::vector<Point>& pts = copy.empty() ? env->points : copy;
        const bool rate_known = std::isfinite(samplerate) && samplerate > 0.0;
        const int requested = std::max(samplesRequested, 1);
        // samples from time until a later time, at least 1, no more than requested
        auto samples_until = [&](double later) {
            if (!rate_known) return 1;
            const double n = std::ceil((later - time) * samplerate - 1e-9);  // not a sample more for rounding
            return n >= double(requested) ? requested : std::max(1, int(n));
        };
        const auto after =
            std::upper_bound(pts.begin(), pts.end(), time, [](double t, const Point& p) { return t < p.time; });
        if (pts.empty()) {
            value = k_kinds[env->kind].neutral;
            valid = requested;
        } else if (after == pts.begin()) {
            value = pts.front().value;
            valid = samples_until(pts.front().time);
        } else if (after == pts.end()) {
            value = pts.back().value;
            valid = requested;
        } else {
            const Point& p = *(after - 1);
            const Point& q = *after;
            value = p.value;
            if (p.shape != k_square && time > p.time) {
                if (p.shape != k_linear)
                    unmodelled(
                        "Envelope_Evaluate: the test host evaluates linear and square segments only, not "
                        "shape " +
                        std::to_string(p.shape));
                const double per_second = (q.value - p.value) / (q.time - p.time);
                value = p.value + per_second * (time - p.time);
                if (rate_known) slope = per_second / samplerate;
            } else if (p.shape == k_linear && rate_known) {
                slope = (q.value - p.value) / (q.time - p.time) / samplerate;
            }
            valid = samples_until(q.time);
        }
    }
    if (valueOut != nullptr) *valueOut = value;
    if (dVdSOut != nullptr) *dVdSOut = slope;
    if (ddVdSOut != nullptr) *ddVdSOut = 0.0;
    if (dddVdSOut != nullptr) *dddVdSOut = 0.0;
    return valid;
}

int GetEnvelopeScalingMode(TrackEnvelope* env) {
    (void)env;
    return 0;  // volume envelopes scale as amplitudes here, as REAPER's preference may choose
}

namespace {
double scaled(const char* name, int scaling_mode, double val) {
    if (scaling_mode != 0) {
        unmodelled(std::string(name) + ": the test host has no fader scaling (mode " + std::to_string(scaling_mode) +
                   "); its envelopes answer mode 0");
    }
    return std::isfinite(val) ? val : 0.0;
}
}  // namespace

double ScaleToEnvelopeMode(int scaling_mode, double val) {
    return scaled("ScaleToEnvelopeMode", scaling_mode, val);
}

double ScaleFromEnvelopeMode(int scaling_mode, double val) {
    return scaled("ScaleFromEnvelopeMode", scaling_mode, val);
}

// ---------------------------------------------------------------- the selected envelope

TrackEnvelope* GetSelectedEnvelope(ReaProject* proj) {
    Project* p = project_of(proj);
    Envelope* env = state().selected;
    if (p == nullptr || env == nullptr || project_of_envelope(env) != p) return nullptr;
    return handle<TrackEnvelope>(env);
}

void SetCursorContext(int mode, TrackEnvelope* envelopeIn) {
    State& s = state();
    if (mode < 0 || mode > 2) return;
    s.context = s.last_context = mode;
    if (mode == 2) s.selected = envelope_of(envelopeIn);
}

int GetCursorContext() {
    return state().context;
}

int GetCursorContext2(bool want_last_valid) {
    const State& s = state();
    if (want_last_valid && s.last_context == k_no_context) return 1;
    return want_last_valid ? s.last_context : s.context;
}

std::vector<Entry> envelope_functions() {
    return {
        SIM_FN(CountTrackEnvelopes, "track"),
        SIM_FN(GetTrackEnvelope, "track,envidx"),
        SIM_FN_NOTE(GetTrackEnvelopeByName, "track,envname",
                    "Makes the envelope on first ask, with no points, as showing it in REAPER does: \"Volume\", "
                    "\"Pan\", \"Volume (Pre-FX)\", \"Pan (Pre-FX)\" (the names as written); null for any other "
                    "name. A track lists its envelopes in the order made."),
        SIM_FN(CountTakeEnvelopes, "take"),
        SIM_FN(GetTakeEnvelope, "take,envidx"),
        SIM_FN_NOTE(GetTakeEnvelopeByName, "take,envname",
                    "Makes \"Volume\" or \"Pan\" on first ask, with no points; times count from the item's "
                    "start."),
        SIM_FN(GetEnvelopeName, "env,bufOut,bufOut_sz"),
        SIM_FN_NOTE(Envelope_GetParentTrack, "env,indexOut,index2Out",
                    "Null for a take's envelope; index and index2 are -1 (the host makes no FX envelopes)."),
        SIM_FN(Envelope_GetParentTake, "env,indexOut,index2Out"),
        SIM_FN_NOTE(CountEnvelopePoints, "envelope",
                    "Points stay in the order a script leaves them: by time after each change unless noSort is "
                    "asked for; points at one time keep their order."),
        SIM_FN_NOTE(CountEnvelopePointsEx, "envelope,autoitem_idx",
                    "The host has no automation items: any autoitem_idx but -1 names none, so counts 0 and "
                    "the other ...Ex functions answer false, -1 or nothing."),
        SIM_FN(GetEnvelopePoint, "envelope,ptidx,timeOut,valueOut,shapeOut,tensionOut,selectedOut"),
        SIM_FN(GetEnvelopePointEx, "envelope,autoitem_idx,ptidx,timeOut,valueOut,shapeOut,tensionOut,selectedOut"),
        SIM_FN_NOTE(SetEnvelopePoint,
                    "envelope,ptidx,timeInOptional,valueInOptional,shapeInOptional,tensionInOptional,"
                    "selectedInOptional,noSortInOptional",
                    "False, with nothing changed, for a time, value or tension that is not finite. A shape "
                    "outside 0..5 is kept as 0 (linear); tension is kept within -1..1."),
        SIM_FN(SetEnvelopePointEx,
               "envelope,autoitem_idx,ptidx,timeInOptional,valueInOptional,shapeInOptional,tensionInOptional,"
               "selectedInOptional,noSortInOptional"),
        SIM_FN_NOTE(InsertEnvelopePoint, "envelope,time,value,shape,tension,selected,noSortInOptional",
                    "A new point goes after the points at its time. Values are kept as given (no clamping); "
                    "false for a time, value or tension that is not finite."),
        SIM_FN(InsertEnvelopePointEx, "envelope,autoitem_idx,time,value,shape,tension,selected,noSortInOptional"),
        SIM_FN(DeleteEnvelopePointEx, "envelope,autoitem_idx,ptidx"),
        SIM_FN_NOTE(DeleteEnvelopePointRange, "envelope,time_start,time_end",
                    "Deletes the points from time_start up to, not including, time_end; true for a live "
                    "envelope, deleted or not."),
        SIM_FN(DeleteEnvelopePointRangeEx, "envelope,autoitem_idx,time_start,time_end"),
        SIM_FN(Envelope_SortPoints, "envelope"),
        SIM_FN(Envelope_SortPointsEx, "envelope,autoitem_idx"),
        SIM_FN_NOTE(GetEnvelopePointByTime, "envelope,time",
                    "The latest point at or before time (the last of several at that time); -1 for none."),
        SIM_FN(GetEnvelopePointByTimeEx, "envelope,autoitem_idx,time"),
        SIM_FN_NOTE(Envelope_Evaluate, "envelope,time,samplerate,samplesRequested,valueOut,dVdSOut,ddVdSOut,dddVdSOut",
                    "Linear segments interpolate, square ones hold the earlier point's value; before the first "
                    "point the first value, after the last the last, with no points 1 for volume and 0 for pan. "
                    "Other shapes are not evaluated between points: the script stops with an error. dVdS is the "
                    "linear slope per sample, the higher derivatives 0. Answers the samples until the next "
                    "point, at least 1 and no more than samplesRequested."),
        SIM_FN_NOTE(GetEnvelopeScalingMode, "env",
                    "0 for every envelope: the host's volume envelopes scale as amplitudes (REAPER's preference "
                    "may choose fader scaling)."),
        SIM_FN_NOTE(ScaleToEnvelopeMode, "scaling_mode,val",
                    "Mode 0 answers val; fader scaling (mode 1) is not modelled: the script stops with an error."),
        SIM_FN(ScaleFromEnvelopeMode, "scaling_mode,val"),
        SIM_FN_NOTE(GetSelectedEnvelope, "proj",
                    "The envelope SetCursorContext(2, env) selected, while it lives and is in that tab."),
        SIM_FN_NOTE(SetCursorContext, "mode,envelopeIn",
                    "Mode 2 selects envelopeIn (null clears the selection); modes 0 and 1 keep it. Other modes "
                    "change nothing."),
        SIM_FN_NOTE(GetCursorContext, "",
                    "-1 (unknown) until SetCursorContext sets one; the host has no focus of its own."),
        SIM_FN_NOTE(GetCursorContext2, "want_last_valid", "With want_last_valid and none set yet, 1 (items)."),
    };
}

}  // namespace ko_sim
