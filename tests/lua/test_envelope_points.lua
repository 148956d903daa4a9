-- Volume and pan envelopes of tracks and takes: how they come to be, their
-- points, their values as they play, and handles that go.
local t = require "testlib"

t.fresh(2)
local track = reaper.GetTrack(0, 0)

-- Envelopes come to be when asked for by name, in the order asked.
t.eq(reaper.CountTrackEnvelopes(track), 0, "a new track shows no envelope")
t.eq(reaper.GetTrackEnvelope(track, 0), nil, "so none by index")
local pan = reaper.GetTrackEnvelopeByName(track, "Pan")
local vol = reaper.GetTrackEnvelopeByName(track, "Volume")
local pre = reaper.GetTrackEnvelopeByName(track, "Volume (Pre-FX)")
for _, case in ipairs({
  { "Pan", pan }, { "Volume", vol }, { "Volume (Pre-FX)", pre }, { "Width", nil }, { "volume", nil }, { "", nil },
}) do
  t.eq(reaper.GetTrackEnvelopeByName(track, case[1]), case[2], "by name " .. case[1])
end
t.eq(reaper.CountTrackEnvelopes(track), 3, "three made")
for i, env in ipairs({ pan, vol, pre }) do t.eq(reaper.GetTrackEnvelope(track, i - 1), env, "index " .. (i - 1)) end
t.eq(reaper.GetTrackEnvelope(track, 3), nil, "past the last")
t.eq(reaper.GetTrackEnvelope(track, -1), nil, "before the first")
t.eq(select(2, reaper.GetEnvelopeName(pre)), "Volume (Pre-FX)", "name")
t.eq(reaper.ValidatePtr(vol, "TrackEnvelope*"), true, "a live envelope")
t.eq(reaper.ValidatePtr(vol, "MediaTrack*"), false, "is no track")
local parent, fx, param = reaper.Envelope_GetParentTrack(vol)
t.eq(parent, track, "its track")
t.eq(fx, -1, "no FX")
t.eq(param, -1, "no parameter")
t.eq(reaper.Envelope_GetParentTake(vol), nil, "no take")
local master_vol = reaper.GetTrackEnvelopeByName(reaper.GetMasterTrack(0), "Volume")
t.eq(reaper.Envelope_GetParentTrack(master_vol), reaper.GetMasterTrack(0), "the master has one too")

local item = reaper.AddMediaItemToTrack(track)
local take = reaper.AddTakeToMediaItem(item)
local take_vol = reaper.GetTakeEnvelopeByName(take, "Volume")
t.eq(reaper.GetTakeEnvelopeByName(take, "Volume (Pre-FX)"), nil, "takes have no pre-FX envelopes")
t.eq(reaper.CountTakeEnvelopes(take), 1, "one take envelope")
t.eq(reaper.GetTakeEnvelope(take, 0), take_vol, "by index")
t.eq(reaper.Envelope_GetParentTake(take_vol), take, "its take")
t.eq(reaper.Envelope_GetParentTrack(take_vol), nil, "no track")

-- Points: sorted by time on insertion, a later point at one time after the
-- earlier ones.
for _, p in ipairs({ { 2, 0.5, 0 }, { 0, 0, 0 }, { 4, 1.5, 0 }, { 1, 1, 1 }, { 2, 0.7, 0 } }) do
  t.eq(reaper.InsertEnvelopePoint(vol, p[1], p[2], p[3], 0, false), true, "insert at " .. p[1])
end
t.eq(reaper.CountEnvelopePoints(vol), 5, "points")
t.eq(reaper.CountEnvelopePointsEx(vol, -1), 5, "the envelope's own")
t.eq(reaper.CountEnvelopePointsEx(vol, 0), 0, "no automation item")
local want = { { 0, 0 }, { 1, 1 }, { 2, 0.5 }, { 2, 0.7 }, { 4, 1.5 } }
for i, w in ipairs(want) do
  local ok, time, value = reaper.GetEnvelopePointEx(vol, -1, i - 1)
  t.eq(ok, true, "point " .. i)
  t.eq(time, w[1], "time " .. i)
  t.eq(value, w[2], "value " .. i)
end
t.eq(reaper.GetEnvelopePoint(vol, 5), false, "no point past the last")
t.eq(reaper.GetEnvelopePointEx(vol, 0, 0), false, "nor in an automation item")

-- The point at or before a time.
for _, case in ipairs({ { -1, -1 }, { 0, 0 }, { 0.99, 0 }, { 1, 1 }, { 2, 3 }, { 3.5, 3 }, { 99, 4 } }) do
  t.eq(reaper.GetEnvelopePointByTime(vol, case[1]), case[2], "point by time " .. case[1])
end
t.eq(reaper.GetEnvelopePointByTimeEx(vol, 1, 3), -1, "none in an automation item")

-- Values as they play: linear ramps, a square point holds its value.
t.eq(reaper.DeleteEnvelopePointEx(vol, -1, 3), true, "the second point at 2 goes")
for _, case in ipairs({
  -- time, value, change per sample at 1000 Hz, samples valid of 100 asked
  { -1, 0, 0, 100 },
  { 0, 0, 0.001, 100 },
  { 0.5, 0.5, 0.001, 100 },
  { 0.95, 0.95, 0.001, 50 },
  { 1, 1, 0, 100 },
  { 1.5, 1, 0, 100 },
  { 2, 0.5, 0.0005, 100 },
  { 3, 1, 0.0005, 100 },
  { 5, 1.5, 0, 100 },
}) do
  local valid, value, slope, slope2, slope3 = reaper.Envelope_Evaluate(vol, case[1], 1000, 100)
  t.near(value, case[2], "value at " .. case[1])
  t.near(slope, case[3], "slope at " .. case[1])
  t.eq(slope2 + slope3, 0, "higher derivatives at " .. case[1])
  t.eq(valid, case[4], "samples valid at " .. case[1])
