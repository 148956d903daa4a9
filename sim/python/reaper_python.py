"""The test host seen from a Python ReaScript.

Stands in for the module REAPER gives Python scripts. Importing it starts the
test host, loads the extension from REAPER's UserPlugins folder and calls its
entry point; at exit the extension is called again to unload. It offers

  - RPR_<name> for each host function, and for each function the extension
    registered ("API_<name>" with its "APIdef_<name>" definition), both called
    natively through ctypes with the definition's types;
  - RPR_GetResourcePath(): the folder holding UserPlugins;
  - sim: what only the test host has (error code, faults, project tabs, ...).

Calling convention, as REAPER's Python has it: pointers are texts such as
"(MediaItem*)0x0000000012345678" (0 or None pass a null pointer); every
parameter is passed, out-values and buffer sizes included. A function with
out-values (int*, double*, bool* parameters named ...Out, char* buffers) returns
the tuple of its result (unless void) and all its arguments, out-values and
buffers replaced by what the function wrote; any other function returns its
value.

The run is described by environment variables the runner sets:
KO_REASCRIPT_SIM (the test host library), KO_REASCRIPT_EXTENSION (the
extension as installed under UserPlugins), KO_REASCRIPT_COMPANION (the
installed companion, empty without one), KO_REASCRIPT_RESOURCE,
KO_REASCRIPT_TMPDIR, KO_REASCRIPT_GENERATION and KO_REASCRIPT_APP_VERSION (what
GetAppVersion answers from the start; the test host's own when not set).
"""
import atexit
import ctypes
import os

import _ctypes


def _setting(name, required=True):
    value = os.environ.get(name, "")
    if required and not value:
        raise ImportError("reaper_python runs under the test host's runner (ko_reascript): %s is not set" % name)
    return value


_RESOURCE = _setting("KO_REASCRIPT_RESOURCE")
_COMPANION = _setting("KO_REASCRIPT_COMPANION", required=False)

_P = ctypes.c_void_p
_SIM = ctypes.CDLL(_setting("KO_REASCRIPT_SIM"))


def _declare(name, restype, *argtypes):
    fn = getattr(_SIM, name)
    fn.restype = restype
    fn.argtypes = list(argtypes)
    return fn


class _ApiEntry(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("func", _P), ("vararg", _P), ("def_", _P)]


_declare("sim_plugin_info", _P)
_declare("sim_reset", None, ctypes.c_int)
_declare("sim_set_app_version", ctypes.c_int, ctypes.c_char_p)
_declare("sim_set_resource_path", ctypes.c_int, ctypes.c_char_p)
_declare("sim_registered", _P, ctypes.c_char_p)
_declare("sim_registered_count", ctypes.c_int)
_declare("sim_registered_key", ctypes.c_char_p, ctypes.c_int)
_declare("sim_api_table", ctypes.POINTER(_ApiEntry), ctypes.POINTER(ctypes.c_int))
_declare("sim_register_log_count", ctypes.c_int)
_declare("sim_update_arrange_count", ctypes.c_int)
_declare("sim_project_add", _P)
_declare("sim_project_close", ctypes.c_int, _P)
_declare("sim_project_activate", ctypes.c_int, _P)
_declare("sim_project_active", _P)
_declare("sim_set_frame_rate", ctypes.c_int, _P, ctypes.c_double)
_declare("sim_set_transport", ctypes.c_int, ctypes.c_int, ctypes.c_double)
_declare("sim_set_insert_moves_cursor", None, ctypes.c_int)
_declare("sim_refuse_param", ctypes.c_int, ctypes.c_char_p, ctypes.c_int)
for _fault in ("sim_refuse_delete", "sim_refuse_move", "sim_refuse_peaks", "sim_null_take_names",
               "sim_refuse_project_switch", "sim_placeholder_sources"):
    _declare(_fault, None, ctypes.c_int)
_declare("sim_force_take_value", ctypes.c_int, _P, ctypes.c_char_p, ctypes.c_double)
_declare("sim_live_sources", ctypes.c_int)
_declare("sim_digest", ctypes.c_char_p)
_declare("sim_nonfinite_count", ctypes.c_int)
_declare("sim_delete_log_count", ctypes.c_int)
_declare("sim_delete_log_index", ctypes.c_int, ctypes.c_int)
_declare("sim_take_host_error", ctypes.c_char_p)
_declare("sim_set_tempo", ctypes.c_int, _P, ctypes.c_double)
_declare("sim_queue_user_inputs", None, ctypes.c_int, ctypes.c_char_p)
_declare("sim_queue_file_name", None, ctypes.c_int, ctypes.c_char_p)
_declare("sim_queue_message_box", None, ctypes.c_int)
_declare("sim_pending_replies", ctypes.c_int)
_declare("sim_capture_console", None, ctypes.c_int)
_declare("sim_set_mouse_position", None, ctypes.c_int, ctypes.c_int)
_declare("sim_tooltip", ctypes.c_char_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int))
_declare("sim_console", ctypes.c_char_p)
_declare("sim_add_fx", ctypes.c_int, _P, ctypes.c_char_p, ctypes.c_int)
_declare("sim_add_fx_param", ctypes.c_int, _P, ctypes.c_int, ctypes.c_char_p, ctypes.c_double, ctypes.c_double,
         ctypes.c_double)
