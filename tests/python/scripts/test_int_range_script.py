"""Integers the library's parameters cannot hold: a C int outside
-2**31 .. 2**31-1, a handle outside 0 .. 2**64-1. Passed on, they would lose
their high bits (item 2**32 would be item 0); instead each raises
OverflowError before anything is called, and the project stays as it was.
The extremes that fit, and booleans, go through as they are."""
import os
import sys

from checks import eq

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "python"))
import korvane_orchid as ko  # noqa: E402


sim.reset()
tone = os.path.join(sim.tmpdir, "tone.wav")
assert sim.write_tone(tone, "wav", 44100, 2, 0.5, 440.0, 0.5)
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)
track_address = int(track[track.index("0x") + 2:], 16)
items = ko.insert_media_items(track, [tone, tone], 0.0, 1.0)
item = items[0]
values = ko.Array([1, 2])
entries = ko.Map({"a": 1})

WRAP = 2**32  # what a C int loses: 2**32 + k would arrive as k
cases = (
    # the list functions' C int parameters
    ("track index 2**32", lambda: ko.get_track_media_item_list(0, WRAP)),
    ("track index below -2**31", lambda: ko.get_track_media_item_list(0, -2**31 - 1)),
    ("selected track index 2**31", lambda: ko.get_selected_track_media_item_list(0, 2**31)),
    # values and positions in the library's containers
    ("an Array of 2**31", lambda: ko.Array([1, 2**31])),
    ("an Array of -2**63", lambda: ko.Array([-2**63])),
    ("appending 2**64", lambda: values.append(2**64)),
    ("a Map of 2**31", lambda: ko.Map({"a": 1, "b": 2**31})),
    ("a Map entry below -2**31", lambda: entries.__setitem__("b", -2**31 - 1)),
    ("an Array index 2**32", lambda: values.int(WRAP)),
    ("an Array index 2**32, text", lambda: values.str(WRAP + 1)),
    ("a Map position 2**32", lambda: entries.int(WRAP)),
    ("a Map position 2**32, text", lambda: entries.str(WRAP)),
    # int parameters of REAPER's functions
    ("item index 2**32", lambda: ko.SetMediaChannelMode(0, WRAP, 1)),
    ("item index -2**32", lambda: ko.SetMediaVolume(0, -WRAP, -6.0)),
    ("a mode of 2**32 + 1", lambda: ko.SetMediaItemChannelMode(item, WRAP + 1)),
    ("track index 2**32 for an insertion", lambda: ko.InsertMediaTrackIdSecond(0, WRAP, tone, 0, 5.0)),
    ("a frame 2**32 + 48 for an insertion", lambda: ko.InsertMediaTrackItemFrame(track, tone, 0, WRAP + 48)),
    ("track index 2**32 with an item index", lambda: ko.SetTrackMediaStartTimeFrame(0, WRAP, 0, 48.0)),
    # handles
    ("item 2**64 + item", lambda: ko.SetMediaItemChannelMode(2**64 + item, 1)),
    ("a negative item", lambda: ko.SetMediaItemVolume(-item, -6.0)),
    ("an item text past 64 bits", lambda: ko.SetMediaItemName("(MediaItem*)0x1%016X" % item, "x")),
    ("project 2**64", lambda: ko.SetMediaVolume(2**64, 0, -6.0)),
    ("a track past 64 bits for an insertion", lambda: ko.insert_media_items(2**64 + track_address, [tone])),
    ("a track text past 64 bits", lambda: ko.insert_media_items("(MediaTrack*)0x1%016X" % track_address, [tone])),
    ("an item past 64 bits to select", lambda: ko.select_media_items([items[1], 2**64 + item])),
    ("a negative project for a list", lambda: ko.get_media_item_list(-1)),
    ("peaks of 2**64 + item", lambda: ko.peaks(2**64 + item)),
)
for label, call in cases:
    before = sim.digest()
    try:
        call()
    except OverflowError:
        pass
    else:
        raise AssertionError("%s: OverflowError expected" % label)
    eq(sim.digest(), before, label + ": nothing changed")
eq((len(values), values.int(0), values.int(1), len(entries)), (2, 1, 2, 1), "the containers as they were")
eq(ko.get_media_item_list(0), items, "the same items")

# The extremes that fit go through.
with ko.Array([2**31 - 1, -2**31, True, False]) as extremes:
    eq([extremes.int(0), extremes.int(1)], [2**31 - 1, -2**31], "the ends of a C int, kept")
    eq([extremes.bool(2), extremes.bool(3)], [True, False], "booleans kept as booleans")
with ko.Map({"high": 2**31 - 1, "low": -2**31}) as ends:
    eq((ends.int(0), ends.int(1)), (2**31 - 1, -2**31), "the ends of a C int in a Map")
for label, call, code in (
        ("track 2**31-1", lambda: ko.get_track_media_item_list(0, 2**31 - 1), 10),
        ("track -2**31", lambda: ko.get_selected_track_media_item_list(0, -2**31), 10),
        ("item 2**31-1", lambda: ko.SetMediaChannelMode(0, 2**31 - 1, 1), 11),
        ("item -2**31", lambda: ko.SetMediaVolume(0, -2**31, -6.0), 11),
        ("handle 2**64-1", lambda: ko.SetMediaItemVolume(2**64 - 1, -6.0), 11)):
    before = sim.digest()
    call()
    eq(ko.last_error(), code, label + ": refused by the library")
    eq(sim.digest(), before, label + ": nothing changed")

# Booleans where a bool or an int is asked for.
ko.SetMediaMute(0, 1, True)
eq(ko.GetMediaMute(0, 1), True, "a boolean for a bool")
ko.SetMediaChannelMode(0, 1, True)
eq(ko.GetMediaChannelMode(0, 1), 1, "a boolean for an int")
values.release()
entries.release()
