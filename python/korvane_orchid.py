"""KORVANE_ORCHID for Python ReaScripts.

Put this file beside your script (or on sys.path) and import it:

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
  come back as integers (None for none).
- the functions that take or give lists, which REAPER's own calls cannot
  carry: get_media_item_list, get_selected_media_item_list,
  get_track_media_item_list, get_selected_track_media_item_list,
  select_media_items, insert_media_items; peaks(item) for an item's peak
  envelope as a list of Peak(time, max_peak, min_peak).
- Array and Map: containers kept by the library, released when the `with`
  block ends (or by release()).
- last_error(): the code the last call left (0 when it succeeded, and always
  0 without the companion extension reaper_TIDEWELL). Every call clears it,
  so read it right after the call.

The list functions load the library REAPER loaded, from REAPER's UserPlugins
folder, so they share its state.
"""
import collections
import ctypes
import json
import re
import sys

__all__ = [
    "Array", "Map", "Peak", "get_media_item_list", "get_selected_media_item_list", "get_track_media_item_list",
    "get_selected_track_media_item_list", "insert_media_items", "last_error", "library", "peaks",
    "select_media_items", "version",
]

# ---------------------------------------------------------------- REAPER's calls

_POINTER_TEXT = re.compile(r"^\s*\(([^()]*)\)\s*0[xX]([0-9a-fA-F]+)\s*$")
_TEXT_ROOM = 4096


def _address(value):
    """An item, track or project as a number: an int, REAPER's pointer text, or None."""
    if value is None:
        return 0
    if isinstance(value, bool):
        raise TypeError("a handle is expected, not %r" % (value,))
    if isinstance(value, int):
        return value
    if isinstance(value, str):
        match = _POINTER_TEXT.match(value)
        if match:
            return int(match.group(2), 16)
    raise TypeError("a handle (an integer or \"(MediaItem*)0x...\") is expected, not %r" % (value,))


def _pointer_in(type_name, value):
    address = _address(value)
    return 0 if address == 0 else "(%s)0x%016X" % (type_name, address)


def _pointer_out(value):
    if isinstance(value, str):
        address = _address(value)
        return address or None
    return value or None


def _rpr(name):
    import reaper_python  # REAPER's module (the test host has one of its own)
    return getattr(reaper_python, "RPR_" + name)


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


# ---------------------------------------------------------------- the library itself

_lib = None


def library():
    """The library REAPER loaded, from its UserPlugins folder."""
    global _lib
    if _lib is None:
        folder = _rpr("GetResourcePath")() + "/UserPlugins/reaper_KORVANE_ORCHID"
        path = folder + (".dylib" if sys.platform == "darwin" else ".so")
        lib = ctypes.CDLL(path)
        _declare(lib)
        _lib = lib
    return _lib


_H = ctypes.c_uint64
_P = ctypes.c_void_p


def _declare(lib):
    table = [
        ("py_GetMediaItemList", None, [_P, ctypes.c_char_p, ctypes.c_int]),
        ("py_GetSelectedMediaItemList", None, [_P, ctypes.c_char_p, ctypes.c_int]),
        ("py_GetTrackMediaItemList", None, [_P, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]),
        ("py_GetSelectedTrackMediaItemList", None, [_P, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]),
        ("py_SelectMediaItems", None, [ctypes.c_char_p, ctypes.c_bool]),
        ("py_InsertMediaItems", None, [_P, ctypes.c_char_p, ctypes.c_double, ctypes.c_double, ctypes.c_int,
                                       ctypes.c_char_p, ctypes.c_int]),
        ("get_version", None, [ctypes.c_char_p, ctypes.c_int]),
        ("py_create_array", _H, []),
        ("py_create_map", _H, []),
        ("py_set_array_ptr", None, [_H, _P]),
        ("py_set_array_int", None, [_H, ctypes.c_int]),
        ("py_set_array_double", None, [_H, ctypes.c_double]),
        ("py_set_array_bool", None, [_H, ctypes.c_bool]),
        ("py_set_array_string", None, [_H, ctypes.c_char_p]),
        ("py_get_ptr_inarray", _P, [_H, ctypes.c_int]),
        ("py_get_int_inarray", ctypes.c_int, [_H, ctypes.c_int]),
        ("py_get_double_inarray", ctypes.c_double, [_H, ctypes.c_int]),
        ("py_get_bool_inarray", ctypes.c_bool, [_H, ctypes.c_int]),
        ("py_get_string_inarray", None, [_H, ctypes.c_int, ctypes.c_char_p]),
        ("py_set_map_ptr", None, [_H, ctypes.c_char_p, _P]),
        ("py_set_map_int", None, [_H, ctypes.c_char_p, ctypes.c_int]),
        ("py_set_map_double", None, [_H, ctypes.c_char_p, ctypes.c_double]),
        ("py_set_map_bool", None, [_H, ctypes.c_char_p, ctypes.c_bool]),
        ("py_set_map_string", None, [_H, ctypes.c_char_p, ctypes.c_char_p]),
        ("py_get_ptr_inmap", _P, [_H, ctypes.c_int, ctypes.c_char_p]),
        ("py_get_int_inmap", ctypes.c_int, [_H, ctypes.c_int, ctypes.c_char_p]),
        ("py_get_double_inmap", ctypes.c_double, [_H, ctypes.c_int, ctypes.c_char_p]),
        ("py_get_bool_inmap", ctypes.c_bool, [_H, ctypes.c_int, ctypes.c_char_p]),
        ("py_get_string_inmap", None, [_H, ctypes.c_int, ctypes.c_char_p, ctypes.c_char_p]),
        ("py_get_obj_size", ctypes.c_int, [_H]),
        ("py_release_obj", None, [_H]),
        ("py_GetMediaItemPeakList", _H, [_P]),
        ("py_read_peaks", ctypes.c_int, [_H, ctypes.POINTER(ctypes.c_double), ctypes.c_int]),
        ("_ZN9Bridge_IF13get_errorCodeEv", ctypes.c_int, []),
    ]
    for name, restype, argtypes in table:
        fn = getattr(lib, name)
        fn.restype = restype
        fn.argtypes = argtypes


def last_error():
    """The code the last call left: 0 after a success, and 0 without the companion."""
    return library()["_ZN9Bridge_IF13get_errorCodeEv"]()


def version():
    buffer = ctypes.create_string_buffer(32)
    library().get_version(buffer, len(buffer))
    return buffer.value.decode()


def _items_from_json(text):
    return [entry.get("MediaItem*") or None for entry in json.loads(text)]


def _listed(call):
    """Runs call(buffer, size) until the list fits its buffer."""
    size = 1 << 16
    while True:
        buffer = ctypes.create_string_buffer(size)
        call(buffer, size)
        if len(buffer.value) < size - 1:
            return _items_from_json(buffer.value.decode())
        size *= 4


def get_media_item_list(project=0):
    """Every item of a project (0 or None: the active one), in index order."""
    p = _address(project)
    return _listed(lambda b, n: library().py_GetMediaItemList(p, b, n))


def get_selected_media_item_list(project=0):
    p = _address(project)
    return _listed(lambda b, n: library().py_GetSelectedMediaItemList(p, b, n))


def get_track_media_item_list(project, track_index):
    p = _address(project)
    return _listed(lambda b, n: library().py_GetTrackMediaItemList(p, track_index, b, n))


def get_selected_track_media_item_list(project, selected_track_index):
    p = _address(project)
    return _listed(lambda b, n: library().py_GetSelectedTrackMediaItemList(p, selected_track_index, b, n))


def select_media_items(items, selected=True):
    """Selects (or unselects) the live items of a list; others are passed over."""
    text = json.dumps([{"MediaItem*": _address(item)} for item in items])
    library().py_SelectMediaItems(text.encode(), bool(selected))


def insert_media_items(track, paths, start=0.0, interval=0.0, frames=False):
    """Inserts the files on the track one after another, each interval after
    the end of the previous item, from start (seconds, or frames when frames
    is true). One entry per file tried, None where nothing was inserted;
    paths that are not files are skipped (last_error() 42)."""
    text = json.dumps([str(path) for path in paths]).encode()
    t = _address(track)
    unit = 1 if frames else 0
    return _listed(lambda b, n: library().py_InsertMediaItems(t, text, float(start), float(interval), unit, b, n))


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


class _Pooled:
    """A container the library keeps; released when the `with` block ends."""

    def __init__(self, create):
        self._lib = library()
        self.handle = create(self._lib)

    def release(self):
        if self.handle:
            self._lib.py_release_obj(self.handle)
            self.handle = 0

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.release()
        return False

    def __len__(self):
        return self._lib.py_get_obj_size(self.handle)


