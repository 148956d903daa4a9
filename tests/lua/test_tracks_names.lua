-- Track names and numbers, the master track, the selection with and without
-- it, colours and visibility.
local t = require "testlib"

-- Names: a track without one reads as its number, which follows it.
t.fresh(3)
local first, second = reaper.GetTrack(0, 0), reaper.GetTrack(0, 1)
reaper.GetSetMediaTrackInfo_String(second, "P_NAME", "Bass", true)
for _, case in ipairs({
  { first, true, "Track 1" },
  { second, true, "Bass" },
  { reaper.GetTrack(0, 2), true, "Track 3" },
  { reaper.GetMasterTrack(0), true, "MASTER" },
  { nil, false, "" },
}) do
  local ok, name = reaper.GetTrackName(case[1])
  t.eq(ok, case[2], case[3] .. " flag")
  t.eq(name, case[3], case[3])
end
reaper.InsertTrackAtIndex(0, true)
t.eq(select(2, reaper.GetTrackName(first)), "Track 2", "renumbered after an insertion above")
reaper.GetSetMediaTrackInfo_String(first, "P_NAME", "", true)
t.eq(select(2, reaper.GetTrackName(first)), "Track 2", "an empty name is no name")
reaper.DeleteTrack(first)
t.eq(select(2, reaper.GetTrackName(first)), "", "deleted")
t.eq(reaper.GetNumTracks(), 3, "GetNumTracks")

-- The master: one per tab, not among its tracks, holds no items, never deleted.
t.fresh(2)
local master = reaper.GetMasterTrack(0)
t.truthy(reaper.ValidatePtr(master, "MediaTrack*"), "master is a track")
t.truthy(reaper.ValidatePtr2(0, master, "MediaTrack*"), "ValidatePtr2")
t.eq(reaper.GetMasterTrack(nil), master, "null project is the active tab")
t.eq(reaper.CountTracks(0), 2, "not counted")
t.truthy(reaper.GetTrack(0, 0) ~= master and reaper.GetTrack(0, 1) ~= master, "not listed")
t.eq(reaper.GetMediaTrackInfo_Value(master, "IP_TRACKNUMBER"), -1, "IP_TRACKNUMBER")
t.eq(reaper.GetMediaTrackInfo_Value(master, "D_VOL"), 1, "parameters as a new track")
t.eq(reaper.AddMediaItemToTrack(master), nil, "no items on the master")
t.eq(reaper.CountTrackMediaItems(master), 0, "CountTrackMediaItems")
t.eq(reaper.GetTrackNumMediaItems(master), 0, "GetTrackNumMediaItems")
reaper.DeleteTrack(master)
t.truthy(reaper.ValidatePtr(master, "MediaTrack*"), "DeleteTrack leaves the master")
t.eq(reaper.CountTracks(0), 2, "and the tracks")
t.item(0, 0, nil)
t.eq(reaper.GetTrackNumMediaItems(reaper.GetTrack(0, 0)), 1, "items of a track")

local other = sim.add_project()
local other_master = reaper.GetMasterTrack(other)
t.truthy(other_master ~= nil and other_master ~= master, "each tab has its own")
t.eq(reaper.CSurf_TrackToID(other_master, false), -1, "not in the active tab")
sim.close_project(other)
t.eq(reaper.ValidatePtr(other_master, "MediaTrack*"), false, "goes with its tab")

-- Numbering for control surfaces: 0 the master; with mcpView only tracks in the mixer.
t.fresh(3)
local tr = { reaper.GetTrack(0, 0), reaper.GetTrack(0, 1), reaper.GetTrack(0, 2) }
reaper.SetMediaTrackInfo_Value(tr[2], "B_SHOWINMIXER", 0)
for _, case in ipairs({
  { master, false, 0 }, { master, true, 0 },
  { tr[1], false, 1 }, { tr[2], false, 2 }, { tr[3], false, 3 },
  { tr[1], true, 1 }, { tr[2], true, -1 }, { tr[3], true, 2 },
  { nil, false, -1 },
}) do
  local label = string.format("%s mcp=%s", tostring(case[3]), tostring(case[2]))
  t.eq(reaper.CSurf_TrackToID(case[1], case[2]), case[3], "to id " .. label)
  if case[3] >= 0 then t.eq(reaper.CSurf_TrackFromID(case[3], case[2]), case[1], "from id " .. label) end
end
t.eq(reaper.CSurf_TrackFromID(4, false), nil, "past the last")
t.eq(reaper.CSurf_TrackFromID(3, true), nil, "past the last in the mixer")
t.eq(reaper.CSurf_TrackFromID(-1, false), nil, "negative")

