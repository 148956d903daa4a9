"""How korvane_orchid makes a Python function of each registered KO_ function:
its inputs, the clean keyword names beside the published ones, the binding of
a call's arguments, and the docstring help() shows. korvane_orchid imports it;
scripts import korvane_orchid."""
import inspect
import re
import textwrap

from korvane_orchid_catalogue import ERRORS as _ERRORS


def _inputs(types, names):
    """The parameters a caller gives: all but out-values, text buffers and their sizes."""
    inputs = []
    if not types:
        return inputs
    for t, n in zip(types.split(","), names.split(",")):
        t, n = t.strip(), n.strip()
        if t == "char*" or n.endswith("_sz") or (n.endswith("Out") and t != "char*"):
            continue
        inputs.append(n)
    return inputs


# ---------------------------------------------------------------- keyword names

# Every input is also taken under a plain snake_case name. The leading inputs
# of a family function are named by its addressing form, whatever REAPER's
# list calls them (GetSelectedMediaName's itemID is an index among the
# selected items); the others by the name REAPER lists. A name not here is
# plain already.
_FORM_NAMES = {
    "MediaItem": ("item",),
    "Media": ("project", "item_index"),
    "SelectedMedia": ("project", "selected_item_index"),
    "TrackMedia": ("project", "track_index", "track_item_index"),
    "SelectedTrackMedia": ("project", "selected_track_index", "track_item_index"),
}
_PLAIN_NAMES = {
    "projID": "project",
    "itemID": "item_index",
    "selectItemID": "selected_item_index",
    "trackID": "track_index",
    "trackId": "track_index",
    "selectTrackID": "selected_track_index",
    "selectTrackId": "selected_track_index",
    "sselectTrackID": "selected_track_index",
    "trackItemID": "track_item_index",
    "mediaType": "source_type",
    "mediaTypeID": "selector",
    "setChannelMode": "channel_mode",
    "setName": "name",
    "setType": "mute",
    "selectType": "selected",
    "setSeconds": "seconds",
    "setSecond": "seconds",
    "setPos": "seconds",
    "setFrame": "frame",
    "setPosition": "position",
    "inType": "fade_in_shape",
    "inLen": "fade_in_length",
    "outType": "fade_out_shape",
    "outLen": "fade_out_length",
    "volume": "volume_db",
    "addVolume": "add_db",
    "setPitch": "pitch_semitones",
    "addPitch": "add_semitones",
    "setRate": "rate",
    "moveTrackID": "to_track_index",
    "setTrackID": "to_track_index",
    "filePath": "path",
    "startEndType": "from_end",
}
# Where one function's input means something else than the name says.
_PLAIN_NAMES_OF = {
    ("GetMediaTrackItemSelect", "itemID"): "track_item_index",  # the item's index in the track
}


def _plain_names(function, form, inputs):
    """The plain name of each input of a function, in order."""
    leading = _FORM_NAMES.get(form, ())
    return [leading[i] if i < len(leading) else _PLAIN_NAMES_OF.get((function, name), _PLAIN_NAMES.get(name, name))
            for i, name in enumerate(inputs)]


_UNSET = object()


def _binder(function, inputs, plain):
    """Binds a call's arguments to a function's inputs as Python binds its own:
    by position, or by keyword under either name of an input. An input given
    twice, a keyword it does not take, too many arguments or a missing one
    raise TypeError before anything is called."""
    where = {}
    for i, names in enumerate(zip(inputs, plain)):
        for name in names:
            where.setdefault(name, i)

    def bind(args, kwargs):
        if len(args) > len(inputs):
            raise TypeError("%s() takes %d positional argument%s but %d %s given" % (
                function, len(inputs), "" if len(inputs) == 1 else "s", len(args), "was" if len(args) == 1 else "were"))
        values = list(args) + [_UNSET] * (len(inputs) - len(args))
        for key, value in kwargs.items():
            i = where.get(key)
            if i is None:
                raise TypeError("%s() got an unexpected keyword argument %r" % (function, key))
            if values[i] is not _UNSET:
                message = "%s() got multiple values for argument %r" % (function, key)
                if inputs[i] != plain[i]:
                    message += " (named %s or %s)" % (plain[i], inputs[i])
                raise TypeError(message)
            values[i] = value
        missing = [plain[i] for i, value in enumerate(values) if value is _UNSET]
        if missing:
            raise TypeError("%s() missing %d required argument%s: %s" % (
                function, len(missing), "" if len(missing) == 1 else "s", ", ".join(repr(m) for m in missing)))
        return values

    return bind


