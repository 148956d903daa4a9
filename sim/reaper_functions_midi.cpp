// REAPER's functions for MIDI takes: making them, telling them from audio
// takes, and their notes and controller events.
//
// A MIDI take's events live in its source, so they go with the take and are
// copied with it (splits and copies duplicate the source). Positions are in
// ticks of 960 to the quarter note from the start of the source, which lies
// where the take's start offset says; at the tab's constant tempo a tick is a
// fixed time, so every conversion is one multiplication each way.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "sim/audio.h"
#include "sim/function_entry.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

constexpr double k_ticks_per_qn = 960.0;

struct Note {
    double start;
    double end;
    int chan;
    int pitch;
    int vel;
    bool selected;
    bool muted;
};

struct Cc {
    double ppq;
    int chanmsg;  // the status nibble: 0xA0 to 0xE0
    int chan;
    int msg2;
    int msg3;
    bool selected;
    bool muted;
};

// Notes by start then pitch, controller events by position, each list in
// that order unless a change asked to leave it (noSort, or sorting held).
struct MidiEvents {
    std::vector<Note> notes;
    std::vector<Cc> ccs;
    bool notes_in_order = true;
    bool ccs_in_order = true;
    bool sort_held = false;  // MIDI_DisableSort, until MIDI_Sort
    double length = 0.0;     // seconds
    double length_qn = 0.0;
};

bool before(const Note& a, const Note& b) {
    return a.start < b.start || (a.start == b.start && a.pitch < b.pitch);
}
bool before(const Cc& a, const Cc& b) {
    return a.ppq < b.ppq;
}

// A MIDI source made in the project: no file, only events.
class MidiSource final : public Counted {
public:
    MidiSource(double length, double length_qn) : events_(std::make_unique<MidiEvents>()) {
        events_->length = length;
        events_->length_qn = length_qn;
    }
    explicit MidiSource(const MidiEvents& events) : events_(std::make_unique<MidiEvents>(events)) {}

    PCM_source* Duplicate() override { return new MidiSource(*events_); }
    bool IsAvailable() override { return true; }
    const char* GetType() override { return "MIDI"; }
    const char* GetFileName() override { return ""; }
    bool SetFileName(const char*) override { return false; }
    int GetNumChannels() override { return 0; }
    double GetSampleRate() override { return 0.0; }
    double GetLength() override { return events_->length; }
    double GetLengthBeats() override { return events_->length_qn; }

    MidiEvents& events() { return *events_; }

private:
    std::unique_ptr<MidiEvents> events_;
};

static_assert(sizeof(MidiSource) <= sizeof(SourceCell), "a MIDI source fits a source cell");

MidiSource* midi_source(Take* tk) {
    return tk != nullptr ? dynamic_cast<MidiSource*>(tk->source) : nullptr;
}

// The events of a live MIDI take, or null.
MidiEvents* events_of(MediaItem_Take* take) {
    MidiSource* source = midi_source(take_of(take));
    return source != nullptr ? &source->events() : nullptr;
}

template <class E>
bool in_range(const std::vector<E>& list, int idx) {
    return idx >= 0 && idx < int(list.size());
}

// After a change of the event at idx: puts it where the order says, or, when
// the caller asked to leave the order, notes whether the list still keeps it.
template <class E>
void settle(std::vector<E>& list, bool& in_order, size_t idx, bool sort) {
    if (!sort) {
        const bool fits = (idx == 0 || !before(list[idx], list[idx - 1])) &&
                          (idx + 1 == list.size() || !before(list[idx + 1], list[idx]));
        in_order = in_order && fits;
        return;
    }
    if (!in_order) {
        std::stable_sort(list.begin(), list.end(), [](const E& a, const E& b) { return before(a, b); });
        in_order = true;
        return;
    }
    const E moved = list[idx];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(idx));
    const auto at =
        std::upper_bound(list.begin(), list.end(), moved, [](const E& a, const E& b) { return before(a, b); });
    list.insert(at, moved);
}

// The event at idx removed; false when there is none.
template <class E>
bool erase_at(std::vector<E>* list, int idx) {
    if (list == nullptr || !in_range(*list, idx)) return false;
    list->erase(list->begin() + idx);
    return true;
}

