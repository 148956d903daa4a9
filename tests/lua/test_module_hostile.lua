-- The Lua module used the way a careless or hostile script uses it: the
-- debug library reaching into the module's calls, tables built in odd
-- orders, odd paths, refused tab switches, a memory limit. Every case must
-- leave a neutral answer and a code, never a raised error or a memory fault
-- (the sanitizer build runs this too).
local t = require "testlib"

local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.dylib;" .. plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
require("reaper_KORVANE_ORCHID")

local function names(list)
  local out = {}
  for i = 1, #list do out[i] = reaper.KO_GetMediaItemName(list[i]) end
  return table.concat(out, ",")
end

local function exec(command)
  local ok = os.execute(command)
  assert(ok == true or ok == 0, "command failed: " .. command)
end

-- Every module call, as a table of thunks over a small project.
t.fresh(1)
local track = reaper.GetTrack(0, 0)
local item = t.item(0, 0, "mono", 0.5)
local calls = {
  function() return reaper.KO_GetMediaItemList(0) end,
  function() return reaper.KO_GetSelectedMediaItemList(0) end,
  function() return reaper.KO_GetTrackMediaItemList(0, 0) end,
  function() return reaper.KO_GetSelectedTrackMediaItemList(0, 0) end,
  function() return reaper.KO_SelectMediaItems({ item }, true) end,
  function() return reaper.KO_InsertMediaItems(track, { t.file("short"), "/no/such.wav" }, 10, 1, 0) end,
  function() return reaper.KO_GetMediaItemPeakList(item) end,
  function() return reaper.KO_GetErrorCode() end,
}

-- A script may call any finalizer it can reach, as often as it likes, from a
-- hook while a module function runs, and from finalizers that run during a
-- module call.
local function finalize_everything_reachable()
  for level = 2, 40 do
    if not debug.getinfo(level, "f") then break end
    for i = 1, 60 do
      local name, value = debug.getlocal(level, i)
      if not name then break end
      local mt = type(value) == "userdata" and debug.getmetatable(value)
      if mt and mt.__gc then
        mt.__gc(value)
        mt.__gc(value)
      end
    end
  end
end
debug.sethook(finalize_everything_reachable, "cr")
for i = 1, 3 do
  for _, call in ipairs(calls) do call() end
end
debug.sethook()
for round = 1, 20 do
  -- objects whose finalizers run whenever the collector steps inside a call
  for _ = 1, 50 do setmetatable({}, { __gc = finalize_everything_reachable }) end
  for _, call in ipairs(calls) do call() end
  if round % 5 == 0 then collectgarbage() end
