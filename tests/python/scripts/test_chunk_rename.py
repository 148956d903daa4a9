"""A Python ReaScript that renames each selected item's take and slows it
down through the item's state chunk, then checks a refused chunk."""
import os
import re

from checks import eq

sim.reset()
wav = os.path.join(sim.tmpdir, "tone.wav")
assert sim.write_tone(wav, "wav", 48000, 2, 1.0, 440.0, 0.5)
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)
for i in range(2):
    item = RPR_AddMediaItemToTrack(track)
    RPR_SetMediaItemInfo_Value(item, "D_POSITION", i * 2.0)
    RPR_SetMediaItemInfo_Value(item, "D_LENGTH", 1.0)
    take = RPR_AddTakeToMediaItem(item)
    RPR_SetMediaItemTake_Source(take, RPR_PCM_Source_CreateFromFile(wav))
    RPR_SetMediaItemSelected(item, True)

# the script
for i in range(RPR_CountSelectedMediaItems(0)):
    item = RPR_GetSelectedMediaItem(0, i)
    ok, item, chunk, size, undo = RPR_GetItemStateChunk(item, "", 1024 * 1024, False)
    eq(ok, True, "GetItemStateChunk")
    chunk = re.sub(r'NAME "[^"]*"', 'NAME "Part %d"' % (i + 1), chunk)
    chunk = re.sub(r"PLAYRATE [\d.]+", "PLAYRATE 0.75", chunk)
    eq(RPR_SetItemStateChunk(item, chunk, False), True, "SetItemStateChunk")

# what it left
for i in range(2):
    take = RPR_GetActiveTake(RPR_GetMediaItem(0, i))
    eq(RPR_GetTakeName(take), "Part %d" % (i + 1), "take name")
    eq(RPR_GetMediaItemTakeInfo_Value(take, "D_PLAYRATE"), 0.75, "playrate")

item = RPR_GetMediaItem(0, 0)
before = RPR_GetItemStateChunk(item, "", 1024 * 1024, False)[2]
eq(RPR_SetItemStateChunk(item, before.replace(">\n", "", 1), False), False, "unbalanced chunk refused")
eq(RPR_GetItemStateChunk(item, "", 1024 * 1024, False)[2], before, "item unchanged")
small = RPR_GetItemStateChunk(item, "", 16, False)
eq((small[0], small[2]), (False, ""), "a buffer too small gives nothing")