class Array(_Pooled):
    """An array of values (int, float, bool, str) kept by the library."""

    def __init__(self, values=()):
        super().__init__(lambda lib: lib.py_create_array())
        for value in values:
            self.append(value)

    def append(self, value):
        lib = self._lib
        if isinstance(value, bool):
            lib.py_set_array_bool(self.handle, value)
        elif isinstance(value, int):
            lib.py_set_array_int(self.handle, value)
        elif isinstance(value, float):
            lib.py_set_array_double(self.handle, value)
        elif isinstance(value, str):
            lib.py_set_array_string(self.handle, value.encode())
        else:
            raise TypeError("an Array holds int, float, bool or str, not %r" % (value,))

    def int(self, index):
        return self._lib.py_get_int_inarray(self.handle, index)

    def float(self, index):
        return self._lib.py_get_double_inarray(self.handle, index)

    def bool(self, index):
        return self._lib.py_get_bool_inarray(self.handle, index)

    def str(self, index):
        buffer = ctypes.create_string_buffer(1024)
        self._lib.py_get_string_inarray(self.handle, index, buffer)
        return buffer.value.decode(errors="replace")


class Map(_Pooled):
    """A map from text keys to values kept by the library, in key order."""

    def __init__(self, values=None):
        super().__init__(lambda lib: lib.py_create_map())
        for key, value in (values or {}).items():
            self[key] = value

    def __setitem__(self, key, value):
        lib, k = self._lib, key.encode()
        if isinstance(value, bool):
            lib.py_set_map_bool(self.handle, k, value)
        elif isinstance(value, int):
            lib.py_set_map_int(self.handle, k, value)
        elif isinstance(value, float):
            lib.py_set_map_double(self.handle, k, value)
        elif isinstance(value, str):
            lib.py_set_map_string(self.handle, k, value.encode())
        else:
            raise TypeError("a Map holds int, float, bool or str, not %r" % (value,))

    def key(self, position):
        buffer = ctypes.create_string_buffer(1024)
        self._lib.py_get_int_inmap(self.handle, position, buffer)
        return buffer.value.decode(errors="replace")

    def int(self, position):
        return self._lib.py_get_int_inmap(self.handle, position, ctypes.create_string_buffer(1024))

    def float(self, position):
        return self._lib.py_get_double_inmap(self.handle, position, ctypes.create_string_buffer(1024))

    def bool(self, position):
        return self._lib.py_get_bool_inmap(self.handle, position, ctypes.create_string_buffer(1024))

    def str(self, position):
        key, value = ctypes.create_string_buffer(1024), ctypes.create_string_buffer(1024)
        self._lib.py_get_string_inmap(self.handle, position, key, value)
        return value.value.decode(errors="replace")


# ---- generated from the catalogue by tools/catalogue_doc --python; do not edit


def GetMediaItemSelect(projID, itemID, mediaTypeID):
    """Get Media Item

    KO_GetMediaItemSelect(ReaProject*,int,int) -> MediaItem*
    """
    return _call("KO_GetMediaItemSelect", "MediaItem*", "ReaProject*,int,int", "projID,itemID,mediaTypeID", projID, itemID, mediaTypeID)


def GetMediaTrackItemSelect(projID, trackID, itemID, mediaTypeID):
    """Get Media Item

    KO_GetMediaTrackItemSelect(ReaProject*,int,int,int) -> MediaItem*
    """
    return _call("KO_GetMediaTrackItemSelect", "MediaItem*", "ReaProject*,int,int,int", "projID,trackID,itemID,mediaTypeID", projID, trackID, itemID, mediaTypeID)


def GetMediaTypeCount(projID, mediaType):
    """Get type count of media

    KO_GetMediaTypeCount(ReaProject*,const char*,int*,int*) -> void
    """
    return _call("KO_GetMediaTypeCount", "void", "ReaProject*,const char*,int*,int*", "projID,mediaType,allCountOut,typeCountOut", projID, mediaType)


def GetSelectedMediaTypeCount(projID, mediaType):
    """Get type count of select media

    KO_GetSelectedMediaTypeCount(ReaProject*,const char*,int*,int*) -> void
    """
    return _call("KO_GetSelectedMediaTypeCount", "void", "ReaProject*,const char*,int*,int*", "projID,mediaType,allCountOut,typeCountOut", projID, mediaType)


def GetTrackItemMediaTypeCount(track, mediaType):
    """Get type count of track item media

    KO_GetTrackItemMediaTypeCount(MediaTrack*,const char*,int*,int*) -> void
    """
    return _call("KO_GetTrackItemMediaTypeCount", "void", "MediaTrack*,const char*,int*,int*", "track,mediaType,allCountOut,typeCountOut", track, mediaType)


def GetTrackMediaTypeCount(projID, trackID, mediaType):
    """Get type count of track media

    KO_GetTrackMediaTypeCount(ReaProject*,int,const char*,int*,int*) -> void
    """
    return _call("KO_GetTrackMediaTypeCount", "void", "ReaProject*,int,const char*,int*,int*", "projID,trackID,mediaType,allCountOut,typeCountOut", projID, trackID, mediaType)


def GetSelectedTrackMediaTypeCount(projID, selectTrackID, mediaType):
    """Get type count of select track media

    KO_GetSelectedTrackMediaTypeCount(ReaProject*,int,const char*,int*,int*) -> void
    """
    return _call("KO_GetSelectedTrackMediaTypeCount", "void", "ReaProject*,int,const char*,int*,int*", "projID,selectTrackID,mediaType,allCountOut,typeCountOut", projID, selectTrackID, mediaType)


def GetMediaItemBitRate(item):
    """Get Bit rate of media Item

    KO_GetMediaItemBitRate(MediaItem*) -> int
    """
    return _call("KO_GetMediaItemBitRate", "int", "MediaItem*", "item", item)


def GetMediaBitRate(projID, itemID):
    """Get Bit rate of media

    KO_GetMediaBitRate(ReaProject*,int) -> int
    """
    return _call("KO_GetMediaBitRate", "int", "ReaProject*,int", "projID,itemID", projID, itemID)


def GetSelectedMediaBitRate(projID, selectItemID):
    """Get Bit rate of select media

    KO_GetSelectedMediaBitRate(ReaProject*,int) -> int
    """
    return _call("KO_GetSelectedMediaBitRate", "int", "ReaProject*,int", "projID,selectItemID", projID, selectItemID)


def GetTrackMediaBitRate(projID, trackID, trackItemID):
    """Get Bit rate of track media

    KO_GetTrackMediaBitRate(ReaProject*,int,int) -> int
    """
    return _call("KO_GetTrackMediaBitRate", "int", "ReaProject*,int,int", "projID,trackID,trackItemID", projID, trackID, trackItemID)


def GetSelectedTrackMediaBitRate(projID, selectTrackID, trackItemID):
    """Get Bit rate of select track media

    KO_GetSelectedTrackMediaBitRate(ReaProject*,int,int) -> int
    """
    return _call("KO_GetSelectedTrackMediaBitRate", "int", "ReaProject*,int,int", "projID,selectTrackID,trackItemID", projID, selectTrackID, trackItemID)


def GetMediaItemSampleRate(item):
    """Get sample rate of media item

    KO_GetMediaItemSampleRate(MediaItem*) -> int
    """
    return _call("KO_GetMediaItemSampleRate", "int", "MediaItem*", "item", item)


def GetMediaSampleRate(projID, itemID):
    """Get sample rate of media

    KO_GetMediaSampleRate(ReaProject*,int) -> int
    """
    return _call("KO_GetMediaSampleRate", "int", "ReaProject*,int", "projID,itemID", projID, itemID)


def GetSelectedMediaSampleRate(projID, selectItemID):
    """Get sample rate of selectMedia

    KO_GetSelectedMediaSampleRate(ReaProject*,int) -> int
    """
    return _call("KO_GetSelectedMediaSampleRate", "int", "ReaProject*,int", "projID,selectItemID", projID, selectItemID)


def GetTrackMediaSampleRate(projID, trackID, trackItemID):
    """Get sample rate of trackMedia

    KO_GetTrackMediaSampleRate(ReaProject*,int,int) -> int
    """
    return _call("KO_GetTrackMediaSampleRate", "int", "ReaProject*,int,int", "projID,trackID,trackItemID", projID, trackID, trackItemID)


def GetSelectedTrackMediaSampleRate(projID, selectTrackID, trackItemID):
    """Get sample rate of selectTrackMedia

    KO_GetSelectedTrackMediaSampleRate(ReaProject*,int,int) -> int
    """
    return _call("KO_GetSelectedTrackMediaSampleRate", "int", "ReaProject*,int,int", "projID,selectTrackID,trackItemID", projID, selectTrackID, trackItemID)


