-- Move the edit cursor to the next marker after it, skipping regions, as
-- navigation scripts do; at the last marker it stays.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

local function next_marker()
  local cursor = reaper.GetCursorPosition()
  local i = 0
  while true do
    local retval, isrgn, pos = reaper.EnumProjectMarkers(i)
    if retval == 0 then return end
    if not isrgn and pos > cursor then
      reaper.SetEditCurPos(pos, true, false)
      return
    end
    i = retval
  end
end

sim.reset()
for _, m in ipairs({ { false, 7 }, { true, 2, 9 }, { false, 2 }, { false, 4.25 }, { true, 5, 6 } }) do
  reaper.AddProjectMarker(0, m[1], m[2], m[3] or 0, "", -1)
end

local steps = {
  { 0, 2, "to the first marker" },
  { 2, 4.25, "past the marker under the cursor and the region" },
  { 4.25, 7, "past a region's start" },
  { 7, 7, "after the last it stays" },
  { 3, 4.25, "from between markers" },
}
for _, s in ipairs(steps) do
  reaper.SetEditCurPos(s[1], false, false)
  next_marker()
  t.eq(reaper.GetCursorPosition(), s[2], s[3])
end
