// REAPER's functions that scripts call around their edits: redraws, undo
// blocks, the console, dialogs answered from the replies a test queued,
// actions, colours, the time selection and the tempo.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

// The next queued reply; a cancelled one when none is queued.
Reply next_reply(std::deque<Reply>& queue) {
    if (queue.empty()) return {false, {}};
    Reply reply = std::move(queue.front());
    queue.pop_front();
    return reply;
}

}  // namespace

// ---------------------------------------------------------------- redraws and undo

void UpdateArrange() {
    ++world().update_arrange;
}
void UpdateTimeline() {
    ++world().update_arrange;
}
void UpdateItemInProject(MediaItem* item) {
    if (item_of(item) != nullptr) ++world().update_arrange;
}

void PreventUIRefresh(int prevent_count) {
    world().prevent_refresh += prevent_count;
}

void Undo_BeginBlock() {
    undo_begin();
}
void Undo_BeginBlock2(ReaProject* proj) {
    if (project_of(proj) != nullptr) undo_begin();
}
void Undo_EndBlock(const char* descchange, int extraflags) {
    undo_end(descchange, extraflags);
}
void Undo_EndBlock2(ReaProject* proj, const char* descchange, int extraflags) {
    if (project_of(proj) != nullptr) undo_end(descchange, extraflags);
}
void Undo_OnStateChange(const char* descchange) {
    undo_point(descchange, -1);
}
void Undo_OnStateChangeEx(const char* descchange, int whichStates, int trackparm) {
    (void)trackparm;
    undo_point(descchange, whichStates);
}
void Undo_OnStateChange2(ReaProject* proj, const char* descchange) {
    if (project_of(proj) != nullptr) undo_point(descchange, -1);
}
void Undo_OnStateChangeEx2(ReaProject* proj, const char* descchange, int whichStates, int trackparm) {
    (void)trackparm;
    if (project_of(proj) != nullptr) undo_point(descchange, whichStates);
}

// ---------------------------------------------------------------- console and dialogs

void ShowConsoleMsg(const char* msg) {
    if (msg == nullptr) return;
    World& w = world();
    if (w.capture_console) {
        w.console += msg;
    } else {
        std::fputs(msg, stdout);
        std::fflush(stdout);
    }
}

void ClearConsole() {
    world().console.clear();
}

int ShowMessageBox(const char* msg, const char* title, int type) {
    (void)msg;
    (void)title;
    (void)type;
    World& w = world();
    ++w.message_boxes;
    if (w.box_replies.empty()) return w.message_box_answer;
    const int answer = w.box_replies.front();
    w.box_replies.pop_front();
    return answer;
}

bool GetUserInputs(const char* title, int num_inputs, const char* captions_csv, char* retvals_csv, int retvals_csv_sz) {
    (void)title;
    (void)captions_csv;
    if (num_inputs <= 0 || retvals_csv == nullptr) return false;
    const Reply reply = next_reply(world().input_replies);
    if (!reply.ok) return false;  // the fields stay as they were
    copy_out(retvals_csv, retvals_csv_sz, reply.text.c_str());
    return true;
}

bool GetUserFileNameForRead(char* filenameNeed4096, const char* title, const char* defext) {
    (void)title;
    (void)defext;
    if (filenameNeed4096 == nullptr) return false;
    const Reply reply = next_reply(world().file_replies);
    if (!reply.ok) return false;
    copy_out(filenameNeed4096, 4096, reply.text.c_str());
    return true;
}

// ---------------------------------------------------------------- actions

void Main_OnCommandEx(int command, int flag, ReaProject* proj) {
    (void)flag;
    Project* p = project_of(proj);
    if (p == nullptr) return;
    // the actions that read what the function groups keep: the mouse and the
    // view, the last touched track
    if (command == 40514) {  // the edit cursor to the mouse, no snapping
        p->cursor = time_at_mouse(p);
        return;
    }
    if (command == 40914) {  // the first selected track becomes the last touched
        for (Track* tr : p->tracks) {
            if (tr->selected) {
                set_last_touched_track(tr);
                break;
            }
        }
        return;
    }
    if (run_command(p, command)) return;
    world().host_error = "Main_OnCommand: the test host lacks the action with command id " + std::to_string(command) +
                         " (docs/test-host.md lists the ones it models, under Main_OnCommand)";
}