_declare("sim_undo_count", ctypes.c_int)
_declare("sim_undo_description", ctypes.c_char_p, ctypes.c_int)
_declare("sim_undo_flags", ctypes.c_int, ctypes.c_int)
_declare("sim_undo_depth", ctypes.c_int)
_declare("sim_prevent_refresh_count", ctypes.c_int)
_declare("sim_write_tone", ctypes.c_int, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_int,
         ctypes.c_double, ctypes.c_double, ctypes.c_double)

from reaper_marshal import (_definition_bytes, _make_function, _pointer_in,  # noqa: E402
                            _pointer_text, _text_in, _text_out)


def _check_host():
    """Raises the request the test host does not model, if the call made one."""
    unmodelled = _SIM.sim_take_host_error()
    if unmodelled:
        raise NotImplementedError(unmodelled.decode("utf-8", "replace"))


# ---------------------------------------------------------------- the host

__all__ = ["sim", "RPR_GetResourcePath"]


def _publish(name, fn):
    if fn is not None:
        globals()["RPR_" + name] = fn
        if "RPR_" + name not in __all__:
            __all__.append("RPR_" + name)


_SIM.sim_reset(1)
if _setting("KO_REASCRIPT_APP_VERSION", required=False):
    _SIM.sim_set_app_version(_setting("KO_REASCRIPT_APP_VERSION").encode())  # the extension asks it as it loads
_SIM.sim_set_resource_path(_RESOURCE.encode())
_EXTENSION = ctypes.CDLL(_setting("KO_REASCRIPT_EXTENSION"))
_EXTENSION.ReaperPluginEntry.restype = ctypes.c_int
_EXTENSION.ReaperPluginEntry.argtypes = [_P, _P]
_EXTENSION.ReaperPluginEntry(_EXTENSION._handle, _SIM.sim_plugin_info())


@atexit.register
def _unload():
    _EXTENSION.ReaperPluginEntry(_EXTENSION._handle, None)


def _bind_host():
    count = ctypes.c_int(0)
    table = _SIM.sim_api_table(ctypes.byref(count))
    for i in range(count.value):
        entry = table[i]
        name = entry.name.decode()
        _publish(name, _make_function(name, entry.func, _definition_bytes(entry.def_), _check_host))


def _bind_registered():
    for i in range(_SIM.sim_registered_count()):
        key = (_SIM.sim_registered_key(i) or b"").decode()
        if not key.startswith("API_"):
            continue
        name = key[len("API_"):]
        definition = _SIM.sim_registered(("APIdef_" + name).encode())
        if definition:
            _publish(name, _make_function(name, _SIM.sim_registered(key.encode()), _definition_bytes(definition),
                                          _check_host))


_bind_host()
_bind_registered()


def RPR_GetResourcePath():
    """const char* GetResourcePath()\n\nThe folder holding UserPlugins, with the extension installed."""
    return _RESOURCE


# ------------------------------------------------------------------ deferred code

# RPR_defer, RPR_runloop and RPR_atexit take Python source text, as REAPER's
# Python does ("main()"); the runner runs it in the script's globals once the
# script's own code has run: the deferred text cycle after cycle until none
# defers again, then the atexit text.
_DEFAULT_DEFER_LIMIT = 100000
_deferred = []
_at_exit = []
_defer_limit = [_DEFAULT_DEFER_LIMIT]


def _source(code, name):
    if not isinstance(code, str):
        raise TypeError("%s takes Python source text, as in REAPER (%s(\"main()\")), not %s"
                        % (name, name, type(code).__name__))
    return compile(code, "<%s>" % name, "exec")


def RPR_defer(code):
    """RPR_defer(code): the Python source text code runs once on the next cycle."""
    _deferred.append(_source(code, "RPR_defer"))


def RPR_runloop(code):
    """RPR_runloop(code): as RPR_defer."""
    _deferred.append(_source(code, "RPR_runloop"))


