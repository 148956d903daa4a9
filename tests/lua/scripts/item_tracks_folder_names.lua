-- Name the tracks of each selected folder after it ("Drums 1", "Drums 2",
-- ...) and give them its colour, as folder-tidying scripts do.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

-- Drums (Kick, Snare, Toms (Hi, Lo)), Bass, Keys (unnamed tracks inside)
sim.reset()
local layout = {
  { "Drums", 1 }, { "Kick", 0 }, { "Snare", 0 }, { "Toms", 1 }, { "", 0 }, { "", -2 },
  { "Bass", 0 }, { "Keys", 1 }, { "", 0 }, { "", -1 },
}
for i, spec in ipairs(layout) do
  reaper.InsertTrackAtIndex(i - 1, true)
  local track = reaper.GetTrack(0, i - 1)
  reaper.GetSetMediaTrackInfo_String(track, "P_NAME", spec[1], true)
  reaper.SetMediaTrackInfo_Value(track, "I_FOLDERDEPTH", spec[2])
end
reaper.SetTrackColor(reaper.GetTrack(0, 0), reaper.ColorToNative(200, 60, 40))
reaper.SetTrackColor(reaper.GetTrack(0, 7), reaper.ColorToNative(40, 60, 200))
reaper.SetTrackSelected(reaper.GetTrack(0, 0), true)
reaper.SetTrackSelected(reaper.GetTrack(0, 7), true)
reaper.SetTrackSelected(reaper.GetTrack(0, 6), true) -- not a folder: left alone

-- the script
reaper.Undo_BeginBlock()
reaper.PreventUIRefresh(1)
for s = 0, reaper.CountSelectedTracks(0) - 1 do
  local folder = reaper.GetSelectedTrack(0, s)
  if reaper.GetMediaTrackInfo_Value(folder, "I_FOLDERDEPTH") == 1 then
    local _, folder_name = reaper.GetTrackName(folder)
    local colour = reaper.GetTrackColor(folder)
    local depth = reaper.GetTrackDepth(folder)
    local n = 0
    for i = reaper.GetMediaTrackInfo_Value(folder, "IP_TRACKNUMBER"), reaper.CountTracks(0) - 1 do
      local track = reaper.GetTrack(0, i)
      if reaper.GetTrackDepth(track) <= depth then break end
      if reaper.GetParentTrack(track) == folder then
        n = n + 1
        reaper.GetSetMediaTrackInfo_String(track, "P_NAME", folder_name .. " " .. n, true)
      end
      if colour ~= 0 then reaper.SetTrackColor(track, colour) end
    end
  end
end
reaper.PreventUIRefresh(-1)
reaper.TrackList_AdjustWindows(false)
reaper.Undo_EndBlock("Name folder tracks", -1)

-- checks
local expected = {
  "Drums", "Drums 1", "Drums 2", "Drums 3", "Track 5", "Track 6", "Bass", "Keys", "Keys 1", "Keys 2",
}
local red, blue = reaper.ColorToNative(200, 60, 40) | 0x1000000, reaper.ColorToNative(40, 60, 200) | 0x1000000
local colours = { red, red, red, red, red, red, 0, blue, blue, blue }
for i = 0, reaper.CountTracks(0) - 1 do
  local track = reaper.GetTrack(0, i)
  t.eq(select(2, reaper.GetTrackName(track)), expected[i + 1], "name " .. i)
  t.eq(reaper.GetTrackColor(track), colours[i + 1], "colour " .. i)
end
t.eq(sim.undo_points()[1].description, "Name folder tracks", "undo point")
