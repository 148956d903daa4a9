"""The Python module's KO_ functions by keyword: every input under the name
REAPER lists (projID, sselectTrackID, ...) and under a plain snake_case name
(project, selected_track_index, ...), named by what it is rather than by how
it is listed; an input given twice, or a keyword no input has, raises
TypeError before anything is called. help() shows what each function does
and its inputs under both names."""
import inspect
import os
import pydoc
import re
import sys

from checks import eq

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "python"))
import korvane_orchid as ko  # noqa: E402
from korvane_orchid_catalogue import ERRORS, FUNCTIONS  # noqa: E402


def shown(fn):
    """What help(fn) shows, its lines run together."""
    return " ".join(pydoc.render_doc(fn, renderer=pydoc.plaintext).split())


def lacks(fragments, text):
    return [f for f in fragments if " ".join(f.split()) not in text]


def raises_type_error(call, label):
    try:
        call()
    except TypeError as error:
        return str(error)
    raise AssertionError("%s: no TypeError" % label)


# Every function, on an empty project: by position, by REAPER's names and by
# the plain names (in reverse order) it makes the same call. What each input
# gets names nothing, so nothing changes.
NEUTRAL = {"ReaProject*": 0, "MediaItem*": None, "MediaTrack*": None, "int": 99, "double": 0.0, "bool": False,
           "const char*": ""}
sim.reset()
for name, return_type, types, names, help_text, form, summary, texts, results, errors in FUNCTIONS:
    fn = getattr(ko, name)
    typed = dict(zip([n.strip() for n in names.split(",")], [t.strip() for t in types.split(",")]))
    published = [n for n, _ in texts]
    plain = list(inspect.signature(fn).parameters)
    eq(len(plain), len(published), name + ": one plain name per input")
    for i, p in enumerate(plain):
        assert re.match(r"^[a-z][a-z0-9_]*$", p), "%s: %r is not a plain name" % (name, p)
        assert p not in published or published.index(p) == i, "%s: %r is another input's name" % (name, p)
    eq(len(set(plain)), len(plain), name + ": plain names differ")
    values = [NEUTRAL[typed[n]] for n in published]
    expected = (fn(*values), ko.last_error())
    eq((fn(**dict(zip(published, values))), ko.last_error()), expected, name + " by REAPER's names")
    eq((fn(**dict(reversed(list(zip(plain, values))))), ko.last_error()), expected, name + " by plain names")

    # help(): the summary, every input under both names with its text, the results, the codes
    text = shown(fn)
    fragments = [summary, "%s(%s)" % (name, ", ".join(plain))] + [t for _, t in texts] + \
        [t for _, _, t in results] + ["%d %s" % (code, ERRORS[code]) for code in errors] + \
        [p if p == n else "%s, %s" % (p, n) for p, n in zip(plain, published)]
    assert not lacks(fragments, text), "%s: help() lacks %r:\n%s" % (name, lacks(fragments, text), text)

# A project to work on: two items on the first of two tracks, the second item
# and the first track selected.
tone = os.path.join(sim.tmpdir, "tone.wav")
assert sim.write_tone(tone, "wav", 44100, 2, 1.0, 440.0, 0.5)
RPR_InsertTrackAtIndex(0, True)
RPR_InsertTrackAtIndex(1, True)
track = RPR_GetTrack(0, 0)
items = ko.insert_media_items(track, [tone, tone], 0.0, 1.0)
ko.SetMediaItemName(items[0], "first")
ko.SetMediaItemName(items[1], name="second")
ko.SetAllMediaSelected(project=0, selected=False)
ko.SetMediaSelected(0, item_index=1, selectType=True)
RPR_SetTrackSelected(track, True)

ko.SetTrackMediaVolume(volume_db=-4.5, track_item_index=1, project=0, track_index=0)
eq(ko.GetMediaItemVolume(items[1]), -4.5, "set by plain names")
eq(ko.GetMediaItemVolume(items[0]), 0.0, "the other item unchanged")
eq(ko.GetTrackMediaVolume(projID=0, track_index=0, trackItemID=1), -4.5, "the two spellings mixed")
ko.SetMediaItemAddVolume(items[1], add_db=-1.5)
eq(ko.GetMediaVolume(0, item_index=1), -6.0, "positional then by keyword")

