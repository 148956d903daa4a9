"""What the Python tests share: the test host and the extension loaded
through ctypes as REAPER loads them, and the host functions that build a
project."""
import ctypes
import os
import shutil
import tempfile

SIM = ctypes.CDLL(os.environ["KO_SIM"], mode=ctypes.RTLD_GLOBAL)
P = ctypes.c_void_p
I = ctypes.c_int
S = ctypes.c_char_p
D = ctypes.c_double
B = ctypes.c_bool
DP = ctypes.POINTER(ctypes.c_double)

SIM.sim_plugin_info.restype = P
SIM.sim_write_tone.argtypes = [S, S, I, I, D, D, D]
SIM.sim_get_func.restype = P
SIM.sim_get_func.argtypes = [S]


def host(name, restype, *argtypes):
    """A host function by its REAPER name, with its C types."""
    return ctypes.CFUNCTYPE(restype, *argtypes)(SIM.sim_get_func(name.encode()))


InsertTrackAtIndex = host("InsertTrackAtIndex", None, I, B)
GetTrack = host("GetTrack", P, P, I)
AddMediaItemToTrack = host("AddMediaItemToTrack", P, P)
AddTakeToMediaItem = host("AddTakeToMediaItem", P, P)
CreateSource = host("PCM_Source_CreateFromFile", P, S)
SetSource = host("SetMediaItemTake_Source", B, P, P)
SetItemValue = host("SetMediaItemInfo_Value", B, P, S, D)


def start_extension():
    """A home with the companion installed, the deliverable under test (KO_EXTENSION,
    else KO_EXTENSION_7) loaded and its entry point called with the test host's
    record. Answers (extension, companion, home)."""
    home = tempfile.mkdtemp()
    plugins = os.path.join(home, "Library/Application Support/REAPER/UserPlugins")
    os.makedirs(plugins)
    shutil.copy(os.environ["KO_COMPANION"], os.path.join(plugins, "reaper_TIDEWELL.dylib"))
    os.environ["HOME"] = home
    ext = ctypes.CDLL(os.environ.get("KO_EXTENSION") or os.environ["KO_EXTENSION_7"])
    companion = ctypes.CDLL(os.path.join(plugins, "reaper_TIDEWELL.dylib"))
    SIM.sim_reset(1)
    ext.ReaperPluginEntry.argtypes = [P, P]
    assert ext.ReaperPluginEntry(None, SIM.sim_plugin_info()) == 1
    return ext, companion, home
