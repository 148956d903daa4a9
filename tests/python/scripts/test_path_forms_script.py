"""File names as script writers hold them, inserted with insert_media_items:
str, bytes and path objects, and names whose bytes are not UTF-8 (on POSIX a
name is bytes; Python keeps a byte that is not UTF-8 as the escape \\udcXX)."""
import os
import pathlib
import sys

from checks import eq

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "python"))
import korvane_orchid as ko  # noqa: E402


class BytesPath:
    """A path object whose __fspath__ gives bytes."""

    def __init__(self, path):
        self.path = path

    def __fspath__(self):
        return self.path


sim.reset()
folder = os.fsencode(sim.tmpdir)
# Latin-1 bytes, a lone continuation byte, and the UTF-8 form of a surrogate:
# none of them is UTF-8. Each file has a rate of its own to tell it by.
latin = os.path.join(folder, b"caf\xe9 \xff.wav")
stray = os.path.join(folder, b"take\x80.wav")
surrogate = os.path.join(folder, b"x\xed\xa0\x80.wav")
accented = os.path.join(sim.tmpdir, "n\u00e9 \u266a.wav")  # UTF-8 on disk
RATES = {latin: 24000, stray: 16000, surrogate: 12000, os.fsencode(accented): 32000}
for path, rate in RATES.items():
    assert sim.write_tone(path, "wav", rate, 1, 0.25, 440.0, 0.5), path
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)

forms = (
    ("bytes", latin, 24000),
    ("str from os.fsdecode", os.fsdecode(latin), 24000),
    ("pathlib.Path", pathlib.Path(os.fsdecode(latin)), 24000),
    ("a path object giving bytes", BytesPath(latin), 24000),
    ("a lone continuation byte", stray, 16000),
    ("a lone continuation byte, as str", os.fsdecode(stray), 16000),
    ("an encoded surrogate", surrogate, 12000),
    ("an encoded surrogate, as pathlib.Path", pathlib.Path(os.fsdecode(surrogate)), 12000),
    ("a UTF-8 name as str", accented, 32000),
    ("a UTF-8 name as bytes", os.fsencode(accented), 32000),
    ("a UTF-8 name as pathlib.PurePosixPath", pathlib.PurePosixPath(accented), 32000),
)
for label, path, rate in forms:
    count = RPR_CountMediaItems(0)
    inserted = ko.insert_media_items(track, [path])
    eq(ko.last_error(), 0, label + ": code")
    eq(len(inserted), 1, label + ": one item")
    eq(ko.GetMediaItemSampleRate(inserted[0]), rate, label + ": that very file")
    eq(RPR_CountMediaItems(0), count + 1, label + ": one item more in the project")

# All forms in one list, one after another.
mixed = [latin, os.fsdecode(stray), pathlib.Path(os.fsdecode(surrogate)), BytesPath(os.fsencode(accented))]
inserted = ko.insert_media_items(track, mixed, 100.0, 1.0)
eq(ko.last_error(), 0, "a mixed list")
eq([ko.GetMediaItemSampleRate(item) for item in inserted], [24000, 16000, 12000, 32000], "a mixed list, in order")
eq([ko.GetMediaItemStartTimeSeconds(item) for item in inserted], [100.0, 101.25, 102.5, 103.75],
   "a mixed list, each a second after the previous one")

# A name one byte off names no file: skipped, not some other file.
before = sim.digest()
for label, path in (("bytes", os.path.join(folder, b"caf\xe8 \xff.wav")),
                    ("str", os.fsdecode(os.path.join(folder, b"caf\xe9 \xfe.wav")))):
    eq(ko.insert_media_items(track, [path]), [], "a missing file as " + label)
    eq(ko.last_error(), 42, "a missing file as %s: skipped" % label)
eq(sim.digest(), before, "missing files inserted nothing")

# What no file name can be is refused before anything is called.
refused = (
    ("a surrogate that stands for no byte", ["\ud800.wav"], UnicodeEncodeError),
    ("an escape of an ASCII byte", [os.fsdecode(latin)[:-4] + "\udc41.wav"], UnicodeEncodeError),
    ("one path, not a list", os.fsdecode(latin), TypeError),
    ("one bytes path, not a list", latin, TypeError),
    ("one path object, not a list", pathlib.Path(os.fsdecode(latin)), TypeError),
    ("a number", [latin, 7], TypeError),
)
for label, paths, error in refused:
    try:
        ko.insert_media_items(track, paths)
    except error:
        pass
    else:
        raise AssertionError("%s: %s expected" % (label, error.__name__))
    eq(sim.digest(), before, label + ": nothing changed")