# ---------------------------------------------------------------- docstrings

# What a script passes for a C type, and what it gets back.
_PYTHON_IN = {
    "ReaProject*": "int, \"(ReaProject*)0x...\" or None",
    "MediaItem*": "int or \"(MediaItem*)0x...\"",
    "MediaTrack*": "int or \"(MediaTrack*)0x...\"",
    "int": "int", "double": "float", "bool": "bool", "const char*": "str",
}
_PYTHON_OUT = {
    "MediaItem*": "int or None", "int": "int", "int*": "int", "double": "float", "double*": "float",
    "bool": "bool", "bool*": "bool", "char*": "str",
}


def _snake(name):
    return re.sub(r"(?<=[a-z0-9])([A-Z])", r"_\1", name).lower()


def _wrapped(text, indent=""):
    return textwrap.fill(text, 76, initial_indent=indent, subsequent_indent=indent, break_on_hyphens=False,
                         break_long_words=False)


def _docstring(name, return_type, types, names, help_text, summary, inputs, plain, texts, results, errors):
    """What help() shows of a KO_ function: what it does, its inputs under both
    names with their Python types and meanings, its results, its error codes and
    its definition as REAPER lists it."""
    pairs = [(t.strip(), n.strip()) for t, n in zip(types.split(","), names.split(","))] if types else []
    typed = {n: t for t, n in pairs}
    text_of = dict(texts)
    lines = [_wrapped(summary), ""]
    if inputs:
        lines.append("Parameters, by position or by keyword under either name:")
    else:
        lines.append("Parameters: none")
    for published, clean in zip(inputs, plain):
        both = clean if clean == published else "%s, %s" % (clean, published)
        lines += ["    %s: %s" % (both, _PYTHON_IN.get(typed[published], typed[published])),
                  _wrapped(text_of.get(published, ""), " " * 8)]
    if not results:
        lines += ["", "Returns: None"]
    elif len(results) == 1:
        lines += ["", "Returns:"]
    else:
        lines += ["", "Returns a tuple (%s):" % ", ".join(_snake(r[0]) for r in results)]
    for result, c_type, text in results:
        lines += ["    %s: %s" % (_snake(result), _PYTHON_OUT.get(c_type, c_type)), _wrapped(text, " " * 8)]
    codes = "; ".join("%d %s" % (code, _ERRORS.get(code, "")) for code in errors) or "none"
    lines += ["", _wrapped("Error codes (last_error()): " + codes), "",
              _wrapped("REAPER lists it as %s KO_%s(%s): %s" % (
                  return_type, name, ", ".join("%s %s" % pair for pair in pairs), help_text))]
    return "\n".join(lines)


def function(call_native, name, return_type, types, names, help_text, form, summary, texts, results, errors):
    """The Python function of a registered KO_ function, calling it through
    call_native(name, return_type, types, names, *inputs)."""
    inputs = _inputs(types, names)
    plain = _plain_names(name, form, inputs)
    bind = _binder(name, inputs, plain)

    def call(*args, **kwargs):
        return call_native("KO_" + name, return_type, types, names, *bind(args, kwargs))

    call.__name__ = call.__qualname__ = name
    call.__doc__ = _docstring(name, return_type, types, names, help_text, summary, inputs, plain, texts, results,
                              errors)
    call.__signature__ = inspect.Signature(
        [inspect.Parameter(n, inspect.Parameter.POSITIONAL_OR_KEYWORD) for n in plain])
    return call
