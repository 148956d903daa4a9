"""Lists the project's items by source type: how many items play each type
(GetMediaTypeCount), and each one's sample rate, bits and channels."""
import os
import sys

# In REAPER, put korvane_orchid.py and korvane_orchid_catalogue.py beside this script; here it comes from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

TYPES = ("WAVE", "FLAC", "MP3", "VORBIS", "MIDI")
sim = globals().get("sim")  # only the test host has it

if sim:  # the test host: five files of four types, output kept for the checks below
    RPR_InsertTrackAtIndex(0, True)
    for name, fmt, rate, channels in (("kick.wav", "wav", 44100, 1), ("pad.flac", "flac", 48000, 2),
                                      ("vox.mp3", "mp3", 44100, 2), ("hat.wav", "wav24", 96000, 2),
                                      ("bass.ogg", "ogg", 48000, 1)):
        path = os.path.join(sim.tmpdir, name)
        sim.write_tone(path, fmt, rate, channels, 1.0, 220.0, 0.5)
        ko.InsertMediaTrackIdSecond(0, 0, path, 1, 0.5)  # 1: 0.5 s after the project end
    sim.capture_console(True)


def source_type(item):
    if RPR_CountTakes(item) == 0:  # an empty item
        return ""
    return RPR_GetMediaSourceType(RPR_GetMediaItemTake_Source(RPR_GetActiveTake(item)), "", 64)[1]


items = ko.get_media_item_list(0)
listed = 0
for kind in TYPES:
    count = ko.GetMediaTypeCount(0, kind)[1]
    if count:
        RPR_ShowConsoleMsg("%s: %d of %d items\n" % (kind, count, len(items)))
        for item in items:
            if source_type(item).upper() == kind:
                RPR_ShowConsoleMsg("  %-6s %6d Hz  %2d bit  %d ch\n" % (
                    ko.GetMediaItemName(item), ko.GetMediaItemSampleRate(item),
                    ko.GetMediaItemBitRate(item), ko.GetMediaItemNumChannels(item)))
        listed += count
if listed < len(items):
    RPR_ShowConsoleMsg("other: %d of %d items\n" % (len(items) - listed, len(items)))

if sim:  # every item listed once, under its type, with its format
    text = sim.console()
    print(text, end="")
    assert len(items) == 5 and listed == 5, "five items of the listed types"
    assert "WAVE: 2 of 5 items\n" in text and "VORBIS: 1 of 5 items\n" in text, "counts"
    assert "  hat     96000 Hz  24 bit  2 ch\n" in text, "the 24-bit file's format"
    assert text.count(" ch\n") == 5, "one line per item"
