"""Lists the project's items by source type: how many items play each type
(GetMediaTypeCount), and each one's sample rate, bits and channels."""
import os
import sys

# In REAPER, put the .py files of the repository's python/ beside this script;
# here they come from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

TYPES = ("WAVE", "FLAC", "MP3", "VORBIS", "MIDI")


def source_type(item):
    if RPR_CountTakes(item) == 0:  # an empty item
        return ""
    return RPR_GetMediaSourceType(RPR_GetMediaItemTake_Source(RPR_GetActiveTake(item)), "", 64)[1]


items = ko.get_media_item_list(0)
if not items:
    RPR_ShowConsoleMsg("The project has no items.\n")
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