# Inputs listed under a name that says something else are named by what they are.
for label, call in (
        ("itemID of the selected items", lambda: ko.GetSelectedMediaName(projID=0, itemID=0)),
        ("selected_item_index", lambda: ko.GetSelectedMediaName(project=0, selected_item_index=0)),
        ("selectTrackID", lambda: ko.GetSelectedTrackMediaName(projID=0, selectTrackID=0, trackItemID=1)),
        ("selected_track_index", lambda: ko.GetSelectedTrackMediaName(0, selected_track_index=0, track_item_index=1)),
        ("GetMediaTrackItemSelect's itemID", lambda: ko.GetMediaItemName(
            ko.GetMediaTrackItemSelect(project=0, track_index=0, track_item_index=1, selector=0)))):
    eq(call(), "second", label)
ko.SetSelectedTrackMediaChannelMode(0, 0, 1, 3)
eq(ko.GetSelectedTrackMediaChannelMode(projID=0, sselectTrackID=0, trackItemID=1), 3, "sselectTrackID")
eq(ko.GetSelectedTrackMediaChannelMode(project=0, selected_track_index=0, track_item_index=1), 3,
   "selected_track_index")
ko.SetSelectedTrackMediaRate(projID=0, trackID=0, trackItemID=1, setRate=2.0)
ko.SetSelectedTrackMediaRate(project=0, selected_track_index=0, track_item_index=0, rate=0.5)
eq((ko.GetMediaItemRate(items[0]), ko.GetMediaItemRate(items[1])), (0.5, 2.0), "the selected track's rate")

# Mistakes raise TypeError as Python's own functions do, before anything is called.
ko.SetMediaItemVolume(items[0], -3.0)
for label, call, words in (
        ("by position and REAPER's name", lambda: ko.SetMediaItemVolume(items[0], -1.0, volume=-2.0),
         "multiple values for argument 'volume'"),
        ("by position and the plain name", lambda: ko.SetMediaItemVolume(items[0], -1.0, volume_db=-2.0),
         "multiple values for argument 'volume_db'"),
        ("under both names", lambda: ko.SetMediaItemVolume(item=items[0], volume=-1.0, volume_db=-2.0),
         "(named volume_db or volume)"),
        ("the project under both names", lambda: ko.SetMediaVolume(projID=0, project=0, itemID=0, volume=-1.0),
         "(named project or projID)"),
        ("an unknown keyword", lambda: ko.SetMediaItemVolume(items[0], volume_db=-1.0, gain=-2.0),
         "unexpected keyword argument 'gain'"),
        ("an input's text for a name", lambda: ko.SetMediaItemVolume(items[0], **{"volume in dB": -1.0}),
         "unexpected keyword argument"),
        ("too many", lambda: ko.SetMediaItemVolume(items[0], -1.0, True), "takes 2 positional arguments but 3"),
        ("too few", lambda: ko.SetMediaItemVolume(items[0]), "missing 1 required argument: 'volume_db'"),
        ("none for two", lambda: ko.SetMediaVolume(), "missing 3 required arguments")):
    message = raises_type_error(call, label)
    assert message.startswith("SetMedia") and words in message, "%s: %r" % (label, message)
    eq(ko.GetMediaItemVolume(items[0]), -3.0, label + ": nothing changed")

# help() of two functions, as a script writer reads it.
for fn, fragments in (
        (ko.SetTrackMediaVolume, (
            "SetTrackMediaVolume(project, track_index, track_item_index, volume_db)", "Sets the item's volume.",
            "project, projID: int, \"(ReaProject*)0x...\" or None", "the project (0 or None: the active project)",
            "track_index, trackID: int", "index of the track in the project, from 0",
            "track_item_index, trackItemID: int", "volume_db, volume: float", "volume in dB (-inf: silence)",
            "Returns: None", "10 track not found",
            "void KO_SetTrackMediaVolume(ReaProject* projID, int trackID, int trackItemID, double volume)")),
        (ko.GetMediaItemFade, (
            "Returns a tuple (in_type, in_len, out_type, out_len)", "item: int or \"(MediaItem*)0x...\"",
            "in_type: int", "out_len: float", "fade-out length in seconds"))):
    text = shown(fn)
    assert not lacks(fragments, text), "help() lacks %r:\n%s" % (lacks(fragments, text), text)
