/* The test host: an in-memory REAPER that serves every host function the
 * extension binds, plus this plain C interface through which tests build
 * projects, inject faults and look at what happened. Usable from C++, from the
 * ReaScript runner and from Python through ctypes.
 *
 * Functions that take a project accept null for the active project. Functions
 * answering int return 1 for success and 0 for a refused request (unknown
 * handle, bad argument, unreadable file), never crash on bad input. */
#ifndef KO_REAPER_SIM_H
#define KO_REAPER_SIM_H

#include "reaper/reaper_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(KO_SIM_BUILDING)
#define KO_SIM_API __declspec(dllexport)
#else
#define KO_SIM_API __declspec(dllimport)
#endif
#else
#define KO_SIM_API __attribute__((visibility("default")))
#endif

/* The record to hand to ReaperPluginEntry, and its GetFunc. */
KO_SIM_API reaper_plugin_info_t* sim_plugin_info(void);
KO_SIM_API void* sim_get_func(const char* name);

/* Back to one empty project tab (30 fps), transport stopped, no faults. The
 * registration log, the registry and the application's version are kept
 * unless clear_registry is non-zero. */
KO_SIM_API void sim_reset(int clear_registry);

/* What GetAppVersion answers, REAPER's "version/platform" text:
 * "7.27/linux-x86_64" in a new host and after sim_reset(1). Any text is taken
 * as given, for a test to see how the extension reads it; a text once
 * answered stays readable for the life of the process. 0 for null. */
KO_SIM_API int sim_set_app_version(const char* text);
/* What GetResourcePath answers: REAPER's resource folder, where UserPlugins
 * is. A new host answers REAPER's Linux default; 0 for a null text. */
KO_SIM_API int sim_set_resource_path(const char* text);

/* Project tabs. */
KO_SIM_API ReaProject* sim_project_add(void);
KO_SIM_API int sim_project_close(ReaProject* proj);
KO_SIM_API int sim_project_activate(ReaProject* proj);
KO_SIM_API ReaProject* sim_project_active(void);
KO_SIM_API int sim_project_count(void);
KO_SIM_API int sim_set_frame_rate(ReaProject* proj, double fps);
KO_SIM_API double sim_project_end(ReaProject* proj);

/* Transport: state bits as GetPlayState answers them (1 playing, 2 paused,
 * 4 recording) and the play position. */
KO_SIM_API int sim_set_transport(int state, double play_position);
/* Whether InsertMedia moves the edit cursor to the new item's end. */
KO_SIM_API void sim_set_insert_moves_cursor(int on);

/* Faults. */
KO_SIM_API int sim_refuse_param(const char* parmname, int on);
KO_SIM_API void sim_refuse_delete(int on);
KO_SIM_API void sim_refuse_move(int on);
KO_SIM_API void sim_refuse_peaks(int on);
KO_SIM_API void sim_null_take_names(int on);
KO_SIM_API int sim_hide_function(const char* name, int hide);
/* Stores a finite value in a take's parameter past the rules its setter
 * keeps (a D_PLAYRATE of 0, as a project from elsewhere may hold); 0 for an
 * unknown take or parameter, a read-only or pointer one, or a value that is
 * not finite. */
KO_SIM_API int sim_force_take_value(MediaItem_Take* take, const char* parmname, double value);
/* While on, SelectProjectInstance leaves the active tab as it is. */
KO_SIM_API void sim_refuse_project_switch(int on);
/* While on, AddTakeToMediaItem gives each new take a placeholder source of
 * its own: no file name, type "", length 0; counted by sim_live_sources. */
KO_SIM_API void sim_placeholder_sources(int on);

/* A tab's constant tempo in beats per minute (120 in a new tab). */
KO_SIM_API int sim_set_tempo(ReaProject* proj, double bpm);

/* Dialog replies, answered in the order queued: GetUserInputs gets text as
 * its comma-joined fields, GetUserFileNameForRead a path, each confirmed when
 * ok is non-zero and cancelled otherwise; with none queued both answer as
 * cancelled. ShowMessageBox gets answer (1 OK ... 7 No); with none queued it
 * gives the default answer. */
KO_SIM_API void sim_queue_user_inputs(int ok, const char* text);
KO_SIM_API void sim_queue_file_name(int ok, const char* path);
KO_SIM_API void sim_queue_message_box(int answer);
KO_SIM_API int sim_pending_replies(void);

