-- Take markers as scripts set and read them: by their place in the source,
-- added, changed, deleted, gone with their take.
local t = require("testlib")

t.fresh(1)
local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, 0))
local take = reaper.AddTakeToMediaItem(item)
local function listing()
  local out = {}
  for i = 0, reaper.GetNumTakeMarkers(take) - 1 do
    local pos, name, color = reaper.GetTakeMarker(take, i)
    out[#out + 1] = string.format("%g:%s:%d", pos, name, color)
  end
  return table.concat(out, " ")
end

-- call, expected answer, markers after
local steps = {
  { function() return reaper.SetTakeMarker(take, -1, "Snare", 2.0, 0) end, 0, "2:Snare:0", "one added" },
  { function() return reaper.SetTakeMarker(take, -1, "Kick", 0.5, 0) end, 0, "0.5:Kick:0 2:Snare:0", "before it" },
  { function() return reaper.SetTakeMarker(take, 0, "", 3.0) end, 1, "2:Snare:0 3::0", "moved past the other" },
  { function() return reaper.SetTakeMarker(take, 1, "Hat") end, 1, "2:Snare:0 3:Hat:0", "renamed in place" },
  { function() return reaper.SetTakeMarker(take, -1, "No place") end, -1, "2:Snare:0 3:Hat:0", "a new one needs a place" },
  { function() return reaper.SetTakeMarker(take, 5, "x", 1.0) end, -1, "2:Snare:0 3:Hat:0", "no marker 5" },
  { function() return reaper.DeleteTakeMarker(take, 0) end, true, "3:Hat:0", "deleted" },
  { function() return reaper.DeleteTakeMarker(take, 3) end, false, "3:Hat:0", "nothing to delete" },
}
for _, s in ipairs(steps) do
  t.eq(s[1](), s[2], s[4] .. ": answer")
  t.eq(listing(), s[3], s[4])
end
t.eq(reaper.GetTakeMarker(take, 7), -1, "no such marker")
reaper.DeleteTrackMediaItem(reaper.GetTrack(0, 0), item)
t.eq(reaper.GetNumTakeMarkers(take), 0, "gone with the take")
