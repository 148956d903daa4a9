-- The transport buttons, the colour an item is drawn in, tracks moved by
-- ReorderSelectedTracks, and the answers the host gives where it keeps
-- nothing more (no language pack, no section sources, no time offset).
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "?.lua;" .. package.path
local t = require("testlib")

-- transport: button, play state after, from a state
t.fresh(1)
reaper.SetEditCurPos(3, false, false)
local steps = {
  { reaper.OnPauseButton, 0, "pause while stopped: nothing" },
  { reaper.OnPlayButton, 1, "play" },
  { reaper.OnPauseButton, 2, "pause" },
  { reaper.OnPauseButton, 1, "pause again plays on" },
  { reaper.OnStopButton, 0, "stop" },
}
for _, s in ipairs(steps) do
  s[1]()
  t.eq(reaper.GetPlayState(), s[2], s[3])
end
reaper.OnPlayButtonEx(0)
t.eq(reaper.GetPlayPosition(), 3, "playing from the edit cursor")
reaper.OnStopButtonEx(0)

-- the colour an item is drawn in: take, else item, else track
local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, 0))
local take = reaper.AddTakeToMediaItem(item)
local red, green, blue = reaper.ColorToNative(255, 0, 0) | 0x1000000, reaper.ColorToNative(0, 255, 0) | 0x1000000,
    reaper.ColorToNative(0, 0, 255) | 0x1000000
t.eq(reaper.GetDisplayedMediaItemColor(item), 0, "no colour")
reaper.SetTrackColor(reaper.GetTrack(0, 0), reaper.ColorToNative(0, 0, 255))
t.eq(reaper.GetDisplayedMediaItemColor(item), blue, "the track's")
reaper.SetMediaItemInfo_Value(item, "I_CUSTOMCOLOR", green)
t.eq(reaper.GetDisplayedMediaItemColor(item), green, "the item's")
reaper.SetMediaItemTakeInfo_Value(take, "I_CUSTOMCOLOR", red)
t.eq(reaper.GetDisplayedMediaItemColor(item), red, "the take's")
t.eq(reaper.GetDisplayedMediaItemColor2(item, take), red, "the take given")

-- tracks A..E; the selected ones move before the track at an index
local function names()
  local out = {}
  for i = 0, reaper.CountTracks(0) - 1 do
    local tr = reaper.GetTrack(0, i)
    out[#out + 1] = select(2, reaper.GetTrackName(tr)) .. string.format("%g", reaper.GetMediaTrackInfo_Value(tr, "I_FOLDERDEPTH"))
  end
  return table.concat(out, " ")
end
local moves = {
  { { 3, 4 }, 1, 0, "A0 D0 E0 B0 C0", "two tracks up" },
  { { 0 }, 5, 0, "B0 C0 D0 E0 A0", "one to the end" },
  { { 1 }, 99, 0, "A0 C0 D0 E0 B0", "past the last: the end" },
  { { 3 }, 1, 1, "A1 D-1 B0 C0 E0", "the child of the track before it" },
  { {}, 1, 0, "A0 B0 C0 D0 E0", "none selected: nothing" },
}
for _, m in ipairs(moves) do
  t.fresh(5)
  for i, name in ipairs({ "A", "B", "C", "D", "E" }) do
    reaper.GetSetMediaTrackInfo_String(reaper.GetTrack(0, i - 1), "P_NAME", name, true)
  end
  for _, i in ipairs(m[1]) do reaper.SetTrackSelected(reaper.GetTrack(0, i), true) end
  t.eq(reaper.ReorderSelectedTracks(m[2], m[3]), #m[1] > 0, m[5] .. ": answer")
  t.eq(names(), m[4], m[5])
end
t.eq(reaper.CSurf_NumTracks(false), 5, "five tracks")
reaper.SetMediaTrackInfo_Value(reaper.GetTrack(0, 0), "B_SHOWINMIXER", 0)
t.eq(reaper.CSurf_NumTracks(true), 4, "four in the mixer")

-- what the host keeps nothing more of
t.eq(reaper.LocalizeString("Delete items", "common", 0), "Delete items", "no language pack")
local tone = sim.tmpdir .. "/tone.wav"
sim.write_tone(tone, "wav", 44100, 1, 1.0, 440, 0.5)
local source = reaper.PCM_Source_CreateFromFile(tone)
t.truthy(source, "a source")
t.eq(reaper.GetMediaSourceParent(source), nil, "no section sources")
reaper.PCM_Source_Destroy(source)
t.eq(reaper.GetProjectTimeOffset(0, false), 0, "no time offset")

-- the mixer scrolled to a track; it goes back to the first when that track goes
t.fresh(3)
t.eq(reaper.GetMixerScroll(), reaper.GetTrack(0, 0), "the first track leftmost")
t.eq(reaper.SetMixerScroll(reaper.GetTrack(0, 2)), reaper.GetTrack(0, 2), "scrolled")
t.eq(reaper.GetMixerScroll(), reaper.GetTrack(0, 2), "and stays")
t.eq(reaper.SetMixerScroll(reaper.GetMasterTrack(0)), reaper.GetTrack(0, 2), "not to the master")
reaper.DeleteTrack(reaper.GetTrack(0, 2))
t.eq(reaper.GetMixerScroll(), reaper.GetTrack(0, 0), "its track gone: the first again")

-- the region render matrix: tracks a region renders, by the region's number
t.fresh(2)
local a, b = reaper.GetTrack(0, 0), reaper.GetTrack(0, 1)
local region = reaper.AddProjectMarker(0, true, 1, 4, "Chorus", -1)
reaper.SetRegionRenderMatrix(0, region, b, 1)
reaper.SetRegionRenderMatrix(0, region, a, 1)
reaper.SetRegionRenderMatrix(0, region, b, 1)
reaper.SetRegionRenderMatrix(0, region, reaper.GetMasterTrack(0), 1)
local rendered = {}
local i = 0
while reaper.EnumRegionRenderMatrix(0, region, i) do
  rendered[#rendered + 1] = reaper.EnumRegionRenderMatrix(0, region, i)
  i = i + 1
end
t.eq(#rendered, 3, "each track once, the master too")
t.eq(rendered[1], b, "in the order added")
reaper.SetRegionRenderMatrix(0, region, b, -1)
t.eq(reaper.EnumRegionRenderMatrix(0, region, 0), a, "removed")
reaper.DeleteTrack(a)
t.eq(reaper.EnumRegionRenderMatrix(0, region, 0), reaper.GetMasterTrack(0), "a deleted track leaves it")
reaper.DeleteProjectMarker(0, region, true)
t.eq(reaper.EnumRegionRenderMatrix(0, region, 0), nil, "the region's list goes with it")
reaper.SetRegionRenderMatrix(0, 99, b, 1)
t.eq(reaper.EnumRegionRenderMatrix(0, 99, 0), nil, "no such region: nothing kept")