/* Where the mouse is on the screen, in pixels, as GetMousePosition answers
 * it: 0, 0 in a new host and after sim_reset. */
KO_SIM_API void sim_set_mouse_position(int x, int y);
// The tooltip a script shows ("" for none), and where.
KO_SIM_API const char* sim_tooltip(int* x, int* y);

/* An effect at the end of a track's or take's FX chain (a track's record
 * input FX when input is non-zero), named as REAPER shows it ("VST: ReaEQ
 * (Cockos)"), enabled, online, with no parameters: its index in that chain,
 * or -1 for a dead owner or an empty name. sim_add_fx_param gives the effect
 * at fx (0x1000000 + index for record input FX) a parameter with its value
 * and range: its index, or -1 for no such effect, min above max or a value
 * that is not finite; the value is kept within the range. */
KO_SIM_API int sim_add_fx(void* owner, const char* name, int input);
KO_SIM_API int sim_add_fx_param(void* owner, int fx, const char* name, double value, double min, double max);

/* The console: while captured, ShowConsoleMsg appends here instead of
 * writing to standard output, and ClearConsole empties it. */
KO_SIM_API void sim_capture_console(int on);
KO_SIM_API const char* sim_console(void);

/* Undo points in the order made (description, flags), and how deep the
 * blocks open now are. */
KO_SIM_API int sim_undo_count(void);
KO_SIM_API const char* sim_undo_description(int i);
KO_SIM_API int sim_undo_flags(int i);
KO_SIM_API int sim_undo_depth(void);
/* The sum of what PreventUIRefresh was given. */
KO_SIM_API int sim_prevent_refresh_count(void);

/* A request the test host does not model (an unknown action), once: the
 * runners raise it in the script. Null when there is none. */
KO_SIM_API const char* sim_take_host_error(void);

/* What the test host models, as Markdown: its functions with their
 * prototypes and notes, and every item, take and track parameter. */
KO_SIM_API const char* sim_describe_host(void);

/* Observations. */
KO_SIM_API int sim_update_arrange_count(void);
KO_SIM_API void sim_set_message_box_answer(int answer);
KO_SIM_API int sim_message_box_count(void);
KO_SIM_API int sim_live_sources(void);
/* The whole host state as one text: tabs in order and the active one, each
 * tab's cursor and frame rate, tracks and their selection, items in index
 * order with every stored parameter, selection, takes with every parameter,
 * names and sources (type and file name), play state and position. Equal
 * texts mean nothing observable changed. Valid until the next call. */
KO_SIM_API const char* sim_digest(void);
/* How many stored doubles (cursors, item and take parameters, frame rates,
 * play position) are NaN or infinite. */
KO_SIM_API int sim_nonfinite_count(void);
KO_SIM_API int sim_item_count_all(void);
/* Deletions in the order they happened: the item's index in its project
 * when it was deleted. */
KO_SIM_API int sim_delete_log_count(void);
KO_SIM_API int sim_delete_log_index(int i);

/* plugin_register: every call in order, and what is registered now. */
KO_SIM_API int sim_register_log_count(void);
KO_SIM_API const char* sim_register_log_key(int i);
KO_SIM_API void* sim_register_log_ptr(int i);
KO_SIM_API void sim_register_log_clear(void);
KO_SIM_API void* sim_registered(const char* key);
KO_SIM_API int sim_registered_count(void);
KO_SIM_API const char* sim_registered_key(int i);

/* Writes a sine tone file. format: "wav", "wav24", "wavf", "flac", "ogg",
 * "mp3". */
/* Why the last sim_write_tone failed; the empty text after a success. */
KO_SIM_API const char* sim_write_tone_error(void);
/* The formats sim_write_tone writes here, comma-separated: "wav,wav24,wavf"
 * and, with libsndfile (not on Windows), ",flac,ogg,mp3". */
KO_SIM_API const char* sim_tone_formats(void);
KO_SIM_API int sim_write_tone(const char* path, const char* format, int rate, int channels, double seconds, double freq,
                              double amplitude);

/* The host functions with REAPER-style definitions, for script runners:
 * name, native pointer, vararg adapter, and the definition (return type,
 * parameter types, parameter names, each NUL-terminated). */
typedef struct {
    const char* name;
    void* func;
    void* vararg;
    const char* def;
} sim_api_entry;
KO_SIM_API const sim_api_entry* sim_api_table(int* count);

#ifdef __cplusplus
}
#endif

#endif
