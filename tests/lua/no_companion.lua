-- Without the companion extension, operations behave exactly the same and the
-- extension still keeps the error code: KO_GetErrorCode, registered in
-- REAPER's API, reads it with no module loaded, and the module's reader
-- answers the same.
local t = require "testlib"
t.truthy(not sim.companion, "run without the companion")
t.fresh(1)
t.code(0, "the companion's code stays 0: there is none")
local item = t.item(0, 1.0, "stereo")

t.eq(reaper.KO_GetMediaBitRate(0, 5), 0, "missing item")
t.eq(reaper.KO_GetErrorCode(), 11, "item not found, read with no module")
t.eq(reaper.KO_GetErrorCode(), 11, "reading the code does not clear it")
t.eq(reaper.KO_GetMediaItemBitRate(item), 16, "good item")
t.eq(reaper.KO_GetErrorCode(), 0, "a success clears it")
reaper.KO_SetMediaItemVolume(item, -6)
t.eq(reaper.KO_GetMediaItemVolume(item), -6.0, "volume")
t.eq(reaper.KO_GetMediaItemSelect(0, 0, 7), nil, "bad selector")
t.eq(reaper.KO_GetErrorCode(), 19, "bad selector's code")
t.code(0, "no companion was written")

local registered = reaper.KO_GetErrorCode
local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.dylib;" .. plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
require("reaper_KORVANE_ORCHID")
t.eq(reaper.KO_GetErrorCode(), 19, "the module's reader answers the same")
reaper.KO_GetTrackMediaItemList(0, 9)
t.eq(registered(), 10, "the module's failures land in the same code")
reaper.KO_GetMediaItemList(0)
t.eq(reaper.KO_GetErrorCode(), 0, "and its successes clear it")
t.eq(registered(), 0, "for both readers")