def RPR_atexit(code):
    """RPR_atexit(code): the Python source text code runs when the script ends, after the deferred code."""
    _at_exit.append(_source(code, "RPR_atexit"))


def run_deferred(namespace):
    """Runs the deferred code, cycle after cycle, until none defers again; a
    script still deferring after the cycle limit is ended with an error."""
    cycle = 0
    while _deferred:
        if cycle >= _defer_limit[0]:
            del _deferred[:]
            raise RuntimeError("the script still defers after %d cycles: the test host ends it "
                               "(sim.defer_limit(n) sets how many it runs)" % cycle)
        pending = list(_deferred)
        del _deferred[:]
        for code in pending:
            exec(code, namespace)
        cycle += 1


def run_at_exit(namespace):
    """Runs the atexit code, each once, in the order given."""
    while _at_exit:
        exec(_at_exit.pop(0), namespace)


__all__ += ["RPR_defer", "RPR_runloop", "RPR_atexit"]


class MissingFunction(NotImplementedError):
    """A REAPER function the test host does not model."""

    def __init__(self, name):
        NotImplementedError.__init__(
            self, "%s: the test host lacks this REAPER function (docs/test-host.md lists the ones it has)" % name)
        self.name = name


def __getattr__(name):
    if name.startswith("RPR_"):
        raise MissingFunction(name)
    raise AttributeError("module 'reaper_python' has no attribute %r" % name)


# ------------------------------------------------------------------ sim


def _handle(value):
    return _pointer_in(value, "sim")


def _project_out(address):
    return _pointer_text("ReaProject*", address) if address else None


