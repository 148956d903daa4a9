"""The Python handle pools: arrays, maps, keyed-record arrays and peak
records by handle, and every py_ export fed with numbers, indices and texts
that name nothing."""
import ctypes
import itertools
import os
import shutil
import unittest

from kotest import *  # noqa: F401,F403  the test host, the extension, host functions

H = ctypes.c_uint64


# Name: (result type, argument types). "buf" marks a 1024-byte output buffer.
BUF = "buf"
EXPORTS = {
    "py_create_array": (H, []),
    "py_create_map": (H, []),
    "py_create_koList_array": (H, []),
    "py_create_koObj_inarray": (H, []),
    "py_set_array_ptr": (None, [H, P]),
    "py_set_array_int": (None, [H, I]),
    "py_set_array_double": (None, [H, D]),
    "py_set_array_bool": (None, [H, B]),
    "py_set_array_string": (None, [H, S]),
    "py_get_ptr_inarray": (P, [H, I]),
    "py_get_int_inarray": (I, [H, I]),
    "py_get_double_inarray": (D, [H, I]),
    "py_get_bool_inarray": (B, [H, I]),
    "py_get_string_inarray": (None, [H, I, BUF]),
    "py_set_map_ptr": (None, [H, S, P]),
    "py_set_map_int": (None, [H, S, I]),
    "py_set_map_double": (None, [H, S, D]),
    "py_set_map_bool": (None, [H, S, B]),
    "py_set_map_string": (None, [H, S, S]),
    "py_get_ptr_inmap": (P, [H, I, BUF]),
    "py_get_int_inmap": (I, [H, I, BUF]),
    "py_get_double_inmap": (D, [H, I, BUF]),
    "py_get_bool_inmap": (B, [H, I, BUF]),
    "py_get_string_inmap": (None, [H, I, BUF, BUF]),
    "py_set_ptr_inkoObj": (None, [H, S, P]),
    "py_set_int_inkoObj": (None, [H, S, I]),
    "py_set_double_inkoObj": (None, [H, S, D]),
    "py_set_bool_inkoObj": (None, [H, S, B]),
    "py_set_string_inkoObj": (None, [H, S, S]),
    "py_get_key_inkoObj": (None, [H, I, BUF, BUF]),
    "py_get_int_inkoobj": (I, [H, S]),
    "py_get_double_inkoobj": (D, [H, S]),
    "py_get_bool_inkoobj": (B, [H, S]),
    "py_get_string_inkoobj": (None, [H, S, BUF]),
    "py_get_ptr_inkoobj": (P, [H, S]),
    "py_get_obj_size": (I, [H]),
    "py_release_obj": (None, [H]),
    "py_release_obj2": (None, [H]),
    "py_GetMediaItemPeakList": (H, [P]),
    "py_read_peaks": (I, [H, DP, I]),
}
NEUTRAL = {H: 0, P: None, I: 0, D: 0.0, B: False, None: None}


