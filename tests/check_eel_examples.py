"""Checks the EEL examples against the registered functions: every KO_ function
an .eel file calls is in docs/api.md and gets one argument per parameter of its
definition (a text buffer's size excepted: EEL passes the buffer as a #string
alone), an out-value as a variable (by reference), a text buffer as a #string.

    check_eel_examples.py docs/api.md examples/
"""
import pathlib
import re
import sys

ARRAYS = ("MediaItemArray*", "StringArray*", "array*")


def read_api(path):
    """{name: [(type, name), ...]} from the table of registered functions."""
    api = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) >= 5 and cells[1].startswith("`KO_"):
            params = []
            for text in re.findall(r"`([^`]*)`", cells[3]):
                kind, _, name = text.strip().rpartition(" ")
                params.append((" ".join(kind.split()), name))
            api[cells[1].strip("`")] = params
    return api


def eel_parameters(params):
    """What an EEL call passes: (kind, parameter) per argument, or None if EEL cannot call it."""
    passed = []
    for i, (kind, name) in enumerate(params):
        if kind in ARRAYS:
            return None
        if kind == "int" and name.endswith("_sz") and i > 0 and params[i - 1][1] == name[:-3]:
            continue  # the size of the buffer before it
        if kind == "char*":
            passed.append(("buffer", name))
        elif kind in ("int*", "double*", "bool*"):
            passed.append(("out", name))
        else:
            passed.append(("in", name))
    return passed


def strip_comments(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == '"':
            end = text.index('"', i + 1) + 1
            out.append(text[i:end])
            i = end
        elif text.startswith("//", i):
            i = text.find("\n", i) if "\n" in text[i:] else len(text)
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def calls(text):
    """(name, [argument text, ...]) for every KO_ call."""
    for match in re.finditer(r"\b(KO_\w+)\s*\(", text):
        args, depth, current, i = [], 1, "", match.end()
        while depth:
            c = text[i]
            if c == '"':
                end = text.index('"', i + 1) + 1
                current += text[i:end]
                i = end
                continue
            depth += (c == "(") - (c == ")")
            if depth == 0 or (depth == 1 and c == ","):
                args.append(current.strip())
                current = ""
            else:
                current += c
            i += 1
        yield match.group(1), [a for a in args if a] if args != [""] else []


def problems(text, api, where):
    found = []
    for name, args in calls(strip_comments(text)):
        if name not in api:
            found.append("%s: %s is not a registered function" % (where, name))
            continue
        passed = eel_parameters(api[name])
        if passed is None:
            found.append("%s: %s takes an array: EEL cannot call it" % (where, name))
        elif len(args) != len(passed):
            found.append("%s: %s gets %d arguments, its definition %d" % (where, name, len(args), len(passed)))
        else:
            for arg, (kind, param) in zip(args, passed):
                if kind == "out" and not re.fullmatch(r"[A-Za-z_]\w*(\.\w+)*", arg):
                    found.append("%s: %s's out-value %s needs a variable, not %s" % (where, name, param, arg))
                if kind == "buffer" and not re.fullmatch(r"#\w*", arg):
                    found.append("%s: %s's text buffer %s needs a #string, not %s" % (where, name, param, arg))
    return found


def main(api_path, examples):
    api = read_api(api_path)
    assert len(api) > 100, "no registered functions read from %s" % api_path
    # The check itself finds what it is for.
    for bad in ('KO_GetMediaItemVolume(item);', 'KO_GetMediaItemVolume(item, 0);', 'KO_NoSuch(1);',
                'KO_GetMediaItemName(item, #n, 256);', 'KO_GetMediaItemName(item, name);',
                'KO_SelectMediaItems(list, 1);'):
        assert problems(bad, api, "self-check"), "not caught: " + bad
    assert not problems('KO_GetMediaItemFade(it, a, b, c, d); // KO_NoSuch()', api, "self-check")

    files = sorted(pathlib.Path(examples).glob("*.eel"))
    assert files, "no EEL examples in %s" % examples
    found, count = [], 0
    for path in files:
        text = path.read_text(encoding="utf-8")
        count += sum(1 for _ in calls(strip_comments(text)))
        found += problems(text, api, path.name)
    for line in found:
        print(line)
    print("%d EEL files, %d KO_ calls, %d problems" % (len(files), count, len(found)))
    return 1 if found or not count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
