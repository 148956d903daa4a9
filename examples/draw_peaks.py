"""Draws the first selected item's peak envelope as text: one row per slice
of the item, with a bar as long as the slice's loudest level."""
import math
import os
import sys

# In REAPER, put the .py files of the repository's python/ beside this script;
# here they come from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

ROWS, WIDTH, FLOOR_DB = 16, 48, -60

selected = ko.get_selected_media_item_list(0)
peaks = ko.peaks(selected[0]) if selected else []  # one point per millisecond
if not peaks:
    RPR_ShowConsoleMsg("Select an item with peaks first (error code %d).\n" % ko.last_error())
else:
    lines = [ko.GetMediaItemName(selected[0])]
    per_row = math.ceil(len(peaks) / ROWS)
    for first in range(0, len(peaks), per_row):
        level = max(max(p.max_peak, p.min_peak) for p in peaks[first:first + per_row])
        bar = int(math.floor(WIDTH * (max(level, FLOOR_DB) - FLOOR_DB) / -FLOOR_DB + 0.5))
        lines.append("%6.3f s %6.1f dB |%s" % (peaks[first].time, level, "#" * bar))
    RPR_ShowConsoleMsg("\n".join(lines) + "\n")