end
t.eq(#reaper.KO_GetTrackMediaItemList(0, 0), reaper.CountTrackMediaItems(track), "lists still right")

-- An error a script's own hook raises inside a module call reaches the
-- script as that error.
local known = { [pcall] = true, [reaper.KO_GetMediaItemList] = true, [debug.sethook] = true }
debug.sethook(function()
  local f = debug.getinfo(2, "f").func
  if not known[f] then error("raised by the hook") end
end, "c")
local ok, message = pcall(reaper.KO_GetMediaItemList, 0)
debug.sethook()
t.truthy(not ok and tostring(message):find("raised by the hook", 1, true), "the hook's error: " .. tostring(message))

-- A sequence whose entries sit in the hash part of a table (a table that held
-- other keys first) is read in index order, however it is traversed.
local function hashed_sequence(values)
  local tbl = { a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7 }
  for k in pairs({ a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7 }) do tbl[k] = nil end
  for i = #values, 1, -1 do tbl[i] = values[i] end
  return tbl
end
for _, case in ipairs({
  { "in order", function(v) return { v[1], v[2], v[3] } end },
  { "filled backwards", function(v) local tbl = {} for i = 3, 1, -1 do tbl[i] = v[i] end return tbl end },
  { "in the hash part", hashed_sequence },
}) do
  t.fresh(1)
  track = reaper.GetTrack(0, 0)
  local paths = { t.file("three"), t.file("short"), t.file("mono") }
  local list = reaper.KO_InsertMediaItems(track, case[2](paths), 0, 0, 0)
  t.code(0, case[1])
  t.eq(names(list), "three,short,mono", case[1] .. ": inserted in index order")
  t.eq(reaper.GetMediaItemInfo_Value(list[3], "D_POSITION"), 5, case[1] .. ": one after another")
  local items = hashed_sequence({ list[3], list[1], list[2] })
  reaper.KO_SelectMediaItems(items, true)
  t.eq(names(reaper.KO_GetSelectedMediaItemList(0)), "three,short,mono", case[1] .. ": selected")
end

-- Paths whose status cannot be read name no file: each is skipped with 42,
-- the files around it are inserted, and every handle inserted is answered.
t.fresh(1)
track = reaper.GetTrack(0, 0)
local odd = {
  { "a name over the system's limit", sim.tmpdir .. "/" .. string.rep("n", 300) .. ".wav" },
  { "a 4 KB path", sim.tmpdir .. string.rep("/d", 2048) .. ".wav" },
  { "an empty path", "" },
}
if package.config:sub(1, 1) == "/" then -- links made by the shell, where there is one
  local loop = sim.tmpdir .. "/loop"
  exec(string.format("ln -s '%s.b' '%s.a' && ln -s '%s.a' '%s.b'", loop, loop, loop, loop))
  table.insert(odd, 1, { "a loop of links", loop .. ".a" })
end
for _, case in ipairs(odd) do
  local before = reaper.CountMediaItems(0)
  local list = reaper.KO_InsertMediaItems(track, { t.file("mono"), case[2], t.file("stereo") }, 0, 1, 0)
  t.code(42, case[1])
  t.eq(#list, 2, case[1] .. ": both files answered")
  t.eq(reaper.CountMediaItems(0), before + 2, case[1] .. ": both files inserted")
  t.eq(reaper.GetMediaItemInfo_Value(list[2], "D_POSITION"), 2, case[1] .. ": the third after the first")
end

-- Positions: one that overflows only after the last file is no failure; a
-- frame position past int after the first file stops there and answers the
-- first item with the code.
t.fresh(1)
track = reaper.GetTrack(0, 0)
local list = reaper.KO_InsertMediaItems(track, { t.file("mono") }, 1e308, 1e308, 0)
t.code(0, "overflow after the last file")
t.eq(#list, 1, "the one file answered")
list = reaper.KO_InsertMediaItems(track, { t.file("mono"), t.file("stereo") }, 2147483000, 1000, 1)
t.code(14, "a frame position past int")
t.eq(#list, 1, "the first item answered")
t.eq(reaper.KO_GetMediaItemStartTimeFrame(list[1]), 2147483000, "at its frame")
t.eq(reaper.CountMediaItems(0), 2, "nothing after it")

-- A list argument that is not a list does nothing and leaves 21; so does an
-- insertion into a tab the host will not make active, with 14.
local before = sim.digest()
for _, bad in ipairs({ t.file("mono"), 5, true }) do
  t.eq(#reaper.KO_InsertMediaItems(track, bad, 0, 1, 0), 0, "not a list: " .. tostring(bad))
  t.code(21, "path list " .. tostring(bad))
  reaper.KO_SelectMediaItems(bad, true)
  t.code(21, "item list " .. tostring(bad))
end
t.eq(sim.digest(), before, "nothing changed by a list that is not a list")
local active = sim.active_project()
local background = sim.add_project()
sim.activate_project(background)
reaper.InsertTrackAtIndex(0, true)
local far_track = reaper.GetTrack(background, 0)
sim.activate_project(active)
sim.refuse_project_switch(true)
before = sim.digest()
list = reaper.KO_InsertMediaItems(far_track, { t.file("mono"), t.file("stereo") }, 0, 1, 0)
t.code(14, "a refused tab switch")
t.eq(#list, 0, "nothing answered")
t.eq(sim.digest(), before, "nothing inserted")
sim.refuse_project_switch(false)

-- Peak lists: a list longer than the bound is refused before anything is
-- made; under a memory limit, the answer is an empty table and code 1.
t.fresh(1)
local long = t.item(0, 0, "long", 3600.0005)
t.eq(#reaper.KO_GetMediaItemPeakList(long), 0, "over an hour of points")
t.code(22, "peak list too long")
local ten = t.item(0, 0, "long", 10)
collectgarbage()
sim.lua_memory_limit(math.floor(collectgarbage("count") * 1024) + 256 * 1024)
local points = reaper.KO_GetMediaItemPeakList(ten)
local code = reaper.KO_GetErrorCode()
local items = reaper.KO_GetMediaItemList(0)
sim.lua_memory_limit(0)
t.eq(type(points), "table", "an answer, not an error")
t.eq(#points, 0, "an empty answer")
t.eq(code, 1, "Lua's memory error is code 1")
t.eq(#items, 2, "small answers still fit")
t.eq(#reaper.KO_GetMediaItemPeakList(ten), 10000, "all points without the limit")
