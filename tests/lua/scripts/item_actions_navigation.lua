-- The item actions navigation and selection scripts run, each from one
-- project: the cursor to item starts and edges, items in the time
-- selection, a split that keeps the selection, grouping, the next track, an
-- empty item, the ripple modes.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

-- two tracks: items at 1..3 and 6..7 on the first, 4..5 on the second
local function project()
  t.fresh(2)
  local items = {}
  for _, spec in ipairs({ { 0, 1, 2 }, { 0, 6, 1 }, { 1, 4, 1 } }) do
    local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, spec[1]))
    reaper.SetMediaItemInfo_Value(item, "D_POSITION", spec[2])
    reaper.SetMediaItemInfo_Value(item, "D_LENGTH", spec[3])
    reaper.AddTakeToMediaItem(item)
    items[#items + 1] = item
  end
  return items
end

-- The selected items' positions, or the selected tracks' numbers, as "a,b".
local function selected(count, get, info, parm)
  local out = {}
  for i = 0, count(0) - 1 do out[#out + 1] = string.format("%g", info(get(0, i), parm)) end
  return table.concat(out, ",")
end
local function positions_selected()
  return selected(reaper.CountSelectedMediaItems, reaper.GetSelectedMediaItem, reaper.GetMediaItemInfo_Value,
    "D_POSITION")
end
local function selected_tracks()
  return selected(reaper.CountSelectedTracks, reaper.GetSelectedTrack, reaper.GetMediaTrackInfo_Value,
    "IP_TRACKNUMBER")
end

-- the cursor: action, cursor before, tracks selected, selected items, cursor after
local cursor_cases = {
  { 41173, 0, {}, { 2, 3 }, 4, "to the start of the selected items" },
  { 41173, 9, {}, {}, 9, "no item selected: it stays" },
  { 40319, 0, {}, {}, 1, "right to the first edge" },
  { 40319, 3, {}, {}, 4, "right past an end to the next start" },
  { 40319, 3, { 0 }, {}, 6, "right, on the selected track only" },
  { 40318, 6.5, {}, {}, 6, "left to a start" },
  { 40318, 5.5, {}, {}, 5, "left to an end" },
  { 40318, 0.5, {}, {}, 0.5, "nothing to the left: it stays" },
  { 40319, 7, {}, {}, 7, "nothing to the right: it stays" },
}
for _, c in ipairs(cursor_cases) do
  local items = project()
  reaper.SetEditCurPos(c[2], false, false)
  for _, tr in ipairs(c[3]) do reaper.SetTrackSelected(reaper.GetTrack(0, tr), true) end
  for _, i in ipairs(c[4]) do reaper.SetMediaItemSelected(items[i], true) end
  reaper.Main_OnCommand(c[1], 0)
  t.eq(reaper.GetCursorPosition(), c[5], c[6])
end

-- items in the time selection: exactly those overlapping it, on every track
local items = project()
reaper.SetMediaItemSelected(items[2], true)
reaper.GetSet_LoopTimeRange(true, false, 2.5, 4.5, false)
reaper.Main_OnCommand(40717, 0)
t.eq(positions_selected(), "1,4", "the items overlapping 2.5..4.5")
reaper.GetSet_LoopTimeRange(true, false, 3, 3, false)
reaper.Main_OnCommand(40717, 0)
t.eq(positions_selected(), "1,4", "no time selection: the selection stays")

-- a split at the edit cursor that keeps the selection as it was
items = project()
reaper.SetMediaItemSelected(items[1], true)
reaper.SetEditCurPos(2, false, false)
reaper.Main_OnCommand(40757, 0)
t.eq(reaper.CountTrackMediaItems(reaper.GetTrack(0, 0)), 3, "split in two")
t.eq(positions_selected(), "1", "only the left part stays selected")
t.eq(reaper.GetMediaItemInfo_Value(items[1], "D_LENGTH"), 1, "the left part ends at the cursor")

-- grouping: a new group one above the highest, for two or more items
items = project()
reaper.SetMediaItemInfo_Value(items[3], "I_GROUPID", 4)
reaper.SetMediaItemSelected(items[1], true)
reaper.SetMediaItemSelected(items[2], true)
reaper.Main_OnCommand(40032, 0)
t.eq(reaper.GetMediaItemInfo_Value(items[1], "I_GROUPID"), 5, "grouped")
t.eq(reaper.GetMediaItemInfo_Value(items[2], "I_GROUPID"), 5, "in the same group")
reaper.Main_OnCommand(40289, 0)
reaper.SetMediaItemSelected(items[3], true)
reaper.Main_OnCommand(40032, 0)
t.eq(reaper.GetMediaItemInfo_Value(items[3], "I_GROUPID"), 4, "one item alone makes no group")

-- the next track: after the first selected one, the last stays
t.fresh(3)
reaper.Main_OnCommand(40285, 0)
t.eq(selected_tracks(), "1", "none selected: the first")
reaper.Main_OnCommand(40285, 0)
t.eq(selected_tracks(), "2", "then the next")
reaper.SetTrackSelected(reaper.GetTrack(0, 2), true)
reaper.Main_OnCommand(40285, 0)
t.eq(selected_tracks(), "3", "after the first selected one, only it")
reaper.Main_OnCommand(40285, 0)
t.eq(selected_tracks(), "3", "the last stays")

-- an empty item over the time selection on the first selected track
items = project()
reaper.SetMediaItemSelected(items[1], true)
reaper.SetTrackSelected(reaper.GetTrack(0, 1), true)
reaper.GetSet_LoopTimeRange(true, false, 8, 9.5, false)
reaper.Main_OnCommand(40142, 0)
t.eq(reaper.CountTrackMediaItems(reaper.GetTrack(0, 1)), 2, "an item on the selected track")
local empty = reaper.GetSelectedMediaItem(0, 0)
t.eq(reaper.CountSelectedMediaItems(0), 1, "only the new item selected")
t.eq(reaper.GetMediaItemInfo_Value(empty, "D_POSITION"), 8, "at the time selection")
t.eq(reaper.GetMediaItemInfo_Value(empty, "D_LENGTH"), 1.5, "over it")
t.eq(reaper.CountTakes(empty), 0, "empty")

-- the edit cursor to the mouse: the time under it in the arrange view
t.fresh(1)
reaper.GetSet_ArrangeView2(0, true, 0, 0, 10, 20) -- 10 s to 20 s across the view
sim.set_mouse_position(250, 40)
reaper.Main_OnCommand(40514, 0)
t.eq(reaper.GetCursorPosition(), 12.5, "a quarter of the way across")

-- the first selected track becomes the last touched
t.fresh(3)
t.eq(reaper.GetLastTouchedTrack(), nil, "none touched yet")
reaper.SetTrackSelected(reaper.GetTrack(0, 1), true)
reaper.SetTrackSelected(reaper.GetTrack(0, 2), true)
reaper.Main_OnCommand(40914, 0)
t.eq(reaper.GetLastTouchedTrack(), reaper.GetTrack(0, 1), "the first selected")
reaper.DeleteTrack(reaper.GetTrack(0, 1))
t.eq(reaper.GetLastTouchedTrack(), nil, "gone with its track")