// The index of the first selected event after idx, or -1.
template <class E>
int next_selected(const std::vector<E>* list, int idx) {
    if (list == nullptr) return -1;
    for (int i = std::max(idx + 1, 0); i < int(list->size()); ++i) {
        if ((*list)[static_cast<size_t>(i)].selected) return i;
    }
    return -1;
}

template <class E>
void sort_all(std::vector<E>& list, bool& in_order) {
    if (in_order) return;
    std::stable_sort(list.begin(), list.end(), [](const E& a, const E& b) { return before(a, b); });
    in_order = true;
}

bool flag_in(const bool* value, bool current) {
    return value != nullptr ? *value : current;
}

int clamp_int(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}

// ---------------------------------------------------------------- time

// Where a take's source lies in the project, and how fast it plays.
struct Placement {
    double position;  // the item's start
    double offset;    // the take's start offset, seconds into the source
    double rate;
    double tempo;
};

bool placement(MediaItem_Take* take, Placement& out) {
    Take* tk = take_of(take);
    if (midi_source(tk) == nullptr) return false;
    out = {tk->item->p[I_POSITION], tk->p[T_STARTOFFS], tk->p[T_PLAYRATE], tk->item->track->project->tempo};
    return out.rate > 0.0 && out.tempo > 0.0;
}

double ticks_at(const Placement& at, double projtime) {
    return ((projtime - at.position) * at.rate + at.offset) * at.tempo / 60.0 * k_ticks_per_qn;
}

double time_at(const Placement& at, double ppqpos) {
    return at.position + (ppqpos / k_ticks_per_qn * 60.0 / at.tempo - at.offset) / at.rate;
}

}  // namespace

// ---------------------------------------------------------------- takes and items

bool TakeIsMIDI(MediaItem_Take* take) {
    return midi_source(take_of(take)) != nullptr;
}

int GetMediaItemNumTakes(MediaItem* item) {
    return CountTakes(item);
}

MediaItem* CreateNewMIDIItemInProj(MediaTrack* track, double starttime, double endtime, bool* qnInOptional) {
    Track* tr = track_of(track);
    if (tr == nullptr || is_master(tr) || !std::isfinite(starttime) || !std::isfinite(endtime)) return nullptr;
    const double tempo = tr->project->tempo;
    if (qnInOptional != nullptr && *qnInOptional) {
        starttime *= 60.0 / tempo;
        endtime *= 60.0 / tempo;
    }
    if (!(endtime > starttime)) return nullptr;
    Item* item = add_item(tr);
    if (item == nullptr) return nullptr;
    store(item, *item_param("D_POSITION"), starttime);
    store(item, *item_param("D_LENGTH"), endtime - starttime);
    store(item, *item_param("B_LOOPSRC"), 1.0);
    Take* take = add_take(item);
    const double length = endtime - starttime;
    set_source(take, new MidiSource(length, length * tempo / 60.0), false);
    return handle<MediaItem>(item);
}

double MIDI_GetPPQPosFromProjTime(MediaItem_Take* take, double projtime) {
    Placement at{};
    return placement(take, at) ? ticks_at(at, projtime) : 0.0;
}

double MIDI_GetProjTimeFromPPQPos(MediaItem_Take* take, double ppqpos) {
    Placement at{};
    return placement(take, at) ? time_at(at, ppqpos) : 0.0;
}

double MIDI_GetProjQNFromPPQPos(MediaItem_Take* take, double ppqpos) {
    Placement at{};
    return placement(take, at) ? time_at(at, ppqpos) * at.tempo / 60.0 : 0.0;
}

double MIDI_GetPPQPosFromProjQN(MediaItem_Take* take, double projqn) {
    Placement at{};
    return placement(take, at) ? ticks_at(at, projqn * 60.0 / at.tempo) : 0.0;
}

// ---------------------------------------------------------------- all events

int MIDI_CountEvts(MediaItem_Take* take, int* notecntOut, int* ccevtcntOut, int* textsyxevtcntOut) {
    const MidiEvents* ev = events_of(take);
    const int notes = ev ? int(ev->notes.size()) : 0, ccs = ev ? int(ev->ccs.size()) : 0;
    if (notecntOut != nullptr) *notecntOut = notes;
    if (ccevtcntOut != nullptr) *ccevtcntOut = ccs;
    if (textsyxevtcntOut != nullptr) *textsyxevtcntOut = 0;
    return notes + ccs;
}