-- The selection with and without the master.
reaper.SetTrackSelected(master, true)
reaper.SetTrackSelected(tr[3], true)
t.eq(reaper.CountSelectedTracks(0), 1, "CountSelectedTracks leaves the master out")
t.eq(reaper.CountSelectedTracks2(0, false), 1, "without the master")
t.eq(reaper.CountSelectedTracks2(0, true), 2, "with the master")
t.eq(reaper.GetSelectedTrack(0, 0), tr[3], "GetSelectedTrack")
t.eq(reaper.GetSelectedTrack2(0, 0, true), master, "the master first")
t.eq(reaper.GetSelectedTrack2(0, 1, true), tr[3], "then the tracks")
t.eq(reaper.GetSelectedTrack2(0, 2, true), nil, "past the last")
t.eq(reaper.GetSelectedTrack2(0, 0, false), tr[3], "without the master")
t.eq(reaper.GetMediaTrackInfo_Value(master, "I_SELECTED"), 1, "I_SELECTED")
reaper.SetOnlyTrackSelected(tr[1])
t.eq(reaper.CountSelectedTracks2(0, true), 1, "SetOnlyTrackSelected unselects the master too")
t.eq(reaper.GetSelectedTrack2(0, 0, true), tr[1], "the only one")

-- Colours: a custom colour carries 0x1000000; 0 is none.
local native = reaper.ColorToNative(10, 20, 30)
for _, case in ipairs({
  { native, native | 0x1000000 },
  { native | 0x1000000, native | 0x1000000 },
  { 0, 0x1000000 },
}) do
  reaper.SetTrackColor(tr[1], case[1])
  t.eq(reaper.GetTrackColor(tr[1]), case[2], string.format("colour %x", case[1]))
  t.eq(reaper.GetMediaTrackInfo_Value(tr[1], "I_CUSTOMCOLOR"), case[2], string.format("I_CUSTOMCOLOR %x", case[1]))
end
reaper.SetMediaTrackInfo_Value(tr[1], "I_CUSTOMCOLOR", 0)
t.eq(reaper.GetTrackColor(tr[1]), 0, "removed")
t.eq(reaper.GetTrackColor(tr[2]), 0, "none on a new track")
reaper.SetTrackColor(master, native)
t.eq(reaper.GetTrackColor(master), native | 0x1000000, "the master's")
reaper.SetTrackColor(nil, native)
t.eq(reaper.GetTrackColor(nil), 0, "null track")

-- Visibility follows the track's own flags.
for _, case in ipairs({
  { 1, 1, true, true }, { 0, 1, false, true }, { 1, 0, true, false }, { 0, 0, false, false },
}) do
  reaper.SetMediaTrackInfo_Value(tr[3], "B_SHOWINTCP", case[1])
  reaper.SetMediaTrackInfo_Value(tr[3], "B_SHOWINMIXER", case[2])
  local label = string.format("tcp %d mixer %d", case[1], case[2])
  t.eq(reaper.IsTrackVisible(tr[3], false), case[3], label .. " in the arrange view")
  t.eq(reaper.IsTrackVisible(tr[3], true), case[4], label .. " in the mixer")
end
t.eq(reaper.IsTrackVisible(nil, false), false, "null track")

-- Redraw requests are taken as scripts make them.
reaper.TrackList_AdjustWindows(false)
reaper.TrackList_AdjustWindows(true)
reaper.TrackList_UpdateAllExternalSurfaces()

-- The master track has no name of its own to set, holds no items, and
-- unselecting all tracks unselects it too.
t.fresh(1)
local master = reaper.GetMasterTrack(0)
t.eq(select(1, reaper.GetSetMediaTrackInfo_String(master, "P_NAME", "Mix", true)), false, "no name set on the master")
t.eq(select(2, reaper.GetTrackName(master)), "MASTER", "still MASTER")
local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, 0))
t.eq(reaper.MoveMediaItemToTrack(item, master), false, "no item moves onto the master")
t.eq(reaper.GetMediaItem_Track(item), reaper.GetTrack(0, 0), "it stays where it was")
reaper.SetTrackSelected(master, true)
reaper.Main_OnCommand(40297, 0)
t.eq(reaper.IsTrackSelected(master), false, "unselect all tracks: the master too")

-- A track's GUID, as Lua gets it: the text its "GUID" gives, a set one too.
t.fresh(2)
local second = reaper.GetTrack(0, 1)
t.eq(reaper.GetTrackGUID(second), select(2, reaper.GetSetMediaTrackInfo_String(second, "GUID", "", false)), "its GUID")
t.truthy(reaper.GetTrackGUID(reaper.GetTrack(0, 0)) ~= reaper.GetTrackGUID(second), "one of its own")
local guid = "{0123ABCD-4567-89EF-0123-456789ABCDEF}"
reaper.GetSetMediaTrackInfo_String(second, "GUID", guid, true)
t.eq(reaper.GetTrackGUID(second), guid, "a GUID a script set")
t.eq(reaper.GetTrackGUID(nil), nil, "no track, no GUID")
