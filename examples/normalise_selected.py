"""Normalises the selected items: each item's volume is set so that the
loudest point of its peak list lands at TARGET_DB."""
import os
import sys

# In REAPER, put the .py files of the repository's python/ beside this script;
# here they come from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

TARGET_DB = -1.0


def peak_db(item):
    """The item's loudest level in dB, None without peaks."""
    return max((max(p.max_peak, p.min_peak) for p in ko.peaks(item)), default=None)


selected = ko.get_selected_media_item_list(0)
if selected:
    RPR_Undo_BeginBlock()
    RPR_PreventUIRefresh(1)
    for item in selected:
        peak = peak_db(item)
        if peak is not None and peak > -80:  # -80 dB is the floor: a silent item stays as it is
            ko.SetMediaItemVolume(item, TARGET_DB - peak)
            RPR_ShowConsoleMsg("%s: peak %.2f dB, volume %.2f dB\n"
                               % (ko.GetMediaItemName(item), peak, ko.GetMediaItemVolume(item)))
    RPR_PreventUIRefresh(-1)
    RPR_UpdateArrange()
    RPR_Undo_EndBlock("Normalise selected items to %g dB" % TARGET_DB, -1)
else:
    RPR_ShowConsoleMsg("Select the items to normalise first.\n")
