-- Copies the active take of each selected item to a new item, at the same
-- position, on a new track at the end of the project.
local items = {} -- gathered first: the copies are added while we go
for i = 0, reaper.CountSelectedMediaItems(0) - 1 do items[#items + 1] = reaper.GetSelectedMediaItem(0, i) end
if #items == 0 then
  reaper.ShowConsoleMsg("Select the items whose active takes to copy first.\n")
  return
end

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
