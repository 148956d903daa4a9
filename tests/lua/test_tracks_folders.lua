-- Folders: depths and parents as the folder depths of the tracks above make
-- them, and what inserting and deleting tracks does to them.
local t = require "testlib"

-- Tracks with these I_FOLDERDEPTH values, top to bottom.
local function tracks(changes)
  t.fresh(#changes)
  for i, change in ipairs(changes) do
    reaper.SetMediaTrackInfo_Value(reaper.GetTrack(0, i - 1), "I_FOLDERDEPTH", change)
  end
end

-- Each track's depth and its parent's 1-based number (0 for none), as text.
local function layout()
  local out = {}
  for i = 0, reaper.CountTracks(0) - 1 do
    local track = reaper.GetTrack(0, i)
    local parent = reaper.GetParentTrack(track)
    local number = parent and reaper.GetMediaTrackInfo_Value(parent, "IP_TRACKNUMBER") or 0
    out[#out + 1] = string.format("%d/%d", reaper.GetTrackDepth(track), number)
  end
  return table.concat(out, " ")
end

for _, case in ipairs({
  { "flat", { 0, 0, 0 }, "0/0 0/0 0/0" },
  { "one folder", { 1, 0, -1, 0 }, "0/0 1/1 1/1 0/0" },
  { "nested", { 1, 1, 0, -2, 0 }, "0/0 1/1 2/2 2/2 0/0" },
  { "inner folder closed, outer open", { 1, 1, -1, 0, -1 }, "0/0 1/1 2/2 1/1 1/1" },
  { "two folders side by side", { 1, -1, 1, 0, -1 }, "0/0 1/1 0/0 1/3 1/3" },
  { "closing more than is open", { 1, -3, 1, -1 }, "0/0 1/1 0/0 1/3" },
  { "closing at the top level", { -1, 0 }, "0/0 0/0" },
  { "a folder on the last track", { 0, 1 }, "0/0 0/0" },
  { "a folder never closed", { 1, 0, 0 }, "0/0 1/1 1/1" },
}) do
  tracks(case[2])
  t.eq(layout(), case[3], case[1])
end

-- A track opens one folder at most; the collapsed state is kept as given.
tracks({ 0 })
local track = reaper.GetTrack(0, 0)
reaper.SetMediaTrackInfo_Value(track, "I_FOLDERDEPTH", 2)
t.eq(reaper.GetMediaTrackInfo_Value(track, "I_FOLDERDEPTH"), 1, "2 kept as 1")
reaper.SetMediaTrackInfo_Value(track, "I_FOLDERCOMPACT", 2)
t.eq(reaper.GetMediaTrackInfo_Value(track, "I_FOLDERCOMPACT"), 2, "fully collapsed")

-- Changes to the track list move tracks in and out of folders.
tracks({ 1, 0, -1, 0 })
reaper.InsertTrackAtIndex(1, true)
t.eq(layout(), "0/0 1/1 1/1 1/1 0/0", "a track inserted at the top of a folder is in it")
reaper.InsertTrackAtIndex(4, true)
t.eq(layout(), "0/0 1/1 1/1 1/1 0/0 0/0", "a track inserted after the last is not")
reaper.DeleteTrack(reaper.GetTrack(0, 0))
t.eq(layout(), "0/0 0/0 0/0 0/0 0/0", "deleting the parent leaves its tracks at the top")
reaper.SetMediaTrackInfo_Value(reaper.GetTrack(0, 1), "I_FOLDERDEPTH", 1)
t.eq(layout(), "0/0 0/0 1/2 0/0 0/0", "a folder made later")

-- A script walks the folders as a tree.
tracks({ 1, 1, 0, -1, -1, 0 })
local names = { "Drums", "Kit", "Kick", "Snare", "Room", "Bass" }
for i, name in ipairs(names) do
  reaper.GetSetMediaTrackInfo_String(reaper.GetTrack(0, i - 1), "P_NAME", name, true)
end
local lines = {}
for i = 0, reaper.CountTracks(0) - 1 do
  local tr = reaper.GetTrack(0, i)
  local _, name = reaper.GetTrackName(tr)
  local path = name
  local parent = reaper.GetParentTrack(tr)
  while parent do
    local _, parent_name = reaper.GetTrackName(parent)
    path = parent_name .. "/" .. path
    parent = reaper.GetParentTrack(parent)
  end
  lines[#lines + 1] = string.rep("  ", reaper.GetTrackDepth(tr)) .. path
end
t.eq(table.concat(lines, "\n"),
  "Drums\n  Drums/Kit\n    Drums/Kit/Kick\n    Drums/Kit/Snare\n  Drums/Room\nBass", "tree")

-- The master is in no folder; bad handles read as nothing.
local master = reaper.GetMasterTrack(0)
t.eq(reaper.GetTrackDepth(master), 0, "master depth")
t.eq(reaper.GetParentTrack(master), nil, "master parent")
t.eq(reaper.GetTrackDepth(nil), 0, "null depth")
t.eq(reaper.GetParentTrack(nil), nil, "null parent")
local gone = reaper.GetTrack(0, 2)
reaper.DeleteTrack(gone)
t.eq(reaper.GetTrackDepth(gone), 0, "deleted track depth")
t.eq(reaper.GetParentTrack(gone), nil, "deleted track parent")
