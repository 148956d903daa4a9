"""examples/list_by_source_type.py on five files of four types: every item
listed once, under its type, with its format."""
import os
import sys

import harness

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "..", "python")]
import korvane_orchid as ko  # noqa: E402

RPR_InsertTrackAtIndex(0, True)
for name, fmt, rate, channels in (("kick.wav", "wav", 44100, 1), ("pad.flac", "flac", 48000, 2),
                                  ("vox.mp3", "mp3", 44100, 2), ("hat.wav", "wav24", 96000, 2),
                                  ("bass.ogg", "ogg", 48000, 1)):
    path = os.path.join(sim.tmpdir, name)
    sim.write_tone(path, fmt, rate, channels, 1.0, 220.0, 0.5)
    ko.InsertMediaTrackIdSecond(0, 0, path, 1, 0.5)  # 1: 0.5 s after the project end

text = harness.run(sys.argv[1])
assert RPR_CountMediaItems(0) == 5 and "other:" not in text, "five items of the listed types"
assert "WAVE: 2 of 5 items\n" in text and "VORBIS: 1 of 5 items\n" in text, "counts"
assert "  hat     96000 Hz  24 bit  2 ch\n" in text, "the 24-bit file's format"
assert text.count(" ch\n") == 5, "one line per item"