def GetMediaItemNumChannels(item):
    """Get the number of media item channels

    KO_GetMediaItemNumChannels(MediaItem*) -> int
    """
    return _call("KO_GetMediaItemNumChannels", "int", "MediaItem*", "item", item)


def GetMediaNumChannels(projID, itemID):
    """Get the number of media channels

    KO_GetMediaNumChannels(ReaProject*,int) -> int
    """
    return _call("KO_GetMediaNumChannels", "int", "ReaProject*,int", "projID,itemID", projID, itemID)


def GetSelectedMediaNumChannels(projID, selectItemID):
    """Get the number of selectMedia channels

    KO_GetSelectedMediaNumChannels(ReaProject*,int) -> int
    """
    return _call("KO_GetSelectedMediaNumChannels", "int", "ReaProject*,int", "projID,selectItemID", projID, selectItemID)


def GetTrackMediaNumChannels(projID, trackID, trackItemID):
    """Get the number of trackMedia channels

    KO_GetTrackMediaNumChannels(ReaProject*,int,int) -> int
    """
    return _call("KO_GetTrackMediaNumChannels", "int", "ReaProject*,int,int", "projID,trackID,trackItemID", projID, trackID, trackItemID)


def GetSelectedTrackMediaNumChannels(projID, selectTrackID, trackItemID):
    """Get the number of selectTrackMedia channels

    KO_GetSelectedTrackMediaNumChannels(ReaProject*,int,int) -> int
    """
    return _call("KO_GetSelectedTrackMediaNumChannels", "int", "ReaProject*,int,int", "projID,selectTrackID,trackItemID", projID, selectTrackID, trackItemID)


def GetMediaItemChannelMode(item):
    """Get media item channel mode

    KO_GetMediaItemChannelMode(MediaItem*) -> int
    """
    return _call("KO_GetMediaItemChannelMode", "int", "MediaItem*", "item", item)


def GetMediaChannelMode(projID, itemID):
    """Get media channel mode

    KO_GetMediaChannelMode(ReaProject*,int) -> int
    """
    return _call("KO_GetMediaChannelMode", "int", "ReaProject*,int", "projID,itemID", projID, itemID)


def GetSelectedMediaChannelMode(projID, selectItemID):
    """Get select media channel mode

    KO_GetSelectedMediaChannelMode(ReaProject*,int) -> int
    """
    return _call("KO_GetSelectedMediaChannelMode", "int", "ReaProject*,int", "projID,selectItemID", projID, selectItemID)


def GetTrackMediaChannelMode(projID, trackID, trackItemID):
    """Get track media channel mode

    KO_GetTrackMediaChannelMode(ReaProject*,int,int) -> int
    """
    return _call("KO_GetTrackMediaChannelMode", "int", "ReaProject*,int,int", "projID,trackID,trackItemID", projID, trackID, trackItemID)


def GetSelectedTrackMediaChannelMode(projID, sselectTrackID, trackItemID):
    """Get select track media channel mode

    KO_GetSelectedTrackMediaChannelMode(ReaProject*,int,int) -> int
    """
    return _call("KO_GetSelectedTrackMediaChannelMode", "int", "ReaProject*,int,int", "projID,sselectTrackID,trackItemID", projID, sselectTrackID, trackItemID)


def SetMediaItemChannelMode(item, setChannelMode):
    """Set media item channel mode

    KO_SetMediaItemChannelMode(MediaItem*,int) -> void
    """
    return _call("KO_SetMediaItemChannelMode", "void", "MediaItem*,int", "item,setChannelMode", item, setChannelMode)


def SetMediaChannelMode(projID, itemID, setChannelMode):
    """Set media channel mode

    KO_SetMediaChannelMode(ReaProject*,int,int) -> void
    """
    return _call("KO_SetMediaChannelMode", "void", "ReaProject*,int,int", "projID,itemID,setChannelMode", projID, itemID, setChannelMode)


def SetSelectedMediaChannelMode(projID, selectItemID, setChannelMode):
    """Set select media channel mode

    KO_SetSelectedMediaChannelMode(ReaProject*,int,int) -> void
    """
    return _call("KO_SetSelectedMediaChannelMode", "void", "ReaProject*,int,int", "projID,selectItemID,setChannelMode", projID, selectItemID, setChannelMode)


def SetTrackMediaChannelMode(projID, trackID, trackItemID, setChannelMode):
    """Set track media channel mode

    KO_SetTrackMediaChannelMode(ReaProject*,int,int,int) -> void
    """
    return _call("KO_SetTrackMediaChannelMode", "void", "ReaProject*,int,int,int", "projID,trackID,trackItemID,setChannelMode", projID, trackID, trackItemID, setChannelMode)


def SetSelectedTrackMediaChannelMode(projID, selectTrackID, trackItemID, setChannelMode):
    """Set select track media channel mode

    KO_SetSelectedTrackMediaChannelMode(ReaProject*,int,int,int) -> void
    """
    return _call("KO_SetSelectedTrackMediaChannelMode", "void", "ReaProject*,int,int,int", "projID,selectTrackID,trackItemID,setChannelMode", projID, selectTrackID, trackItemID, setChannelMode)


def GetMediaItemName(item):
    """Get media item name

    KO_GetMediaItemName(MediaItem*,char*,int) -> void
    """
    return _call("KO_GetMediaItemName", "void", "MediaItem*,char*,int", "item,nameOut,nameOut_sz", item)


def GetMediaName(projID, itemID):
    """Get media name

    KO_GetMediaName(ReaProject*,int,char*,int) -> void
    """
    return _call("KO_GetMediaName", "void", "ReaProject*,int,char*,int", "projID,itemID,nameOut,nameOut_sz", projID, itemID)


def GetSelectedMediaName(projID, itemID):
    """Get select media name

    KO_GetSelectedMediaName(ReaProject*,int,char*,int) -> void
    """
    return _call("KO_GetSelectedMediaName", "void", "ReaProject*,int,char*,int", "projID,itemID,nameOut,nameOut_sz", projID, itemID)


def GetTrackMediaName(projID, trackID, trackItemID):
    """Get track media name

    KO_GetTrackMediaName(ReaProject*,int,int,char*,int) -> void
    """
    return _call("KO_GetTrackMediaName", "void", "ReaProject*,int,int,char*,int", "projID,trackID,trackItemID,nameOut,nameOut_sz", projID, trackID, trackItemID)


def GetSelectedTrackMediaName(projID, selectTrackID, trackItemID):
    """Get select track media name

    KO_GetSelectedTrackMediaName(ReaProject*,int,int,char*,int) -> void
    """
    return _call("KO_GetSelectedTrackMediaName", "void", "ReaProject*,int,int,char*,int", "projID,selectTrackID,trackItemID,nameOut,nameOut_sz", projID, selectTrackID, trackItemID)


def SetMediaItemName(item, setName):
    """Set media item name

    KO_SetMediaItemName(MediaItem*,const char*) -> void
    """
    return _call("KO_SetMediaItemName", "void", "MediaItem*,const char*", "item,setName", item, setName)


def SetMediaName(projID, itemID, setName):
    """Set media name

    KO_SetMediaName(ReaProject*,int,const char*) -> void
    """
    return _call("KO_SetMediaName", "void", "ReaProject*,int,const char*", "projID,itemID,setName", projID, itemID, setName)


def SetSelectedMediaName(projID, itemID, setName):
    """Set select media name

    KO_SetSelectedMediaName(ReaProject*,int,const char*) -> void
    """
    return _call("KO_SetSelectedMediaName", "void", "ReaProject*,int,const char*", "projID,itemID,setName", projID, itemID, setName)


def SetTrackMediaName(projID, trackId, trackItemID, setName):
    """Set track media name

    KO_SetTrackMediaName(ReaProject*,int,int,const char*) -> void
    """
    return _call("KO_SetTrackMediaName", "void", "ReaProject*,int,int,const char*", "projID,trackId,trackItemID,setName", projID, trackId, trackItemID, setName)


def SetSelectedTrackMediaName(projID, selectTrackId, trackItemID, setName):
    """Set select track media name

    KO_SetSelectedTrackMediaName(ReaProject*,int,int,const char*) -> void
    """
    return _call("KO_SetSelectedTrackMediaName", "void", "ReaProject*,int,int,const char*", "projID,selectTrackId,trackItemID,setName", projID, selectTrackId, trackItemID, setName)


def GetMediaItemMute(item):
    """Get Media item Mute Type

    KO_GetMediaItemMute(MediaItem*) -> bool
    """
    return _call("KO_GetMediaItemMute", "bool", "MediaItem*", "item", item)


