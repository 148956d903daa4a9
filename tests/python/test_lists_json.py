"""The Python list functions: item lists as JSON text into the caller's
buffer, bulk selection and bulk insertion from JSON text, and get_version."""
import ctypes
import json
import os
import shutil
import unittest

from kotest import *  # noqa: F401,F403  the test host, the extension, host functions


SetItemSelected = host("SetMediaItemSelected", None, P, B)
IsItemSelected = host("IsMediaItemSelected", B, P)
SetTrackSelected = host("SetTrackSelected", None, P, B)
DeleteItem = host("DeleteTrackMediaItem", B, P, P)
CountItems = host("CountMediaItems", I, P)
GetItemValue = host("GetMediaItemInfo_Value", D, P, S)
GetActiveTake = host("GetActiveTake", P, P)
GetTakeSource = host("GetMediaItemTake_Source", P, P)
GetSourceRate = host("GetMediaSourceSampleRate", I, P)

# Name: (result type, argument types).
EXPORTS = {
    "py_GetMediaItemList": (None, [P, S, I]),
    "py_GetSelectedMediaItemList": (None, [P, S, I]),
    "py_GetTrackMediaItemList": (None, [P, I, S, I]),
    "py_GetSelectedTrackMediaItemList": (None, [P, I, S, I]),
    "py_SelectMediaItems": (None, [S, B]),
    "py_InsertMediaItems": (None, [P, S, D, D, I, S, I]),
    "get_version": (None, [S, I]),
}
BIG = 3 + 36 * 64


