// The test host's own C interface: building projects, faults and
// observations for tests (see reaper_sim.h).
#include <cmath>
#include <iterator>
#include <string>

#include "sim/audio.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"
#include "sim/reaper_sim.h"

using namespace ko_sim;

namespace ko_sim {
// What GetMousePosition answers (reaper_functions_markers.cpp).
void set_mouse_position(int x, int y);
// Effects and their parameters for tests (reaper_functions_fx.cpp).
int add_fx(void* owner, const char* name, bool input);
int add_fx_param(void* owner, int fx, const char* name, double value, double min, double max);
}  // namespace ko_sim

extern "C" {

void sim_reset(int clear_registry) {
    clear_world(clear_registry != 0);
}

int sim_set_app_version(const char* text) {
    if (text == nullptr) return 0;
    set_app_version(text);
    return 1;
}

int sim_set_resource_path(const char* text) {
    if (text == nullptr) return 0;
    set_resource_path(text);
    return 1;
}

ReaProject* sim_project_add(void) {
    active();
    return handle<ReaProject>(new_project());
}

int sim_project_close(ReaProject* proj) {
    Project* p = project_of(proj);
    return p != nullptr && close_project(p) ? 1 : 0;
}

int sim_project_activate(ReaProject* proj) {
    Project* p = project_of(proj);
    if (p == nullptr) return 0;
    activate(p);
    return 1;
}

ReaProject* sim_project_active(void) {
    return handle<ReaProject>(active());
}

int sim_project_count(void) {
    active();
    return int(world().projects.size());
}

int sim_set_frame_rate(ReaProject* proj, double fps) {
    Project* p = project_of(proj);
    if (p == nullptr || !std::isfinite(fps) || fps < 0.0) return 0;
    p->fps = fps;
    return 1;
}

double sim_project_end(ReaProject* proj) {
    return GetProjectLength(proj);
}

int sim_set_transport(int state, double play_position) {
    if (state < 0 || state > 7 || !std::isfinite(play_position)) return 0;
    world().play_state = state;
    world().play_position = play_position;
    return 1;
}

void sim_set_insert_moves_cursor(int on) {
    world().insert_moves_cursor = on != 0;
}

int sim_refuse_param(const char* parmname, int on) {
    if (parmname == nullptr) return 0;
    if (on) {
        world().refused_params.insert(parmname);
    } else {
        world().refused_params.erase(parmname);
    }
    return 1;
}

void sim_refuse_delete(int on) {
    world().refuse_delete = on != 0;
}
void sim_refuse_move(int on) {
    world().refuse_move = on != 0;
}
void sim_refuse_peaks(int on) {
    world().refuse_peaks = on != 0;
}
void sim_null_take_names(int on) {
    world().null_take_names = on != 0;
}

int sim_force_take_value(MediaItem_Take* take, const char* parmname, double value) {
    Take* t = take_of(take);
    const ParamName* param = take_param(parmname);
    if (t == nullptr || param == nullptr || param->read_only || param->index >= TAKE_PARAM_COUNT ||
        !std::isfinite(value))
        return 0;
    t->p[param->index] = value;
    return 1;
}

int sim_hide_function(const char* name, int hide) {
    if (name == nullptr) return 0;
    if (hide) {
        world().hidden_functions.insert(name);
    } else {
        world().hidden_functions.erase(name);
    }
    return 1;
}

int sim_update_arrange_count(void) {
    return world().update_arrange;
}
void sim_set_message_box_answer(int answer) {
    world().message_box_answer = answer;
}
int sim_message_box_count(void) {
    return world().message_boxes;
}
int sim_live_sources(void) {
    return Counted::live();
}
int sim_item_count_all(void) {
    return int(world().items.live());
}
int sim_delete_log_count(void) {
    return int(world().delete_log.size());
}
int sim_delete_log_index(int i) {
    const auto& log = world().delete_log;
    return i >= 0 && i < int(log.size()) ? log[static_cast<size_t>(i)] : -1;
}

int sim_register_log_count(void) {
    return int(world().register_log.size());
}
const char* sim_register_log_key(int i) {
    const auto& log = world().register_log;
    return i >= 0 && i < int(log.size()) ? log[static_cast<size_t>(i)].first.c_str() : nullptr;
}
void* sim_register_log_ptr(int i) {
    const auto& log = world().register_log;
    return i >= 0 && i < int(log.size()) ? log[static_cast<size_t>(i)].second : nullptr;
}
void sim_register_log_clear(void) {
    world().register_log.clear();
}
void* sim_registered(const char* key) {
    if (key == nullptr) return nullptr;
    auto found = world().registry.find(key);
    return found == world().registry.end() ? nullptr : found->second;
}
int sim_registered_count(void) {
    return int(world().registry.size());
}
const char* sim_registered_key(int i) {
    const auto& reg = world().registry;
    if (i < 0 || i >= int(reg.size())) return nullptr;
    return std::next(reg.begin(), i)->first.c_str();
}

const char* sim_write_tone_error(void) {
    return ko_sim::write_tone_error();
}

const char* sim_tone_formats(void) {
#if defined(KO_SIM_SNDFILE)
    return "wav,wav24,wavf,flac,ogg,mp3";
#else
    return "wav,wav24,wavf";
#endif
}

int sim_write_tone(const char* path, const char* format, int rate, int channels, double seconds, double freq,
                   double amplitude) {
    return write_tone(path, format, rate, channels, seconds, freq, amplitude) ? 1 : 0;
}

void sim_refuse_project_switch(int on) {
    world().refuse_project_switch = on != 0;
}
void sim_placeholder_sources(int on) {
    world().placeholder_sources = on != 0;
}

int sim_set_tempo(ReaProject* proj, double bpm) {
    Project* p = project_of(proj);
    if (p == nullptr || !std::isfinite(bpm) || bpm <= 0.0) return 0;
    p->tempo = bpm;
    return 1;
}

void sim_queue_user_inputs(int ok, const char* text) {
    world().input_replies.push_back({ok != 0, text != nullptr ? text : ""});
}
void sim_queue_file_name(int ok, const char* path) {
    world().file_replies.push_back({ok != 0, path != nullptr ? path : ""});
}
void sim_queue_message_box(int answer) {
    world().box_replies.push_back(answer);
}
int sim_pending_replies(void) {
    const World& w = world();
    return int(w.input_replies.size() + w.file_replies.size() + w.box_replies.size());
}

const char* sim_tooltip(int* x, int* y) {
    return shown_tooltip(x, y);
}

void sim_set_mouse_position(int x, int y) {
    set_mouse_position(x, y);
}

int sim_add_fx(void* owner, const char* name, int input) {
    return add_fx(owner, name, input != 0);
}

int sim_add_fx_param(void* owner, int fx, const char* name, double value, double min, double max) {
    return add_fx_param(owner, fx, name, value, min, max);
}

void sim_capture_console(int on) {
    world().capture_console = on != 0;
}
const char* sim_console(void) {
    return world().console.c_str();
}

int sim_undo_count(void) {
    return int(world().undo_points.size());
}
const char* sim_undo_description(int i) {
    const auto& points = world().undo_points;
    return i >= 0 && i < int(points.size()) ? points[static_cast<size_t>(i)].first.c_str() : nullptr;
}
int sim_undo_flags(int i) {
    const auto& points = world().undo_points;
    return i >= 0 && i < int(points.size()) ? points[static_cast<size_t>(i)].second : 0;
}
int sim_undo_depth(void) {
    return world().undo_depth;
}
int sim_prevent_refresh_count(void) {
    return world().prevent_refresh;
}

const char* sim_take_host_error(void) {
    static std::string text;
    World& w = world();
    if (w.host_error.empty()) return nullptr;
    text = std::move(w.host_error);
    w.host_error.clear();
    return text.c_str();
}

const char* sim_digest(void) {
    static std::string text;
    text = digest();
    return text.c_str();
}

int sim_nonfinite_count(void) {
    return nonfinite_count();
}

}  // extern "C"
