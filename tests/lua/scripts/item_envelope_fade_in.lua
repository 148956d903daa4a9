-- Write a fade-in ramp on the selected track's volume envelope over the time
-- selection, replacing the points there, then read it back as it plays.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

sim.reset()
for i = 0, 1 do reaper.InsertTrackAtIndex(i, true) end
reaper.SetOnlyTrackSelected(reaper.GetTrack(0, 1))
reaper.GetSet_LoopTimeRange(true, false, 2, 4, false)
-- a point the ramp replaces and one after it that stays
local before = reaper.GetTrackEnvelopeByName(reaper.GetTrack(0, 1), "Volume")
reaper.InsertEnvelopePoint(before, 3, 0.25, 0, 0, false)
reaper.InsertEnvelopePoint(before, 6, 0.5, 0, 0, false)

-- the script
local STEPS = 4
local function main()
  local track = reaper.GetSelectedTrack(0, 0)
  if not track then return end
  local env = reaper.GetTrackEnvelopeByName(track, "Volume")
  if not env then return end
  local start, stop = reaper.GetSet_LoopTimeRange(false, false, 0, 0, false)
  if stop <= start then return end
  reaper.Undo_BeginBlock()
  reaper.DeleteEnvelopePointRange(env, start, stop + 1e-9)
  local mode = reaper.GetEnvelopeScalingMode(env)
  for i = 0, STEPS do
    local gain = i / STEPS
    reaper.InsertEnvelopePoint(env, start + (stop - start) * i / STEPS, reaper.ScaleToEnvelopeMode(mode, gain), 0, 0,
      false)
  end
  reaper.Undo_EndBlock("Fade in volume over time selection", -1)
end

main()

local track = reaper.GetTrack(0, 1)
local env = reaper.GetTrackEnvelopeByName(track, "Volume")
t.eq(env, before, "the envelope asked for again is the same")
t.eq(reaper.CountTrackEnvelopes(track), 1, "one envelope on the track")
t.eq(reaper.CountTrackEnvelopes(reaper.GetTrack(0, 0)), 0, "none on the other")
t.eq(reaper.CountEnvelopePoints(env), STEPS + 2, "the ramp and the point after it")
for i = 0, STEPS do
  local ok, time, value, shape, tension, selected = reaper.GetEnvelopePoint(env, i)
  t.eq(ok, true, "point " .. i)
  t.near(time, 2 + i * 0.5, "time of point " .. i)
  t.near(value, i / STEPS, "value of point " .. i)
  t.eq(shape, 0, "shape of point " .. i)
  t.eq(tension, 0, "tension of point " .. i)
  t.eq(selected, false, "selection of point " .. i)
end
t.eq(select(3, reaper.GetEnvelopePoint(env, STEPS + 1)), 0.5, "the point after the selection stays")
for _, case in ipairs({ { 0, 0 }, { 2, 0 }, { 2.25, 0.125 }, { 3.1, 0.55 }, { 4, 1 }, { 5, 0.75 }, { 9, 0.5 } }) do
  local _, value = reaper.Envelope_Evaluate(env, case[1], 48000, 1)
  t.near(value, case[2], "value at " .. case[1])
end
t.eq(sim.undo_points()[1].description, "Fade in volume over time selection", "undo point")
