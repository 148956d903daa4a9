-- Bypass every ReaEQ on the selected tracks, as mix-tidying scripts do: the
-- other effects, and the EQs of tracks not selected, stay as they were.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

t.fresh(3)
local tracks = { reaper.GetTrack(0, 0), reaper.GetTrack(0, 1), reaper.GetTrack(0, 2) }
sim.add_fx(tracks[1], "VST: ReaEQ (Cockos)")
sim.add_fx(tracks[1], "VST: ReaComp (Cockos)")
sim.add_fx(tracks[1], "VST: ReaEQ (Cockos)")
sim.add_fx(tracks[2], "JS: Volume Adjustment")
sim.add_fx(tracks[2], "VST3: ReaEQ (Cockos)")
sim.add_fx(tracks[3], "VST: ReaEQ (Cockos)")
reaper.SetTrackSelected(tracks[1], true)
reaper.SetTrackSelected(tracks[2], true)

-- the script
reaper.Undo_BeginBlock()
local bypassed = 0
for s = 0, reaper.CountSelectedTracks(0) - 1 do
  local track = reaper.GetSelectedTrack(0, s)
  for fx = 0, reaper.TrackFX_GetCount(track) - 1 do
    local _, name = reaper.TrackFX_GetFXName(track, fx, "")
    if name:match("ReaEQ") and reaper.TrackFX_GetEnabled(track, fx) then
      reaper.TrackFX_SetEnabled(track, fx, false)
      bypassed = bypassed + 1
    end
  end
end
reaper.Undo_EndBlock("Bypass ReaEQ on selected tracks", -1)

-- checks
t.eq(bypassed, 3, "EQs bypassed")
local expected = { { false, true, false }, { true, false }, { true } }
for i, track in ipairs(tracks) do
  for fx, enabled in ipairs(expected[i]) do
    t.eq(reaper.TrackFX_GetEnabled(track, fx - 1), enabled, "track " .. i .. " fx " .. fx)
  end
end
