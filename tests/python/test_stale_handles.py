"""A released handle never names a later object: after an array, a map, a
keyed-record array, a peak list or one of its records is released, the
objects made next do not answer to its handle, and releasing the old handle
again leaves them alone."""
import ctypes
import os
import shutil
import unittest

from kotest import *  # noqa: F401,F403  the test host, the extension, host functions

H = ctypes.c_uint64


class StaleHandles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ext, cls.companion, cls.home = start_extension()
        for name, restype, argtypes in (
                ("py_create_array", H, []), ("py_create_map", H, []), ("py_create_koList_array", H, []),
                ("py_set_array_int", None, [H, I]), ("py_get_int_inarray", I, [H, I]),
                ("py_set_map_int", None, [H, S, I]), ("py_get_obj_size", I, [H]), ("py_release_obj", None, [H]),
                ("py_release_obj2", None, [H]), ("py_set_array_ptr", None, [H, P]),
                ("py_get_ptr_inarray", P, [H, I]), ("py_GetMediaItemPeakList", H, [P])):
            getattr(cls.ext, name).restype = restype
            getattr(cls.ext, name).argtypes = argtypes
        cls.wav = os.path.join(cls.home, "tone.wav").encode()
        assert SIM.sim_write_tone(cls.wav, b"wav", 8000, 1, 1.0, 440.0, 0.5)
        SIM.sim_reset(0)
        InsertTrackAtIndex(0, True)
        cls.item = AddMediaItemToTrack(GetTrack(None, 0))
        SetItemValue(cls.item, b"D_LENGTH", 0.05)
        SetSource(AddTakeToMediaItem(cls.item), CreateSource(cls.wav))

    @classmethod
    def tearDownClass(cls):
        cls.ext.ReaperPluginEntry(None, None)
        shutil.rmtree(cls.home)

    def filled_array(self, value):
        handle = self.ext.py_create_array()
        self.ext.py_set_array_int(handle, value)
        return handle

    def filled_map(self, value):
        handle = self.ext.py_create_map()
        self.ext.py_set_map_int(handle, b"k", value)
        return handle

    def peak_list(self, _value):
        return self.ext.py_GetMediaItemPeakList(self.item)

    def test_released_handles_name_nothing_later(self):
        ext = self.ext
        kinds = (  # maker, size of what it makes
            ("array", self.filled_array, 1),
            ("map", self.filled_map, 1),
            ("keyed-record array", lambda _v: ext.py_create_koList_array(), 0),
            ("peak list", self.peak_list, 50),
        )
        for label, make, size in kinds:
            released = set()
            for round_ in range(200):
                handle = make(round_)
                self.assertNotIn(handle, released, "%s %d made at a released handle" % (label, round_))
                if label == "peak list":
                    released.update(ext.py_get_ptr_inarray(handle, i) for i in (0, 1, 49))
                ext.py_release_obj(handle)
                released.add(handle)
            later = [make(i) for i in range(50)]
            for handle in released:
                ext.py_release_obj(handle)  # a second release names nothing now
                self.assertEqual(ext.py_get_obj_size(handle), 0, label)
            self.assertEqual([ext.py_get_obj_size(h) for h in later], [size] * 50, label + ": later ones intact")
            for handle in later:
                ext.py_release_obj(handle)

    def test_nested_release_frees_each_once(self):
        outer = self.ext.py_create_array()
        inner = self.filled_array(7)
        self.ext.py_set_array_ptr(outer, inner)
        self.ext.py_set_array_ptr(outer, outer)
        self.ext.py_release_obj2(outer)
        fresh = [self.filled_array(i) for i in range(20)]
        self.assertFalse({outer, inner} & set(fresh))
        self.ext.py_release_obj2(outer)
        self.ext.py_release_obj(inner)
        self.assertEqual([self.ext.py_get_int_inarray(h, 0) for h in fresh], list(range(20)))


if __name__ == "__main__":
    unittest.main()