class _Sim:
    """What only the test host has; the same controls Lua scripts get as `sim`."""

    tmpdir = _setting("KO_REASCRIPT_TMPDIR", required=False)

    @staticmethod
    def defer_limit(cycles):
        """How many cycles of deferred code the runner runs before it ends the script."""
        _defer_limit[0] = int(cycles)
    companion = bool(_COMPANION)
    generation = _setting("KO_REASCRIPT_GENERATION", required=False) or "7.x"

    @staticmethod
    def error_code():
        """The code the companion holds: 0 when the extension has not loaded it."""
        if not _COMPANION:
            return 0
        try:
            companion = ctypes.CDLL(_COMPANION, mode=os.RTLD_LAZY | os.RTLD_NOLOAD)
        except OSError:
            return 0
        try:
            getter = getattr(companion, "GetErrorCode", None)
            if getter is None:
                return 0
            getter.restype = ctypes.c_int
            getter.argtypes = []
            return getter()
        finally:
            _ctypes.dlclose(companion._handle)

    @staticmethod
    def update_count():
        return _SIM.sim_update_arrange_count()

    @staticmethod
    def reset():
        _SIM.sim_reset(0)

    @staticmethod
    def set_app_version(text):
        """What RPR_GetAppVersion answers from now on."""
        if text is None:
            raise TypeError("sim.set_app_version: a string is expected, not None")
        _SIM.sim_set_app_version(_text_in(text, "sim.set_app_version"))

    @staticmethod
    def refuse_param(name, on):
        _SIM.sim_refuse_param(_text_in(name, "sim.refuse_param"), int(bool(on)))

    @staticmethod
    def force_take_value(take, name, value):
        """Stores a finite value in a take's parameter past its setter's rules."""
        return bool(_SIM.sim_force_take_value(_handle(take), _text_in(name, "sim.force_take_value"), float(value)))

    @staticmethod
    def refuse_delete(on):
        _SIM.sim_refuse_delete(int(bool(on)))

    @staticmethod
    def refuse_move(on):
        _SIM.sim_refuse_move(int(bool(on)))

    @staticmethod
    def refuse_peaks(on):
        _SIM.sim_refuse_peaks(int(bool(on)))

    @staticmethod
    def null_take_names(on):
        _SIM.sim_null_take_names(int(bool(on)))

    @staticmethod
    def refuse_project_switch(on):
        _SIM.sim_refuse_project_switch(int(bool(on)))

    @staticmethod
    def placeholder_sources(on):
        _SIM.sim_placeholder_sources(int(bool(on)))

    @staticmethod
    def add_project():
        return _project_out(_SIM.sim_project_add())

    @staticmethod
    def close_project(proj):
        return bool(_SIM.sim_project_close(_handle(proj)))

    @staticmethod
    def activate_project(proj):
        return bool(_SIM.sim_project_activate(_handle(proj)))

    @staticmethod
    def active_project():
        return _project_out(_SIM.sim_project_active())

    @staticmethod
    def set_frame_rate(proj, fps):
        return bool(_SIM.sim_set_frame_rate(_handle(proj), float(fps)))

    @staticmethod
    def set_transport(state, position=0.0):
        return bool(_SIM.sim_set_transport(int(state), float(position)))

    @staticmethod
    def insert_moves_cursor(on):
        _SIM.sim_set_insert_moves_cursor(int(bool(on)))

    @staticmethod
    def write_tone(path, fmt="wav", rate=44100, channels=2, seconds=1.0, freq=440.0, amp=0.5):
        return bool(_SIM.sim_write_tone(_text_in(path, "sim.write_tone"), _text_in(fmt, "sim.write_tone"),
                                        int(rate), int(channels), float(seconds), float(freq), float(amp)))

    @staticmethod
    def delete_log():
        return [_SIM.sim_delete_log_index(i) for i in range(_SIM.sim_delete_log_count())]

    @staticmethod
    def live_sources():
        return _SIM.sim_live_sources()

    @staticmethod
    def register_count():
        return _SIM.sim_register_log_count()

    @staticmethod
    def digest():
        return _text_out(_SIM.sim_digest())

    @staticmethod
    def nonfinite_count():
        return _SIM.sim_nonfinite_count()

    @staticmethod
    def set_tempo(proj, bpm):
        return bool(_SIM.sim_set_tempo(_handle(proj), float(bpm)))

    @staticmethod
    def reply_user_inputs(csv):
        """The next GetUserInputs reply: the comma-joined fields; None or False cancels."""
        _SIM.sim_queue_user_inputs(int(bool(csv) or csv == ""), _text_in(csv or "", "sim.reply_user_inputs"))

    @staticmethod
    def reply_file_name(path):
        """The next GetUserFileNameForRead reply; None or False cancels."""
        _SIM.sim_queue_file_name(int(bool(path)), _text_in(path or "", "sim.reply_file_name"))

    @staticmethod
    def reply_message_box(answer):
        _SIM.sim_queue_message_box(int(answer))

    @staticmethod
    def pending_replies():
        return _SIM.sim_pending_replies()

    @staticmethod
    def tooltip():
        """The tooltip a script shows ("" for none), and its x and y."""
        x, y = ctypes.c_int(0), ctypes.c_int(0)
        text = _text_out(_SIM.sim_tooltip(ctypes.byref(x), ctypes.byref(y)))
        return text or "", x.value, y.value

    @staticmethod
    def set_mouse_position(x, y):
        """Where RPR_GetMousePosition says the mouse is, in screen pixels."""
        _SIM.sim_set_mouse_position(int(x), int(y))

    @staticmethod
    def add_fx(owner, name, params=(), input=False):
        """An effect at the end of a track's or take's chain (the record input FX with input):
        its index, or -1 for a dead owner or an empty name. Each of params is a name (value 0
        in 0 to 1) or (name, value, min, max)."""
        owner_address = _handle(owner)
        fx = _SIM.sim_add_fx(owner_address, _text_in(name, "sim.add_fx"), int(bool(input)))
        for i, param in enumerate(params if fx >= 0 else ()):
            spec = (param,) if isinstance(param, str) else tuple(param)
            spec += (None, 0.0, 0.0, 1.0)[len(spec):]
            added = _SIM.sim_add_fx_param(owner_address, fx + (0x1000000 if input else 0),
                                          _text_in(spec[0], "sim.add_fx"), float(spec[1]), float(spec[2]),
                                          float(spec[3]))
            if added < 0:
                raise ValueError("sim.add_fx: parameter %d is a name or (name, value, min, max) with min <= max" % i)
        return fx

    @staticmethod
    def capture_console(on):
        _SIM.sim_capture_console(int(bool(on)))

    @staticmethod
    def console():
        return _text_out(_SIM.sim_console())

    @staticmethod
    def undo_points():
        """[(description, flags), ...] in the order made."""
        return [(_text_out(_SIM.sim_undo_description(i)), _SIM.sim_undo_flags(i))
                for i in range(_SIM.sim_undo_count())]

    @staticmethod
    def undo_depth():
        return _SIM.sim_undo_depth()

    @staticmethod
    def prevent_refresh_count():
        return _SIM.sim_prevent_refresh_count()

    @staticmethod
    def definition(name):
        """(return type, parameter types, parameter names, help) of a registered function, or None."""
        address = _SIM.sim_registered(("APIdef_" + name).encode())
        if not address:
            return None
        return tuple(f.decode("utf-8", "replace") for f in _definition_bytes(address).split(b"\0"))


sim = _Sim()
