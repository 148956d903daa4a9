"""Lists past the module's first 64 KB of answer, as a script writer meets
them: a batch of 2,300 files inserts each file once, and item lists whose
text falls just short of 64 KB, fills it to the byte, or just outgrows it
read back whole."""
import json
import os
import shutil
import sys

from checks import eq

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "python"))
import korvane_orchid as ko  # noqa: E402

FILES = 2300
FIRST_BUFFER = 1 << 16  # what the module first gives a list, NUL included


def list_text(items):
    """The item-list JSON the library writes for items."""
    return json.dumps([{"MediaItem*": item} for item in items], separators=(",", ":"))


def items_with_text_length(items, length):
    """Some of items (in their order) whose list text is length bytes long, or
    None. The text is "[" + the entries joined by "," + "]": one byte plus each
    entry with its comma; entries differ only by how many digits the address has."""
    by_width = {}
    for item in items:
        by_width.setdefault(len(list_text([item])) - 1, []).append(item)
    widths = sorted(by_width, reverse=True)

    def pick(k, room):
        if k == len(widths):
            return [] if room == 0 else None
        width = widths[k]
        for count in range(min(len(by_width[width]), room // width), -1, -1):
            rest = pick(k + 1, room - count * width)
            if rest is not None:
                return by_width[width][:count] + rest
        return None

    chosen = pick(0, length - 1)
    if chosen is None:
        return None
    chosen = set(chosen)
    return [item for item in items if item in chosen]


sim.reset()
folder = os.path.join(sim.tmpdir, "batch")
os.makedirs(folder)
paths = [os.path.join(folder, "%04d.wav" % n) for n in range(FILES)]
assert sim.write_tone(paths[0], "wav", 8000, 1, 0.01, 440.0, 0.5)
for path in paths[1:]:
    shutil.copyfile(paths[0], path)
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)

# One insertion whose answer outgrows 64 KB: each file once, in order.
inserted = ko.insert_media_items(track, paths, 0.0, 0.0)
eq(ko.last_error(), 0, "every file inserted")
eq(RPR_CountMediaItems(0), FILES, "the project holds one item per file")
eq(len(inserted), FILES, "one handle per file")
eq(len(set(inserted)) == FILES and None not in inserted, True, "distinct live handles")
assert len(list_text(inserted)) >= FIRST_BUFFER, "the answer is to outgrow the first buffer"
eq([ko.GetMediaItemName(inserted[k]) for k in (0, 1, FILES - 1)], ["0000", "0001", "%04d" % (FILES - 1)],
   "each handle is its own file's item")

# The read-only lists, over 64 KB.
eq(ko.get_media_item_list(0), inserted, "the project's items")
eq(ko.get_track_media_item_list(0, 0), inserted, "the track's items")
eq(RPR_CountMediaItems(0), FILES, "reading the lists inserted nothing")

# Selections whose list text is one entry short of the first buffer, fills it
# to its last byte (the NUL in the buffer's last place), and outgrows it by
# an entry: each reads back whole.
filling = items_with_text_length(inserted, FIRST_BUFFER - 1)
assert filling is not None and len(filling) < FILES, "no selection fills the first buffer exactly"
kept = set(filling)
extra = next(item for item in inserted if item not in kept)
one_more = [item for item in inserted if item in kept or item == extra]
for label, chosen in (("one entry short", filling[:-1]), ("filling the buffer", filling),
                      ("one entry over", one_more)):
    ko.select_media_items(inserted, False)
    ko.select_media_items(chosen, True)
    eq(ko.get_selected_media_item_list(0), chosen, label)
    eq(ko.last_error(), 0, label + ": code")
eq(len(list_text(filling)), FIRST_BUFFER - 1, "the filling list's text")
