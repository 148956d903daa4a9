-- Files whose paths hold characters beyond ASCII are found, inserted, read and
-- named as any other: in one call and in a list, on every platform.
local t = require("testlib")

t.fresh(1)
local names = { "Gitarre – Übung.wav", "音声 テイク.wav", "ñandú 🎸.wav" }
local paths = {}
for i, name in ipairs(names) do
  paths[i] = sim.tmpdir .. "/" .. name
  assert(sim.write_tone(paths[i], "wav", 44100, 1, 0.5, 220, 0.5))
end

local function source_path(item)
  local source = reaper.GetMediaItemTake_Source(reaper.GetActiveTake(item))
  return reaper.GetMediaSourceFileName(source)
end

for i, path in ipairs(paths) do
  local item = reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 0, 10 * i)
  t.code(0, names[i])
  t.truthy(item, names[i] .. ": inserted")
  t.eq(source_path(item), path, names[i] .. ": its source's file")
  t.eq(reaper.KO_GetMediaItemName(item), (names[i]:gsub("%.wav$", "")), names[i] .. ": its name")
  t.eq(reaper.KO_GetMediaItemSampleRate(item), 44100, names[i] .. ": read")
end

local module_plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = module_plugins .. "?.so;" .. module_plugins .. "?.dll;" .. package.cpath
require("reaper_KORVANE_ORCHID")
local items = reaper.KO_InsertMediaItems(reaper.GetTrack(0, 0), paths, 100, 1, 0)
t.code(0, "the list")
t.eq(#items, #paths, "every file of the list")
for i, item in ipairs(items) do
  t.eq(source_path(item), paths[i], names[i] .. " from the list")
end
