-- FX chains of tracks and takes: finding and adding effects by name, input
-- FX, parameters, windows, the last touched parameter, and what bad handles
-- and indices get.
local t = require "testlib"

local REC = 0x1000000

local function names_of(track)
  local out = {}
  for fx = 0, reaper.TrackFX_GetCount(track) - 1 do
    out[#out + 1] = select(2, reaper.TrackFX_GetFXName(track, fx, ""))
  end
  return table.concat(out, "|")
end

-- Finding and adding by name, step by step on one chain: 0 only finds, a
-- positive instantiate finds or adds, a negative one always adds, and -1000
-- and below insert at a position.
t.fresh(1)
local tr = reaper.GetTrack(0, 0)
t.eq(sim.add_fx(tr, "VST: ReaEQ (Cockos)"), 0, "first effect")
t.eq(sim.add_fx(tr, "JS: Volume Adjustment"), 1, "second effect")
t.eq(sim.add_fx(tr, "VST3i: Surge XT (Surge Synth Team)"), 2, "third effect")
for i, case in ipairs({
  -- fxname, instantiate, answer, count after
  { "ReaEQ", 0, 0, 3 },
  { "reaeq", 0, 0, 3 },
  { "VST: ReaEQ (Cockos)", 0, 0, 3 },
  { "ReaEQ (Cockos)", 0, 0, 3 },
  { "VST3: ReaEQ", 0, -1, 3 },
  { "VST3:Surge XT", 0, 2, 3 },
  { "JS:Volume Adjustment", 0, 1, 3 },
  { "Volume", 0, -1, 3 },
  { "ReaComp", 0, -1, 3 },
  { "ReaEQ", 1, 0, 3 },
  { "ReaComp", 1, 3, 4 },
  { "ReaComp", 1, 3, 4 },
  { "ReaEQ", -1, 4, 5 },
  { "ReaDelay", -1000, 0, 6 },
  { "ReaGate", -1002, 2, 7 },
  { "ReaXcomp", -1100, 7, 8 },
  { "", 1, -1, 8 },
  { "FXADD:", -1, -1, 8 },
  { "Vocals.RfxChain", -1, -1, 8 },
}) do
  local label = string.format("case %d (%q, %d)", i, case[1], case[2])
  t.eq(reaper.TrackFX_AddByName(tr, case[1], false, case[2]), case[3], label)
  t.eq(reaper.TrackFX_GetCount(tr), case[4], label .. " count")
end
t.eq(names_of(tr), "ReaDelay|VST: ReaEQ (Cockos)|ReaGate|JS: Volume Adjustment|"
  .. "VST3i: Surge XT (Surge Synth Team)|ReaComp|ReaEQ|ReaXcomp", "chain order")
t.eq(reaper.TrackFX_GetByName(tr, "ReaEQ", false), 1, "GetByName finds the first")
t.eq(reaper.TrackFX_GetByName(tr, "ReaVerb", false), -1, "GetByName without instantiate")
t.eq(reaper.TrackFX_GetByName(tr, "ReaVerb", true), 8, "GetByName adds at the end")
t.eq(reaper.TrackFX_GetRecCount(tr), 0, "no input FX")

-- Input FX (monitoring FX on the master) are a chain of their own, reached
-- with 0x1000000 added to the index.
t.fresh(1)
tr = reaper.GetTrack(0, 0)
local master = reaper.GetMasterTrack(0)
t.eq(reaper.TrackFX_AddByName(tr, "ReaTune", true, 1), 0, "input FX index")
t.eq(sim.add_fx(tr, "VST: ReaEQ (Cockos)", { "Gain" }, true), 1, "input FX from the test")
t.eq(reaper.TrackFX_AddByName(tr, "ReaTune", false, 0), -1, "not in the main chain")
t.eq(reaper.TrackFX_AddByName(tr, "ReaTune", true, 0), 0, "found among the input FX")
t.eq(reaper.TrackFX_GetCount(tr), 0, "main chain")
t.eq(reaper.TrackFX_GetRecCount(tr), 2, "input chain")
t.eq(select(2, reaper.TrackFX_GetFXName(tr, REC + 1, "")), "VST: ReaEQ (Cockos)", "name of an input FX")
t.eq(select(2, reaper.TrackFX_GetParamName(tr, REC + 1, 0, "")), "Gain", "parameter of an input FX")
t.eq(reaper.TrackFX_GetFXName(tr, REC + 2, ""), false, "past the input chain")
t.eq(reaper.TrackFX_AddByName(master, "ReaLimit", true, -1), 0, "monitoring FX")
t.eq(reaper.TrackFX_GetRecCount(master), 1, "the master's monitoring FX")
t.eq(reaper.TrackFX_Delete(tr, REC), true, "an input FX deleted")
t.eq(select(2, reaper.TrackFX_GetFXName(tr, REC, "")), "VST: ReaEQ (Cockos)", "the next moves up")

-- Parameters: values kept within their range, and as a place in it.
t.fresh(1)
tr = reaper.GetTrack(0, 0)
sim.add_fx(tr, "VST: ReaComp (Cockos)", { "Ratio", { "Gain", 0, -24, 24 } })
t.eq(reaper.TrackFX_GetNumParams(tr, 0), 2, "parameters")
t.eq(select(2, reaper.TrackFX_GetParamName(tr, 0, 1, "")), "Gain", "parameter name")
for i, case in ipairs({
  -- function, value, answer, value after, normalized after
  { "TrackFX_SetParam", 12, true, 12, 0.75 },
  { "TrackFX_SetParam", 100, true, 24, 1 },
  { "TrackFX_SetParam", -30, true, -24, 0 },
  { "TrackFX_SetParamNormalized", 0.25, true, -12, 0.25 },
  { "TrackFX_SetParamNormalized", 2, true, 24, 1 },
  { "TrackFX_SetParam", 0 / 0, false, 24, 1 },
}) do
  local label = string.format("case %d (%s %s)", i, case[1], tostring(case[2]))
  t.eq(reaper[case[1]](tr, 0, 1, case[2]), case[3], label)
  local value, min, max = reaper.TrackFX_GetParam(tr, 0, 1)
  t.eq(value, case[4], label .. " value")
  t.eq(min, -24, label .. " min")
  t.eq(max, 24, label .. " max")
  t.near(reaper.TrackFX_GetParamNormalized(tr, 0, 1), case[5], label .. " normalized")
end
t.eq(reaper.TrackFX_GetParam(tr, 0, 0), 0, "a parameter named alone starts at 0")
t.eq(select(3, reaper.TrackFX_GetParam(tr, 0, 0)), 1, "in 0 to 1")

-- Flags, deletion and windows: the host records what is shown.
t.fresh(1)
tr = reaper.GetTrack(0, 0)
for _, name in ipairs({ "A", "B", "C" }) do sim.add_fx(tr, name) end
t.eq(reaper.TrackFX_GetOffline(tr, 1), false, "online at first")
reaper.TrackFX_SetOffline(tr, 1, true)
t.eq(reaper.TrackFX_GetOffline(tr, 1), true, "offline")
t.eq(reaper.TrackFX_GetEnabled(tr, 1), true, "offline is not bypassed")
t.eq(reaper.TrackFX_GetChainVisible(tr), -1, "chain hidden")
reaper.TrackFX_Show(tr, 2, 1)
t.eq(reaper.TrackFX_GetChainVisible(tr), 2, "chain shown at C")
t.eq(reaper.TrackFX_GetOpen(tr, 2), true, "C open in the chain")
t.eq(reaper.TrackFX_GetOpen(tr, 0), false, "A not open")
reaper.TrackFX_Show(tr, 0, 3)
t.eq(reaper.TrackFX_GetOpen(tr, 0), true, "A floating")
t.eq(reaper.TrackFX_GetFloatingWindow(tr, 0), nil, "no window handle here")
reaper.TrackFX_Show(tr, 0, 2)
t.eq(reaper.TrackFX_GetOpen(tr, 0), false, "A's window hidden")
t.eq(reaper.TrackFX_Delete(tr, 0), true, "A deleted")
t.eq(names_of(tr), "B|C", "after deleting A")
t.eq(reaper.TrackFX_GetOffline(tr, 0), true, "B keeps its flag")
t.eq(reaper.TrackFX_GetChainVisible(tr), 1, "the chain still shows C")
t.eq(reaper.TrackFX_Delete(tr, 1), true, "C deleted")
t.eq(reaper.TrackFX_GetChainVisible(tr), -2, "shown with nothing selected")
reaper.TrackFX_Show(tr, 0, 0)
t.eq(reaper.TrackFX_GetChainVisible(tr), -1, "hidden")
t.eq(reaper.TrackFX_Delete(tr, 1), false, "nothing at 1")

-- The last touched parameter: the last a script set, where its effect is now.
t.fresh(2)
local first, second = reaper.GetTrack(0, 0), reaper.GetTrack(0, 1)
t.item(1, 0)
local item_b = t.item(1, 2) -- the second item on the second track, its second take
reaper.AddTakeToMediaItem(item_b)
local take_b2 = reaper.AddTakeToMediaItem(item_b)
sim.add_fx(first, "Comp", { "Ratio", "Gain" })
sim.add_fx(second, "EQ", { "Freq" })
sim.add_fx(second, "Comp", { "Ratio", "Gain" })
sim.add_fx(second, "Tune", { "Key" }, true)
sim.add_fx(master, "Limit", { "Ceiling" })
sim.add_fx(take_b2, "Pitch", { "Shift" })
sim.add_fx(take_b2, "Pitch", { "Shift", "Formant" })
t.eq(reaper.GetLastTouchedFX(), false, "nothing touched yet")
for i, case in ipairs({
  -- what is set, then GetLastTouchedFX's answers
  { function() return reaper.TrackFX_SetParam(second, 1, 1, 0.5) end, true, 2, 1, 1 },
  { function() return reaper.TrackFX_SetParamNormalized(first, 0, 0, 0.5) end, true, 1, 0, 0 },
  { function() return reaper.TrackFX_SetParam(second, REC, 0, 0.5) end, true, 2, REC, 0 },
  { function() return reaper.TrackFX_SetParam(master, 0, 0, 0.5) end, true, 0, 0, 0 },
  { function() return reaper.TakeFX_SetParam(take_b2, 1, 1, 0.5) end, true, (2 << 16) | 2, (1 << 16) | 1, 1 },
  -- a parameter that is not there touches nothing
  { function() return reaper.TrackFX_SetParam(first, 0, 7, 0.5) end, true, (2 << 16) | 2, (1 << 16) | 1, 1 },
  -- the touched effect moves up the chain
  { function()
    reaper.TrackFX_SetParam(second, 1, 1, 0.5)
    reaper.TrackFX_Delete(second, 0)
  end, true, 2, 0, 1 },
  -- and goes
  { function() reaper.TrackFX_Delete(second, 0) end, false, 0, 0, 0 },
}) do
  case[1]()
  local ok, track_number, fx_number, param_number = reaper.GetLastTouchedFX()
  local label = "case " .. i
  t.eq(ok, case[2], label)
  t.eq(track_number, case[3], label .. " track number")
  t.eq(fx_number, case[4], label .. " fx number")
  t.eq(param_number, case[5], label .. " parameter")
end

-- Effects go with their owner: a deleted track's chain does not reappear on
-- a new track, nor a take's on a new take; sim.reset empties every chain.
t.fresh(1)
tr = reaper.GetTrack(0, 0)
local item = t.item(0, 0, "stereo")
local take = reaper.GetActiveTake(item)
sim.add_fx(tr, "A")
sim.add_fx(take, "B")
reaper.DeleteTrack(tr)
reaper.InsertTrackAtIndex(0, true)
tr = reaper.GetTrack(0, 0)
t.eq(reaper.TrackFX_GetCount(tr), 0, "a new track has no effects")
item = t.item(0, 0, "stereo")
t.eq(reaper.TakeFX_GetCount(reaper.GetActiveTake(item)), 0, "a new take has no effects")
sim.add_fx(tr, "A")
sim.reset()
reaper.InsertTrackAtIndex(0, true)
t.eq(reaper.TrackFX_GetCount(reaper.GetTrack(0, 0)), 0, "after sim.reset")

-- Bad handles and indices: neutral answers, nothing changed.
t.fresh(1)
tr = reaper.GetTrack(0, 0)
item = t.item(0, 0, "stereo")
take = reaper.GetActiveTake(item)
sim.add_fx(tr, "A", { "P" })
sim.add_fx(take, "B", { "Q" })
reaper.InsertTrackAtIndex(1, true)
local gone = reaper.GetTrack(0, 1)
reaper.DeleteTrack(gone)
t.eq(sim.add_fx(gone, "X"), -1, "sim.add_fx on a deleted track")
for i, case in ipairs({
  { "TrackFX_GetCount", { nil }, { 0 } },
  { "TrackFX_GetCount", { gone }, { 0 } },
  { "TrackFX_GetRecCount", { gone }, { 0 } },
  { "TrackFX_AddByName", { gone, "ReaEQ", false, 1 }, { -1 } },
  { "TrackFX_GetFXName", { gone, 0, "" }, { false, "" } },
  { "TrackFX_GetFXName", { tr, 1, "" }, { false, "" } },
  { "TrackFX_GetFXName", { tr, -1, "" }, { false, "" } },
  { "TrackFX_GetFXName", { tr, 0x2000000, "" }, { false, "" } },
  { "TrackFX_GetEnabled", { tr, 5 }, { false } },
  { "TrackFX_GetNumParams", { tr, 5 }, { 0 } },
  { "TrackFX_GetParam", { tr, 0, 1 }, { 0, 0, 0 } },
  { "TrackFX_GetParam", { nil, 0, 0 }, { 0, 0, 0 } },
  { "TrackFX_GetParamNormalized", { tr, 0, -1 }, { 0 } },
  { "TrackFX_SetParam", { tr, 0, 1, 0.5 }, { false } },
  { "TrackFX_SetParamNormalized", { gone, 0, 0, 0.5 }, { false } },
  { "TrackFX_GetParamName", { tr, 0, 9, "" }, { false, "" } },
  { "TrackFX_Delete", { tr, 3 }, { false } },
  { "TrackFX_GetOpen", { tr, 3 }, { false } },
  { "TrackFX_GetChainVisible", { gone }, { -1 } },
  { "TakeFX_GetCount", { nil }, { 0 } },
  { "TakeFX_AddByName", { nil, "ReaEQ", 1 }, { -1 } },
  { "TakeFX_GetFXName", { take, REC, "" }, { false, "" } },
  { "TakeFX_GetParam", { take, 0, 4 }, { 0, 0, 0 } },
  { "TakeFX_SetParam", { take, 2, 0, 0.5 }, { false } },
  { "TakeFX_Delete", { take, 1 }, { false } },
  { "TakeFX_GetOffline", { nil, 0 }, { false } },
}) do
  local answers = table.pack(reaper[case[1]](table.unpack(case[2], 1, 4)))
  for k, expected in ipairs(case[3]) do
    t.eq(answers[k], expected, string.format("case %d (%s) answer %d", i, case[1], k))
  end
end
for _, call in ipairs({
  function() reaper.TrackFX_SetEnabled(gone, 0, false) end,
  function() reaper.TrackFX_SetOffline(tr, 4, true) end,
  function() reaper.TrackFX_Show(tr, 7, 3) end,
  function() reaper.TrackFX_SetOpen(nil, 0, true) end,
  function() reaper.TakeFX_SetEnabled(take, -1, false) end,
  function() reaper.TakeFX_Show(nil, 0, 1) end,
}) do
  call()
end
t.eq(reaper.TrackFX_GetEnabled(tr, 0), true, "still enabled")
t.eq(reaper.TrackFX_GetChainVisible(tr), -1, "still hidden")
t.eq(reaper.TakeFX_GetEnabled(take, 0), true, "take FX still enabled")
t.eq(select(2, reaper.TakeFX_GetFXName(take, 0, "")), "B", "take FX still there")
