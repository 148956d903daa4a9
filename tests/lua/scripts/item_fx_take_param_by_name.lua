-- Set the "Pitch adjust (semitones)" of the pitch shifter on the active take
-- of every selected item, found by the parameter's name as scripts do rather
-- than by a fixed index; takes without that effect get one added.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

t.fresh(1)
local items = { t.item(0, 0, "stereo"), t.item(0, 2, "stereo"), t.item(0, 4, "stereo") }
local takes = {}
for i, item in ipairs(items) do takes[i] = reaper.GetActiveTake(item) end
sim.add_fx(takes[1], "VST: ReaPitch (Cockos)", { "Wet", { "Pitch adjust (semitones)", 0, -24, 24 }, "Dry" })
sim.add_fx(takes[3], "VST: ReaPitch (Cockos)", { { "Pitch adjust (semitones)", 3, -24, 24 } })
reaper.SetMediaItemSelected(items[1], true)
reaper.SetMediaItemSelected(items[2], true)

-- the script
local function param_by_name(take, fx, wanted)
  for p = 0, reaper.TakeFX_GetNumParams(take, fx) - 1 do
    local _, name = reaper.TakeFX_GetParamName(take, fx, p, "")
    if name == wanted then return p end
  end
end

local set = 0
for i = 0, reaper.CountSelectedMediaItems(0) - 1 do
  local take = reaper.GetActiveTake(reaper.GetSelectedMediaItem(0, i))
  local fx = reaper.TakeFX_AddByName(take, "ReaPitch", 1)
  local p = param_by_name(take, fx, "Pitch adjust (semitones)")
  if p and reaper.TakeFX_SetParam(take, fx, p, -12) then set = set + 1 end
end

-- checks: the first take's existing effect was found and set; the second
-- got a new ReaPitch, which here has no parameters to set; the third, not
-- selected, kept its value
t.eq(set, 1, "parameters set")
t.eq(reaper.TakeFX_GetCount(takes[1]), 1, "an existing ReaPitch is found, not added again")
local value, min, max = reaper.TakeFX_GetParam(takes[1], 0, 1)
t.eq(value, -12, "pitch set")
t.eq(min, -24, "min")
t.eq(max, 24, "max")
t.eq(reaper.TakeFX_GetCount(takes[2]), 1, "added where missing")
t.eq(select(2, reaper.TakeFX_GetFXName(takes[2], 0, "")), "ReaPitch", "added as named")
t.eq(reaper.TakeFX_GetNumParams(takes[2], 0), 0, "an effect added by name has no parameters")
t.eq(reaper.TakeFX_GetParam(takes[3], 0, 0), 3, "not selected: unchanged")
