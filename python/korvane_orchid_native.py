"""What korvane_orchid hands to C: the checks of values bound for a C int or
a handle, REAPER's own Python module, and the library loaded from UserPlugins
with its exports declared for ctypes. korvane_orchid imports it; scripts
import korvane_orchid."""
import ctypes
import operator
import os
import re
import sys

_POINTER_TEXT = re.compile(r"^\s*\(([^()]*)\)\s*0[xX]([0-9a-fA-F]+)\s*$")

# What a C int holds, and what an address can be.
INT_MIN, INT_MAX = -2**31, 2**31 - 1
ADDRESS_MAX = 2**64 - 1


def c_int(value, what="an int parameter"):
    """An integer bound for a C int, checked: ctypes and REAPER's calls would
    silently keep only its low 32 bits. Booleans and non-integers pass as they are."""
    if isinstance(value, bool):
        return value
    try:
        number = operator.index(value)
    except TypeError:
        return value
    if not INT_MIN <= number <= INT_MAX:
        raise OverflowError("%s: %d is outside a C int (%d .. %d)" % (what, number, INT_MIN, INT_MAX))
    return number


def address(value):
    """An item, track or project as a number: an int, REAPER's pointer text, or None."""
    if value is None:
        return 0
    if isinstance(value, bool):
        raise TypeError("a handle is expected, not %r" % (value,))
    if isinstance(value, int):
        number = value
    elif isinstance(value, str) and _POINTER_TEXT.match(value):
        number = int(_POINTER_TEXT.match(value).group(2), 16)
    else:
        raise TypeError("a handle (an integer or \"(MediaItem*)0x...\") is expected, not %r" % (value,))
    if not 0 <= number <= ADDRESS_MAX:
        raise OverflowError("a handle is an address from 0 to 2**64-1, not %d" % number)
    return number


def rpr(name):
    import reaper_python  # REAPER's module (the test host has one of its own)
    return getattr(reaper_python, "RPR_" + name)


# ---------------------------------------------------------------- the library itself

_lib = None

# The library's file, as installed in UserPlugins.
_LIBRARY_FILE = "reaper_KORVANE_ORCHID" + {"darwin": ".dylib", "win32": ".dll"}.get(sys.platform, ".so")


def _library_paths():
    """Where the library is looked for, in order: REAPER's UserPlugins folder
    (the library REAPER loaded, when REAPER runs the script), then the
    UserPlugins folder of the resource folder this module is installed in
    (<resource folder>/Scripts/KORVANE_ORCHID/../../UserPlugins)."""
    paths = []
    try:
        resource = rpr("GetResourcePath")()
    except ImportError:  # not under REAPER
        resource = None
    if resource:
        paths.append(os.path.join(resource, "UserPlugins", _LIBRARY_FILE))
    here = os.path.dirname(os.path.abspath(__file__))
    paths.append(os.path.normpath(os.path.join(here, os.pardir, os.pardir, "UserPlugins", _LIBRARY_FILE)))
    return paths


def library():
    """The library REAPER loaded, from its UserPlugins folder; outside REAPER,
    the one in the UserPlugins folder beside the Scripts folder holding this module."""
    global _lib
    if _lib is None:
        paths = _library_paths()
        found = [path for path in paths if os.path.isfile(path)]
        if not found:
            raise OSError("%s is not installed: looked for %s" % (_LIBRARY_FILE, " and ".join(paths)))
        lib = ctypes.CDLL(found[0])
        _declare(lib)
        _lib = lib
    return _lib


H = ctypes.c_uint64
_P = ctypes.c_void_p
HANDLES = ctypes.POINTER(H)


# What the pools keep, by the suffix of their functions' names.
_KINDS = (("ptr", _P), ("int", ctypes.c_int), ("double", ctypes.c_double), ("bool", ctypes.c_bool),
          ("string", ctypes.c_char_p))


def _declare(lib):
    I, D, S = ctypes.c_int, ctypes.c_double, ctypes.c_char_p
    table = [
        ("py_GetMediaItemList", None, [_P, S, I]),
        ("py_GetSelectedMediaItemList", None, [_P, S, I]),
        ("py_GetTrackMediaItemList", None, [_P, I, S, I]),
        ("py_GetSelectedTrackMediaItemList", None, [_P, I, S, I]),
        ("py_SelectMediaItems", None, [S, ctypes.c_bool]),
        ("py_ReadMediaItemList", I, [_P, HANDLES, I]),
        ("py_ReadSelectedMediaItemList", I, [_P, HANDLES, I]),
        ("py_ReadTrackMediaItemList", I, [_P, I, HANDLES, I]),
        ("py_ReadSelectedTrackMediaItemList", I, [_P, I, HANDLES, I]),
        ("py_SelectMediaItemArray", None, [HANDLES, I, ctypes.c_bool]),
        ("py_InsertMediaItems", None, [_P, S, D, D, I, S, I]),
        ("get_version", None, [S, I]),
        ("py_create_array", H, []),
        ("py_create_map", H, []),
        ("py_get_obj_size", I, [H]),
        ("py_release_obj", None, [H]),
        ("py_GetMediaItemPeakList", H, [_P]),
        ("py_read_peaks", I, [H, ctypes.POINTER(D), I]),
        ("_ZN9Bridge_IF13get_errorCodeEv", I, []),
    ]
    for kind, c_type in _KINDS:
        # a string comes back through a buffer, everything else as the result
        result, buffer = (None, [S]) if kind == "string" else (c_type, [])
        table += [("py_set_array_" + kind, None, [H, c_type]), ("py_set_map_" + kind, None, [H, S, c_type]),
                  ("py_get_%s_inarray" % kind, result, [H, I] + buffer),
                  ("py_get_%s_inmap" % kind, result, [H, I, S] + buffer)]
    for name, restype, argtypes in table:
        fn = getattr(lib, name)
        fn.restype = restype
        fn.argtypes = argtypes
