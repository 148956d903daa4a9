"""Without the companion extension the code is still kept: a Python script
reads it through RPR_KO_GetErrorCode, with no module, and korvane_orchid's
last_error() answers the same."""
import os
import sys

from checks import eq


eq(sim.companion, False, "run without the companion")
sim.reset()
RPR_InsertTrackAtIndex(0, True)
item = RPR_AddMediaItemToTrack(RPR_GetTrack(0, 0))

eq(RPR_KO_GetMediaBitRate(0, 5), 0, "missing item")
eq(RPR_KO_GetErrorCode(), 11, "item not found")
eq(RPR_KO_GetErrorCode(), 11, "reading does not clear it")
RPR_KO_GetMediaItemSelect(0, 0, 0)
eq(RPR_KO_GetErrorCode(), 0, "a success clears it")
eq(sim.error_code(), 0, "no companion holds a code")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "python"))
import korvane_orchid as ko  # noqa: E402

RPR_KO_GetMediaItemSelect(0, 0, 7)
eq((RPR_KO_GetErrorCode(), ko.last_error()), (19, 19), "both readers")
ko.get_track_media_item_list(0, 9)
eq((RPR_KO_GetErrorCode(), ko.last_error()), (10, 10), "a module call's code")
