"""A Python ReaScript on the test host: RPR_ functions in REAPER's Python
calling convention, the extension's functions called natively, error codes."""
import ctypes
import math
import os

from checks import eq


def is_pointer(value, type_name, label):
    if not (isinstance(value, str) and value.startswith("(%s)0x" % type_name) and int(value[len(type_name) + 4:], 16)):
        raise AssertionError("%s: expected a live %s, got %r" % (label, type_name, value))


# A project: one track, one item playing a generated tone.
sim.reset()
wav = os.path.join(sim.tmpdir, "tone.wav")
assert sim.write_tone(wav, "wav", 48000, 2, 1.0, 440.0, 0.5)
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)
is_pointer(track, "MediaTrack*", "GetTrack")
eq(RPR_GetTrack(0, 5), "(MediaTrack*)0x0000000000000000", "no such track")
item = RPR_AddMediaItemToTrack(track)
is_pointer(item, "MediaItem*", "AddMediaItemToTrack")
eq(RPR_SetMediaItemInfo_Value(item, "D_LENGTH", 1.0), True, "a plain function returns its value")
take = RPR_AddTakeToMediaItem(item)
eq(RPR_SetMediaItemTake_Source(take, RPR_PCM_Source_CreateFromFile(wav)), True, "source set")
eq(RPR_GetSetMediaItemTakeInfo_String(take, "P_NAME", "Piano.wav", True),
   (True, take, "P_NAME", "Piano.wav", True), "a NeedBig buffer comes back in the tuple")
eq(RPR_GetSetMediaItemTakeInfo_String(take, "P_NAME", "", False)[3], "Piano.wav", "name read back")
source = RPR_GetMediaItemTake_Source(take)
eq(RPR_GetMediaSourceType(source, "", 64), (source, "WAVE", 64), "a void function echoes its arguments")
eq(RPR_TimeMap_curFrameRate(0, True), (30.0, 0, False), "result, then the arguments with the out-value")

# The extension's functions, through "API_" with the definition's types.
eq(RPR_KO_GetMediaItemSampleRate(item), 48000, "sample rate")
eq(sim.error_code(), 0, "success")
eq(RPR_KO_GetMediaItemVolume(item, 0), (item, 0.0), "volume out-value")
RPR_KO_SetMediaItemVolume(item, -6)
eq(RPR_GetMediaItemInfo_Value(item, "D_VOL"), 0.5011872355810072, "-6 dB stored")
eq(RPR_KO_GetMediaItemVolume(item, 99.0)[1], -6.0, "-6 dB read")
RPR_SetMediaItemInfo_Value(item, "D_VOL", 0)
eq(RPR_KO_GetMediaItemVolume(item, 0)[1], -math.inf, "silence")
eq(RPR_KO_GetMediaVolume(0, 0, 0), (0, 0, -math.inf), "by project index")

eq(RPR_KO_GetMediaItemName(item, "", 64), (item, "Piano", 64), "name through a sized buffer")
eq(RPR_KO_GetMediaItemName(item, "", 4), (item, "Pia", 4), "the size given is the size used")
RPR_KO_SetMediaItemName(item, "Bass.aif")
eq(RPR_KO_GetMediaName(0, 0, "", 64)[2], "Bass", "name by index")
eq(sim.error_code(), 0, "name read")

fade = RPR_KO_GetMediaItemFade(item, 0, 0, 0, 0)
eq(fade, (item, 0, 0.0, 0, 0.0), "several out-values in parameter order")

eq(RPR_KO_GetMediaItemSelect(0, 0, 0), item, "a handle result")
eq(RPR_KO_GetMediaItemSelect(0, 0, 3), "(MediaItem*)0x0000000000000000", "null handle")
eq(sim.error_code(), 19, "selector out of range")

# Failed calls: neutral results and the code; nothing changes.
before = sim.digest()
eq(RPR_KO_GetMediaItemSampleRate(0), 0, "null item")
eq(sim.error_code(), 11, "item not found")
eq(RPR_KO_GetMediaVolume(0, 7, 0)[2], 0.0, "no item 7")
eq(sim.error_code(), 11, "item not found by index")
sim.refuse_param("D_VOL", True)
RPR_KO_SetMediaItemVolume(item, -3)
eq(sim.error_code(), 14, "refused volume")
sim.refuse_param("D_VOL", False)
eq(sim.digest(), before, "failed calls changed nothing")
eq(sim.nonfinite_count(), 0, "all finite")

# REAPER's resource folder holds the very library REAPER loaded.
plugins = os.path.join(RPR_GetResourcePath(), "UserPlugins")
installed = [n for n in os.listdir(plugins) if n.startswith("reaper_KORVANE_ORCHID.")]
eq(len(installed), 1, "the extension installed under UserPlugins")
ctypes.CDLL(os.path.join(plugins, installed[0]), mode=os.RTLD_NOLOAD)  # raises unless already loaded

# a tooltip a script shows, as a test reads it
RPR_TrackCtl_SetToolTip("Gain", 10, 20, False)
assert sim.tooltip() == ("Gain", 10, 20), sim.tooltip()