void Main_OnCommand(int command, int flag) {
    Main_OnCommandEx(command, flag, nullptr);
}

// ---------------------------------------------------------------- colours

// The native colour of macOS and Linux: red in the high byte.
int ColorToNative(int r, int g, int b) {
    return (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

void ColorFromNative(int col, int* rOut, int* gOut, int* bOut) {
    if (rOut != nullptr) *rOut = (col >> 16) & 0xFF;
    if (gOut != nullptr) *gOut = (col >> 8) & 0xFF;
    if (bOut != nullptr) *bOut = col & 0xFF;
}

// The colour an item is drawn in: its active take's custom colour, else its
// own, else its track's; 0 (no colour) when none has one. A custom colour
// carries the 0x1000000 flag.
int GetDisplayedMediaItemColor2(MediaItem* item, MediaItem_Take* take) {
    const Item* it = item_of(item);
    if (it == nullptr) return 0;
    const Take* tk = take_of(take);
    if (tk != nullptr && tk->item == it && (int(tk->p[T_CUSTOMCOLOR]) & 0x1000000)) return int(tk->p[T_CUSTOMCOLOR]);
    if (int(it->p[I_CUSTOMCOLOR]) & 0x1000000) return int(it->p[I_CUSTOMCOLOR]);
    if (int(it->track->p[R_CUSTOMCOLOR]) & 0x1000000) return int(it->track->p[R_CUSTOMCOLOR]);
    return 0;
}

int GetDisplayedMediaItemColor(MediaItem* item) {
    Item* it = item_of(item);
    return GetDisplayedMediaItemColor2(item, it != nullptr ? handle<MediaItem_Take>(active_take(it)) : nullptr);
}

// ---------------------------------------------------------------- the tooltip

namespace {
// The tooltip a script shows, and where; empty when none is shown.
struct Tooltip {
    std::string text;
    int x = 0, y = 0;
    bool topmost = false;
};
Tooltip& tooltip() {
    return kept_beside_model<Tooltip>();
}
}  // namespace

void TrackCtl_SetToolTip(const char* fmt, int xpos, int ypos, bool topmost) {
    Tooltip& t = tooltip();
    t.text = fmt != nullptr ? fmt : "";
    t.x = xpos;
    t.y = ypos;
    t.topmost = topmost;
}

const char* shown_tooltip(int* x, int* y) {
    const Tooltip& t = tooltip();
    if (x != nullptr) *x = t.x;
    if (y != nullptr) *y = t.y;
    return t.text.c_str();
}

// ---------------------------------------------------------------- sources and texts

// The host's sources play whole files: none is a section of another.
PCM_source* GetMediaSourceParent(PCM_source* src) {
    (void)src;
    return nullptr;
}

// The host has no language pack: every text is its own translation.
const char* LocalizeString(const char* src_string, const char* section, int flagsOptional) {
    (void)section;
    (void)flagsOptional;
    return src_string != nullptr ? src_string : "";
}

// ---------------------------------------------------------------- transport

// The transport buttons of a tab: play (1), pause (2, from play; again:
// play), stop (0); the play position starts at the edit cursor.
void OnPlayButtonEx(ReaProject* proj) {
    Project* p = project_of(proj);
    if (p == nullptr) return;
    World& w = world();
    if (!(w.play_state & 1)) w.play_position = p->cursor;
    w.play_state = 1;
}
void OnPauseButtonEx(ReaProject* proj) {
    if (project_of(proj) == nullptr) return;
    World& w = world();
    w.play_state = w.play_state == 2 ? 1 : (w.play_state & 1) ? 2 : w.play_state;
}
void OnStopButtonEx(ReaProject* proj) {
    if (project_of(proj) == nullptr) return;
    world().play_state = 0;
}
void OnPlayButton() {
    OnPlayButtonEx(nullptr);
}
void OnPauseButton() {
    OnPauseButtonEx(nullptr);
}
void OnStopButton() {
    OnStopButtonEx(nullptr);
}

// A tab's time offset: 0, as a new project has it; the host keeps no other.
double GetProjectTimeOffset(ReaProject* proj, bool rndframe) {
    (void)rndframe;
    (void)proj;
    return 0.0;
}

// ---------------------------------------------------------------- time selection and tempo

void GetSet_LoopTimeRange2(ReaProject* proj, bool isSet, bool isLoop, double* startInOut, double* endInOut,
                           bool allowautoseek) {
    (void)allowautoseek;
    Project* p = project_of(proj);
    if (p == nullptr) return;
    double* range = isLoop ? p->loop : p->time_sel;
    if (isSet && startInOut != nullptr && endInOut != nullptr && std::isfinite(*startInOut) &&
        std::isfinite(*endInOut)) {
        range[0] = std::max(0.0, std::min(*startInOut, *endInOut));
        range[1] = std::max(0.0, std::max(*startInOut, *endInOut));
    }
    if (startInOut != nullptr) *startInOut = range[0];
    if (endInOut != nullptr) *endInOut = range[1];
}

void GetSet_LoopTimeRange(bool isSet, bool isLoop, double* startInOut, double* endInOut, bool allowautoseek) {
    GetSet_LoopTimeRange2(nullptr, isSet, isLoop, startInOut, endInOut, allowautoseek);
}

double TimeMap2_QNToTime(ReaProject* proj, double qn) {
    Project* p = project_of(proj);
    return p != nullptr ? qn * 60.0 / p->tempo : 0.0;
}
double TimeMap2_timeToQN(ReaProject* proj, double tpos) {
    Project* p = project_of(proj);
    return p != nullptr ? tpos * p->tempo / 60.0 : 0.0;
}
double TimeMap_QNToTime(double qn) {
    return TimeMap2_QNToTime(nullptr, qn);
}
double TimeMap_timeToQN(double tpos) {
    return TimeMap2_timeToQN(nullptr, tpos);
}
double Master_GetTempo() {
    return active()->tempo;
}

// A tab's tempo never changes and its measures are of four quarter notes, so
// the tempo in its time signature's beats is its tempo.
double TimeMap2_GetDividedBpmAtTime(ReaProject* proj, double time) {
    (void)time;
    const Project* p = project_of(proj);
    return p != nullptr ? p->tempo : 0.0;
}
double TimeMap_GetDividedBpmAtTime(double time) {
    return TimeMap2_GetDividedBpmAtTime(nullptr, time);
}
void TimeMap_GetTimeSigAtTime(ReaProject* proj, double time, int* timesig_numOut, int* timesig_denomOut,
                              double* tempoOut) {
    (void)time;
    const Project* p = project_of(proj);
    if (timesig_numOut != nullptr) *timesig_numOut = p != nullptr ? 4 : 0;
    if (timesig_denomOut != nullptr) *timesig_denomOut = p != nullptr ? 4 : 0;
    if (tempoOut != nullptr) *tempoOut = p != nullptr ? p->tempo : 0.0;
}

// ---------------------------------------------------------------- the edit cursor

void MoveEditCursor(double adjamt, bool dosel) {
    Project* p = active();
    if (!std::isfinite(adjamt)) return;
    const double from = p->cursor;
    const double to = std::max(0.0, from + adjamt);
    p->cursor = to;
    if (dosel) {
        p->time_sel[0] = std::min(from, to);
        p->time_sel[1] = std::max(from, to);
    }
}

// ---------------------------------------------------------------- named commands

namespace {
// The commands extensions registered by name ("command_id"), from 60000 on.
std::map<std::string, int>& named_commands() {
    static std::map<std::string, int>* names = new std::map<std::string, int>();  // as long as the host
    return *names;
}
}  // namespace

int register_command_name(const char* name) {
    if (name == nullptr || *name == '\0') return 0;
    auto& names = named_commands();
    const auto found = names.find(name);
    if (found != names.end()) return found->second;
    const int id = 60000 + int(names.size());
    names.emplace(name, id);
    return id;
}

int NamedCommandLookup(const char* command_name) {
    if (command_name == nullptr || *command_name == '\0') return 0;
    if (command_name[0] == '_') {
        const auto& names = named_commands();
        const auto found = names.find(command_name + 1);
        return found != names.end() ? found->second : 0;
    }
    // a number names a native action: known when the host models it
    char* end = nullptr;
    const long id = std::strtol(command_name, &end, 10);
    if (*end != '\0' || id <= 0 || id > 0x7FFFFFFF) return 0;
    return models_action(int(id)) ? int(id) : 0;
}

}  // namespace ko_sim
