-- The runner's own controls as a script uses them: the REAPER version the
-- host answers, and a memory limit on the script's Lua state; numbers for
-- booleans, as REAPER takes them; names `reaper` does not hold.
local t = require("testlib")

-- Each runner answers a release of the REAPER whose Lua it embeds.
local default = _VERSION == "Lua 5.3" and "6.83/linux-x86_64" or "7.27/linux-x86_64"
t.eq(reaper.GetAppVersion(), default, "the runner's REAPER version")
sim.set_app_version("6.0/macOS-arm64")
t.eq(reaper.GetAppVersion(), "6.0/macOS-arm64", "a version set by the script")
t.fresh()
t.eq(reaper.GetAppVersion(), "6.0/macOS-arm64", "a fresh project keeps REAPER's version")
t.truthy(not pcall(sim.set_app_version), "a version is a text")
sim.set_app_version(default)

-- Under a limit, growing the state beyond it fails as Lua fails without
-- memory, with what the state holds already counted; nil and 0 lift it.
-- Each check runs in a function made before its limit is set, so that
-- whatever allocation the limit stops, the error comes back here.
local function held()
  collectgarbage()
  return math.floor(collectgarbage("count") * 1024)
end
local function grow_under(limit_above_held, bytes)
  return function()
    sim.lua_memory_limit(held() + limit_above_held)
    return #string.rep("x", bytes)
  end
end
local function memory_error(ok, err)
  return not ok and tostring(err):find("not enough memory", 1, true) ~= nil
end
local checks = {
  { above = 1000000, bytes = 100000, fits = true, label = "100 kB with 1 MB to spare" },
  { above = 1000000, bytes = 4000000, fits = false, label = "4 MB with 1 MB to spare" },
  { above = -20000, bytes = 10000, fits = false, label = "10 kB under a limit below what is held" },
}
for _, lift in ipairs({ "nil", "0" }) do
  for _, c in ipairs(checks) do
    local grow = grow_under(c.above, c.bytes)
    local ok, err = pcall(grow)
    if lift == "nil" then sim.lua_memory_limit(nil) else sim.lua_memory_limit(0) end
    if c.fits then
      t.truthy(ok, c.label .. ": " .. tostring(err))
    else
      t.truthy(memory_error(ok, err), c.label .. " fails for want of memory: " .. tostring(err))
    end
  end
  t.truthy(#string.rep("x", 4000000) == 4000000, "4 MB once " .. lift .. " lifted the limit")
end
t.truthy(not pcall(sim.lua_memory_limit, -1), "a negative limit is refused")

-- REAPER's own functions take a number for a boolean as REAPER does: true
-- when it is not 0, so published scripts that pass 0 for false work here.
t.fresh(1)
local track = reaper.GetTrack(0, 0)
local items = {}
for i = 1, 3 do
  items[i] = reaper.AddMediaItemToTrack(track)
end
local function selected()
  local n = 0
  for _, item in ipairs(items) do
    if reaper.IsMediaItemSelected(item) then n = n + 1 end
  end
  return n
end
for _, case in ipairs({
  { 1, 3 }, { 0, 0 }, { -2.5, 3 }, { 0.0, 0 }, { true, 3 }, { false, 0 }, { "0", 3 },
}) do
  reaper.SelectAllMediaItems(0, case[1])
  t.eq(selected(), case[2], "SelectAllMediaItems(0, " .. tostring(case[1]) .. ")")
end
reaper.SetMediaItemSelected(items[1], 0)
t.eq(selected(), 2, "SetMediaItemSelected(item, 0) unselects")

-- A name `reaper` does not hold reads nil, as in REAPER, so that a script can
-- ask before it calls; a call fails as Lua fails. The Lua module's functions
-- are there once the script requires it.
for _, name in ipairs({ "NoSuchFunction", "GetThemeColor", "KO_GetMediaItemPeakList" }) do
  t.eq(reaper[name], nil, "reaper." .. name .. " without the module")
  t.eq(reaper.APIExists(name), false, "APIExists(" .. name .. ")")
end
local called, err = pcall(function() return reaper.GetThemeColor("col_main_bg2", 0) end)
t.truthy(not called and tostring(err):find("attempt to call a nil value (field 'GetThemeColor')", 1, true),
  "calling a missing name: " .. tostring(err))
local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
require("reaper_KORVANE_ORCHID")
t.eq(type(reaper.KO_GetMediaItemPeakList), "function", "KO_GetMediaItemPeakList once the module is required")

-- A limit left set when the script ends is the script's, not the runner's:
-- the run still ends cleanly.
sim.lua_memory_limit(held() // 2)
