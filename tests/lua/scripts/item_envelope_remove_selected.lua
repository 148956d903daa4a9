-- Remove the selected points of the active take's pan envelope in each
-- selected item, walking back from the last point so indices stay valid.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

sim.reset()
reaper.InsertTrackAtIndex(0, true)
local points = { { 0, -1, true }, { 0.5, 0, false }, { 1, 1, true }, { 1.5, 0.5, true }, { 2, 0, false } }
for i = 0, 1 do
  local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, 0))
  reaper.SetMediaItemInfo_Value(item, "D_POSITION", i * 4)
  reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 3)
  reaper.SetMediaItemSelected(item, i == 0)
  local env = reaper.GetTakeEnvelopeByName(reaper.AddTakeToMediaItem(item), "Pan")
  for _, p in ipairs(points) do reaper.InsertEnvelopePoint(env, p[1], p[2], 0, 0, p[3]) end
end

-- the script
local function main()
  reaper.Undo_BeginBlock()
  for i = 0, reaper.CountSelectedMediaItems(0) - 1 do
    local take = reaper.GetActiveTake(reaper.GetSelectedMediaItem(0, i))
    local env = take and reaper.GetTakeEnvelopeByName(take, "Pan")
    if env then
      for p = reaper.CountEnvelopePoints(env) - 1, 0, -1 do
        local _, _, _, _, _, selected = reaper.GetEnvelopePoint(env, p)
        if selected then reaper.DeleteEnvelopePointEx(env, -1, p) end
      end
    end
  end
  reaper.Undo_EndBlock("Remove selected take envelope points", -1)
end

main()

local function times(item_index)
  local take = reaper.GetActiveTake(reaper.GetMediaItem(0, item_index))
  local env = reaper.GetTakeEnvelope(take, 0)
  t.eq(reaper.Envelope_GetParentTake(env), take, "the envelope's take")
  local list = {}
  for p = 0, reaper.CountEnvelopePoints(env) - 1 do
    local _, time = reaper.GetEnvelopePoint(env, p)
    list[#list + 1] = tostring(time)
  end
  return table.concat(list, " ")
end
t.eq(times(0), "0.5 2.0", "the unselected points stay")
t.eq(times(1), "0.0 0.5 1.0 1.5 2.0", "an item not selected keeps all")
