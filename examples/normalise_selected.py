"""Normalises the selected items: each item's volume is set so that the
loudest point of its peak list lands at TARGET_DB."""
import os
import sys

# In REAPER, put korvane_orchid.py and korvane_orchid_catalogue.py beside this script; here it comes from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

TARGET_DB = -1.0
sim = globals().get("sim")  # only the test host has it

if sim:  # the test host: three tones at different levels, the first two selected
    RPR_InsertTrackAtIndex(0, True)
    for i, amplitude in enumerate([0.5, 0.1, 0.9]):
        path = os.path.join(sim.tmpdir, "tone%d.wav" % (i + 1))
        sim.write_tone(path, "wav", 44100, 1, 1.0, 220.0 * (i + 1), amplitude)
        item = ko.InsertMediaTrackIdSecond(0, 0, path, 0, i * 2.0)
        RPR_SetMediaItemSelected(item, i < 2)


def peak_db(item):
    """The item's loudest level in dB, None without peaks."""
    return max((max(p.max_peak, p.min_peak) for p in ko.peaks(item)), default=None)


RPR_Undo_BeginBlock()
RPR_PreventUIRefresh(1)
for item in ko.get_selected_media_item_list(0):
    peak = peak_db(item)
    if peak is not None and peak > -80:  # -80 dB is the floor: a silent item stays as it is
        ko.SetMediaItemVolume(item, TARGET_DB - peak)
        RPR_ShowConsoleMsg("%s: peak %.2f dB, volume %.2f dB\n"
                           % (ko.GetMediaItemName(item), peak, ko.GetMediaItemVolume(item)))
RPR_PreventUIRefresh(-1)
RPR_UpdateArrange()
RPR_Undo_EndBlock("Normalise selected items to %g dB" % TARGET_DB, -1)

if sim:  # each selected peak now lands at TARGET_DB; the other item is untouched
    selected = ko.get_selected_media_item_list(0)
    for item in ko.get_media_item_list(0):
        volume = ko.GetMediaItemVolume(item)
        if item in selected:
            assert abs(volume + peak_db(item) - TARGET_DB) < 0.01, volume
        else:
            assert volume == 0, "unselected item changed"
    points = sim.undo_points()
    assert len(points) == 1 and "Normalise" in points[0][0], points
    assert sim.prevent_refresh_count() == 0, "UI refresh allowed again"