def GetMediaMute(projID, itemID):
    """Get Media Mute Type

    KO_GetMediaMute(ReaProject*,int) -> bool
    """
    return _call("KO_GetMediaMute", "bool", "ReaProject*,int", "projID,itemID", projID, itemID)


def GetSelectedMediaMute(projID, selectItemID):
    """Get Select Media Mute Type

    KO_GetSelectedMediaMute(ReaProject*,int) -> bool
    """
    return _call("KO_GetSelectedMediaMute", "bool", "ReaProject*,int", "projID,selectItemID", projID, selectItemID)


def GetTrackMediaMute(projID, trackID, trackItemID):
    """Get Track Media Mute Type

    KO_GetTrackMediaMute(ReaProject*,int,int) -> bool
    """
    return _call("KO_GetTrackMediaMute", "bool", "ReaProject*,int,int", "projID,trackID,trackItemID", projID, trackID, trackItemID)


def GetSelectedTrackMediaMute(projID, selectTrackID, trackItemID):
    """Get Select Track Media Mute Type

    KO_GetSelectedTrackMediaMute(ReaProject*,int,int) -> bool
    """
    return _call("KO_GetSelectedTrackMediaMute", "bool", "ReaProject*,int,int", "projID,selectTrackID,trackItemID", projID, selectTrackID, trackItemID)


def SetMediaItemMute(item, setType):
    """Get Media Item Mute Type

    KO_SetMediaItemMute(MediaItem*,bool) -> void
    """
    return _call("KO_SetMediaItemMute", "void", "MediaItem*,bool", "item,setType", item, setType)


def SetMediaMute(projID, itemID, setType):
    """Get Media Mute Type

    KO_SetMediaMute(ReaProject*,int,bool) -> void
    """
    return _call("KO_SetMediaMute", "void", "ReaProject*,int,bool", "projID,itemID,setType", projID, itemID, setType)


def SetSelectedMediaMute(projID, selectItemID, setType):
    """Get Select Media Mute Type

    KO_SetSelectedMediaMute(ReaProject*,int,bool) -> void
    """
    return _call("KO_SetSelectedMediaMute", "void", "ReaProject*,int,bool", "projID,selectItemID,setType", projID, selectItemID, setType)


def SetTrackMediaMute(projID, trackID, trackItemID, setType):
    """Get Track Media Mute Type

    KO_SetTrackMediaMute(ReaProject*,int,int,bool) -> void
    """
    return _call("KO_SetTrackMediaMute", "void", "ReaProject*,int,int,bool", "projID,trackID,trackItemID,setType", projID, trackID, trackItemID, setType)


def SetSelectedTrackMediaMute(projID, selectTrackID, trackItemID, setType):
    """Get Select Track Media Mute Type

    KO_SetSelectedTrackMediaMute(ReaProject*,int,int,bool) -> void
    """
    return _call("KO_SetSelectedTrackMediaMute", "void", "ReaProject*,int,int,bool", "projID,selectTrackID,trackItemID,setType", projID, selectTrackID, trackItemID, setType)


def GetMediaItemStartTimeSeconds(item):
    """Get Media Item StartTime

    KO_GetMediaItemStartTimeSeconds(MediaItem*,double*) -> void
    """
    return _call("KO_GetMediaItemStartTimeSeconds", "void", "MediaItem*,double*", "item,secondOut", item)


