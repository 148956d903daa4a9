"""A Python ReaScript keeping its settings in REAPER's extension state and
in the project, listing a folder and writing time texts, with REAPER's
Python calling convention (buffers and their sizes passed, tuples back)."""
import os

from checks import eq


# Settings remembered across a restart of REAPER with the same resource folder.
sim.reset()
RPR_SetExtState("PyTool", "Last Folder", "/music/takes", True)
RPR_SetExtState("PyTool", "Session", "42", False)
eq(RPR_GetExtState("pytool", "last folder"), "/music/takes", "names compare without case")
with open(os.path.join(RPR_GetResourcePath(), "reaper-extstate.ini")) as ini:
    eq("[PyTool]\nLast Folder=/music/takes\n" in ini.read(), True, "written to reaper-extstate.ini")
sim.reset()
eq(RPR_GetExtState("PyTool", "Last Folder"), "/music/takes", "persisted")
eq(RPR_HasExtState("PyTool", "Session"), False, "this run only")
RPR_DeleteExtState("PyTool", "Last Folder", True)
sim.reset()
eq(RPR_HasExtState("PyTool", "Last Folder"), False, "deleted for good")

# Project extension state: the value and its length, every argument echoed.
eq(RPR_SetProjExtState(0, "PyTool", "gain", "-6"), 1, "one key")
eq(RPR_GetProjExtState(0, "PyTool", "gain", "", 256), (2, 0, "PyTool", "gain", "-6", 256), "value and length")
eq(RPR_EnumProjExtState(0, "PyTool", 0, "", 64, "", 64), (True, 0, "PyTool", 0, "gain", 64, "-6", 64), "first key")
eq(RPR_EnumProjExtState(0, "PyTool", 1, "", 64, "", 64)[0], False, "past the last")

# A folder listed by index until None, by name.
root = os.path.join(sim.tmpdir, "library")
for sub in ("drums", "Bass"):
    os.makedirs(os.path.join(root, sub))
for name in ("kick.wav", "snare.wav"):
    open(os.path.join(root, "drums", name), "w").close()


def listed(enumerate_fn, path):
    names = []
    while True:
        name = enumerate_fn(path, len(names))
        if name is None:
            return names
        names.append(name)


eq(listed(RPR_EnumerateSubdirectories, root), ["Bass", "drums"], "folders by name")
eq(listed(RPR_EnumerateFiles, os.path.join(root, "drums")), ["kick.wav", "snare.wav"], "files by name")
eq(listed(RPR_EnumerateFiles, root), [], "folders are not files")
eq(RPR_file_exists(os.path.join(root, "drums", "kick.wav")), True, "a file")
eq(RPR_file_exists(os.path.join(root, "drums")), False, "a folder")

# Time texts: a void function gives back its arguments with the buffer filled.
eq(RPR_format_timestr_pos(1.5, "", 64, 2), (1.5, "1.4.00", 64, 2), "measures.beats at 120")
eq(RPR_format_timestr(75.25, "", 64), (75.25, "1:15.250", 64), "time")
eq(RPR_parse_timestr_pos("00:00:02:15", 5), 2.5, "frames at 30 per second")
eq(RPR_GetProjectName(0, "", 64), (0, "", 64), "unsaved project")

# A dialog and a toggle state.
sim.reply_message_box(6)
eq(RPR_MB("Go on?", "PyTool", 4), 6, "queued answer")
eq(RPR_SetToggleCommandState(0, 55001, 1), True, "set")
eq(RPR_GetToggleCommandStateEx(0, 55001), 1, "read back")
eq(RPR_GetToggleCommandState(55002), -1, "no toggle state")
