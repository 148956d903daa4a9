#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/.

The seeds follow the input layouts the targets read (see the comment at the
top of each target). Run again after changing a layout:

    python3 tests/fuzz/make_seeds.py
"""
import hashlib
import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, seeds):
    directory = os.path.join(HERE, "corpus", target)
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    for name, data in seeds:
        if isinstance(data, str):
            data = data.encode("utf-8", "surrogateescape")
        digest = hashlib.sha1(data).hexdigest()[:8]
        with open(os.path.join(directory, f"{name}-{digest}"), "wb") as f:
            f.write(data)


def text(s):
    data = s.encode("utf-8", "surrogateescape") if isinstance(s, str) else s
    return bytes([len(data)]) + data


# ---------------------------------------------------------------- py_json
# operation byte, 12 parameter bytes, JSON text.
def py_json():
    select = bytes([0, 1]) + bytes(11)
    # track: a live track; start 0.0; interval 1.0; seconds; a buffer that holds the list
    insert_seconds = bytes([1, 1, 0, 0, 3, 0, 0]) + bytes(6)
    insert_frames = bytes([1, 1, 0, 3, 101, 1, 0]) + bytes(6)
    insert_small = bytes([1, 1, 1, 0, 0, 0, 130]) + bytes(6)
    insert_no_track = bytes([1, 0, 0, 0, 0, 0]) + bytes(7)
    insert_nan = bytes([1, 1, 0, 18, 19, 0, 0]) + bytes(6)
    round_trip = bytes([2]) + bytes(12)
    lists = [bytes([3, 1, 0, 0, 0, k]) + bytes(7) for k in range(4)]
    lists_small = bytes([3, 0, 1, 140, 0]) + bytes(8)
    seeds = [
        ("select-empty", select + b"[]"),
        ("select-one", select + b'[{"MediaItem*":$0}]'),
        ("select-some", select + b'[{"MediaItem*":$1},{"MediaItem*":$3},{"MediaItem*":$4}]'),
        ("select-gone", select + b'[{"MediaItem*":$9},{"MediaItem*":$0}]'),
        ("select-any", select + b'[{"MediaItem*":18446744073709551615},{"MediaItem*":12345678901234}]'),
        ("select-float", select + b'[{"MediaItem*":1.5e19},{"MediaItem*":-2.5},{"MediaItem*":4.2e15}]'),
        ("select-negative", select + b'[{"MediaItem*":-1},{"MediaItem*":-9223372036854775808}]'),
        ("select-not-number", select + b'[{"MediaItem*":"1"},{"MediaItem*":null}]'),
        ("select-other-members", select + b'[{"MediaTrack*":$0,"x":[1]},{"MediaItem*":$0,"MediaItem*":$1}]'),
        ("select-nested", select + b'[[{"MediaItem*":$0}],{"a":{"MediaItem*":$1}}]'),
        ("select-object", select + b'{"MediaItem*":$0}'),
        ("select-comment", select + b'[/* x */{"MediaItem*":$0}]'),
        ("select-broken", select + b'[{"MediaItem*":$0}'),
        ("insert-one", insert_seconds + b'["$T"]'),
        ("insert-mixed", insert_seconds + b'["$T",1,null,"$P","$P","$T",{"a":"$T"}]'),
        ("insert-frames", insert_frames + b'["$T","$T"]'),
        ("insert-small-buffer", insert_small + b'["$T","$T","$T"]'),
        ("insert-no-track", insert_no_track + b'["$T"]'),
        ("insert-nan", insert_nan + b'["$T","$T"]'),
        ("insert-not-files", insert_seconds + b'["","/","\\u0000","..","$P"]'),
        ("insert-escapes", insert_seconds + b'["\\ud800","\\u00e9\\u6f22","a\\nb"]'),
        ("insert-not-array", insert_seconds + b'"$T"'),
        ("round-trip", round_trip + b'[{"MediaItem*":$2}]'),
        ("round-trip-junk", round_trip + b"\x00\xff[]"),
        ("numbers", select + b"[1e400,-0,0.0e-999,123456789012345678901234567890]"),
        ("deep", select + b"[" * 200 + b"]" * 200),
    ]
    for k, prefix in enumerate(lists):
        seeds.append((f"list-{k}", prefix + b'[{"MediaItem*":$0}]'))
    seeds.append(("list-small-buffer", lists_small + b"[]"))
    write("py_json", seeds)


# ---------------------------------------------------------------- py_pools
# instructions: operation byte (mod 40) and operands. A handle operand 0x61 k
# is the k-th handle made, 0x60 k the k-th one handed back, 0x20 and eight
# bytes any number, 0x40 k d one made, d bytes off.
MADE, HANDED = 0x61, 0x60


def made(k):
    return bytes([MADE, k])


def handed(k):
    return bytes([HANDED, k])


def py_pools():
    peaks = bytes([38, 1, 0])  # the peak list of the first item
    seeds = [
        ("array-int", bytes([0, 5]) + made(0) + bytes([3, 10]) + made(0) + bytes([0, 35]) + made(0)),
        (
            "array-all-types",
            bytes([0, 4]) + made(0) + bytes([1]) + made(0) + bytes([5]) + made(0) + bytes([7, 6]) + made(0)
            + bytes([3, 7]) + made(0) + bytes([1, 8]) + made(0) + text("abc") + bytes([9]) + made(0) + bytes([0, 10])
            + made(0) + bytes([1, 11]) + made(0) + bytes([2, 12]) + made(0) + bytes([3, 13]) + made(0) + bytes([4]),
        ),
        ("array-out-of-range", bytes([0, 5]) + made(0) + bytes([3, 10]) + made(0) + bytes([190, 13]) + made(0) + bytes([255, 0x80, 0, 0, 0])),
        (
            "map-all-types",
            bytes([1, 14]) + made(0) + bytes([7, 1]) + made(0) + bytes([15]) + made(0) + bytes([8, 4, 16]) + made(0)
            + bytes([6, 3, 17]) + made(0) + bytes([2, 1, 18]) + made(0) + bytes([210]) + text("key\x00x") + text("v")
            + bytes([19]) + made(0) + bytes([0, 20]) + made(0) + bytes([1, 21]) + made(0) + bytes([2, 22]) + made(0)
            + bytes([3, 23]) + made(0) + bytes([4, 35]) + made(0),
        ),
        ("map-replace", bytes([1, 15]) + made(0) + bytes([7, 1, 18]) + made(0) + bytes([7]) + text("x") + bytes([23]) + made(0) + bytes([0])),
        ("nested-release2", bytes([0, 0, 0, 4]) + made(0) + bytes([1]) + made(1) + bytes([4]) + made(0) + bytes([1]) + made(2) + bytes([4]) + made(0) + bytes([1]) + made(0) + bytes([37]) + made(0) + bytes([35]) + made(1)),
        ("release-twice", bytes([0, 36]) + made(0) + bytes([36]) + made(0) + bytes([5]) + made(0) + bytes([1])),
        ("kolist-empty", bytes([2, 35]) + made(0) + bytes([9]) + made(0) + bytes([0, 36]) + made(0) + bytes([3])),
        (
            "peaks-read",
            peaks + bytes([35]) + made(0) + bytes([9]) + made(0) + bytes([0, 31]) + handed(0) + bytes([0, 31])
            + handed(0) + bytes([1, 35]) + handed(0) + bytes([29]) + handed(0) + bytes([0, 39]) + made(0) + bytes([30, 1]),
        ),
        (
            "peaks-write",
            peaks + bytes([9]) + made(0) + bytes([2, 26]) + handed(0) + bytes([1, 3, 25]) + handed(0) + bytes([3, 4, 28])
            + handed(0) + bytes([0]) + text("x") + bytes([27]) + handed(0) + bytes([4, 1, 24]) + handed(0) + bytes([5, 0, 0])
            + bytes([39]) + made(0) + bytes([9, 1]),
        ),
        ("peaks-release-record", peaks + bytes([9]) + made(0) + bytes([1, 36]) + handed(0) + bytes([31]) + handed(0) + bytes([0, 39]) + made(0) + bytes([90, 1, 36]) + made(0)),
        ("peaks-release-array-first", peaks + bytes([9]) + made(0) + bytes([5, 36]) + made(0) + bytes([31]) + handed(0) + bytes([0, 36]) + handed(0)),
        ("peaks-read-capacity", peaks + bytes([39]) + made(0) + bytes([0, 0, 39]) + made(0) + bytes([2, 1, 39]) + made(0) + bytes([200, 0, 190])),
        ("peaks-of-nothing", bytes([38, 0, 38, 5, 0, 38, 9] + [0x11] * 8 + [38, 2, 3])),
        ("peaks-twice", peaks + peaks + bytes([36]) + made(0) + bytes([39]) + made(1) + bytes([60, 1])),
        ("record-keys", peaks + bytes([9]) + made(0) + bytes([0]) + b"".join(bytes([29]) + handed(0) + bytes([k]) for k in range(7))),
        ("strings-in-records", peaks + bytes([9]) + made(0) + bytes([0, 34]) + handed(0) + bytes([0, 33]) + handed(0) + bytes([1])),
        ("any-numbers", bytes([35, 0x20] + [0xEF] * 8 + [36, 0x20] + [1] * 8 + [37, 0x20] + [0] * 8 + [13, 0x20] + [2] * 8 + [0])),
        ("near-miss", bytes([0, 1, 2, 35, 0x41, 0, 8, 36, 0x41, 1, 0xF8, 10, 0x41, 2, 1, 0, 20, 0x41, 0, 16, 0])),
        ("version-like-mixed", bytes([3, 3, 0, 1, 2]) + bytes([35]) + made(2) + bytes([36]) + made(2) + bytes([35]) + made(2)),
        ("array-of-maps", bytes([0, 1, 4]) + made(0) + bytes([1]) + made(1) + bytes([9]) + made(0) + bytes([0, 15]) + handed(0) + bytes([7, 9, 37]) + made(0) + bytes([35]) + made(1)),
        ("self-holding", bytes([0, 4]) + made(0) + bytes([1]) + made(0) + bytes([37]) + made(0) + bytes([35]) + made(0)),
    ]
    write("py_pools", seeds)


# ---------------------------------------------------------------- lua_args
# open byte, value count, values, then steps: a byte (0 mod 3: a reader,
# otherwise a call), then for a call the function, the argument count and
# argument picks (16 + i: value i), for a reader the value and the reader.
NIL, BOOL, INT8, INT64, INT_EDGE, BITS, NUMBER, TEXT, PATH, WORD = range(10)
ITEM, ANY, USERDATA, SEQ, PAIRS, REUSE, CFUNC = 10, 12, 13, 14, 16, 18, 19


def item(k):
    return bytes([ITEM, 1, k])


def track(k):
    return bytes([ANY, 1, 2 + k])  # the live handles: two tabs, then the tracks


def project(k):
    return bytes([ANY, 1, k])


def seq(*values, start=None):
    head = bytes([SEQ, len(values)]) + (bytes([0]) if start is None else bytes([240, start & 0xFF]))
    return head + b"".join(values)


def pairs(*kv):
    return bytes([PAIRS, len(kv) // 2]) + b"".join(kv)


def path(k):
    return bytes([PATH, k])


def lua_text(s):
    return bytes([TEXT]) + text(s)


def call(function, *picks):
    return bytes([1, function, len(picks)] + [16 + p for p in picks])


def read(value, reader):
    return bytes([0, value, reader])


def head(open_byte, count):
    return bytes([open_byte, count - 1])


def lua_args():
    seeds = [
        ("lists", head(1, 2) + project(0) + bytes([INT8, 0]) + call(0, 0) + call(1, 0) + call(2, 0, 1) + call(3, 0, 1)),
        ("lists-no-args", head(0, 1) + bytes([NIL]) + call(0) + call(1) + call(2) + call(3)),
        ("lists-other-tab", head(1, 2) + project(1) + bytes([INT_EDGE, 1]) + call(2, 0, 1) + call(3, 0, 1)),
        ("select", head(1, 2) + seq(item(0), item(1), item(2)) + bytes([BOOL, 1]) + call(4, 0, 1) + call(4, 0)),
        ("select-holes", head(1, 1) + seq(item(0), bytes([NIL]), item(3), bytes([ANY, 9] + [7] * 8)) + call(4, 0)),
        ("select-pairs", head(1, 1) + pairs(bytes([INT8, 3]), item(0), lua_text("x"), item(1), bytes([INT8, 1]), item(2)) + call(4, 0)),
        ("select-float-keys", head(1, 1) + pairs(bytes([NUMBER, 100]), item(0), bytes([NUMBER, 19]), item(1)) + call(4, 0)),
        ("select-start-zero", head(1, 1) + seq(item(0), item(1), start=-3) + call(4, 0)),
        (
            "insert",
            head(1, 5) + track(0) + seq(path(0), path(1), path(2), path(0)) + bytes([NUMBER, 100, NUMBER, 103, INT8, 0])
            + call(5, 0, 1, 2, 3, 4),
        ),
        (
            "insert-frames",
            head(1, 5) + track(1) + seq(path(0), path(3)) + bytes([NUMBER, 106, NUMBER, 104, INT8, 1]) + call(5, 0, 1, 2, 3, 4),
        ),
        ("insert-nan", head(1, 5) + track(0) + seq(path(0)) + bytes([NUMBER, 18, NUMBER, 19, INT8, 0]) + call(5, 0, 1, 2, 3, 4)),
        (
            "insert-odd-texts",
            head(1, 2) + track(0) + seq(lua_text("a\x00b"), lua_text(""), bytes([INT8, 5]), path(4), path(5)) + call(5, 0, 1),
        ),
        ("insert-no-track", head(0, 2) + bytes([NIL]) + seq(path(0)) + call(5, 0, 1) + call(5, 1, 0)),
        ("peaks", head(1, 3) + item(0) + item(2) + item(1) + call(6, 0) + call(6, 1) + call(6, 2)),
        ("peaks-not-item", head(1, 3) + track(0) + bytes([USERDATA, 8, CFUNC]) + call(6, 0) + call(6, 1) + call(6, 2)),
        ("readers-scalars", head(0, 6) + bytes([INT_EDGE, 2, INT_EDGE, 5, NUMBER, 13, BOOL, 1, USERDATA, 4, BITS] + [0xFF] * 8) + b"".join(read(i, 2) for i in range(6))),
        ("readers-arrays", head(0, 2) + seq(item(0), lua_text("t"), path(0)) + pairs(lua_text("k"), item(0)) + read(0, 0) + read(0, 1) + read(1, 0) + read(1, 1)),
        ("shared-tables", head(1, 3) + seq(item(0)) + bytes([REUSE, 0]) + seq(bytes([REUSE, 0]), bytes([REUSE, 1])) + read(2, 0) + call(4, 2) + call(5, 2, 2)),
        ("nested", head(1, 1) + seq(seq(seq(item(0))), pairs(seq(), seq())) + read(0, 0) + read(0, 1) + call(4, 0)),
        ("all-types", head(1, 8) + bytes([NIL, BOOL, 0, INT8, 200, INT64] + [1] * 8 + [WORD, 3, ANY, 7, 0, USERDATA, 0, CFUNC]) + b"".join(call(f, i, (i + 1) % 8, (i + 2) % 8) for f, i in zip(range(7), range(7)))),
        ("integers", head(1, 4) + bytes([INT_EDGE, 0, INT_EDGE, 1, INT_EDGE, 4, INT_EDGE, 5]) + call(2, 4, 0) + call(2, 4, 1) + call(3, 4, 2) + call(3, 4, 3)),
    ]
    write("lua_args", seeds)


# ---------------------------------------------------------------- path_record
# mode byte (0 path, 1 JSON, 2 Lua table), then the mode's bytes. Paths:
# a byte (0 mod 3: as it is, 1: under the test files' directory, 2: after
# one of the test paths) and the path.
def path_record():
    under = lambda p: bytes([0, 1]) + p
    seeds = [
        ("as-is-root", bytes([0, 0]) + b"/"),
        ("as-is-empty", bytes([0, 0])),
        ("as-is-dot", bytes([0, 0]) + b"."),
        ("as-is-dotdot", bytes([0, 0]) + b".."),
        ("as-is-tmp", bytes([0, 0]) + b"/tmp/"),
        ("as-is-missing", bytes([0, 0]) + b"/no/such/path.wav"),
        ("as-is-bytes", bytes([0, 0]) + b"\xff\xfe/\x00x"),
        ("tone", under(b"tone.wav")),
        ("folder", under(b"sub")),
        ("folder-slash", under(b"sub/")),
        ("text-file", under(b"notes.txt")),
        ("link", under(b"link.wav")),
        ("loop", under(b"loop")),
        ("missing", under(b"none.wav")),
        ("up-and-down", under(b"sub/../tone.wav")),
        ("double-slash", under(b"//sub//.//tone.wav")),
        ("dot-file", under(b".hidden")),
        ("trailing-dot", under(b"tone.")),
        ("two-extensions", under(b"a.tar.gz")),
        ("long", under(b"x" * 300)),
        ("after-test-path", bytes([0, 2]) + b"/"),
        ("after-test-path-2", bytes([0, 5]) + b""),
        ("json-one", bytes([1]) + b'{"FileName":{"string":"a.wav"}}'),
        (
            "json-all",
            bytes([1])
            + b'{"ParentPath":{"string":"/a"},"ParentName":{"string":"a"},"FilePath":{"string":"/a/b.wav"},'
            b'"FileName":{"string":"b.wav"},"FileNameWithoutExtension":{"string":"b"},"Extension":{"string":".wav"},'
            b'"Type":{"string":"File"}}',
        ),
        ("json-not-string", bytes([1]) + b'{"FileName":{"string":1},"Type":{"string":null}}'),
        ("json-other-member-first", bytes([1]) + b'{"FileName":{"a":"b","string":"c"},"Extension":{"zz":1,"string":"x"}}'),
        ("json-empty-member", bytes([1]) + b'{"FileName":{},"Type":[]}'),
        ("json-nul", bytes([1]) + b'{"FileName":{"string":"a\\u0000b"}}'),
        ("json-bad-utf8", bytes([1]) + b'{"FileName":{"string":"\xc3"}}'),
        ("json-not-object", bytes([1]) + b"[1,2]"),
        ("json-null", bytes([1]) + b"null"),
        ("lua-path", bytes([2]) + pairs(bytes([WORD, 3]), lua_text("a.wav"), bytes([WORD, 6]), lua_text("File")) + bytes([0])),
        ("lua-path-not-text", bytes([2]) + pairs(bytes([WORD, 0]), bytes([INT8, 5]), bytes([WORD, 1]), bytes([BOOL, 1])) + bytes([0])),
        ("lua-path-number-key", bytes([2]) + pairs(bytes([INT8, 1]), lua_text("x"), bytes([WORD, 2]), lua_text("y")) + bytes([0])),
        ("lua-path-nul", bytes([2]) + pairs(bytes([WORD, 3]), lua_text("a\x00b")) + bytes([0])),
        ("lua-peak", bytes([2]) + pairs(bytes([WORD, 7]), bytes([NUMBER, 103]), bytes([WORD, 8]), bytes([NUMBER, 19]), bytes([WORD, 9]), lua_text("x")) + bytes([1])),
        ("lua-peak-integers", bytes([2]) + pairs(bytes([WORD, 10]), bytes([INT_EDGE, 5]), bytes([WORD, 11]), bytes([INT8, 3])) + bytes([1])),
    ]
    write("path_record", seeds)


# ---------------------------------------------------------------- adapters
# per call: a row chooser (16 bits), a slot count chooser (below 224: as
# declared), an arglist byte (255: null), then each slot's bytes.
def adapters():
    seeds = []
    patterns = [bytes([1, 0]), bytes([1, 1]), bytes([2, 2]), bytes([3, 0, 100]), bytes([9, 200, 1])]
    for row in range(0, 175, 6):
        pattern = patterns[(row // 6) % len(patterns)]
        seeds.append((f"row-{row}", struct.pack("<H", row) + bytes([0, 0]) + pattern * 12))
    seeds.append(("too-few", struct.pack("<H", 3) + bytes([225, 0]) + bytes([1, 0]) * 6))
    seeds.append(("null-arglist", struct.pack("<H", 5) + bytes([0, 255]) + bytes([1, 0]) * 6))
    seeds.append(("many", struct.pack("<H", 7) + bytes([255, 0, 0xFF, 0xFF, 0xFF, 0x7F]) + bytes([1, 0]) * 6))
    seeds.append(("more", struct.pack("<H", 9) + bytes([250, 0]) + bytes([1, 0]) * 8))
    seeds.append(
        ("sequence", b"".join(struct.pack("<H", r) + bytes([0, 0]) + bytes([1, 0]) * 6 for r in (30, 150, 160, 90)))
    )
    write("adapters", seeds)


if __name__ == "__main__":
    py_json()
    py_pools()
    lua_args()
    path_record()
    adapters()