void MIDI_Sort(MediaItem_Take* take) {
    MidiEvents* ev = events_of(take);
    if (ev == nullptr) return;
    ev->sort_held = false;
    sort_all(ev->notes, ev->notes_in_order);
    sort_all(ev->ccs, ev->ccs_in_order);
}

void MIDI_DisableSort(MediaItem_Take* take) {
    if (MidiEvents* ev = events_of(take)) ev->sort_held = true;
}

void MIDI_SelectAll(MediaItem_Take* take, bool select) {
    MidiEvents* ev = events_of(take);
    if (ev == nullptr) return;
    for (Note& n : ev->notes) n.selected = select;
    for (Cc& c : ev->ccs) c.selected = select;
}

// ---------------------------------------------------------------- notes

bool MIDI_GetNote(MediaItem_Take* take, int noteidx, bool* selectedOut, bool* mutedOut, double* startppqposOut,
                  double* endppqposOut, int* chanOut, int* pitchOut, int* velOut) {
    const MidiEvents* ev = events_of(take);
    if (ev == nullptr || !in_range(ev->notes, noteidx)) return false;
    const Note& n = ev->notes[static_cast<size_t>(noteidx)];
    if (selectedOut != nullptr) *selectedOut = n.selected;
    if (mutedOut != nullptr) *mutedOut = n.muted;
    if (startppqposOut != nullptr) *startppqposOut = n.start;
    if (endppqposOut != nullptr) *endppqposOut = n.end;
    if (chanOut != nullptr) *chanOut = n.chan;
    if (pitchOut != nullptr) *pitchOut = n.pitch;
    if (velOut != nullptr) *velOut = n.vel;
    return true;
}

bool MIDI_SetNote(MediaItem_Take* take, int noteidx, bool* selectedInOptional, bool* mutedInOptional,
                  double* startppqposInOptional, double* endppqposInOptional, int* chanInOptional, int* pitchInOptional,
                  int* velInOptional, bool* noSortInOptional) {
    MidiEvents* ev = events_of(take);
    if (ev == nullptr || !in_range(ev->notes, noteidx)) return false;
    if ((startppqposInOptional != nullptr && !std::isfinite(*startppqposInOptional)) ||
        (endppqposInOptional != nullptr && !std::isfinite(*endppqposInOptional))) {
        return false;
    }
    const auto idx = static_cast<size_t>(noteidx);
    Note& n = ev->notes[idx];
    n.selected = flag_in(selectedInOptional, n.selected);
    n.muted = flag_in(mutedInOptional, n.muted);
    if (startppqposInOptional != nullptr) n.start = *startppqposInOptional;
    if (endppqposInOptional != nullptr) n.end = *endppqposInOptional;
    if (chanInOptional != nullptr) n.chan = clamp_int(*chanInOptional, 0, 15);
    if (pitchInOptional != nullptr) n.pitch = clamp_int(*pitchInOptional, 0, 127);
    if (velInOptional != nullptr) n.vel = clamp_int(*velInOptional, 1, 127);
    settle(ev->notes, ev->notes_in_order, idx, !flag_in(noSortInOptional, false) && !ev->sort_held);
    return true;
}

bool MIDI_InsertNote(MediaItem_Take* take, bool selected, bool muted, double startppqpos, double endppqpos, int chan,
                     int pitch, int vel, bool* noSortInOptional) {
    MidiEvents* ev = events_of(take);
    if (ev == nullptr || !std::isfinite(startppqpos) || !std::isfinite(endppqpos)) return false;
    ev->notes.push_back({startppqpos, endppqpos, clamp_int(chan, 0, 15), clamp_int(pitch, 0, 127),
                         clamp_int(vel, 1, 127), selected, muted});
    settle(ev->notes, ev->notes_in_order, ev->notes.size() - 1, !flag_in(noSortInOptional, false) && !ev->sort_held);
    return true;
}

bool MIDI_DeleteNote(MediaItem_Take* take, int noteidx) {
    MidiEvents* ev = events_of(take);
    return erase_at(ev != nullptr ? &ev->notes : nullptr, noteidx);
}

