"""What Python scripts pay to reach the library through ctypes, on the test
host, in one run:

1. listing 10,000 items: one py_ReadMediaItemList call into an array of
   handles, against one py_GetMediaItemList call and json.loads, and against
   one ctypes call of the host's GetMediaItem per item;
   selecting them: one py_SelectMediaItemArray call from a list of handles,
   against json.dumps and one py_SelectMediaItems call, and against one
   ctypes call of the host's SetMediaItemSelected per item;
2. the peaks of a 10-minute item: py_read_peaks copying the whole peak list
   into an array of doubles in one call, against one ctypes call filling the
   same array: memset (writing only), memmove from another array of the same
   size (reading and writing, as any copy does), and the host's own
   GetMediaItemTake_Peaks call.

    python3 bench/bench_python.py [--build build] [--repeat 15] [--items 10000] [--minutes 10]

Standard library only. Each figure is the median of the repeats.
"""
import argparse
import array
import ctypes
import json
import os
import shutil
import statistics
import sys
import time

H = ctypes.c_uint64


def median_ms(work, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return statistics.median(times) * 1000.0


def load(build):
    """The test host and the extension, through the Python tests' own set-up
    (tests/python/kotest.py), from the build folder unless the environment
    names them."""
    defaults = {
        "KO_SIM": os.path.join(build, "libko_sim.so"),
        "KO_EXTENSION_7": os.path.join(build, "deliverables", "libreaper_KORVANE_ORCHID_for_7.x.so"),
        "KO_COMPANION": os.path.join(build, "reaper_TIDEWELL.so"),
    }
    for key, value in defaults.items():
        os.environ.setdefault(key, value)
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "python"))
    import kotest
    ext, _, home = kotest.start_extension()
    return kotest, ext, home


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build"))
    parser.add_argument("--repeat", type=int, default=15)
    parser.add_argument("--items", type=int, default=10000)
    parser.add_argument("--minutes", type=float, default=10.0)
    args = parser.parse_args()
    kotest, ext, home = load(args.build)
    sim, host = kotest.SIM, kotest.host
    P, I, S, D = kotest.P, kotest.I, kotest.S, kotest.D
    InsertTrackAtIndex, GetTrack = kotest.InsertTrackAtIndex, kotest.GetTrack
    AddMediaItemToTrack, AddTakeToMediaItem = kotest.AddMediaItemToTrack, kotest.AddTakeToMediaItem
    CreateSource, SetSource, SetItemValue = kotest.CreateSource, kotest.SetSource, kotest.SetItemValue
    CountMediaItems = host("CountMediaItems", I, P)
    GetMediaItem = host("GetMediaItem", P, P, I)
    GetActiveTake = host("GetActiveTake", P, P)
    TakePeaks = host("GetMediaItemTake_Peaks", I, P, D, D, I, I, I, ctypes.POINTER(D))
    SetMediaItemSelected = host("SetMediaItemSelected", None, P, ctypes.c_bool)
    IsMediaItemSelected = host("IsMediaItemSelected", ctypes.c_bool, P)
    handles = ctypes.POINTER(H)
    ext.py_GetMediaItemList.argtypes = [P, S, I]
    ext.py_GetMediaItemList.restype = None
    ext.py_ReadMediaItemList.argtypes = [P, handles, I]
    ext.py_ReadMediaItemList.restype = I
    ext.py_SelectMediaItems.argtypes = [S, ctypes.c_bool]
    ext.py_SelectMediaItems.restype = None
    ext.py_SelectMediaItemArray.argtypes = [handles, I, ctypes.c_bool]
    ext.py_SelectMediaItemArray.restype = None
    ext.py_GetMediaItemPeakList.argtypes = [P]
    ext.py_GetMediaItemPeakList.restype = H
    ext.py_read_peaks.argtypes = [H, ctypes.POINTER(D), I]
    ext.py_read_peaks.restype = I
    ext.py_get_obj_size.argtypes = [H]
    ext.py_get_obj_size.restype = I
    ext.py_get_ptr_inarray.argtypes = [H, I]
    ext.py_get_ptr_inarray.restype = P
    ext.py_get_double_inkoobj.argtypes = [H, S]
    ext.py_get_double_inkoobj.restype = D
    ext.py_release_obj.argtypes = [H]
    ext.py_release_obj.restype = None
    repeat = args.repeat

    # ------------------------------------------------------------ item lists
    InsertTrackAtIndex(0, True)
    track = GetTrack(None, 0)
    for _ in range(args.items):
        AddMediaItemToTrack(track)
    n = CountMediaItems(None)
    size = 3 + 36 * n
    buf = ctypes.create_string_buffer(size)

    def by_array():  # as the Python module reads a list
        values = array.array("Q", [0]) * n
        count = ext.py_ReadMediaItemList(None, (H * n).from_buffer(values), n)
        return values[:count].tolist()

    def by_json():
        ext.py_GetMediaItemList(None, buf, size)
        return [element["MediaItem*"] for element in json.loads(buf.value)]

    def by_calls():
        return [GetMediaItem(None, i) for i in range(CountMediaItems(None))]

    items = by_calls()
    assert by_array() == items and by_json() == items
    text = (ext.py_GetMediaItemList(None, buf, size), buf.value)[1]
    listed = {
        "one py_ReadMediaItemList into an array, as a list": median_ms(by_array, repeat),
        "one py_GetMediaItemList + json.loads": median_ms(by_json, repeat),
        "%d ctypes calls of GetMediaItem" % n: median_ms(by_calls, repeat),
    }
    print("Item lists: %d items (JSON text %d bytes)" % (n, len(text)))
    for label, ms in listed.items():
        print("  %-52s %9.2f ms" % (label, ms))
    array_ms, json_ms, calls_ms = listed.values()
    print("  %-52s %9.2fx (goal: at least 5x)" % ("per-item calls / array", calls_ms / array_ms))
    print("  %-52s %9.2fx (goal: at least 3x)" % ("JSON list / array", json_ms / array_ms))

    # ------------------------------------------------------------ bulk selection
    state = {"on": True}

    def flip():
        state["on"] = not state["on"]
        return state["on"]

    def select_array():  # as the Python module passes a list
        values = array.array("Q", items)
        ext.py_SelectMediaItemArray((H * len(values)).from_buffer(values), len(values), flip())

    def select_json():
        ext.py_SelectMediaItems(json.dumps([{"MediaItem*": item} for item in items]).encode(), flip())

    def select_calls():
        on = flip()
        for item in items:
            SetMediaItemSelected(item, on)

    select_array()
    assert all(IsMediaItemSelected(item) == state["on"] for item in items)
    selected = {
        "one py_SelectMediaItemArray from a list": median_ms(select_array, repeat),
        "one py_SelectMediaItems from json.dumps": median_ms(select_json, repeat),
        "%d ctypes calls of SetMediaItemSelected" % n: median_ms(select_calls, repeat),
    }
    print("Bulk selection: %d items" % n)
    for label, ms in selected.items():
        print("  %-52s %9.2f ms" % (label, ms))
    array_ms, json_ms, calls_ms = selected.values()
    print("  %-52s %9.2fx (goal: at least 5x)" % ("per-item calls / array", calls_ms / array_ms))
    print("  %-52s %9.2fx (goal: at least 3x)" % ("JSON selection / array", json_ms / array_ms))

    # ------------------------------------------------------------ peaks
    sim.sim_reset(0)
    InsertTrackAtIndex(0, True)
    seconds = args.minutes * 60.0
    wav = os.path.join(home, "long.wav").encode()
    assert sim.sim_write_tone(wav, b"wav", 48000, 1, seconds, 440.0, 0.5)
    item = AddMediaItemToTrack(GetTrack(None, 0))
    SetItemValue(item, b"D_LENGTH", seconds)
    SetSource(AddTakeToMediaItem(item), CreateSource(wav))

    start = time.perf_counter()
    handle = ext.py_GetMediaItemPeakList(item)
    build_ms = (time.perf_counter() - start) * 1000.0
    points = ext.py_get_obj_size(handle)
    assert handle and points == int(round(seconds * 1000)), points
    out = (D * (3 * points))()
    assert ext.py_read_peaks(handle, out, len(out)) == points

    def per_point(count):
        for i in range(count):
            record = ext.py_get_ptr_inarray(handle, i)
            ext.py_get_double_inkoobj(record, b"Time")
            ext.py_get_double_inkoobj(record, b"MaxPeak")
            ext.py_get_double_inkoobj(record, b"MinPeak")

    sample = min(10000, points)
    take = GetActiveTake(item)
    source = (D * len(out))()
    read = {
        "py_read_peaks, one call": median_ms(lambda: ext.py_read_peaks(handle, out, len(out)), repeat),
        "ctypes.memset of the same array, one call": median_ms(lambda: ctypes.memset(out, 0, ctypes.sizeof(out)),
                                                               repeat),
        "ctypes.memmove into it from another, one call": median_ms(
            lambda: ctypes.memmove(out, source, ctypes.sizeof(out)), repeat),
        "host GetMediaItemTake_Peaks into it, one call": median_ms(
            lambda: TakePeaks(take, 1000.0, 0.0, 1, points, 0, out), max(1, repeat // 3)),
        "4 calls per point (from %d points)" % sample: median_ms(lambda: per_point(sample), 3) * points / sample,
    }
    start = time.perf_counter()
    ext.py_release_obj(handle)
    release_ms = (time.perf_counter() - start) * 1000.0

    # as a script that reads a list in bulk and never asks for a record has
    # it: the list, the one read, the release
    def bulk_only():
        bulk = ext.py_GetMediaItemPeakList(item)
        ext.py_read_peaks(bulk, out, len(out))
        ext.py_release_obj(bulk)

    bulk_ms = median_ms(bulk_only, max(1, repeat // 3))
    print("Peaks: %.0f s item, %d points (%d doubles)" % (seconds, points, len(out)))
    print("  %-48s %9.2f ms" % ("py_GetMediaItemPeakList (once)", build_ms))
    for label, ms in read.items():
        print("  %-48s %9.2f ms" % (label, ms))
    print("  %-48s %9.2f ms" % ("py_release_obj of the list, its records made", release_ms))
    print("  %-48s %9.2f ms" % ("list, py_read_peaks and release, no record", bulk_ms))
    values = list(read.values())
    print("  %-48s %9.2fx (goal: at most 1.5x)" % ("py_read_peaks / memset", values[0] / values[1]))
    print("  %-48s %9.2fx (goal: at most 1.5x)" % ("py_read_peaks / memmove", values[0] / values[2]))
    print("  %-48s %9.2fx" % ("py_read_peaks / host peak call", values[0] / values[3]))
    print("  %-48s %9.2fx" % ("list, read and release / host peak call", bulk_ms / values[3]))

    ext.ReaperPluginEntry(None, None)
    shutil.rmtree(home)


if __name__ == "__main__":
    main()
