"""The Python module as a script writer uses it in a ReaScript: list a
project's items, change their volume, read it back, insert files in bulk,
read peaks, keep values in the library's containers."""
import os
import sys

from checks import eq

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "python"))
import korvane_orchid as ko  # noqa: E402


sim.reset()
tone = os.path.join(sim.tmpdir, "tone.wav")
assert sim.write_tone(tone, "wav", 44100, 1, 1.0, 440.0, 0.5)
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)

# Bulk insertion, then the list of the project's items.
inserted = ko.insert_media_items(track, [tone, os.path.join(sim.tmpdir, "missing.wav"), tone], 0.0, 0.5)
eq(ko.last_error(), 42, "a skipped path")
eq(len(inserted), 2, "two files inserted")
items = ko.get_media_item_list(0)
eq(items, inserted, "the project's items are the inserted ones")
eq(ko.GetMediaItemStartTimeSeconds(items[1]), 1.5, "the second 0.5 s after the first ends")
eq(ko.last_error(), 0, "a success clears the code")

# Volume through the KO_ functions, items as integers or as REAPER's texts.
for item in items:
    ko.SetMediaItemVolume(item, -6.0)
eq([ko.GetMediaItemVolume(item) for item in items], [-6.0, -6.0], "volume read back")
eq(ko.GetMediaVolume(0, 1), -6.0, "by index")
eq(ko.GetMediaVolume("(ReaProject*)0x0", 0), -6.0, "a project as a text")
eq(ko.GetMediaItemName("(MediaItem*)0x%X" % items[0]), "tone", "the name, from a pointer text")
eq(ko.GetMediaItemFade(items[0]), (0, 0.0, 0, 0.0), "several out-values as a tuple")
eq(ko.GetMediaItemSelect(0, 1, 0), items[1], "a handle result as an integer")
eq(ko.GetMediaItemSelect(0, 9, 0), None, "no item")
eq(ko.last_error(), 11, "no item: 11")

# Selection in bulk.
ko.select_media_items(items, True)
eq(ko.get_selected_media_item_list(0), items, "both selected")
ko.select_media_items([items[0]], False)
eq(ko.get_selected_media_item_list(), [items[1]], "one unselected")
eq(ko.get_track_media_item_list(0, 0), items, "the track's items")
ko.select_media_items(["(MediaItem*)0x%X" % items[0], None, 0, items[1]], False)
eq(ko.get_selected_media_item_list(), [], "handles as texts and nothing among integers")
ko.select_media_items(item for item in items)
eq(ko.get_selected_media_item_list(), items, "any iterable of handles")
for label, wrong in (("a bool", [items[0], True]), ("a float", [float(items[0])])):
    try:
        ko.select_media_items(wrong, False)
    except TypeError:
        pass
    else:
        raise AssertionError("%s in the list: TypeError expected" % label)
eq(ko.get_selected_media_item_list(), items, "a refused list changes nothing")

# Peaks of the first item: a millisecond each, a 0.5 sine peaks at -6.0206 dB.
points = ko.peaks(items[0])
eq(len(points), 1000, "one point per millisecond")
eq(points[10].time, 0.01, "time of point 10")
eq(max(p.max_peak for p in points), -6.0206, "the highest peak")
eq(ko.peaks(None), [], "no item, no peaks")
eq(ko.last_error(), 11, "no item: 11")

# Containers kept by the library.
with ko.Array([7, 2.5, "abc", True]) as values:
    eq(len(values), 4, "array size")
    eq((values.int(0), values.float(1), values.str(2), values.bool(3)), (7, 2.5, "abc", True), "array values")
with ko.Map({"b": 1, "a": "x"}) as entries:
    eq((entries.key(0), entries.str(0), entries.key(1), entries.int(1)), ("a", "x", "b", 1), "map in key order")
eq(len(values), 0, "released when the block ends")
eq(ko.version(), "2.2.0", "version")
