-- Copies the active take of each selected item to a new item, at the same
-- position, on a new track at the end of the project.
local function source_file(item) -- the file the item's active take plays
  return reaper.GetMediaSourceFileName(reaper.GetMediaItemTake_Source(reaper.GetActiveTake(item)))
end

if sim then -- the test host: three selected items with two takes each, the second active
  reaper.InsertTrackAtIndex(0, true)
  for i = 1, 3 do
    local first, second = sim.tmpdir .. "/dry" .. i .. ".wav", sim.tmpdir .. "/wet" .. i .. ".wav"
    sim.write_tone(first, "wav", 44100, 2, 1.0, 110 * i, 0.5)
    sim.write_tone(second, "wav", 44100, 2, 1.0, 110 * i, 0.25)
    local item = reaper.KO_InsertMediaTrackIdSecond(0, 0, first, 0, i * 1.5)
    local take = reaper.AddTakeToMediaItem(item)
    reaper.SetMediaItemTake_Source(take, reaper.PCM_Source_CreateFromFile(second))
    reaper.SetActiveTake(take)
    reaper.SetMediaItemSelected(item, true)
  end
end

local items = {} -- gathered first: the copies are added while we go
for i = 0, reaper.CountSelectedMediaItems(0) - 1 do items[#items + 1] = reaper.GetSelectedMediaItem(0, i) end
if #items == 0 then return end

reaper.Undo_BeginBlock()
reaper.PreventUIRefresh(1)
local index = reaper.CountTracks(0)
reaper.InsertTrackAtIndex(index, true)
for _, item in ipairs(items) do
  reaper.KO_SetMediaItemActiveTakeCopy(item, index, reaper.KO_GetMediaItemStartTimeSeconds(item))
end
reaper.PreventUIRefresh(-1)
reaper.UpdateArrange()
reaper.Undo_EndBlock("Copy active takes to a new track", -1)
reaper.ShowConsoleMsg(#items .. " active takes copied to track " .. index + 1 .. "\n")

if sim then -- one copy per item on the new track: same start, one take playing the active take's file
  local track = reaper.GetTrack(0, index)
  assert(reaper.CountTrackMediaItems(track) == #items, "one copy per item")
  for n, item in ipairs(items) do
    local copy = reaper.GetTrackMediaItem(track, n - 1)
    assert(reaper.CountTakes(copy) == 1, "a single take")
    assert(source_file(copy) == source_file(item) and source_file(copy):find("wet"), "the active take's file")
    assert(reaper.KO_GetMediaItemStartTimeSeconds(copy) == reaper.KO_GetMediaItemStartTimeSeconds(item), "start")
  end
  assert(#sim.undo_points() == 1 and sim.prevent_refresh_count() == 0, "one undo point, refresh allowed")
end