end
for _, case in ipairs({ { vol, 1 }, { pan, 0 } }) do
  local env = reaper.GetTrackEnvelopeByName(reaper.GetTrack(0, 1), select(2, reaper.GetEnvelopeName(case[1])))
  t.eq(select(2, reaper.Envelope_Evaluate(env, 3, 44100, 1)), case[2], "without points")
end
reaper.InsertEnvelopePoint(take_vol, 0, 0, 2, 0, false)
reaper.InsertEnvelopePoint(take_vol, 1, 1, 0, 0, false)
t.eq(select(2, reaper.Envelope_Evaluate(take_vol, 0, 44100, 1)), 0, "any shape at its point")
t.eq(pcall(reaper.Envelope_Evaluate, take_vol, 0.5, 44100, 1), false, "a shape the host does not evaluate stops")

-- Scaling: amplitudes, as stored.
t.eq(reaper.GetEnvelopeScalingMode(vol), 0, "amplitude scaling")
t.eq(reaper.ScaleToEnvelopeMode(0, 0.5), 0.5, "to mode 0")
t.eq(reaper.ScaleFromEnvelopeMode(0, 0.5), 0.5, "from mode 0")
t.eq(pcall(reaper.ScaleToEnvelopeMode, 1, 0.5), false, "fader scaling stops")

-- Ranges: from the start up to, not including, the end.
t.eq(reaper.DeleteEnvelopePointRange(vol, 1, 4), true, "range")
t.eq(reaper.CountEnvelopePoints(vol), 2, "the points at 0 and 4 stay")
t.eq(reaper.DeleteEnvelopePointRangeEx(vol, -1, 4, 4), true, "an empty range")
t.eq(reaper.CountEnvelopePoints(vol), 2, "deletes nothing")
t.eq(reaper.DeleteEnvelopePointRangeEx(vol, 0, -100, 100), false, "no automation item")
t.eq(reaper.DeleteEnvelopePointEx(vol, -1, 2), false, "no point 2")
t.eq(reaper.Envelope_SortPoints(vol), true, "sorting")

-- The selected envelope.
t.eq(reaper.GetSelectedEnvelope(0), nil, "none selected")
reaper.SetCursorContext(2, pan)
t.eq(reaper.GetSelectedEnvelope(0), pan, "selected")
t.eq(reaper.GetCursorContext(), 2, "envelopes have the focus")
reaper.SetCursorContext(1, nil)
t.eq(reaper.GetSelectedEnvelope(0), pan, "focus on items keeps it")
reaper.SetCursorContext(2, nil)
t.eq(reaper.GetSelectedEnvelope(0), nil, "cleared")

-- Bad input: neutral answers, nothing stored (0 stands for a null handle).
local inf, nan = math.huge, 0 / 0
for _, case in ipairs({
  { "insert at an infinite time", reaper.InsertEnvelopePoint, vol, inf, 1, 0, 0, false },
  { "insert a value that is no number", reaper.InsertEnvelopePoint, vol, 1, nan, 0, 0, false },
  { "insert on a null envelope", reaper.InsertEnvelopePoint, 0, 1, 1, 0, 0, false },
  { "insert into an automation item", reaper.InsertEnvelopePointEx, vol, 0, 1, 1, 0, 0, false },
  { "read a negative index", reaper.GetEnvelopePoint, vol, -1 },
  { "delete a negative index", reaper.DeleteEnvelopePointEx, vol, -1, -1 },
  { "name of a null envelope", reaper.GetEnvelopeName, 0 },
  { "range without a start", reaper.DeleteEnvelopePointRange, vol, nan, 10 },
}) do
  t.eq(case[2](table.unpack(case, 3)), false, case[1])
end
t.eq(reaper.CountEnvelopePoints(vol), 2, "nothing stored")
t.eq(reaper.CountTrackEnvelopes(nil), 0, "no track")
t.eq(reaper.GetTakeEnvelopeByName(nil, "Volume"), nil, "no take")
t.eq(reaper.Envelope_Evaluate(nil, 1, 44100, 1), 0, "no envelope to evaluate")

-- Handles go with their track or take, and with the world.
reaper.DeleteTrackMediaItem(track, item)
t.eq(reaper.ValidatePtr(take_vol, "TrackEnvelope*"), false, "a deleted take's envelope")
t.eq(reaper.CountEnvelopePoints(take_vol), 0, "has no points")
reaper.SetCursorContext(2, vol)
reaper.DeleteTrack(track)
t.eq(reaper.ValidatePtr(vol, "TrackEnvelope*"), false, "a deleted track's envelope")
t.eq(reaper.GetSelectedEnvelope(0), nil, "is no longer selected")
t.eq(reaper.InsertEnvelopePoint(vol, 1, 1, 0, 0, false), false, "takes no points")
t.eq(select(2, reaper.GetEnvelopeName(vol)), "", "and has no name")
local other = reaper.GetTrackEnvelopeByName(reaper.GetTrack(0, 0), "Pan")
t.eq(reaper.ValidatePtr(other, "TrackEnvelope*"), true, "the other track's stays")
sim.reset()
t.eq(reaper.ValidatePtr(other, "TrackEnvelope*"), false, "until the world is cleared")
