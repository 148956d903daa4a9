"""KORVANE_ORCHID for Python ReaScripts.

Put this file and the other korvane_orchid_*.py files (the functions REAPER
lists, generated from the library; the Python functions made of them; the
library loaded; Array and Map) beside your script, or on sys.path, and
import it:

    import korvane_orchid as ko

    for item in ko.get_media_item_list(0):          # every item of the active project
        ko.SetMediaItemAddVolume(item, -3)           # 3 dB down
        print(ko.GetMediaItemVolume(item), ko.last_error())

What it offers:

- every KO_ function REAPER lists, under its name without the prefix
  (GetMediaItemVolume, SetTrackMediaFade, ...). Each calls REAPER's own
  RPR_KO_... and takes only the inputs: out-values and text buffers come
  back as results (the result, if any, then the out-values; one value alone
  is returned as it is, several as a tuple). Items, tracks and projects may
  be given as integers or as REAPER's "(MediaItem*)0x..." texts; handles
  come back as integers (None for none). An integer that a C int cannot hold
  (or a handle outside 0 .. 2**64-1) raises OverflowError before anything is
  called. Inputs go by position or by keyword, under the name REAPER lists
  (projID, trackItemID, ...) or a plain one (project, track_item_index, ...):

      ko.SetTrackMediaVolume(0, 1, 0, -6.0)
      ko.SetTrackMediaVolume(project=0, track_index=1, track_item_index=0, volume_db=-6.0)

  help(ko.SetTrackMediaVolume) shows what a function does, its inputs under
  both names with their types and meanings, its results and error codes.
- the functions that take or give lists, which REAPER's own calls cannot
  carry: get_media_item_list, get_selected_media_item_list,
  get_track_media_item_list, get_selected_track_media_item_list,
  select_media_items, insert_media_items (paths as str, bytes or path
  objects, names that are not UTF-8 included); peaks(item) for an item's peak
  envelope as a list of Peak(time, max_peak, min_peak).
- Array and Map: containers kept by the library, released when the `with`
  block ends (or by release()).
- last_error(): the code the last call left (0 when it succeeded), the same
  as RPR_KO_GetErrorCode() answers; the extension keeps it, with or without
  the companion extension reaper_TIDEWELL. Every call clears it, so read it
  right after the call.

The list functions load the library REAPER loaded, from REAPER's UserPlugins
folder, so they share its state. Without REAPER's Python module (outside
REAPER) the library is the one installed beside this file: cmake --install
puts this module in <resource folder>/Scripts/KORVANE_ORCHID and the library
in <resource folder>/UserPlugins. A ReaScript then needs only

    import sys; sys.path.append(RPR_GetResourcePath() + "/Scripts/KORVANE_ORCHID")
    import korvane_orchid as ko
"""
import array
import collections
import ctypes
import json
import os

from korvane_orchid_catalogue import FUNCTIONS as _FUNCTIONS
from korvane_orchid_containers import Array, Map
from korvane_orchid_native import ADDRESS_MAX as _ADDRESS_MAX
from korvane_orchid_native import INT_MAX as _INT_MAX
from korvane_orchid_native import H as _H
from korvane_orchid_native import address as _address
from korvane_orchid_native import c_int as _c_int
from korvane_orchid_native import library
from korvane_orchid_native import rpr as _rpr
from korvane_orchid_wrappers import function as _function

__all__ = [
    "Array", "Map", "Peak", "get_media_item_list", "get_selected_media_item_list", "get_track_media_item_list",
    "get_selected_track_media_item_list", "insert_media_items", "last_error", "library", "peaks",
    "select_media_items", "version",
]

# ---------------------------------------------------------------- REAPER's calls

_TEXT_ROOM = 4096


def _pointer_in(type_name, value):
    address = _address(value)
    return 0 if address == 0 else "(%s)0x%016X" % (type_name, address)


def _pointer_out(value):
    if isinstance(value, str):
        address = _address(value)
        return address or None
    return value or None


def _call(name, return_type, types, names, *inputs):
    """Calls RPR_<name> with every parameter REAPER's Python passes, and
    answers the result and the out-values."""
    types = [t.strip() for t in types.split(",")] if types else []
    names = [n.strip() for n in names.split(",")] if names else []
    args = []
    outputs = []
    given = iter(inputs)
    for i, (t, n) in enumerate(zip(types, names)):
        if t == "char*" and i + 1 < len(names) and names[i + 1] == n + "_sz":
            args.append("")
            outputs.append((len(args) - 1, "text"))
        elif n.endswith("_sz") and i > 0 and names[i - 1] + "_sz" == n:
            args.append(_TEXT_ROOM)
        elif n.endswith("Out") and t in ("int*", "double*", "bool*"):
            args.append(0)
            outputs.append((len(args) - 1, t))
        elif t.endswith("*") and t not in ("const char*", "char*"):
            args.append(_pointer_in(t, next(given)))
        elif t == "int":
            args.append(_c_int(next(given), "%s, %s" % (name, n)))
        else:
            args.append(next(given))
    answer = _rpr(name)(*args)
    if not outputs:
        return _pointer_out(answer) if return_type.endswith("*") else answer
    values = []
    first = 0
    if return_type != "void":
        values.append(_pointer_out(answer[0]) if return_type.endswith("*") else answer[0])
        first = 1
    for at, kind in outputs:
        value = answer[first + at]
        values.append(bool(value) if kind == "bool*" else value)
    return values[0] if len(values) == 1 else tuple(values)