class Lists(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ext, cls.companion, cls.home = start_extension()
        for name, (restype, argtypes) in EXPORTS.items():
            getattr(cls.ext, name).restype = restype
            getattr(cls.ext, name).argtypes = argtypes
        cls.wav = os.path.join(cls.home, "tone.wav").encode()
        assert SIM.sim_write_tone(cls.wav, b"wav", 8000, 1, 0.5, 440.0, 0.5)

    @classmethod
    def tearDownClass(cls):
        cls.ext.ReaperPluginEntry(None, None)
        shutil.rmtree(cls.home)

    def setUp(self):
        SIM.sim_reset(0)
        InsertTrackAtIndex(0, True)
        InsertTrackAtIndex(1, True)
        self.tracks = [GetTrack(None, 0), GetTrack(None, 1)]
        self.items = []
        for track, position in ((0, 0.0), (0, 2.0), (1, 1.0)):
            item = AddMediaItemToTrack(self.tracks[track])
            SetItemValue(item, b"D_POSITION", position)
            SetItemValue(item, b"D_LENGTH", 0.5)
            SetSource(AddTakeToMediaItem(item), CreateSource(self.wav))
            self.items.append(item)

    def code(self):
        return self.companion.GetErrorCode()

    def text(self, name, *args, size=BIG):
        """The text written, in a buffer of size bytes followed by four
        guard bytes that must stay as they were."""
        buf = ctypes.create_string_buffer(b"#" * (max(size, 0) + 4))
        getattr(self.ext, name)(*args, buf, size)
        self.assertEqual(buf.raw[max(size, 0):-1], b"####")
        return buf.value

    def listed(self, name, *args):
        text = self.text(name, *args)
        return [element["MediaItem*"] for element in json.loads(text)]

    def select(self, text, on=True):
        self.ext.py_SelectMediaItems(text if isinstance(text, (bytes, type(None))) else json.dumps(text).encode(), on)
        return [IsItemSelected(item) for item in self.items]

    def test_version(self):
        for size, expected in ((1024, b"2.2.0"), (6, b"2.2.0"), (4, b"2.2"), (1, b""), (0, b"####"), (-5, b"####")):
            self.assertEqual(self.text("get_version", size=size), expected, size)

    def test_lists_in_the_four_forms(self):
        a, b, c = self.items
        SetItemSelected(b, True)
        SetItemSelected(c, True)
        SetTrackSelected(self.tracks[1], True)
        cases = (
            ("py_GetMediaItemList", (None,), [a, b, c]),
            ("py_GetSelectedMediaItemList", (None,), [b, c]),
            ("py_GetTrackMediaItemList", (None, 0), [a, b]),
            ("py_GetTrackMediaItemList", (None, 1), [c]),
            ("py_GetSelectedTrackMediaItemList", (None, 0), [c]),
        )
        for name, args, expected in cases:
            self.assertEqual(self.listed(name, *args), expected, name)
            self.assertEqual(self.code(), 0)

    def test_compact_text_and_buffer_bounds(self):
        a, b, c = self.items
        whole = b'[{"MediaItem*":%d},{"MediaItem*":%d},{"MediaItem*":%d}]' % (a, b, c)
        self.assertEqual(self.text("py_GetMediaItemList", None), whole)
        self.assertLessEqual(len(whole) + 1, 3 + 36 * 3)
        for size, expected in ((len(whole) + 1, whole), (4, whole[:3]), (1, b""), (0, b"####")):
            self.assertEqual(self.text("py_GetMediaItemList", None, size=size), expected, size)

    def test_failures_give_the_empty_array(self):
        cases = (
            ("py_GetTrackMediaItemList", (None, 7), 10),
            ("py_GetSelectedTrackMediaItemList", (None, 0), 10),
            ("py_GetTrackMediaItemList", (None, -1), 10),
            ("py_GetMediaItemList", (P(0x1234),), 20),
            ("py_GetSelectedMediaItemList", (P(2**64 - 16),), 20),
        )
        for name, args, code in cases:
            self.assertEqual(self.text(name, *args), b"[]", name)
            self.assertEqual(self.code(), code, name)
        SIM.sim_reset(0)
        self.assertEqual(self.text("py_GetMediaItemList", None), b"[]")
        self.assertEqual(self.code(), 0)

    def test_selection(self):
        a, b, c = self.items
        live = [{"MediaItem*": a}, {"MediaItem*": c}]
        none = [False] * 3
        cases = (
            ("live items", live, [True, False, True], 0),
            ("other elements skipped", [{"Item": b}, 5, "x", None, [b], {"MediaItem*": a, "z": 1}],
             [True, False, False], 0),
            ("a string member cancels all", live + [{"MediaItem*": str(b)}], none, 21),
            ("a null member cancels all", [{"MediaItem*": a}, {"MediaItem*": None}], none, 21),
            ("an object, not an array", {"MediaItem*": a}, none, 21),
            ("not JSON", b'[{"MediaItem*":%d},' % a, none, 21),
            ("a trailing comma", b'[{"MediaItem*":%d},]' % a, none, 21),
            ("comments refused", b'[{"MediaItem*":%d}] // all' % a, none, 21),
            ("invalid UTF-8", b'[{"MediaItem*":%d, "\xff":1}]' % a, none, 21),
            ("a lone surrogate", b'[{"MediaItem*":%d, "\\ud800":1}]' % a, none, 21),
            ("a byte escape is no lone surrogate", b'[{"MediaItem*":%d, "\\udc80":1}]' % a,
             [True, False, False], 0),
            ("NaN", b'[{"MediaItem*":NaN}]', none, 21),
            ("empty text", b"", none, 21),
            ("no text", None, none, 21),
            ("above 2^63, and beyond", [{"MediaItem*": 2**63 + 8}, {"MediaItem*": 2**64 - 8},
                                         {"MediaItem*": 2**64 + 8}, {"MediaItem*": -8}, {"MediaItem*": -1.5},
                                         {"MediaItem*": 1e300}, {"MediaItem*": 0}, {"MediaItem*": b}],
             [False, True, False], 0),
            ("a fractional address", [{"MediaItem*": c + 0.0}], [False, False, True], 0),
            ("written with a fraction and an exponent, read exactly",
             b'[{"MediaItem*":%d.%03d9e3}]' % (c // 1000, c % 1000), [False, False, True], 0),
            ("past the range of a double", b'[{"MediaItem*":1e400},{"MediaItem*":-1e400},{"MediaItem*":%s},'
             b'{"MediaItem*":%d}]' % (b"9" * 401, a), [True, False, False], 0),
        )
        for label, text, expected, code in cases:
            for item in self.items:
                SetItemSelected(item, False)
            self.assertEqual(self.select(text), expected, label)
            self.assertEqual(self.code(), code, label)
        self.assertEqual(self.select(live, False), [False] * 3)

    def test_dead_items_are_skipped(self):
        a, b, c = self.items
        self.assertTrue(DeleteItem(self.tracks[0], b))
        self.ext.py_SelectMediaItems(json.dumps([{"MediaItem*": b}, {"MediaItem*": c}]).encode(), True)
        self.assertEqual((IsItemSelected(a), IsItemSelected(c)), (False, True))

    def test_insertion(self):
        other = os.path.join(self.home, "other.wav").encode()
        self.assertTrue(SIM.sim_write_tone(other, b"wav", 8000, 1, 0.25, 220.0, 0.5))
        track = self.tracks[1]

        def insert(paths, size=BIG):
            text = paths if isinstance(paths, (bytes, type(None))) else json.dumps(paths).encode()
            before = CountItems(None)
            written = self.text("py_InsertMediaItems", track, text, 5.0, 1.0, 0, size=size)
            return written, CountItems(None) - before

        wav, other_s = self.wav.decode(), other.decode()
        text, added = insert([wav, 42, other_s, {"p": wav}])
        self.assertEqual(added, 2)
        self.assertEqual(len(json.loads(text)), 2)
        self.assertEqual(self.code(), 42, "members that are not text are skipped paths")
        for label, paths in (("an object", {"a": wav}), ("not JSON", b'["%s"' % self.wav), ("no text", None),
                             ("a text", wav), ("a trailing comma", b'["%s",]' % self.wav),
                             ("invalid UTF-8", b'["\xff.wav"]'), ("a lone high surrogate", b'["\\ud800.wav"]'),
                             ("a lone low surrogate that is no byte", b'["\\udc7f.wav"]'), ("NaN", b"[NaN]"),
                             ("empty text", b"")):
            self.assertEqual(insert(paths), (b"[]", 0), label)
            self.assertEqual(self.code(), 21, label)
        self.assertEqual(insert([]), (b"[]", 0))
        self.assertEqual(self.code(), 0, "an empty list")
        # a name whose bytes are not UTF-8 travels as Python writes it: each
        # such byte as an escaped lone surrogate \udcXX
        raw = os.path.join(os.fsencode(self.home), b"caf\xe9 \xff.wav")
        self.assertTrue(SIM.sim_write_tone(raw, b"wav", 8000, 1, 0.25, 220.0, 0.5))
        escaped = json.dumps([raw.decode("utf-8", "surrogateescape")]).encode()
        self.assertIn(b"\\udcff", escaped)
        self.assertEqual(insert(escaped)[1], 1)
        self.assertEqual(self.code(), 0)
        self.assertEqual(insert([wav, "/no/such/file.wav"])[1], 1)
        self.assertEqual(self.code(), 42)
        for size, expected in ((4, b'[{"'), (1, b""), (0, b"####")):
            self.assertEqual(insert([wav], size=size)[0], expected, size)
        track = P(0x1234)
        self.assertEqual(insert([wav]), (b"[]", 0))
        self.assertEqual(self.code(), 10)

    def test_insertion_lines_up_with_the_paths(self):
        """No slot for what is no regular file or no text, a hole for a file the
        host would not insert (the next file goes where it would have gone)."""
        notes = os.path.join(self.home, "notes.wav")
        with open(notes, "wb") as f:
            f.write(b"not audio at all")
        wav = self.wav.decode()
        paths = [wav, "/no/such/file.wav", self.home, notes, 42, None, wav]
        before = CountItems(None)
        text = self.text("py_InsertMediaItems", self.tracks[1], json.dumps(paths).encode(), 5.0, 1.0, 0)
        self.assertEqual(self.code(), 42)
        answer = [entry["MediaItem*"] for entry in json.loads(text)]
        self.assertEqual([bool(item) for item in answer], [True, False, True])
        self.assertEqual(CountItems(None) - before, 2)
        self.assertEqual([GetItemValue(P(answer[0]), b"D_POSITION"), GetItemValue(P(answer[2]), b"D_POSITION")],
                         [5.0, 6.5])

    def test_insertion_stopped_part_way_answers_what_it_inserted(self):
        # in frames, the second file would start past the last frame an int counts
        before = CountItems(None)
        text = self.text("py_InsertMediaItems", self.tracks[1], json.dumps([self.wav.decode()] * 2).encode(),
                         float(2**31 - 1 - 20), 10.0, 1)
        self.assertEqual(self.code(), 14)
        answer = [entry["MediaItem*"] for entry in json.loads(text)]
        self.assertEqual(CountItems(None) - before, 1)
        self.assertEqual(len(answer), 1)
        self.assertTrue(answer[0])

    def test_escapes_stand_for_their_bytes(self):
        """\\udc80..\\udcff give the bytes 80..FF, each the one byte it names; a
        surrogate pair that ends in \\udc80 stays the character it encodes."""
        home = os.fsencode(self.home)
        for name, rate in ((b"\x80\xff.wav", 16000), (b"\xf0\x9f\x92\x80.wav", 22050), (b"\xe9.wav", 32000)):
            self.assertTrue(SIM.sim_write_tone(os.path.join(home, name), b"wav", rate, 1, 0.25, 440.0, 0.5))
        cases = (
            ("both ends of the escapes", b"\\udc80\\udcff.wav", 16000),
            ("a surrogate pair", b"\\ud83d\\udc80.wav", 22050),
            ("one byte", b"\\udce9.wav", 32000),
            ("a byte off: no file", b"\\udce8.wav", None),
            ("the character, not the byte: no file", b"\\u00e9.wav", None),
        )
        for label, escaped, rate in cases:
            before = CountItems(None)
            text = self.text("py_InsertMediaItems", self.tracks[1], b'["%s/%s"]' % (home, escaped), 0.0, 0.0, 0)
            answer = [entry["MediaItem*"] for entry in json.loads(text)]
            self.assertEqual(CountItems(None) - before, 0 if rate is None else 1, label)
            self.assertEqual(self.code(), 42 if rate is None else 0, label)
            if rate is not None:
                self.assertEqual(GetSourceRate(GetTakeSource(GetActiveTake(P(answer[0])))), rate, label)


if __name__ == "__main__":
    unittest.main()
