"""REAPER's Python calling convention for the reaper_python stand-in: pointer
texts, text arguments, and native functions made from their definitions
(return type, parameter types, parameter names, help; NUL-separated)."""
import ctypes
import re

_P = ctypes.c_void_p

# ------------------------------------------------------------------ pointers

_POINTER_TEXT = re.compile(r"^\s*\(([^()]*)\)\s*0[xX]([0-9a-fA-F]+)\s*$")


def _pointer_text(type_name, address):
    return "(%s)0x%016X" % (type_name, address or 0)


def _pointer_in(value, what):
    if value is None:
        return None
    if isinstance(value, bool):
        raise TypeError("%s: a pointer is expected, not %r" % (what, value))
    if isinstance(value, int):
        return value or None
    if isinstance(value, str):
        match = _POINTER_TEXT.match(value)
        if match:
            return int(match.group(2), 16) or None
    raise TypeError("%s: a pointer such as \"(MediaItem*)0x...\" is expected, not %r" % (what, value))


def _text_in(value, what):
    if value is None:
        return None
    if isinstance(value, bytes):
        return value
    if isinstance(value, str):
        return value.encode("utf-8")
    raise TypeError("%s: a string is expected, not %r" % (what, value))


def _text_out(raw):
    return None if raw is None else raw.decode("utf-8", "replace")


# --------------------------------------------------------------- definitions

_BIG_BUFFER = 65536
_NUMBERS = {"int": ctypes.c_int, "bool": ctypes.c_bool, "double": ctypes.c_double}
_CONVERT = {"int": int, "bool": bool, "double": float}


class _Param:
    """One parameter: how it is passed and what comes back in the tuple."""

    def __init__(self, type_name, name):
        self.type = type_name
        self.name = name
        self.optional = name.endswith("Optional")
        self.kind = None   # "number", "size", "text", "pointer", "out", "inptr", "textout", "array" or "buffer"
        self.ctype = None
        self.convert = None  # number kinds: the Python type of the value
        self.fixed = 0       # a buffer's size when no _sz parameter follows


def _restype(ret):
    if ret == "void":
        return None
    if ret in _NUMBERS:
        return _NUMBERS[ret]
    if ret in ("const char*", "char*"):
        return ctypes.c_char_p
    if ret.endswith("*"):
        return _P
    raise ValueError(ret)


def _parse_definition(raw):
    """(return type, restype, parameters, help) of a definition, or None when
    it holds a type this stand-in does not pass."""
    fields = raw.split(b"\0")
    while len(fields) < 4:
        fields.append(b"")
    ret, types, names, help_text = (f.decode("utf-8", "replace").strip() for f in fields[:4])
    types = [t.strip() for t in types.split(",")] if types else []
    names = [n.strip() for n in names.split(",")] if names else []
    names += ["p%d" % i for i in range(len(names), len(types))]
    params = []
    for i, (type_name, name) in enumerate(zip(types, names)):
        p = _Param(type_name, name)
        base = type_name[:-1].strip() if type_name.endswith("*") else None
        need = re.search(r"Need(Big|\d+)$", name)
        if params and params[-1].kind == "buffer" and name == params[-1].name + "_sz":
            p.kind, p.ctype, p.convert, p.optional = "size", ctypes.c_int, int, params[-1].optional
        elif type_name in _NUMBERS:
            p.kind, p.ctype, p.convert = "number", _NUMBERS[type_name], _CONVERT[type_name]
        elif type_name == "char*" and i + 1 < len(names) and names[i + 1] == name + "_sz":
            p.kind, p.ctype = "buffer", ctypes.c_char_p
        elif type_name == "char*" and need:
            p.kind, p.ctype = "buffer", ctypes.c_char_p
            p.fixed = _BIG_BUFFER if need.group(1) == "Big" else int(need.group(1))
        elif type_name in ("const char*", "char*"):
            p.kind, p.ctype = "text", ctypes.c_char_p
        elif type_name == "const char**" and (name.endswith("Out") or name.endswith("OutOptional")):
            p.kind, p.ctype = "textout", ctypes.POINTER(ctypes.c_char_p)  # pointed at text the host keeps
        elif base in _NUMBERS and (name.endswith("In") or name.endswith("InOptional")):
            # a value passed through its address, as REAPER's Python passes it; None passes null
            p.kind, p.ctype, p.convert = "inptr", ctypes.POINTER(_NUMBERS[base]), _CONVERT[base]
        elif base in _NUMBERS:
            out = name.endswith("Out") or name.endswith("OutOptional")
            p.kind, p.ctype, p.convert = ("out" if out else "array"), ctypes.POINTER(_NUMBERS[base]), _CONVERT[base]
        elif base is not None:
            p.kind, p.ctype = "pointer", _P
        else:
            return None
        params.append(p)
    try:
        restype = _restype(ret)
    except ValueError:
        return None
    return ret, restype, params, help_text


