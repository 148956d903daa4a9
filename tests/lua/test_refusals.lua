-- A call that cannot do all it was asked reports its code and leaves every
-- project tab exactly as it was: refused host writes, values that are not
-- finite numbers, refused deletions and moves, a closed tab's pointer.
local t = require "testlib"

local nan, inf = 0 / 0, math.huge

-- One item with a take, fades and a second track to copy or move to.
local function project()
  t.fresh(2)
  sim.placeholder_sources(true)
  local item = t.item(0, 1.0, "stereo", 4.0)
  reaper.SetMediaItemInfo_Value(item, "D_FADEINLEN", 1.0)
  reaper.SetMediaItemInfo_Value(item, "D_FADEOUTLEN", 0.5)
  reaper.SetMediaItemInfo_Value(item, "D_VOL", 0.5)
  reaper.SetMediaItemTakeInfo_Value(reaper.GetActiveTake(item), "D_PITCH", 1.5)
  return item
end

-- Calls f and checks that it failed with code (its result, or the out-value
-- a script receives in its place, neutral), changed nothing in any tab,
-- did not redraw, left no source alive and wrote no value that is not finite.
local function refused(code, label, f)
  local before, redraws, sources = sim.digest(), sim.update_count(), sim.live_sources()
  local result = f()
  t.code(code, label)
  t.truthy(result == nil or result == false or result == 0, label .. ": neutral result")
  t.eq(sim.digest(), before, label .. ": project unchanged")
  t.eq(sim.update_count(), redraws, label .. ": no redraw")
  t.eq(sim.live_sources(), sources, label .. ": no source created or lost")
  t.eq(sim.nonfinite_count(), 0, label .. ": only finite values")
end

-- Every setter family, with each host parameter it writes refused in turn.
local copy_params = { "D_LENGTH", "D_POSITION", "C_FADEINSHAPE", "C_FADEOUTSHAPE", "D_FADEINLEN", "D_FADEOUTLEN",
  "B_MUTE", "B_MUTE_ACTUAL", "B_LOOPSRC", "C_LOCK", "D_VOL", "D_STARTOFFS", "D_PAN", "D_PLAYRATE", "D_PITCH",
  "B_PPITCH", "I_CHANMODE", "I_PITCHMODE", "P_NAME", "P_SOURCE" }
local writes = {
  { "SetMediaItemChannelMode", { 3 }, { "I_CHANMODE" } },
  { "SetMediaItemName", { "new" }, { "P_NAME" } },
  { "SetMediaItemMute", { true }, { "B_MUTE" } },
  { "SetMediaItemStartTimeSeconds", { 2.5 }, { "D_POSITION" } },
  { "SetMediaItemStartTimeFrame", { 45 }, { "D_POSITION" } },
  { "SetMediaItemFade", { 2, 0.25, 3, 0.75 }, { "C_FADEINSHAPE", "C_FADEOUTSHAPE", "D_FADEINLEN", "D_FADEOUTLEN" } },
  { "SetMediaItemVolume", { -3 }, { "D_VOL" } },
  { "SetMediaItemAddVolume", { 3 }, { "D_VOL" } },
  { "SetMediaItemPitch", { 2 }, { "D_PITCH" } },
  { "SetMediaItemAddPitch", { 1 }, { "D_PITCH" } },
  { "SetMediaItemRate", { 2 }, { "D_LENGTH", "D_PLAYRATE", "D_FADEINLEN", "D_FADEOUTLEN" } },
  { "SetMediaItemActiveTakeCopy", { 1, 10 }, copy_params },
}
for _, case in ipairs(writes) do
  local name, args, params = case[1], case[2], case[3]
  for _, param in ipairs(params) do
    local item = project()
    sim.refuse_param(param, true)
    refused(14, name .. " with " .. param .. " refused", function()
      return reaper["KO_" .. name](item, table.unpack(args))
    end)
  end
  -- the same call goes through once nothing is refused, and through an index form too
  local item = project()
  reaper["KO_" .. name](item, table.unpack(args))
  t.code(0, name .. " accepted")
  project()
  reaper["KO_" .. name:gsub("MediaItem", "TrackMedia", 1)](0, 0, 0, table.unpack(args))
  t.code(0, name .. " accepted by track")
