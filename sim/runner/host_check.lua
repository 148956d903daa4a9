-- The test host's project tabs and whole-state observations as a script
-- sees them, through REAPER's names and the sim table.
local function check(cond, label)
  if not cond then error(label .. " does not hold", 2) end
end

sim.reset()
local first = reaper.EnumProjects(-1)
local second = sim.add_project()
local proj, name = reaper.EnumProjects(1)
check(proj == second and name == "", "EnumProjects(1) gives the second tab, unsaved")
check(reaper.EnumProjects(2) == nil, "no third tab")
check(reaper.ValidatePtr2(nil, second, "ReaProject*"), "ValidatePtr2 on a live tab")

local before = sim.digest()
sim.refuse_project_switch(true)
reaper.SelectProjectInstance(second)
check(reaper.EnumProjects(-1) == first and sim.digest() == before, "a refused switch changes nothing")
sim.refuse_project_switch(false)
reaper.SelectProjectInstance(second)
check(sim.active_project() == second and sim.digest() ~= before, "the switch")

reaper.InsertTrackAtIndex(0, true)
sim.placeholder_sources(true)
local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, 0))
local take = reaper.AddTakeToMediaItem(item)
check(sim.live_sources() == 1, "a placeholder source counts")
check(reaper.GetMediaSourceType(reaper.GetMediaItemTake_Source(take)) == "", "a placeholder has no type")

check(sim.nonfinite_count() == 0, "all finite")
reaper.SetMediaItemInfo_Value(item, "D_POSITION", 0 / 0)
check(sim.nonfinite_count() == 1, "one NaN")
check(sim.digest():find("D_POSITION=%-?nan") ~= nil, "the digest shows NaN")

sim.reset()
check(sim.live_sources() == 0 and sim.nonfinite_count() == 0, "reset clears")