int MIDI_EnumSelNotes(MediaItem_Take* take, int noteidx) {
    const MidiEvents* ev = events_of(take);
    return next_selected(ev != nullptr ? &ev->notes : nullptr, noteidx);
}

// ---------------------------------------------------------------- controller events

namespace {

// A channel message a controller lane holds: polyphonic aftertouch, control
// change, program change, channel pressure, pitch bend.
bool is_cc_message(int chanmsg) {
    return chanmsg >= 0xA0 && chanmsg <= 0xEF;
}

}  // namespace

bool MIDI_GetCC(MediaItem_Take* take, int ccidx, bool* selectedOut, bool* mutedOut, double* ppqposOut, int* chanmsgOut,
                int* chanOut, int* msg2Out, int* msg3Out) {
    const MidiEvents* ev = events_of(take);
    if (ev == nullptr || !in_range(ev->ccs, ccidx)) return false;
    const Cc& c = ev->ccs[static_cast<size_t>(ccidx)];
    if (selectedOut != nullptr) *selectedOut = c.selected;
    if (mutedOut != nullptr) *mutedOut = c.muted;
    if (ppqposOut != nullptr) *ppqposOut = c.ppq;
    if (chanmsgOut != nullptr) *chanmsgOut = c.chanmsg;
    if (chanOut != nullptr) *chanOut = c.chan;
    if (msg2Out != nullptr) *msg2Out = c.msg2;
    if (msg3Out != nullptr) *msg3Out = c.msg3;
    return true;
}

bool MIDI_SetCC(MediaItem_Take* take, int ccidx, bool* selectedInOptional, bool* mutedInOptional,
                double* ppqposInOptional, int* chanmsgInOptional, int* chanInOptional, int* msg2InOptional,
                int* msg3InOptional, bool* noSortInOptional) {
    MidiEvents* ev = events_of(take);
    if (ev == nullptr || !in_range(ev->ccs, ccidx)) return false;
    if ((ppqposInOptional != nullptr && !std::isfinite(*ppqposInOptional)) ||
        (chanmsgInOptional != nullptr && !is_cc_message(*chanmsgInOptional))) {
        return false;
    }
    const auto idx = static_cast<size_t>(ccidx);
    Cc& c = ev->ccs[idx];
    c.selected = flag_in(selectedInOptional, c.selected);
    c.muted = flag_in(mutedInOptional, c.muted);
    if (ppqposInOptional != nullptr) c.ppq = *ppqposInOptional;
    if (chanmsgInOptional != nullptr) c.chanmsg = *chanmsgInOptional & 0xF0;
    if (chanInOptional != nullptr) c.chan = clamp_int(*chanInOptional, 0, 15);
    if (msg2InOptional != nullptr) c.msg2 = clamp_int(*msg2InOptional, 0, 127);
    if (msg3InOptional != nullptr) c.msg3 = clamp_int(*msg3InOptional, 0, 127);
    settle(ev->ccs, ev->ccs_in_order, idx, !flag_in(noSortInOptional, false) && !ev->sort_held);
    return true;
}

bool MIDI_InsertCC(MediaItem_Take* take, bool selected, bool muted, double ppqpos, int chanmsg, int chan, int msg2,
                   int msg3) {
    MidiEvents* ev = events_of(take);
    if (ev == nullptr || !std::isfinite(ppqpos) || !is_cc_message(chanmsg)) return false;
    ev->ccs.push_back({ppqpos, chanmsg & 0xF0, clamp_int(chan, 0, 15), clamp_int(msg2, 0, 127), clamp_int(msg3, 0, 127),
                       selected, muted});
    settle(ev->ccs, ev->ccs_in_order, ev->ccs.size() - 1, !ev->sort_held);
    return true;
}

bool MIDI_DeleteCC(MediaItem_Take* take, int ccidx) {
    MidiEvents* ev = events_of(take);
    return erase_at(ev != nullptr ? &ev->ccs : nullptr, ccidx);
}

int MIDI_EnumSelCC(MediaItem_Take* take, int ccidx) {
    const MidiEvents* ev = events_of(take);
    return next_selected(ev != nullptr ? &ev->ccs : nullptr, ccidx);
}

