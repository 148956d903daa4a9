"""Array and Map: containers of values (int, float, bool, str) the library
keeps for a script, released when a `with` block ends. korvane_orchid
imports it; scripts import korvane_orchid."""
import ctypes

from korvane_orchid_native import c_int as _c_int
from korvane_orchid_native import library


class _Pooled:
    """A container the library keeps; released when the `with` block ends."""

    def __init__(self, create):
        self._lib = library()
        self.handle = create(self._lib)

    def release(self):
        if self.handle:
            self._lib.py_release_obj(self.handle)
            self.handle = 0

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.release()
        return False

    def __len__(self):
        return self._lib.py_get_obj_size(self.handle)


def _stored(value, what):
    """The suffix of the pool functions for a value, and the value as they take
    it; an int must fit a C int."""
    for kind, python_type in (("bool", bool), ("int", int), ("double", float), ("string", str)):
        if isinstance(value, python_type):
            if python_type is str:
                return kind, value.encode()
            return kind, _c_int(value, what) if python_type is int else value
    raise TypeError("%s holds int, float, bool or str, not %r" % (what, value))


def _key(key):
    if not isinstance(key, str):
        raise TypeError("a Map's keys are str, not %r" % (key,))
    return key.encode()


def _text(buffer):
    return buffer.value.decode(errors="replace")


class Array(_Pooled):
    """An array of values (int, float, bool, str) kept by the library."""

    def __init__(self, values=()):
        # every value checked before the library is asked for anything
        stored = [_stored(value, "an Array") for value in values]
        super().__init__(lambda lib: lib.py_create_array())
        for kind, value in stored:
            self._set(kind, value)

    def append(self, value):
        self._set(*_stored(value, "an Array"))

    def _set(self, kind, value):
        getattr(self._lib, "py_set_array_" + kind)(self.handle, value)

    def _get(self, kind, index):
        return getattr(self._lib, "py_get_%s_inarray" % kind)(self.handle, _c_int(index, "an Array index"))

    def int(self, index):
        return self._get("int", index)

    def float(self, index):
        return self._get("double", index)

    def bool(self, index):
        return self._get("bool", index)

    def str(self, index):
        index = _c_int(index, "an Array index")
        buffer = ctypes.create_string_buffer(1024)
        self._lib.py_get_string_inarray(self.handle, index, buffer)
        return _text(buffer)


class Map(_Pooled):
    """A map from text keys to values kept by the library, in key order."""

    def __init__(self, values=None):
        # every entry checked before the library is asked for anything
        stored = [(_key(key), _stored(value, "a Map")) for key, value in (values or {}).items()]
        super().__init__(lambda lib: lib.py_create_map())
        for key, (kind, value) in stored:
            self._set(key, kind, value)

    def __setitem__(self, key, value):
        key = _key(key)
        self._set(key, *_stored(value, "a Map"))

    def _set(self, key, kind, value):
        getattr(self._lib, "py_set_map_" + kind)(self.handle, key, value)

    def _get(self, kind, position, key=None):
        position = _c_int(position, "a Map position")
        return getattr(self._lib, "py_get_%s_inmap" % kind)(self.handle, position,
                                                             key or ctypes.create_string_buffer(1024))

    def key(self, position):
        buffer = ctypes.create_string_buffer(1024)
        self._get("int", position, buffer)
        return _text(buffer)

    def int(self, position):
        return self._get("int", position)

    def float(self, position):
        return self._get("double", position)

    def bool(self, position):
        return self._get("bool", position)

    def str(self, position):
        position = _c_int(position, "a Map position")
        key, value = ctypes.create_string_buffer(1024), ctypes.create_string_buffer(1024)
        self._lib.py_get_string_inmap(self.handle, position, key, value)
        return _text(value)
