-- A script that never stops re-deferring: the runner ends it with a clear
-- message after the cycle limit.
sim.defer_limit(50)
local function again() reaper.defer(again) end
reaper.defer(again)
