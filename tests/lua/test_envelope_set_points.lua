-- Changing points: values left out stay, and many points written unsorted
-- then sorted once, as scripts do for speed.
local t = require "testlib"

t.fresh(1)
local env = reaper.GetTrackEnvelopeByName(reaper.GetTrack(0, 0), "Pan")

-- Forty points written back to front without sorting, then sorted once.
for i = 39, 0, -1 do
  t.eq(reaper.InsertEnvelopePoint(env, i * 0.25, (i % 2) * 2 - 1, 1, 0, false, true), true, "insert " .. i)
end
t.eq(select(2, reaper.GetEnvelopePoint(env, 0)), 9.75, "unsorted until asked")
t.eq(reaper.Envelope_SortPoints(env), true, "sorted")
for i = 0, 39 do
  local _, time, value = reaper.GetEnvelopePoint(env, i)
  t.eq(time, i * 0.25, "time " .. i)
  t.eq(value, (i % 2) * 2 - 1, "value " .. i)
end

-- SetEnvelopePoint on point 2 (at 0.5, value -1, square): each case sets
-- some of time, value, shape, tension, selected, noSort and reads back point
-- `at` as time, value, shape, tension, selected.
for _, case in ipairs({
  { "value only", { nil, 0.25 }, 2, { 0.5, 0.25, 1, 0, false } },
  { "shape and tension", { nil, nil, 5, -0.5 }, 2, { 0.5, -1, 5, -0.5, false } },
  { "selection", { nil, nil, nil, nil, true }, 2, { 0.5, -1, 1, 0, true } },
  { "a later time moves it", { 1.1 }, 4, { 1.1, -1, 1, 0, false } },
  { "unless asked not to sort", { 1.1, nil, nil, nil, nil, true }, 2, { 1.1, -1, 1, 0, false } },
  { "an unknown shape is linear", { nil, nil, 9 }, 2, { 0.5, -1, 0, 0, false } },
  { "tension within -1..1", { nil, nil, nil, 3 }, 2, { 0.5, -1, 1, 1, false } },
}) do
  local name, set, at, want = case[1], case[2], case[3], case[4]
  t.fresh(1)
  local e = reaper.GetTrackEnvelopeByName(reaper.GetTrack(0, 0), "Pan")
  for i = 0, 4 do reaper.InsertEnvelopePoint(e, i * 0.25, (i % 2) * 2 - 1, 1, 0, false) end
  t.eq(reaper.SetEnvelopePoint(e, 2, set[1], set[2], set[3], set[4], set[5], set[6]), true, name)
  local got = { select(2, reaper.GetEnvelopePoint(e, at)) }
  for k, label in ipairs({ "time", "value", "shape", "tension", "selected" }) do
    t.eq(got[k], want[k], name .. ": " .. label)
  end
  t.eq(reaper.CountEnvelopePoints(e), 5, name .. ": as many points")
end

-- Refused: nothing changes.
local before = { reaper.GetEnvelopePoint(env, 3) }
for _, case in ipairs({
  { "no such point", 40, 1 },
  { "a negative index", -1, 1 },
  { "a time that is not finite", 3, math.huge },
  { "a value that is no number", 3, nil, 0 / 0 },
}) do
  t.eq(reaper.SetEnvelopePoint(env, case[2], case[3], case[4]), false, case[1])
end
t.eq(reaper.SetEnvelopePointEx(env, 0, 3, 1), false, "an automation item")
t.eq(reaper.SetEnvelopePoint(nil, 0, 1), false, "a null envelope")
local after = { reaper.GetEnvelopePoint(env, 3) }
for k = 1, #before do t.eq(after[k], before[k], "point 3 unchanged, field " .. k) end