# ---------------------------------------------------------------- the library's own calls

def last_error():
    """The code the last call left: 0 after a success; kept by the extension,
    with or without the companion. Reading it does not clear it."""
    return library()["_ZN9Bridge_IF13get_errorCodeEv"]()


def version():
    buffer = ctypes.create_string_buffer(32)
    library().get_version(buffer, len(buffer))
    return buffer.value.decode()


def _items_from_json(text):
    return [entry.get("MediaItem*") or None for entry in json.loads(text)]


def _item_list_room(count):
    """The bytes item-list JSON of count items may take, with its NUL: each
    entry {"MediaItem*":<at most 20 digits>} and its comma in 36, plus [ ] NUL."""
    return 3 + 36 * count


def _handles(count):
    """A zeroed array of count 64-bit handles, and the same memory as ctypes
    passes it to the library."""
    values = array.array("Q", [0]) * count
    return values, (_H * count).from_buffer(values) if count else None


def _read(call):
    """Runs call(array, capacity), a list that changes nothing, into an array
    of handles until the whole list fits: the library answers the list's
    length, which tells the room a short array lacked."""
    capacity = 1024
    while True:
        values, c_values = _handles(capacity)
        count = call(c_values, capacity)
        if count <= capacity:
            listed = values[:count].tolist()
            return [handle or None for handle in listed] if 0 in listed else listed
        capacity = count


def get_media_item_list(project=0):
    """Every item of a project (0 or None: the active one), in index order."""
    p = _address(project)
    return _read(lambda a, n: library().py_ReadMediaItemList(p, a, n))


def get_selected_media_item_list(project=0):
    p = _address(project)
    return _read(lambda a, n: library().py_ReadSelectedMediaItemList(p, a, n))


def get_track_media_item_list(project, track_index):
    p = _address(project)
    index = _c_int(track_index, "track_index")
    return _read(lambda a, n: library().py_ReadTrackMediaItemList(p, index, a, n))


def get_selected_track_media_item_list(project, selected_track_index):
    p = _address(project)
    index = _c_int(selected_track_index, "selected_track_index")
    return _read(lambda a, n: library().py_ReadSelectedTrackMediaItemList(p, index, a, n))


def select_media_items(items, selected=True):
    """Selects (or unselects) the live items of a list; others are passed over."""
    items = list(items)
    if set(map(type, items)) <= {int} and (not items or 0 <= min(items) and max(items) <= _ADDRESS_MAX):
        values = array.array("Q", items)  # plain addresses, as the item lists give them
    else:
        values = array.array("Q", [_address(item) for item in items])
    if len(values) > _INT_MAX:
        raise OverflowError("%d items are more than one selection can take" % len(values))
    c_values = (_H * len(values)).from_buffer(values) if values else None
    library().py_SelectMediaItemArray(c_values, len(values), bool(selected))


def _path_text(path):
    """A path (str, bytes or os.PathLike) as the library takes it: its bytes
    read as UTF-8, a byte that is not UTF-8 kept as Python's escape \\udcXX
    (json.dumps writes it so, and the library turns it back into that byte)."""
    return os.fsencode(path).decode("utf-8", "surrogateescape")


def insert_media_items(track, paths, start=0.0, interval=0.0, frames=False):
    """Inserts the files on the track one after another, each interval after
    the end of the previous item, from start (seconds, or frames when frames
    is true). paths: str, bytes or os.PathLike, names that are not UTF-8
    included. One entry per file tried, None where the host inserted nothing;
    paths that are not files are skipped. last_error() is 42 when any path
    gave no item; the items inserted are returned even when the call stops
    part-way."""
    if isinstance(paths, (str, bytes, os.PathLike)):
        raise TypeError("insert_media_items takes a list of paths, not a single path: %r" % (paths,))
    t = _address(track)
    names = [_path_text(path) for path in paths]
    text = json.dumps(names).encode("ascii")
    start, interval = float(start), float(interval)
    # The call inserts, so it is made once, with room for an item per path
    # (at most one comes back for each).
    size = _item_list_room(len(names))
    if size > _INT_MAX:
        raise OverflowError("%d paths are more than one insertion can answer" % len(names))
    buffer = ctypes.create_string_buffer(size)
    library().py_InsertMediaItems(t, text, start, interval, 1 if frames else 0, buffer, size)
    return _items_from_json(buffer.value.decode())


Peak = collections.namedtuple("Peak", "time max_peak min_peak")


def peaks(item):
    """The item's peak envelope: one Peak per millisecond, levels in dB (never
    below -80). An empty list on failure (see last_error())."""
    lib = library()
    handle = lib.py_GetMediaItemPeakList(_address(item))
    if not handle:
        return []
    try:
        count = lib.py_get_obj_size(handle)
        values = (ctypes.c_double * (3 * count))()
        got = lib.py_read_peaks(handle, values, 3 * count)
        return [Peak(values[3 * k], values[3 * k + 1], values[3 * k + 2]) for k in range(got)]
    finally:
        lib.py_release_obj(handle)


for _row in _FUNCTIONS:
    globals()[_row[0]] = _function(_call, *_row)
__all__ += [_row[0] for _row in _FUNCTIONS]
