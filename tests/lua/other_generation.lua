-- Run with the deliverable of the other generation than the runner's REAPER
-- (a REAPER 7 host loading the REAPER 6 file, or the reverse). Its REAPER
-- functions are still registered; its Lua module refuses without touching
-- the Lua state, and says once, in a message box, which file fits.
local t = require "testlib"

t.truthy(reaper.KO_GetMediaItemVolume ~= nil, "the REAPER functions are registered")
t.fresh(1)
local item = t.item(0, 0, "mono")
reaper.KO_SetMediaItemVolume(item, -6)
t.near(reaper.KO_GetMediaItemVolume(item), -6, "and they work")

sim.reply_message_box(1)
sim.reply_message_box(1)
local pending = sim.pending_replies()
local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.dylib;" .. plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
local registered = reaper.KO_GetMediaItemList
local before = {}
for k in pairs(_G) do before[#before + 1] = k end
local result = require("reaper_KORVANE_ORCHID")
t.eq(result, true, "the module gives nothing")
t.eq(KO_ORCHID, nil, "no KO_ORCHID")
t.eq(reaper.KO_GetMediaItemList, registered, "the reaper table as it was")
local after = 0
for _ in pairs(_G) do after = after + 1 end
t.eq(after, #before, "no global added")
t.eq(sim.pending_replies(), pending - 1, "one message box")

package.loaded["reaper_KORVANE_ORCHID"] = nil
require("reaper_KORVANE_ORCHID")
local suffix = package.config:sub(1, 1) == "\\" and ".dll" or ".so"
local open = package.loadlib(plugins .. "reaper_KORVANE_ORCHID" .. suffix, "luaopen_reaper_KORVANE_ORCHID")
t.eq(select("#", open()), 0, "the entry gives no result")
t.eq(sim.pending_replies(), pending - 1, "said only once")
