"""Item lists and bulk selection with items as 64-bit handles in the caller's
array: the same items and codes as the JSON form, the list's length as the
answer, nothing written past the room given."""
import ctypes
import json
import shutil
import unittest

from kotest import *  # noqa: F401,F403  the test host, the extension, host functions

SetItemSelected = host("SetMediaItemSelected", None, P, B)
IsItemSelected = host("IsMediaItemSelected", B, P)
SetTrackSelected = host("SetTrackSelected", None, P, B)
DeleteItem = host("DeleteTrackMediaItem", B, P, P)

H = ctypes.c_uint64
HANDLES = ctypes.POINTER(H)
GUARD = 0xA5A5A5A5A5A5A5A5

# Name: (result type, argument types).
EXPORTS = {
    "py_ReadMediaItemList": (I, [P, HANDLES, I]),
    "py_ReadSelectedMediaItemList": (I, [P, HANDLES, I]),
    "py_ReadTrackMediaItemList": (I, [P, I, HANDLES, I]),
    "py_ReadSelectedTrackMediaItemList": (I, [P, I, HANDLES, I]),
    "py_SelectMediaItemArray": (None, [HANDLES, I, B]),
    "py_GetMediaItemList": (None, [P, S, I]),
    "py_GetSelectedMediaItemList": (None, [P, S, I]),
    "py_GetTrackMediaItemList": (None, [P, I, S, I]),
    "py_GetSelectedTrackMediaItemList": (None, [P, I, S, I]),
}
JSON_TWIN = {
    "py_ReadMediaItemList": "py_GetMediaItemList",
    "py_ReadSelectedMediaItemList": "py_GetSelectedMediaItemList",
    "py_ReadTrackMediaItemList": "py_GetTrackMediaItemList",
    "py_ReadSelectedTrackMediaItemList": "py_GetSelectedTrackMediaItemList",
}


class BinaryLists(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ext, cls.companion, cls.home = start_extension()
        for name, (restype, argtypes) in EXPORTS.items():
            getattr(cls.ext, name).restype = restype
            getattr(cls.ext, name).argtypes = argtypes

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
            self.items.append(item)

    def code(self):
        return self.companion.GetErrorCode()

    def read(self, name, *args, capacity=8):
        """The answer and the handles written, in an array of capacity
        handles followed by two guards that must stay as they were."""
        array = (H * (max(capacity, 0) + 2))(*([GUARD] * (max(capacity, 0) + 2)))
        count = getattr(self.ext, name)(*args, array, capacity)
        self.assertEqual(list(array[max(capacity, 0):]), [GUARD, GUARD], name)
        written = list(array[:max(capacity, 0)])
        return count, written[:min(count, len(written))], written[min(count, len(written)):]

    def json_twin(self, name, *args):
        buf = ctypes.create_string_buffer(4096)
        getattr(self.ext, JSON_TWIN[name])(*args, buf, len(buf))
        return [entry["MediaItem*"] for entry in json.loads(buf.value)], self.code()

    def test_the_four_lists_as_the_json_form_gives_them(self):
        a, b, c = self.items
        SetItemSelected(b, True)
        SetItemSelected(c, True)
        SetTrackSelected(self.tracks[1], True)
        cases = (
            ("py_ReadMediaItemList", (None,), [a, b, c], 0),
            ("py_ReadSelectedMediaItemList", (None,), [b, c], 0),
            ("py_ReadTrackMediaItemList", (None, 0), [a, b], 0),
            ("py_ReadTrackMediaItemList", (None, 1), [c], 0),
            ("py_ReadSelectedTrackMediaItemList", (None, 0), [c], 0),
            ("py_ReadTrackMediaItemList", (None, 7), [], 10),
            ("py_ReadTrackMediaItemList", (None, -1), [], 10),
            ("py_ReadSelectedTrackMediaItemList", (None, 1), [], 10),
            ("py_ReadMediaItemList", (P(0x1234),), [], 20),
            ("py_ReadSelectedMediaItemList", (P(2**64 - 16),), [], 20),
        )
        for name, args, expected, code in cases:
            count, written, untouched = self.read(name, *args)
            self.assertEqual((count, written, self.code()), (len(expected), expected, code), (name, args))
            self.assertEqual(untouched, [GUARD] * (8 - len(expected)), "no slot past the list is written")
            self.assertEqual(self.json_twin(name, *args), (expected, code), (name, args))

    def test_a_short_array_answers_the_room_needed(self):
        a, b, c = self.items
        for capacity, written in ((3, [a, b, c]), (2, [a, b]), (1, [a]), (0, []), (-4, [])):
            count, got, _ = self.read("py_ReadMediaItemList", None, capacity=capacity)
            self.assertEqual((count, got, self.code()), (3, written, 0), capacity)
        self.assertEqual(self.ext.py_ReadMediaItemList(None, None, 5), 3, "a null array: the length alone")
        SIM.sim_reset(0)
        self.assertEqual(self.read("py_ReadMediaItemList", None)[0], 0)
        self.assertEqual(self.code(), 0, "an empty project is no failure")

    def select(self, handles, on=True, count=None):
        array = (H * max(len(handles), 1))(*handles)
        self.ext.py_SelectMediaItemArray(array, len(handles) if count is None else count, on)
        return [IsItemSelected(item) for item in self.items]

    def test_selection(self):
        a, b, c = self.items
        none = [False] * 3
        cases = (
            ("live items", [a, c], None, [True, False, True], 0),
            ("no item", [], None, none, 0),
            ("0, unknown and wild numbers passed over", [0, 8, 2**64 - 8, a + 1, b], None, [False, True, False], 0),
            ("only count handles are read", [a, b, c], 1, [True, False, False], 0),
            ("a negative count selects nothing", [a, b], -1, none, 21),
        )
        for label, handles, count, expected, code in cases:
            for item in self.items:
                SetItemSelected(item, False)
            self.assertEqual(self.select(handles, count=count), expected, label)
            self.assertEqual(self.code(), code, label)
        self.assertEqual(self.select([a, b, c], False), none)
        self.ext.py_SelectMediaItemArray(None, 2, True)
        self.assertEqual(([IsItemSelected(item) for item in self.items], self.code()), (none, 21), "null with a count")
        self.ext.py_SelectMediaItemArray(None, 0, True)
        self.assertEqual(self.code(), 0, "null and no count: an empty list")

    def test_dead_items_are_passed_over(self):
        a, b, c = self.items
        self.assertTrue(DeleteItem(self.tracks[0], b))
        array = (H * 2)(b, c)
        self.ext.py_SelectMediaItemArray(array, 2, True)
        self.assertEqual((IsItemSelected(a), IsItemSelected(c), self.code()), (False, True, 0))


if __name__ == "__main__":
    unittest.main()