// ---------------------------------------------------------------- the table

namespace {

constexpr const char* k_ticks_note =
    "960 ticks to the quarter note from the start of the take's source (the item's start less the take's start "
    "offset, through its play rate), at the tab's constant tempo; 0 for a take that is not MIDI";
constexpr const char* k_order_note =
    "notes in order of start, then pitch, a new one after those equal to it; an insert or set with "
    "noSortInOptional true leaves the order as it is until MIDI_Sort or the next insert or set without it, and "
    "after MIDI_DisableSort none sorts until MIDI_Sort; channel kept within 0..15, pitch 0..127, velocity 1..127; "
    "a position not finite: false";
constexpr const char* k_cc_note =
    "events in order of position, a new one after those at the same position; chanmsg 0xA0 to 0xE0 (its low "
    "nibble dropped), anything else: false; channel 0..15, msg2 and msg3 0..127; noSortInOptional and "
    "MIDI_DisableSort as for notes";

}  // namespace

std::vector<Entry> midi_functions() {
    return {
        SIM_FN_NOTE(TakeIsMIDI, "take", "true for a take made by CreateNewMIDIItemInProj (source type \"MIDI\")"),
        SIM_FN(GetMediaItemNumTakes, "item"),
        SIM_FN_NOTE(CreateNewMIDIItemInProj, "track,starttime,endtime,qnInOptional",
                    "an item with one empty MIDI take (times in quarter notes when qnInOptional is true), its source "
                    "looped (B_LOOPSRC 1) and as long as the item; the selection stays as it was; null on the master "
                    "or when the end is not after the start"),
        SIM_FN_NOTE(MIDI_GetPPQPosFromProjTime, "take,projtime", k_ticks_note),
        SIM_FN_NOTE(MIDI_GetProjTimeFromPPQPos, "take,ppqpos", k_ticks_note),
        SIM_FN_NOTE(MIDI_GetProjQNFromPPQPos, "take,ppqpos", k_ticks_note),
        SIM_FN_NOTE(MIDI_GetPPQPosFromProjQN, "take,projqn", k_ticks_note),
        SIM_FN_NOTE(MIDI_CountEvts, "take,notecntOut,ccevtcntOut,textsyxevtcntOut",
                    "answers the number of notes and controller events together; no text or sysex events (0)"),
        SIM_FN(MIDI_GetNote, "take,noteidx,selectedOut,mutedOut,startppqposOut,endppqposOut,chanOut,pitchOut,velOut"),
        SIM_FN_NOTE(MIDI_SetNote,
                    "take,noteidx,selectedInOptional,mutedInOptional,startppqposInOptional,endppqposInOptional,"
                    "chanInOptional,pitchInOptional,velInOptional,noSortInOptional",
                    k_order_note),
        SIM_FN_NOTE(MIDI_InsertNote, "take,selected,muted,startppqpos,endppqpos,chan,pitch,vel,noSortInOptional",
                    k_order_note),
        SIM_FN(MIDI_DeleteNote, "take,noteidx"),
        SIM_FN_NOTE(MIDI_Sort, "take", "puts notes and controller events in order and ends MIDI_DisableSort"),
        SIM_FN(MIDI_DisableSort, "take"),
        SIM_FN_NOTE(MIDI_SelectAll, "take,select", "notes and controller events"),
        SIM_FN(MIDI_EnumSelNotes, "take,noteidx"),
        SIM_FN(MIDI_GetCC, "take,ccidx,selectedOut,mutedOut,ppqposOut,chanmsgOut,chanOut,msg2Out,msg3Out"),
        SIM_FN_NOTE(MIDI_SetCC,
                    "take,ccidx,selectedInOptional,mutedInOptional,ppqposInOptional,chanmsgInOptional,"
                    "chanInOptional,msg2InOptional,msg3InOptional,noSortInOptional",
                    k_cc_note),
        SIM_FN_NOTE(MIDI_InsertCC, "take,selected,muted,ppqpos,chanmsg,chan,msg2,msg3", k_cc_note),
        SIM_FN(MIDI_DeleteCC, "take,ccidx"),
        SIM_FN(MIDI_EnumSelCC, "take,ccidx"),
    };
}

}  // namespace ko_sim