def _make_function(name, address, raw_def, after_call=None):
    parsed = _parse_definition(raw_def)
    if parsed is None or not address:
        return None
    ret, restype, params, help_text = parsed
    native = ctypes.CFUNCTYPE(restype, *[p.ctype for p in params])(address)
    pointer_result = restype is _P
    echoes = any(p.kind in ("out", "array", "buffer", "textout", "inptr") for p in params)
    required = len(params)
    while required > 0 and params[required - 1].optional:
        required -= 1

    def call(*args):
        if not required <= len(args) <= len(params):
            raise TypeError("RPR_%s takes %d arguments (%s), %d given" %
                            (name, len(params), ", ".join(p.name for p in params), len(args)))
        args = list(args) + [None] * (len(params) - len(args))
        passed = []
        written = []  # (parameter index, what the call writes into)
        for i, (p, value) in enumerate(zip(params, args)):
            what = "RPR_%s, %s" % (name, p.name)
            if p.kind in ("number", "size"):
                passed.append(p.convert(value or 0))
            elif p.kind == "text":
                passed.append(_text_in(value, what))
            elif p.kind == "pointer":
                passed.append(_pointer_in(value, what))
            elif p.kind == "out":
                cell = p.ctype._type_(p.convert(value or 0))
                written.append((i, cell))
                passed.append(ctypes.pointer(cell))
            elif p.kind == "textout":
                cell = ctypes.c_char_p()
                written.append((i, cell))
                passed.append(ctypes.pointer(cell))
            elif p.kind == "inptr" and value is not None and not isinstance(value, (list, tuple, ctypes.Array)):
                cell = p.ctype._type_(p.convert(value))
                written.append((i, cell))
                passed.append(ctypes.pointer(cell))
            elif p.kind in ("array", "inptr"):
                if value is None or isinstance(value, ctypes.Array):
                    passed.append(value)
                elif isinstance(value, (list, tuple)):
                    cells = (p.ctype._type_ * len(value))(*value)
                    written.append((i, cells))
                    passed.append(cells)
                else:
                    raise TypeError("%s: a list or a ctypes array is expected, not %r" % (what, value))
            else:  # buffer
                initial = _text_in(value, what)
                if initial is None and p.optional:
                    passed.append(None)
                    continue
                initial = initial or b""
                size = p.fixed
                if not size and params[i + 1].kind == "size":
                    size = max(int(args[i + 1] or 0), 0)
                buffer = ctypes.create_string_buffer(initial, max(size, len(initial) + 1))
                written.append((i, buffer))
                passed.append(buffer)
        result = native(*passed)
        if after_call is not None:
            after_call()
        if pointer_result:
            result = _pointer_text(ret, result)
        elif restype is ctypes.c_char_p:
            result = _text_out(result)
        if not echoes:
            return result
        for i, target in written:
            p = params[i]
            if p.kind == "out" or (p.kind == "inptr" and not isinstance(target, ctypes.Array)):
                args[i] = p.convert(target.value)
            elif p.kind in ("array", "inptr"):
                args[i] = list(target)
            elif p.kind == "textout":
                args[i] = _text_out(target.value) or ""
            else:
                args[i] = _text_out(target.value)
        return tuple(args) if restype is None else (result,) + tuple(args)

    call.__name__ = "RPR_" + name
    call.__qualname__ = call.__name__
    signature = ", ".join("%s %s" % (p.type, p.name) for p in params)
    call.__doc__ = "%s %s(%s)\n\n%s" % (ret, name, signature, help_text)
    return call


def _definition_bytes(address):
    """A definition's four NUL-terminated fields, read up to the fourth NUL."""
    fields = []
    offset = 0
    for _ in range(4):
        text = ctypes.string_at(address + offset)
        fields.append(text)
        offset += len(text) + 1
    return b"\0".join(fields)