class Pools(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ext, cls.companion, cls.home = start_extension()
        for name, (restype, argtypes) in EXPORTS.items():
            getattr(cls.ext, name).restype = restype
            getattr(cls.ext, name).argtypes = [S if a is BUF else a for a in argtypes]
        cls.wav = os.path.join(cls.home, "tone.wav").encode()
        assert SIM.sim_write_tone(cls.wav, b"wav", 8000, 1, 1.0, 440.0, 0.5)

    @classmethod
    def tearDownClass(cls):
        cls.ext.ReaperPluginEntry(None, None)
        shutil.rmtree(cls.home)

    def __getattr__(self, name):
        if name.startswith("py_"):
            return getattr(self.ext, name)
        raise AttributeError(name)

    def item(self, seconds=0.25):
        SIM.sim_reset(0)
        InsertTrackAtIndex(0, True)
        item = AddMediaItemToTrack(GetTrack(None, 0))
        SetItemValue(item, b"D_LENGTH", seconds)
        SetSource(AddTakeToMediaItem(item), CreateSource(self.wav))
        return item

    def out(self, name, handle, where, buffers=1):
        """Result and buffer texts of a getter that writes into buffers."""
        bufs = [ctypes.create_string_buffer(b"#" * 1024) for _ in range(buffers)]
        result = getattr(self.ext, name)(handle, where, *bufs)
        return (result,) + tuple(b.value for b in bufs) if result is not None else tuple(b.value for b in bufs)

    def test_arrays(self):
        a, b = self.py_create_array(), self.py_create_array()
        self.assertNotIn(0, (a, b))
        self.assertNotEqual(a, b)
        self.assertEqual(self.py_get_obj_size(a), 0)
        self.py_set_array_int(a, 7)
        self.py_set_array_double(a, 2.5)
        self.py_set_array_string(a, b"abc")
        self.py_set_array_bool(a, True)
        self.py_set_array_ptr(a, b)
        self.py_set_array_string(a, b"x" * 2000)
        self.assertEqual(self.py_get_obj_size(a), 6)
        cases = (  # getter, index, expected
            ("py_get_int_inarray", 0, 7), ("py_get_double_inarray", 1, 2.5), ("py_get_bool_inarray", 3, True),
            ("py_get_ptr_inarray", 4, b), ("py_get_int_inarray", 1, 0), ("py_get_double_inarray", 0, 0.0),
            ("py_get_bool_inarray", 0, False), ("py_get_ptr_inarray", 0, None), ("py_get_int_inarray", 6, 0),
            ("py_get_int_inarray", -1, 0), ("py_get_double_inarray", 2**31 - 1, 0.0),
        )
        for getter, index, expected in cases:
            self.assertEqual(getattr(self.ext, getter)(a, index), expected, (getter, index))
        for index, expected in ((2, b"abc"), (5, b"x" * 1023), (0, b""), (6, b""), (-1, b"")):
            self.assertEqual(self.out("py_get_string_inarray", a, index), (expected,), index)
        self.py_release_obj(a)
        self.assertEqual((self.py_get_obj_size(a), self.py_get_int_inarray(a, 0)), (0, 0))
        self.py_release_obj(a)
        self.assertEqual(self.py_get_obj_size(b), 0)
        self.py_set_array_int(b, 1)
        self.assertEqual(self.py_get_int_inarray(b, 0), 1)
        self.py_release_obj(b)

    def test_maps(self):
        m = self.py_create_map()
        for key in (b"b", b"a", b"c"):
            self.py_set_map_int(m, key, key[0])
        self.assertEqual([self.out("py_get_int_inmap", m, i) for i in range(3)],
                         [(97, b"a"), (98, b"b"), (99, b"c")])
        self.py_set_map_string(m, b"a", b"text")
        self.py_set_map_double(m, b"B", 1.5)
        self.py_set_map_bool(m, b"d", True)
        self.py_set_map_ptr(m, b"e", m)
        self.assertEqual(self.py_get_obj_size(m), 6)
        cases = (  # getter, position, expected result and key
            ("py_get_int_inmap", 1, (0, b"a")), ("py_get_double_inmap", 0, (1.5, b"B")),
            ("py_get_bool_inmap", 4, (True, b"d")), ("py_get_ptr_inmap", 5, (m, b"e")),
            ("py_get_int_inmap", 6, (0, b"")), ("py_get_double_inmap", -1, (0.0, b"")),
        )
        for getter, position, expected in cases:
            self.assertEqual(self.out(getter, m, position), expected, (getter, position))
        self.assertEqual(self.out("py_get_string_inmap", m, 1, 2), (b"a", b"text"))
        self.assertEqual(self.out("py_get_string_inmap", m, 2, 2), (b"b", b""))
        self.assertEqual(self.out("py_get_string_inmap", m, 9, 2), (b"", b""))
        self.py_release_obj(m)
        self.assertEqual(self.out("py_get_int_inmap", m, 0), (0, b""))

    def test_nested_release(self):
        outer, x, y, own = (self.py_create_array() for _ in range(4))
        m = self.py_create_map()
        for value in (x, m, y):
            self.py_set_array_ptr(outer, value)
        self.py_set_array_int(outer, 5)
        self.py_release_obj2(outer)
        self.assertEqual([self.py_get_obj_size(h) for h in (outer, x, y)], [0, 0, 0])
        self.py_set_map_int(m, b"k", 1)
        self.assertEqual(self.py_get_obj_size(m), 1)
        # An array that holds its own handle (twice) is released once; a
        # second array after it is still released.
        z = self.py_create_array()
        for value in (own, z, own):
            self.py_set_array_ptr(own, value)
        self.py_release_obj2(own)
        self.assertEqual((self.py_get_obj_size(own), self.py_get_obj_size(z)), (0, 0))
        # py_release_obj follows no pointer.
        keep, inner = self.py_create_array(), self.py_create_array()
        self.py_set_array_ptr(keep, inner)
        self.py_release_obj(keep)
        self.py_set_array_int(inner, 3)
        self.assertEqual(self.py_get_obj_size(inner), 1)
        self.py_release_obj2(m)  # not an array: nothing
        self.assertEqual(self.py_get_obj_size(m), 1)
        for h in (inner, m):
            self.py_release_obj(h)

    def test_keyed_record_arrays(self):
        self.assertEqual(self.py_create_koObj_inarray(), 0)
        k = self.py_create_koList_array()
        self.assertNotEqual(k, 0)
        self.assertEqual(self.py_get_obj_size(k), 0)
        self.assertEqual([self.py_get_ptr_inarray(k, i) for i in (0, 1, -1)], [None] * 3)
        self.py_set_array_int(k, 1)  # not a value array: nothing
        self.assertEqual(self.py_get_obj_size(k), 0)
        self.py_release_obj(k)
        self.py_release_obj(k)
        self.assertEqual(self.py_get_obj_size(k), 0)

    def test_peak_records(self):
        item = self.item(0.25)
        peaks = self.py_GetMediaItemPeakList(item)
        self.assertNotEqual(peaks, 0)
        self.assertEqual(self.companion.GetErrorCode(), 0)
        self.assertEqual(self.py_get_obj_size(peaks), 250)
        # Read before any record is asked for, and again once records exist:
        # the same numbers.
        before = (ctypes.c_double * 750)()
        self.assertEqual(self.py_read_peaks(peaks, before, 750), 250)
        self.assertEqual([self.py_get_ptr_inarray(peaks, i) for i in (250, -1)], [None, None], "no such point")
        self.assertEqual(self.py_get_obj_size(peaks), 250)
        first, fifth = self.py_get_ptr_inarray(peaks, 0), self.py_get_ptr_inarray(peaks, 5)
        after = (ctypes.c_double * 750)()
        self.assertEqual(self.py_read_peaks(peaks, after, 750), 250)
        self.assertEqual(list(before), list(after))
        self.assertEqual(before[15], 0.005)
        self.assertIsNone(self.py_get_ptr_inarray(peaks, 250))
        self.assertEqual(self.py_get_obj_size(fifth), 3)
        self.assertEqual(self.py_get_double_inkoobj(fifth, b"Time"), 0.005)
        self.assertEqual(self.py_get_int_inkoobj(fifth, b"Time"), 0)
        self.assertEqual(self.py_get_double_inkoobj(fifth, b"Nothing"), 0.0)
        keys = [self.out("py_get_key_inkoObj", fifth, i, 2) for i in (0, 1, 2, 3, -1)]
        self.assertEqual(keys, [(b"Time", b"double"), (b"MaxPeak", b"double"), (b"MinPeak", b"double"),
                                (b"", b""), (b"", b"")])
        self.py_set_int_inkoObj(fifth, b"Pos", 5)
        self.py_set_double_inkoObj(fifth, b"Pos", 2.5)
        self.py_set_string_inkoObj(fifth, b"Time", b"1")
        self.assertEqual((self.py_get_double_inkoobj(fifth, b"Pos"), self.py_get_obj_size(fifth)), (2.5, 3))
        self.assertEqual(self.out("py_get_string_inkoobj", fifth, b"Time"), (b"",))

        out = (ctypes.c_double * 751)(*([-1.0] * 751))
        self.assertEqual(self.py_read_peaks(peaks, out, 751), 250)
        self.assertEqual(out[750], -1.0)
        self.assertEqual(out[15:18], [0.005, self.py_get_double_inkoobj(fifth, b"MaxPeak"),
                                      self.py_get_double_inkoobj(fifth, b"MinPeak")])
        self.assertTrue(-80.0 <= out[16] <= 0.0 and -80.0 <= out[17] <= 0.0)
        self.py_set_double_inkoObj(first, b"MaxPeak", 1.25)
        for capacity, copied in ((4, 1), (2, 0), (0, 0), (-3, 0)):
            self.assertEqual(self.py_read_peaks(peaks, out, capacity), copied, capacity)
        self.assertEqual(out[1], 1.25)
        self.assertEqual(self.py_read_peaks(peaks, None, 751), 0)

        # A record released on its own leaves the array's reading as it was;
        # releasing the array then releases the other records.
        self.py_release_obj(first)
        self.assertEqual((self.py_get_obj_size(first), self.py_get_double_inkoobj(first, b"MaxPeak")), (0, 0.0))
        self.assertEqual(self.py_read_peaks(peaks, out, 751), 250)
        self.py_release_obj(peaks)
        self.assertEqual([self.py_get_obj_size(h) for h in (peaks, fifth, first)], [0, 0, 0])
        self.assertEqual(self.py_get_double_inkoobj(fifth, b"Time"), 0.0)
        self.assertEqual(self.py_read_peaks(peaks, out, 751), 0)
        self.py_release_obj(fifth)

        again = self.py_GetMediaItemPeakList(item)
        self.assertEqual(self.py_get_obj_size(again), 250)
        self.py_release_obj(again)

    def test_peak_list_failures(self):
        item = self.item()
        for label, target, code in (("no item", None, 11), ("not an item", P(0x1234), 11)):
            self.assertEqual(self.py_GetMediaItemPeakList(target), 0, label)
            self.assertEqual(self.companion.GetErrorCode(), code, label)
        SIM.sim_refuse_peaks(1)
        self.assertEqual(self.py_GetMediaItemPeakList(item), 0)
        self.assertEqual(self.companion.GetErrorCode(), 18)
        SIM.sim_refuse_peaks(0)
        array = self.py_create_array()
        self.assertEqual(self.py_read_peaks(array, (ctypes.c_double * 3)(), 3), 0)
        self.py_release_obj(array)

    def test_bad_input_to_every_export(self):
        """Numbers that name nothing, indices outside, odd texts: the neutral
        answer, no action, no crash. Live containers are left as they were."""
        live_array, live_map = self.py_create_array(), self.py_create_map()
        self.py_set_array_int(live_array, 4)
        self.py_set_map_int(live_map, b"k", 4)
        python_memory = ctypes.create_string_buffer(256)
        released = self.py_create_array()
        self.py_release_obj(released)
        handles = (0, 1, 8, 0x1234, 2**63 + 8, 2**64 - 1, ctypes.addressof(python_memory), released,
                   id(self), SIM.sim_plugin_info())
        values = {I: (0, -1, 2**31 - 1, -2**31), D: (float("nan"),), B: (True,), P: (None, 0x1234),
                  S: (None, b"", b"Time", b"\xff\xfe{"), DP: (None, (ctypes.c_double * 3)())}
        for name, (restype, argtypes) in EXPORTS.items():
            if not argtypes or argtypes[0] is not H:
                continue
            pools = [handles] + [(ctypes.create_string_buffer(b"#" * 1024),) if a is BUF else values[a]
                                 for a in argtypes[1:]]
            for args in itertools.islice(itertools.product(*pools), 400):
                for b in args:
                    if isinstance(b, ctypes.Array) and b._type_ is ctypes.c_char:
                        b.value = b"#"
                result = getattr(self.ext, name)(*args)
                self.assertEqual(result, NEUTRAL[restype], (name, args))
                for b in args:
                    if isinstance(b, ctypes.Array) and b._type_ is ctypes.c_char:
                        self.assertEqual(b.value, b"", (name, args))
        self.assertEqual((self.py_get_int_inarray(live_array, 0), self.py_get_obj_size(live_map)), (4, 1))
        for h in (live_array, live_map):
            self.py_release_obj(h)


if __name__ == "__main__":
    unittest.main()