def GetMediaStartTimeSeconds(projID, itemID):
    """Get Media StartTime

    KO_GetMediaStartTimeSeconds(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetMediaStartTimeSeconds", "void", "ReaProject*,int,double*", "projID,itemID,secondOut", projID, itemID)


def GetSelectedMediaStartTimeSeconds(projID, selectItemID):
    """Get select Media StartTime

    KO_GetSelectedMediaStartTimeSeconds(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetSelectedMediaStartTimeSeconds", "void", "ReaProject*,int,double*", "projID,selectItemID,secondOut", projID, selectItemID)


def GetTrackMediaStartTimeSeconds(projID, trackID, trackItemID):
    """Get track Media StartTime

    KO_GetTrackMediaStartTimeSeconds(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetTrackMediaStartTimeSeconds", "void", "ReaProject*,int,int,double*", "projID,trackID,trackItemID,secondOut", projID, trackID, trackItemID)


def GetSelectedTrackMediaStartTimeSeconds(projID, selectTrackID, trackItemID):
    """Get select track Media StartTime

    KO_GetSelectedTrackMediaStartTimeSeconds(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetSelectedTrackMediaStartTimeSeconds", "void", "ReaProject*,int,int,double*", "projID,selectTrackID,trackItemID,secondOut", projID, selectTrackID, trackItemID)


def GetMediaItemStartTimeFrame(item):
    """Get Media Item StartTime Frame

    KO_GetMediaItemStartTimeFrame(MediaItem*) -> int
    """
    return _call("KO_GetMediaItemStartTimeFrame", "int", "MediaItem*", "item", item)


def GetMediaStartTimeFrame(projID, itemID):
    """Get Media StartTime Frame

    KO_GetMediaStartTimeFrame(ReaProject*,int) -> int
    """
    return _call("KO_GetMediaStartTimeFrame", "int", "ReaProject*,int", "projID,itemID", projID, itemID)


def GetSelectedMediaStartTimeFrame(projID, selectItemID):
    """Get Select Media StartTime Frame

    KO_GetSelectedMediaStartTimeFrame(ReaProject*,int) -> int
    """
    return _call("KO_GetSelectedMediaStartTimeFrame", "int", "ReaProject*,int", "projID,selectItemID", projID, selectItemID)


def GetTrackMediaStartTimeFrame(projID, trackID, trackItemID):
    """Get Track Media StartTime Frame

    KO_GetTrackMediaStartTimeFrame(ReaProject*,int,int) -> int
    """
    return _call("KO_GetTrackMediaStartTimeFrame", "int", "ReaProject*,int,int", "projID,trackID,trackItemID", projID, trackID, trackItemID)


def GetSelectedTrackMediaStartTimeFrame(projID, selectTrackID, trackItemID):
    """Get Select Track Media StartTime Frame

    KO_GetSelectedTrackMediaStartTimeFrame(ReaProject*,int,int) -> int
    """
    return _call("KO_GetSelectedTrackMediaStartTimeFrame", "int", "ReaProject*,int,int", "projID,selectTrackID,trackItemID", projID, selectTrackID, trackItemID)


def SetMediaItemStartTimeSeconds(item, setSeconds):
    """Set Media StartTime Seconds

    KO_SetMediaItemStartTimeSeconds(MediaItem*,double) -> void
    """
    return _call("KO_SetMediaItemStartTimeSeconds", "void", "MediaItem*,double", "item,setSeconds", item, setSeconds)


def SetMediaStartTimeSeconds(projID, itemID, setSeconds):
    """Set Media StartTime Seconds

    KO_SetMediaStartTimeSeconds(ReaProject*,int,double) -> void
    """
    return _call("KO_SetMediaStartTimeSeconds", "void", "ReaProject*,int,double", "projID,itemID,setSeconds", projID, itemID, setSeconds)


def SetSelectedMediaStartTimeSeconds(projID, selectItemID, setSeconds):
    """Set Select Media StartTime Seconds

    KO_SetSelectedMediaStartTimeSeconds(ReaProject*,int,double) -> void
    """
    return _call("KO_SetSelectedMediaStartTimeSeconds", "void", "ReaProject*,int,double", "projID,selectItemID,setSeconds", projID, selectItemID, setSeconds)


def SetTrackMediaStartTimeSeconds(projID, trackID, trackItemID, setSeconds):
    """Set Track Media StartTime Seconds

    KO_SetTrackMediaStartTimeSeconds(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetTrackMediaStartTimeSeconds", "void", "ReaProject*,int,int,double", "projID,trackID,trackItemID,setSeconds", projID, trackID, trackItemID, setSeconds)


def SetSelectedTrackMediaStartTimeSeconds(projID, selectTrackID, trackItemID, setSeconds):
    """Set Select Track Media StartTime Seconds

    KO_SetSelectedTrackMediaStartTimeSeconds(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaStartTimeSeconds", "void", "ReaProject*,int,int,double", "projID,selectTrackID,trackItemID,setSeconds", projID, selectTrackID, trackItemID, setSeconds)


def SetMediaItemStartTimeFrame(item, setFrame):
    """Set Media StartTime Frame

    KO_SetMediaItemStartTimeFrame(MediaItem*,double) -> void
    """
    return _call("KO_SetMediaItemStartTimeFrame", "void", "MediaItem*,double", "item,setFrame", item, setFrame)


def SetMediaStartTimeFrame(projID, itemID, setFrame):
    """Set Media StartTime Frame

    KO_SetMediaStartTimeFrame(ReaProject*,int,double) -> void
    """
    return _call("KO_SetMediaStartTimeFrame", "void", "ReaProject*,int,double", "projID,itemID,setFrame", projID, itemID, setFrame)


def SetSelectedMediaStartTimeFrame(projID, selectItemID, setFrame):
    """Set Select Media StartTime Frame

    KO_SetSelectedMediaStartTimeFrame(ReaProject*,int,double) -> void
    """
    return _call("KO_SetSelectedMediaStartTimeFrame", "void", "ReaProject*,int,double", "projID,selectItemID,setFrame", projID, selectItemID, setFrame)


def SetTrackMediaStartTimeFrame(projID, trackID, trackItemID, setFrame):
    """Set Track Media StartTime Frame

    KO_SetTrackMediaStartTimeFrame(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetTrackMediaStartTimeFrame", "void", "ReaProject*,int,int,double", "projID,trackID,trackItemID,setFrame", projID, trackID, trackItemID, setFrame)


def SetSelectedTrackMediaStartTimeFrame(projID, selectTrackID, trackItemID, setFrame):
    """Set Select Track Media StartTime Frame

    KO_SetSelectedTrackMediaStartTimeFrame(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaStartTimeFrame", "void", "ReaProject*,int,int,double", "projID,selectTrackID,trackItemID,setFrame", projID, selectTrackID, trackItemID, setFrame)


def GetMediaItemLength(item):
    """Get Media item Length

    KO_GetMediaItemLength(MediaItem*,double*) -> void
    """
    return _call("KO_GetMediaItemLength", "void", "MediaItem*,double*", "item,lengthOut", item)


def GetMediaLength(projID, itemID):
    """Get Media Length

    KO_GetMediaLength(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetMediaLength", "void", "ReaProject*,int,double*", "projID,itemID,lengthOut", projID, itemID)


def GetSelectedMediaLength(projID, selectItemID):
    """Get Select Media Length

    KO_GetSelectedMediaLength(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetSelectedMediaLength", "void", "ReaProject*,int,double*", "projID,selectItemID,lengthOut", projID, selectItemID)


def GetTrackMediaLength(projID, trackID, trackItemID):
    """Get Track Media Length

    KO_GetTrackMediaLength(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetTrackMediaLength", "void", "ReaProject*,int,int,double*", "projID,trackID,trackItemID,lengthOut", projID, trackID, trackItemID)


def GetSelectedTrackMediaLength(projID, selectTrackID, trackItemID):
    """Get Select Track Media Length

    KO_GetSelectedTrackMediaLength(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetSelectedTrackMediaLength", "void", "ReaProject*,int,int,double*", "projID,selectTrackID,trackItemID,lengthOut", projID, selectTrackID, trackItemID)


def GetMediaItemEndTime(item):
    """Get Media Item EndTime

    KO_GetMediaItemEndTime(MediaItem*,double*) -> void
    """
    return _call("KO_GetMediaItemEndTime", "void", "MediaItem*,double*", "item,endTimeOut", item)


def GetMediaEndTime(projID, itemID):
    """Get Media EndTime

    KO_GetMediaEndTime(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetMediaEndTime", "void", "ReaProject*,int,double*", "projID,itemID,endTimeOut", projID, itemID)


def GetSelectedMediaEndTime(projID, selectItemID):
    """Get Select Media EndTime

    KO_GetSelectedMediaEndTime(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetSelectedMediaEndTime", "void", "ReaProject*,int,double*", "projID,selectItemID,endTimeOut", projID, selectItemID)


def GetTrackMediaEndTime(projID, trackID, trackItemID):
    """Get Track Media EndTime

    KO_GetTrackMediaEndTime(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetTrackMediaEndTime", "void", "ReaProject*,int,int,double*", "projID,trackID,trackItemID,endTimeOut", projID, trackID, trackItemID)


def GetSelectedTrackMediaEndTime(projID, selectTrackID, trackItemID):
    """Get Select Track Media EndTime

    KO_GetSelectedTrackMediaEndTime(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetSelectedTrackMediaEndTime", "void", "ReaProject*,int,int,double*", "projID,selectTrackID,trackItemID,endTimeOut", projID, selectTrackID, trackItemID)


def GetMediaItemEndTimeFrame(item):
    """Get end frame of mediaItem

    KO_GetMediaItemEndTimeFrame(MediaItem*) -> int
    """
    return _call("KO_GetMediaItemEndTimeFrame", "int", "MediaItem*", "item", item)


def GetMediaEndTimeFrame(projID, itemID):
    """Get end frame of mediaItem specified by itemID

    KO_GetMediaEndTimeFrame(ReaProject*,int) -> int
    """
    return _call("KO_GetMediaEndTimeFrame", "int", "ReaProject*,int", "projID,itemID", projID, itemID)


def GetSelectedMediaEndTimeFrame(projID, selectItemID):
    """Get end frame of mediaItem specified by selectItemID

    KO_GetSelectedMediaEndTimeFrame(ReaProject*,int) -> int
    """
    return _call("KO_GetSelectedMediaEndTimeFrame", "int", "ReaProject*,int", "projID,selectItemID", projID, selectItemID)


def GetTrackMediaEndTimeFrame(projID, trackID, trackItemID):
    """Get end frame of mediaItem specified by trackID and trackItemID

    KO_GetTrackMediaEndTimeFrame(ReaProject*,int,int) -> int
    """
    return _call("KO_GetTrackMediaEndTimeFrame", "int", "ReaProject*,int,int", "projID,trackID,trackItemID", projID, trackID, trackItemID)


def GetSelectedTrackMediaEndTimeFrame(projID, selectTrackID, trackItemID):
    """Get end frame of mediaItem specified by selectTrackID and trackItemID

    KO_GetSelectedTrackMediaEndTimeFrame(ReaProject*,int,int) -> int
    """
    return _call("KO_GetSelectedTrackMediaEndTimeFrame", "int", "ReaProject*,int,int", "projID,selectTrackID,trackItemID", projID, selectTrackID, trackItemID)


def GetMediaItemFade(item):
    """Get Media Item Fade

    KO_GetMediaItemFade(MediaItem*,int*,double*,int*,double*) -> void
    """
    return _call("KO_GetMediaItemFade", "void", "MediaItem*,int*,double*,int*,double*", "item,inTypeOut,inLenOut,outTypeOut,outLenOut", item)


def GetMediaFade(projID, itemID):
    """Get Media Fade

    KO_GetMediaFade(ReaProject*,int,int*,double*,int*,double*) -> void
    """
    return _call("KO_GetMediaFade", "void", "ReaProject*,int,int*,double*,int*,double*", "projID,itemID,inTypeOut,inLenOut,outTypeOut,outLenOut", projID, itemID)


def GetSelectedMediaFade(projID, selectItemID):
    """Get Select Media Fade

    KO_GetSelectedMediaFade(ReaProject*,int,int*,double*,int*,double*) -> void
    """
    return _call("KO_GetSelectedMediaFade", "void", "ReaProject*,int,int*,double*,int*,double*", "projID,selectItemID,inTypeOut,inLenOut,outTypeOut,outLenOut", projID, selectItemID)


def GetTrackMediaFade(projID, trackID, trackItemID):
    """Get Track Media Fade

    KO_GetTrackMediaFade(ReaProject*,int,int,int*,double*,int*,double*) -> void
    """
    return _call("KO_GetTrackMediaFade", "void", "ReaProject*,int,int,int*,double*,int*,double*", "projID,trackID,trackItemID,inTypeOut,inLenOut,outTypeOut,outLenOut", projID, trackID, trackItemID)


def GetSelectedTrackMediaFade(projID, selectTrackID, trackItemID):
    """Get Select Track Media Fade

    KO_GetSelectedTrackMediaFade(ReaProject*,int,int,int*,double*,int*,double*) -> void
    """
    return _call("KO_GetSelectedTrackMediaFade", "void", "ReaProject*,int,int,int*,double*,int*,double*", "projID,selectTrackID,trackItemID,inTypeOut,inLenOut,outTypeOut,outLenOut", projID, selectTrackID, trackItemID)


def SetMediaItemFade(item, inType, inLen, outType, outLen):
    """Set Media Item Fade

    KO_SetMediaItemFade(MediaItem*,int,double,int,double) -> void
    """
    return _call("KO_SetMediaItemFade", "void", "MediaItem*,int,double,int,double", "item,inType,inLen,outType,outLen", item, inType, inLen, outType, outLen)


def SetMediaFade(projID, itemID, inType, inLen, outType, outLen):
    """Set Media Fade

    KO_SetMediaFade(ReaProject*,int,int,double,int,double) -> void
    """
    return _call("KO_SetMediaFade", "void", "ReaProject*,int,int,double,int,double", "projID,itemID,inType,inLen,outType,outLen", projID, itemID, inType, inLen, outType, outLen)


def SetSelectedMediaFade(projID, selectItemID, inType, inLen, outType, outLen):
    """Set Select Media Fade

    KO_SetSelectedMediaFade(ReaProject*,int,int,double,int,double) -> void
    """
    return _call("KO_SetSelectedMediaFade", "void", "ReaProject*,int,int,double,int,double", "projID,selectItemID,inType,inLen,outType,outLen", projID, selectItemID, inType, inLen, outType, outLen)


def SetTrackMediaFade(projID, trackID, trackItemID, inType, inLen, outType, outLen):
    """Set Track Media Fade

    KO_SetTrackMediaFade(ReaProject*,int,int,int,double,int,double) -> void
    """
    return _call("KO_SetTrackMediaFade", "void", "ReaProject*,int,int,int,double,int,double", "projID,trackID,trackItemID,inType,inLen,outType,outLen", projID, trackID, trackItemID, inType, inLen, outType, outLen)


def SetSelectedTrackMediaFade(projID, selectTrackID, trackItemID, inType, inLen, outType, outLen):
    """Set Select Track Media Fade

    KO_SetSelectedTrackMediaFade(ReaProject*,int,int,int,double,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaFade", "void", "ReaProject*,int,int,int,double,int,double", "projID,selectTrackID,trackItemID,inType,inLen,outType,outLen", projID, selectTrackID, trackItemID, inType, inLen, outType, outLen)


def GetMediaItemVolume(item):
    """Get Media Item Volume

    KO_GetMediaItemVolume(MediaItem*,double*) -> void
    """
    return _call("KO_GetMediaItemVolume", "void", "MediaItem*,double*", "item,volumeOut", item)


def GetMediaVolume(projID, itemID):
    """Get Media Volume

    KO_GetMediaVolume(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetMediaVolume", "void", "ReaProject*,int,double*", "projID,itemID,volumeOut", projID, itemID)


def GetSelectedMediaVolume(projID, selectItemID):
    """Get Select Media Volume

    KO_GetSelectedMediaVolume(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetSelectedMediaVolume", "void", "ReaProject*,int,double*", "projID,selectItemID,volumeOut", projID, selectItemID)


def GetTrackMediaVolume(projID, trackID, trackItemID):
    """Get Track Media Volume

    KO_GetTrackMediaVolume(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetTrackMediaVolume", "void", "ReaProject*,int,int,double*", "projID,trackID,trackItemID,volumeOut", projID, trackID, trackItemID)


def GetSelectedTrackMediaVolume(projID, selectTrackID, trackItemID):
    """Get Select Track Media Volume

    KO_GetSelectedTrackMediaVolume(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetSelectedTrackMediaVolume", "void", "ReaProject*,int,int,double*", "projID,selectTrackID,trackItemID,volumeOut", projID, selectTrackID, trackItemID)


def SetMediaItemVolume(item, volume):
    """Set Media item Volume

    KO_SetMediaItemVolume(MediaItem*,double) -> void
    """
    return _call("KO_SetMediaItemVolume", "void", "MediaItem*,double", "item,volume", item, volume)


def SetMediaVolume(projID, itemID, volume):
    """Set Media Volume

    KO_SetMediaVolume(ReaProject*,int,double) -> void
    """
    return _call("KO_SetMediaVolume", "void", "ReaProject*,int,double", "projID,itemID,volume", projID, itemID, volume)


def SetSelectedMediaVolume(projID, selectItemID, volume):
    """Set Select Media Volume

    KO_SetSelectedMediaVolume(ReaProject*,int,double) -> void
    """
    return _call("KO_SetSelectedMediaVolume", "void", "ReaProject*,int,double", "projID,selectItemID,volume", projID, selectItemID, volume)


def SetTrackMediaVolume(projID, trackID, trackItemID, volume):
    """Set Track Media Volume

    KO_SetTrackMediaVolume(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetTrackMediaVolume", "void", "ReaProject*,int,int,double", "projID,trackID,trackItemID,volume", projID, trackID, trackItemID, volume)


def SetSelectedTrackMediaVolume(projID, selectTrackID, trackItemID, volume):
    """Set Select Track Media Volume

    KO_SetSelectedTrackMediaVolume(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaVolume", "void", "ReaProject*,int,int,double", "projID,selectTrackID,trackItemID,volume", projID, selectTrackID, trackItemID, volume)


def SetMediaItemAddVolume(item, addVolume):
    """Set Media item Add Volume

    KO_SetMediaItemAddVolume(MediaItem*,double) -> void
    """
    return _call("KO_SetMediaItemAddVolume", "void", "MediaItem*,double", "item,addVolume", item, addVolume)


def SetMediaAddVolume(projID, itemID, addVolume):
    """Set Media Add Volume

    KO_SetMediaAddVolume(ReaProject*,int,double) -> void
    """
    return _call("KO_SetMediaAddVolume", "void", "ReaProject*,int,double", "projID,itemID,addVolume", projID, itemID, addVolume)


def SetSelectedMediaAddVolume(projID, selectItemID, addVolume):
    """Set Select Media Add Volume

    KO_SetSelectedMediaAddVolume(ReaProject*,int,double) -> void
    """
    return _call("KO_SetSelectedMediaAddVolume", "void", "ReaProject*,int,double", "projID,selectItemID,addVolume", projID, selectItemID, addVolume)


def SetTrackMediaAddVolume(projID, trackID, trackItemID, addVolume):
    """Set Track Media Add Volume

    KO_SetTrackMediaAddVolume(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetTrackMediaAddVolume", "void", "ReaProject*,int,int,double", "projID,trackID,trackItemID,addVolume", projID, trackID, trackItemID, addVolume)


def SetSelectedTrackMediaAddVolume(projID, selectTrackID, trackItemID, addVolume):
    """Set Select Track Media Add Volume

    KO_SetSelectedTrackMediaAddVolume(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaAddVolume", "void", "ReaProject*,int,int,double", "projID,selectTrackID,trackItemID,addVolume", projID, selectTrackID, trackItemID, addVolume)


def GetMediaItemPitch(item):
    """Get Media Item Pitch

    KO_GetMediaItemPitch(MediaItem*,double*) -> void
    """
    return _call("KO_GetMediaItemPitch", "void", "MediaItem*,double*", "item,pitchOut", item)


def GetMediaPitch(projID, itemID):
    """Get Media Pitch

    KO_GetMediaPitch(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetMediaPitch", "void", "ReaProject*,int,double*", "projID,itemID,pitchOut", projID, itemID)


def GetSelectedMediaPitch(projID, selectItemID):
    """Get Select Media Pitch

    KO_GetSelectedMediaPitch(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetSelectedMediaPitch", "void", "ReaProject*,int,double*", "projID,selectItemID,pitchOut", projID, selectItemID)


def GetTrackMediaPitch(projID, trackID, trackItemID):
    """Get Track Media Pitch

    KO_GetTrackMediaPitch(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetTrackMediaPitch", "void", "ReaProject*,int,int,double*", "projID,trackID,trackItemID,pitchOut", projID, trackID, trackItemID)


def GetSelectedTrackMediaPitch(projID, selectTrackID, trackItemID):
    """Get Track Media Pitch

    KO_GetSelectedTrackMediaPitch(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetSelectedTrackMediaPitch", "void", "ReaProject*,int,int,double*", "projID,selectTrackID,trackItemID,pitchOut", projID, selectTrackID, trackItemID)


def SetMediaItemPitch(item, setPitch):
    """Set Media Item Pitch

    KO_SetMediaItemPitch(MediaItem*,double) -> void
    """
    return _call("KO_SetMediaItemPitch", "void", "MediaItem*,double", "item,setPitch", item, setPitch)


def SetMediaPitch(projID, itemID, setPitch):
    """Set Media Pitch

    KO_SetMediaPitch(ReaProject*,int,double) -> void
    """
    return _call("KO_SetMediaPitch", "void", "ReaProject*,int,double", "projID,itemID,setPitch", projID, itemID, setPitch)


def SetSelectedMediaPitch(projID, selectItemID, setPitch):
    """Set Select Media Pitch

    KO_SetSelectedMediaPitch(ReaProject*,int,double) -> void
    """
    return _call("KO_SetSelectedMediaPitch", "void", "ReaProject*,int,double", "projID,selectItemID,setPitch", projID, selectItemID, setPitch)


def SetTrackMediaPitch(projID, trackID, trackItemID, setPitch):
    """Set Track Media Pitch

    KO_SetTrackMediaPitch(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetTrackMediaPitch", "void", "ReaProject*,int,int,double", "projID,trackID,trackItemID,setPitch", projID, trackID, trackItemID, setPitch)


def SetSelectedTrackMediaPitch(projID, selectTrackID, trackItemID, setPitch):
    """Set Select Track Media Pitch

    KO_SetSelectedTrackMediaPitch(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaPitch", "void", "ReaProject*,int,int,double", "projID,selectTrackID,trackItemID,setPitch", projID, selectTrackID, trackItemID, setPitch)


def SetMediaItemAddPitch(item, addPitch):
    """Set Media Item Add Pitch

    KO_SetMediaItemAddPitch(MediaItem*,double) -> void
    """
    return _call("KO_SetMediaItemAddPitch", "void", "MediaItem*,double", "item,addPitch", item, addPitch)


def SetMediaAddPitch(projID, itemID, addPitch):
    """Set Media Add Pitch

    KO_SetMediaAddPitch(ReaProject*,int,double) -> void
    """
    return _call("KO_SetMediaAddPitch", "void", "ReaProject*,int,double", "projID,itemID,addPitch", projID, itemID, addPitch)


def SetSelectedMediaAddPitch(projID, selectItemID, addPitch):
    """Set Select Media Add Pitch

    KO_SetSelectedMediaAddPitch(ReaProject*,int,double) -> void
    """
    return _call("KO_SetSelectedMediaAddPitch", "void", "ReaProject*,int,double", "projID,selectItemID,addPitch", projID, selectItemID, addPitch)


def SetTrackMediaAddPitch(projID, trackID, trackItemID, addPitch):
    """Set Track Media Add Pitch

    KO_SetTrackMediaAddPitch(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetTrackMediaAddPitch", "void", "ReaProject*,int,int,double", "projID,trackID,trackItemID,addPitch", projID, trackID, trackItemID, addPitch)


def SetSelectedTrackMediaAddPitch(projID, selectTrackID, trackItemID, addPitch):
    """Set Select Track Media Add Pitch

    KO_SetSelectedTrackMediaAddPitch(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaAddPitch", "void", "ReaProject*,int,int,double", "projID,selectTrackID,trackItemID,addPitch", projID, selectTrackID, trackItemID, addPitch)


def GetMediaItemRate(item):
    """Get Media Item Rate

    KO_GetMediaItemRate(MediaItem*,double*) -> void
    """
    return _call("KO_GetMediaItemRate", "void", "MediaItem*,double*", "item,rateOut", item)


def GetMediaRate(projID, itemID):
    """Get Media Rate

    KO_GetMediaRate(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetMediaRate", "void", "ReaProject*,int,double*", "projID,itemID,rateOut", projID, itemID)


def GetSelectedMediaRate(projID, itemID):
    """Get Select Media Rate

    KO_GetSelectedMediaRate(ReaProject*,int,double*) -> void
    """
    return _call("KO_GetSelectedMediaRate", "void", "ReaProject*,int,double*", "projID,itemID,rateOut", projID, itemID)


def GetTrackMediaRate(projID, trackID, trackItemID):
    """Get Track Media Rate

    KO_GetTrackMediaRate(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetTrackMediaRate", "void", "ReaProject*,int,int,double*", "projID,trackID,trackItemID,rateOut", projID, trackID, trackItemID)


def GetSelectedTrackMediaRate(projID, selectTrackID, trackItemID):
    """Get Select Track Media Rate

    KO_GetSelectedTrackMediaRate(ReaProject*,int,int,double*) -> void
    """
    return _call("KO_GetSelectedTrackMediaRate", "void", "ReaProject*,int,int,double*", "projID,selectTrackID,trackItemID,rateOut", projID, selectTrackID, trackItemID)


def SetMediaItemRate(item, setRate):
    """Set Media Item Rate

    KO_SetMediaItemRate(MediaItem*,double) -> void
    """
    return _call("KO_SetMediaItemRate", "void", "MediaItem*,double", "item,setRate", item, setRate)


def SetMediaRate(projID, itemID, setRate):
    """Set Media Rate

    KO_SetMediaRate(ReaProject*,int,double) -> void
    """
    return _call("KO_SetMediaRate", "void", "ReaProject*,int,double", "projID,itemID,setRate", projID, itemID, setRate)


def SetSelectedMediaRate(projID, selectItemID, setRate):
    """Set Select Media Rate

    KO_SetSelectedMediaRate(ReaProject*,int,double) -> void
    """
    return _call("KO_SetSelectedMediaRate", "void", "ReaProject*,int,double", "projID,selectItemID,setRate", projID, selectItemID, setRate)


def SetTrackMediaRate(projID, trackID, trackItemID, setRate):
    """Set Track Media Rate

    KO_SetTrackMediaRate(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetTrackMediaRate", "void", "ReaProject*,int,int,double", "projID,trackID,trackItemID,setRate", projID, trackID, trackItemID, setRate)


def SetSelectedTrackMediaRate(projID, trackID, trackItemID, setRate):
    """Set Select Track Media Rate

    KO_SetSelectedTrackMediaRate(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaRate", "void", "ReaProject*,int,int,double", "projID,trackID,trackItemID,setRate", projID, trackID, trackItemID, setRate)


def DeleteMediaItem(item):
    """Delete Media

    KO_DeleteMediaItem(MediaItem*) -> void
    """
    return _call("KO_DeleteMediaItem", "void", "MediaItem*", "item", item)


def DeleteMedia(projID, itemID):
    """Delete Media

    KO_DeleteMedia(ReaProject*,int) -> void
    """
    return _call("KO_DeleteMedia", "void", "ReaProject*,int", "projID,itemID", projID, itemID)


def DeleteSelectedMedia(projID, selectItemID):
    """Delete Select Media

    KO_DeleteSelectedMedia(ReaProject*,int) -> void
    """
    return _call("KO_DeleteSelectedMedia", "void", "ReaProject*,int", "projID,selectItemID", projID, selectItemID)


def DeleteTrackMedia(projID, trackID, trackItemID):
    """Delete Track Media

    KO_DeleteTrackMedia(ReaProject*,int,int) -> void
    """
    return _call("KO_DeleteTrackMedia", "void", "ReaProject*,int,int", "projID,trackID,trackItemID", projID, trackID, trackItemID)


def DeleteSelectedTrackMedia(projID, selectTrackID, trackItemID):
    """Delete Select Track Media

    KO_DeleteSelectedTrackMedia(ReaProject*,int,int) -> void
    """
    return _call("KO_DeleteSelectedTrackMedia", "void", "ReaProject*,int,int", "projID,selectTrackID,trackItemID", projID, selectTrackID, trackItemID)


def DeleteAllMedia(projID):
    """Delete All Media

    KO_DeleteAllMedia(ReaProject*) -> void
    """
    return _call("KO_DeleteAllMedia", "void", "ReaProject*", "projID", projID)


def DeleteAllSelectedMedia(projID):
    """Delete Select All Media

    KO_DeleteAllSelectedMedia(ReaProject*) -> void
    """
    return _call("KO_DeleteAllSelectedMedia", "void", "ReaProject*", "projID", projID)


def DeleteAllTrackMedia(projID, trackID):
    """Delete Track All Media

    KO_DeleteAllTrackMedia(ReaProject*,int) -> void
    """
    return _call("KO_DeleteAllTrackMedia", "void", "ReaProject*,int", "projID,trackID", projID, trackID)


def DeleteAllSelectedTrackMedia(projID, selectTrackID):
    """Delete Select Track All Media

    KO_DeleteAllSelectedTrackMedia(ReaProject*,int) -> void
    """
    return _call("KO_DeleteAllSelectedTrackMedia", "void", "ReaProject*,int", "projID,selectTrackID", projID, selectTrackID)


def SetMediaSelected(projID, itemID, selectType):
    """Set Media Selected

    KO_SetMediaSelected(ReaProject*,int,bool) -> void
    """
    return _call("KO_SetMediaSelected", "void", "ReaProject*,int,bool", "projID,itemID,selectType", projID, itemID, selectType)


def SetTrackMediaSelected(projID, trackID, trackItemID, selectType):
    """Set Track Media Selected

    KO_SetTrackMediaSelected(ReaProject*,int,int,bool) -> void
    """
    return _call("KO_SetTrackMediaSelected", "void", "ReaProject*,int,int,bool", "projID,trackID,trackItemID,selectType", projID, trackID, trackItemID, selectType)


def SetAllMediaSelected(projID, selectType):
    """Set All Media Selected

    KO_SetAllMediaSelected(ReaProject*,bool) -> void
    """
    return _call("KO_SetAllMediaSelected", "void", "ReaProject*,bool", "projID,selectType", projID, selectType)


def SetMediaItemMoveToTrack(item, moveTrackID):
    """Set Media Move Track

    KO_SetMediaItemMoveToTrack(MediaItem*,int) -> void
    """
    return _call("KO_SetMediaItemMoveToTrack", "void", "MediaItem*,int", "item,moveTrackID", item, moveTrackID)


def SetMediaMoveToTrack(projID, itemID, moveTrackID):
    """Set Media Move Track

    KO_SetMediaMoveToTrack(ReaProject*,int,int) -> void
    """
    return _call("KO_SetMediaMoveToTrack", "void", "ReaProject*,int,int", "projID,itemID,moveTrackID", projID, itemID, moveTrackID)


def SetSelectedMediaMoveToTrack(projID, selectItemID, moveTrackID):
    """Set Select Media Move Track

    KO_SetSelectedMediaMoveToTrack(ReaProject*,int,int) -> void
    """
    return _call("KO_SetSelectedMediaMoveToTrack", "void", "ReaProject*,int,int", "projID,selectItemID,moveTrackID", projID, selectItemID, moveTrackID)


def SetTrackMediaMoveToTrack(projID, trackID, trackItemID, moveTrackID):
    """Set Track Media Move Track

    KO_SetTrackMediaMoveToTrack(ReaProject*,int,int,int) -> void
    """
    return _call("KO_SetTrackMediaMoveToTrack", "void", "ReaProject*,int,int,int", "projID,trackID,trackItemID,moveTrackID", projID, trackID, trackItemID, moveTrackID)


def SetSelectedTrackMediaMoveToTrack(projID, selectTrackID, trackItemID, moveTrackID):
    """Set Track Media Move Track

    KO_SetSelectedTrackMediaMoveToTrack(ReaProject*,int,int,int) -> void
    """
    return _call("KO_SetSelectedTrackMediaMoveToTrack", "void", "ReaProject*,int,int,int", "projID,selectTrackID,trackItemID,moveTrackID", projID, selectTrackID, trackItemID, moveTrackID)


def SetMediaItemActiveTakeCopy(item, setTrackID, setPosition):
    """Set Media Item ActiveTake copy

    KO_SetMediaItemActiveTakeCopy(MediaItem*,int,double) -> void
    """
    return _call("KO_SetMediaItemActiveTakeCopy", "void", "MediaItem*,int,double", "item,setTrackID,setPosition", item, setTrackID, setPosition)


def SetMediaActiveTakeCopy(projID, itemID, setTrackID, setPosition):
    """Set Media ActiveTake copy

    KO_SetMediaActiveTakeCopy(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetMediaActiveTakeCopy", "void", "ReaProject*,int,int,double", "projID,itemID,setTrackID,setPosition", projID, itemID, setTrackID, setPosition)


def SetSelectedMediaActiveTakeCopy(projID, selectItemID, setTrackID, setPosition):
    """Set Select Media ActiveTake copy

    KO_SetSelectedMediaActiveTakeCopy(ReaProject*,int,int,double) -> void
    """
    return _call("KO_SetSelectedMediaActiveTakeCopy", "void", "ReaProject*,int,int,double", "projID,selectItemID,setTrackID,setPosition", projID, selectItemID, setTrackID, setPosition)


def SetTrackMediaActiveTakeCopy(projID, trackID, trackItemID, setTrackID, setPosition):
    """Set Track Media ActiveTake copy

    KO_SetTrackMediaActiveTakeCopy(ReaProject*,int,int,int,double) -> void
    """
    return _call("KO_SetTrackMediaActiveTakeCopy", "void", "ReaProject*,int,int,int,double", "projID,trackID,trackItemID,setTrackID,setPosition", projID, trackID, trackItemID, setTrackID, setPosition)


def SetSelectedTrackMediaActiveTakeCopy(projID, selectTrackID, trackItemID, setTrackID, setPosition):
    """Set Select Track Media ActiveTake copy

    KO_SetSelectedTrackMediaActiveTakeCopy(ReaProject*,int,int,int,double) -> void
    """
    return _call("KO_SetSelectedTrackMediaActiveTakeCopy", "void", "ReaProject*,int,int,int,double", "projID,selectTrackID,trackItemID,setTrackID,setPosition", projID, selectTrackID, trackItemID, setTrackID, setPosition)


def InsertMediaOutItem(projID, filePath):
    """Insert Media Out Item

    KO_InsertMediaOutItem(ReaProject*,const char*) -> MediaItem*
    """
    return _call("KO_InsertMediaOutItem", "MediaItem*", "ReaProject*,const char*", "projID,filePath", projID, filePath)


def InsertMediaTrackItemSecond(track, filePath, startEndType, setSecond):
    """Insert Media Second Track Item Out Item

    KO_InsertMediaTrackItemSecond(MediaTrack*,const char*,int,double) -> MediaItem*
    """
    return _call("KO_InsertMediaTrackItemSecond", "MediaItem*", "MediaTrack*,const char*,int,double", "track,filePath,startEndType,setSecond", track, filePath, startEndType, setSecond)


def InsertMediaTrackIdSecond(projID, trackID, filePath, startEndType, setSecond):
    """Insert Media Second Track Id Out Item

    KO_InsertMediaTrackIdSecond(ReaProject*,int,const char*,int,double) -> MediaItem*
    """
    return _call("KO_InsertMediaTrackIdSecond", "MediaItem*", "ReaProject*,int,const char*,int,double", "projID,trackID,filePath,startEndType,setSecond", projID, trackID, filePath, startEndType, setSecond)


def InsertMediaSelectedTrackIdSecond(projID, selectTrackID, filePath, startEndType, setSecond):
    """Insert Media Second Select Track Id Out Item

    KO_InsertMediaSelectedTrackIdSecond(ReaProject*,int,const char*,int,double) -> MediaItem*
    """
    return _call("KO_InsertMediaSelectedTrackIdSecond", "MediaItem*", "ReaProject*,int,const char*,int,double", "projID,selectTrackID,filePath,startEndType,setSecond", projID, selectTrackID, filePath, startEndType, setSecond)


def InsertMediaTrackItemFrame(track, filePath, startEndType, setFrame):
    """Insert Media Frame Track Item Out Item

    KO_InsertMediaTrackItemFrame(MediaTrack*,const char*,int,int) -> MediaItem*
    """
    return _call("KO_InsertMediaTrackItemFrame", "MediaItem*", "MediaTrack*,const char*,int,int", "track, filePath, startEndType, setFrame", track, filePath, startEndType, setFrame)


def InsertMediaTrackIdFrame(projID, trackID, filePath, startEndType, setFrame):
    """Insert Media Frame Track Id Out Item

    KO_InsertMediaTrackIdFrame(ReaProject*,int,const char*,int,int) -> MediaItem*
    """
    return _call("KO_InsertMediaTrackIdFrame", "MediaItem*", "ReaProject*,int,const char*,int,int", "projID,trackID, filePath, startEndType, setFrame", projID, trackID, filePath, startEndType, setFrame)


def InsertMediaSelectedTrackIdFrame(projID, selectTrackID, filePath, startEndType, setFrame):
    """Insert Media Frame Select Track Id Out Item

    KO_InsertMediaSelectedTrackIdFrame(ReaProject*,int,const char*,int,int) -> MediaItem*
    """
    return _call("KO_InsertMediaSelectedTrackIdFrame", "MediaItem*", "ReaProject*,int,const char*,int,int", "projID,selectTrackID, filePath, startEndType, setFrame", projID, selectTrackID, filePath, startEndType, setFrame)


def GetPlayCursorPosition(projID):
    """Get playcursol position

    KO_GetPlayCursorPosition(ReaProject*,double*) -> void
    """
    return _call("KO_GetPlayCursorPosition", "void", "ReaProject*,double*", "projID,posOut", projID)


def SetPlayCursorPosition(projID, startEndType, setPos):
    """Set playcursol position 0:start 1:end

    KO_SetPlayCursorPosition(ReaProject*,int,double,double*) -> void
    """
    return _call("KO_SetPlayCursorPosition", "void", "ReaProject*,int,double,double*", "projID,startEndType,setPos,posOut", projID, startEndType, setPos)


def SetPlayCursorPositionFrame(projID, startEndType, setFrame):
    """Set playcursol position Frame 0:start 1:end

    KO_SetPlayCursorPositionFrame(ReaProject*,int,int,int*) -> void
    """
    return _call("KO_SetPlayCursorPositionFrame", "void", "ReaProject*,int,int,int*", "projID,startEndType,setFrame,posFrameOut", projID, startEndType, setFrame)


# ---- end of the generated part