end

-- Deletions and moves the host refuses.
local item = project()
sim.refuse_move(true)
refused(17, "refused move", function() return reaper.KO_SetMediaItemMoveToTrack(item, 1) end)
item = project()
t.item(1, 0, "mono")
sim.refuse_delete(true)
refused(16, "refused deletion", function() return reaper.KO_DeleteMediaItem(item) end)
for _, call in ipairs({
  function() return reaper.KO_DeleteAllMedia(0) end,
  function() return reaper.KO_DeleteAllTrackMedia(0, 1) end,
  function() return reaper.KO_DeleteAllSelectedTrackMedia(0, 0) end,
}) do
  reaper.SetTrackSelected(reaper.GetTrack(0, 0), true)
  refused(16, "refused bulk deletion", call)
  reaper.SetTrackSelected(reaper.GetTrack(0, 0), false)
end
reaper.SetMediaItemSelected(item, true)
refused(16, "refused deletion of the selection", function() return reaper.KO_DeleteAllSelectedMedia(0) end)
sim.refuse_delete(false)
t.eq(reaper.KO_DeleteAllMedia(0), nil, "void result")
t.code(0, "bulk deletion allowed")
t.eq(reaper.CountMediaItems(0), 0, "all deleted")

-- Values that are not finite, or would become so, never reach the project:
-- a position that is not a number or minus infinity is 15, the rest 14.
local function tone() return t.file("stereo") end
local values = {
  { 15, "SetMediaItemStartTimeSeconds", nan }, { 15, "SetMediaItemStartTimeSeconds", -inf },
  { 14, "SetMediaItemStartTimeSeconds", inf },
  { 15, "SetMediaItemStartTimeFrame", nan }, { 15, "SetMediaItemStartTimeFrame", -inf },
  { 14, "SetMediaItemStartTimeFrame", inf },
  { 14, "SetMediaItemFade", 0, nan, 0, 1 }, { 14, "SetMediaItemFade", 0, 1, 0, inf },
  { 14, "SetMediaItemFade", 0, -inf, 0, 0 },
  { 14, "SetMediaItemVolume", nan }, { 14, "SetMediaItemVolume", inf }, { 14, "SetMediaItemVolume", 1e308 },
  { 14, "SetMediaItemAddVolume", nan }, { 14, "SetMediaItemAddVolume", inf },
  { 14, "SetMediaItemAddVolume", 1e308 },
  { 14, "SetMediaItemPitch", nan }, { 14, "SetMediaItemPitch", inf }, { 14, "SetMediaItemPitch", -inf },
  { 14, "SetMediaItemAddPitch", nan }, { 14, "SetMediaItemAddPitch", -inf },
  { 14, "SetMediaItemAddPitch", 1.7976931348623157e308 },
  { 14, "SetMediaItemRate", nan }, { 14, "SetMediaItemRate", inf }, { 14, "SetMediaItemRate", 0 },
  { 14, "SetMediaItemRate", -1 }, { 14, "SetMediaItemRate", 1e-320 },
  { 15, "SetMediaItemActiveTakeCopy", 1, nan }, { 15, "SetMediaItemActiveTakeCopy", 1, -inf },
  { 14, "SetMediaItemActiveTakeCopy", 1, inf },
}
for _, case in ipairs(values) do
  local code, name = case[1], case[2]
  local item = project()
  reaper.SetMediaItemTakeInfo_Value(reaper.GetActiveTake(item), "D_PITCH", 1.7976931348623157e308)
  local args = { table.unpack(case, 3) }
  refused(code, name .. "(" .. table.concat(args, ", ") .. ")", function()
    return reaper["KO_" .. name](item, table.unpack(args))
  end)
end

