// The functions Python scripts call through a foreign-function interface,
// exported under their plain names. None of them lets an exception out and
// none dereferences a number a script hands in unless a pool knows it.
//
// Lists cross as JSON text: item lists are arrays of {"MediaItem*": address}
// with unsigned decimal addresses, path lists arrays of strings. Output goes
// into the caller's buffer of the given size (at most size - 1 bytes and a
// NUL, nothing for a size of 0 or less); 3 + 36 * n bytes always hold a list
// of n items. A failure writes the empty array.
//
// Arrays, maps and keyed records are named by 64-bit handles. Their getters
// answer a miss (unknown handle, index or position outside, a value of
// another type) with 0, 0.0, false, null or the empty string; their text
// buffers must hold 1024 bytes. None of them touches the error code.
#pragma once

#include <cstdint>
#include <vector>

#include "base/export.h"
#include "reaper/reaper_types.h"
#include "registry/docs.h"

namespace python_api {

using handle_t = std::uint64_t;

extern "C" {

// Item lists and bulk operations.
KO_EXPORT void py_GetMediaItemList(ReaProject* projID, char* buffer, int size) noexcept;
KO_EXPORT void py_GetSelectedMediaItemList(ReaProject* projID, char* buffer, int size) noexcept;
KO_EXPORT void py_GetTrackMediaItemList(ReaProject* projID, int trackID, char* buffer, int size) noexcept;
KO_EXPORT void py_GetSelectedTrackMediaItemList(ReaProject* projID, int selectedTrackID, char* buffer,
                                                int size) noexcept;
// Selects the live items of the list; dead addresses are passed over. Text
// that is not a JSON array, or a "MediaItem*" member that is not a number,
// selects nothing and leaves INVALID_LIST.
KO_EXPORT void py_SelectMediaItems(const char* itemList, bool isSelected) noexcept;
// The same lists and selection with items as 64-bit handles in the caller's
// array. A list call writes at most capacity handles (none for a null array
// or a capacity of 0 or less) and answers the list's length, which is more
// than capacity when the array was short; a failure writes nothing and
// answers 0 with the code the JSON form leaves. The selection takes count
// handles; dead ones and numbers that name no item are passed over, and a
// negative count, or a null array with a count, selects nothing and leaves
// INVALID_LIST.
KO_EXPORT int py_ReadMediaItemList(ReaProject* projID, handle_t* out, int capacity) noexcept;
KO_EXPORT int py_ReadSelectedMediaItemList(ReaProject* projID, handle_t* out, int capacity) noexcept;
KO_EXPORT int py_ReadTrackMediaItemList(ReaProject* projID, int trackID, handle_t* out, int capacity) noexcept;
KO_EXPORT int py_ReadSelectedTrackMediaItemList(ReaProject* projID, int selectedTrackID, handle_t* out,
                                                int capacity) noexcept;
KO_EXPORT void py_SelectMediaItemArray(const handle_t* itemArray, int count, bool isSelected) noexcept;
// Inserts the paths of a JSON array of strings (see json_utility.h for the
// bytes of names that are not UTF-8); text that is not such an array inserts
// nothing and leaves INVALID_LIST. The answer holds at most one entry per
// element, so 3 + 36 * n bytes hold it.
KO_EXPORT void py_InsertMediaItems(MediaTrack* track, const char* sourcePathList, double startPos, double interval,
                                   int timeUnitType, char* buffer, int size) noexcept;
// The library's version text.
KO_EXPORT void get_version(char* buffer, int size) noexcept;

// Creation.
KO_EXPORT handle_t py_create_array() noexcept;
KO_EXPORT handle_t py_create_map() noexcept;
KO_EXPORT handle_t py_create_koList_array() noexcept;
// Always 0: no record is made inside an array from Python.
KO_EXPORT handle_t py_create_koObj_inarray() noexcept;

// Arrays: setters append.
KO_EXPORT void py_set_array_ptr(handle_t handle, void* value) noexcept;
KO_EXPORT void py_set_array_int(handle_t handle, int value) noexcept;
KO_EXPORT void py_set_array_double(handle_t handle, double value) noexcept;
KO_EXPORT void py_set_array_bool(handle_t handle, bool value) noexcept;
KO_EXPORT void py_set_array_string(handle_t handle, const char* value) noexcept;
// Also reads keyed-record arrays: the record's handle at the index.
KO_EXPORT void* py_get_ptr_inarray(handle_t handle, int index) noexcept;
KO_EXPORT int py_get_int_inarray(handle_t handle, int index) noexcept;
KO_EXPORT double py_get_double_inarray(handle_t handle, int index) noexcept;
KO_EXPORT bool py_get_bool_inarray(handle_t handle, int index) noexcept;
KO_EXPORT void py_get_string_inarray(handle_t handle, int index, char* value) noexcept;

// Maps: setters add the key or replace its value; positions follow the
// byte order of the keys; getters write the key at the position.
KO_EXPORT void py_set_map_ptr(handle_t handle, const char* key, void* value) noexcept;
KO_EXPORT void py_set_map_int(handle_t handle, const char* key, int value) noexcept;
KO_EXPORT void py_set_map_double(handle_t handle, const char* key, double value) noexcept;
KO_EXPORT void py_set_map_bool(handle_t handle, const char* key, bool value) noexcept;
KO_EXPORT void py_set_map_string(handle_t handle, const char* key, const char* value) noexcept;
KO_EXPORT void* py_get_ptr_inmap(handle_t handle, int position, char* key) noexcept;
KO_EXPORT int py_get_int_inmap(handle_t handle, int position, char* key) noexcept;
KO_EXPORT double py_get_double_inmap(handle_t handle, int position, char* key) noexcept;
KO_EXPORT bool py_get_bool_inmap(handle_t handle, int position, char* key) noexcept;
KO_EXPORT void py_get_string_inmap(handle_t handle, int position, char* key, char* value) noexcept;

// Keyed records, through the record's own get_value and set_value.
KO_EXPORT void py_set_ptr_inkoObj(handle_t handle, const char* key, void* value) noexcept;
KO_EXPORT void py_set_int_inkoObj(handle_t handle, const char* key, int value) noexcept;
KO_EXPORT void py_set_double_inkoObj(handle_t handle, const char* key, double value) noexcept;
KO_EXPORT void py_set_bool_inkoObj(handle_t handle, const char* key, bool value) noexcept;
KO_EXPORT void py_set_string_inkoObj(handle_t handle, const char* key, const char* value) noexcept;
// Key and type name of the present field at position; two empty strings
// when there is none.
KO_EXPORT void py_get_key_inkoObj(handle_t handle, int position, char* key, char* type) noexcept;
KO_EXPORT int py_get_int_inkoobj(handle_t handle, const char* key) noexcept;
KO_EXPORT double py_get_double_inkoobj(handle_t handle, const char* key) noexcept;
KO_EXPORT bool py_get_bool_inkoobj(handle_t handle, const char* key) noexcept;
KO_EXPORT void py_get_string_inkoobj(handle_t handle, const char* key, char* value) noexcept;
KO_EXPORT void* py_get_ptr_inkoobj(handle_t handle, const char* key) noexcept;

// Any handle: its number of elements, entries, records or present fields.
KO_EXPORT int py_get_obj_size(handle_t handle) noexcept;
// Frees an array or a map, or a keyed-record array and the records it
// lists, or takes a record out of its pool.
KO_EXPORT void py_release_obj(handle_t handle) noexcept;
// Frees an array and the arrays whose handles it holds, one level deep.
KO_EXPORT void py_release_obj2(handle_t handle) noexcept;

// Peaks. The item's peak list as a keyed-record array of peak records (read
// and freed through the functions above); 0 on failure, with the error code
// of the peak-list operation.
KO_EXPORT handle_t py_GetMediaItemPeakList(MediaItem* item) noexcept;
// Copies the peaks of such an array into out as (Time, MaxPeak, MinPeak)
// triples, at most capacity / 3 of them (capacity counts doubles), and
// answers how many points it copied; 0 for any other handle.
KO_EXPORT int py_read_peaks(handle_t handle, double* out, int capacity) noexcept;

}  // extern "C"

// What the reference says of the Python module's own functions.
const std::vector<ko_registry::python_doc>& module_docs();

}  // namespace python_api
