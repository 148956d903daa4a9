-- Lists the project's items with KORVANE_ORCHID's functions: name, start in
-- seconds and in video frames, volume and sample rate.
local count = reaper.CountMediaItems(0)
if count == 0 then
  reaper.ShowConsoleMsg("The project has no items: add a few and run this script again.\n")
  return
end
for i = 0, count - 1 do
  local name = reaper.KO_GetMediaName(0, i)
  local start = reaper.KO_GetMediaStartTimeSeconds(0, i)
  local frame = reaper.KO_GetMediaStartTimeFrame(0, i)
  local volume = reaper.KO_GetMediaVolume(0, i)
  local rate = reaper.KO_GetMediaSampleRate(0, i)
  reaper.ShowConsoleMsg(string.format("item %d: %-8s start %5.2f s (frame %3d)  %6.2f dB  %d Hz\n", i, name, start,
    frame, volume, rate))
end