-- The positions of the cursor and of insertions.
local positions = {
  { 15, "SetPlayCursorPosition", 0, 0, nan }, { 15, "SetPlayCursorPosition", 0, 1, -inf },
  { 14, "SetPlayCursorPosition", 0, 0, inf }, { 14, "SetPlayCursorPosition", 0, 1, inf },
  { 15, "InsertMediaTrackIdSecond", 0, 0, tone, 0, nan }, { 15, "InsertMediaTrackIdSecond", 0, 0, tone, 1, -inf },
  { 14, "InsertMediaSelectedTrackIdSecond", 0, 0, tone, 0, inf },
}
for _, case in ipairs(positions) do
  project()
  reaper.SetTrackSelected(reaper.GetTrack(0, 0), true)
  local args = { table.unpack(case, 3) }
  for i, a in ipairs(args) do
    if type(a) == "function" then args[i] = a() end
  end
  refused(case[1], case[2], function() return reaper["KO_" .. case[2]](table.unpack(args)) end)
end

-- At a frame rate of 0 no frame has a time.
local frames = {
  function(item) return reaper.KO_SetMediaItemStartTimeFrame(item, 30) end,
  function() return reaper.KO_SetPlayCursorPositionFrame(0, 0, 30) end,
  function() return reaper.KO_SetPlayCursorPositionFrame(0, 1, 0) end,
  function() return reaper.KO_InsertMediaTrackIdFrame(0, 0, tone(), 0, 30) end,
  function() return reaper.KO_InsertMediaTrackIdFrame(0, 0, tone(), 1, 0) end,
}
for i, call in ipairs(frames) do
  local item = project()
  sim.set_frame_rate(nil, 0)
  refused(14, "frame call " .. i .. " at 0 fps", function() return call(item) end)
end

-- A take whose current rate is 0 gives no length to scale.
item = project()
sim.force_take_value(reaper.GetActiveTake(item), "D_PLAYRATE", 0)
refused(14, "rate from a rate of 0", function() return reaper.KO_SetMediaItemRate(item, 2) end)

-- Minus infinity dB is silence, and finite values keep their rules.
item = project()
reaper.KO_SetMediaItemVolume(item, -inf)
t.code(0, "silence")
t.eq(reaper.GetMediaItemInfo_Value(item, "D_VOL"), 0, "silence is a factor of 0")
reaper.KO_SetMediaItemAddVolume(item, 6)
t.code(0, "silence plus 6 dB")
t.eq(reaper.GetMediaItemInfo_Value(item, "D_VOL"), 0, "silence stays silence")
reaper.KO_SetMediaItemFade(item, 1, -0.5, 1, 0.25)
t.eq(reaper.GetMediaItemInfo_Value(item, "D_FADEINLEN"), -0.5, "a negative fade length goes to the host")
reaper.KO_SetPlayCursorPosition(0, 0, -2)
t.code(0, "a cursor before zero goes to the host")
t.eq(sim.nonfinite_count(), 0, "only finite values")

-- A closed tab's pointer is refused before the host sees it, by every
-- function that takes a project (the rows whose arrays a script cannot pass
-- are reached through the Lua module, not from here).
local samples = { ["int"] = 0, ["bool"] = false, ["double"] = 0.0, ["const char*"] = "" }
project()
local closed = sim.add_project()
sim.close_project(closed)
local tried = 0
for name, fn in pairs(reaper) do
  local _, types, names = sim.definition(name)
  if name:sub(1, 3) == "KO_" and types and types:match("^ReaProject%*") and not types:match("[Aa]rray") then
    local args, i = {}, 0
    local list = {}
    for n in names:gmatch("[^,]+") do list[#list + 1] = n end
    for ty in types:gmatch("[^,]+") do
      i = i + 1
      local n = list[i]
      if i == 1 then
        args[1] = closed
      elseif not (n:match("Out$") or n:match("_sz$")) then
        args[#args + 1] = samples[ty]
      end
    end
    local before = sim.digest()
    fn(table.unpack(args))
    t.code(20, name .. " with a closed tab")
    t.eq(sim.digest(), before, name .. " with a closed tab changes nothing")
    tried = tried + 1
  end
end
t.truthy(tried > 100, "functions taking a project tried: " .. tried)
