-- Time texts as REAPER's time formats write and read them, at the tab's
-- constant tempo (4/4) and frame rate; the project's name and path; the
-- precise clock.
local t = require("testlib")

-- mode, seconds, text; tempo 120 (a beat is 0.5 s), 30 frames per second.
-- back = false: the text does not read back to exactly those seconds.
local cases = {
  { 0, 0, "0:00.000" },
  { 0, 1.5, "0:01.500" },
  { 0, 61.25, "1:01.250" },
  { 0, 3723.5, "1:02:03.500" },
  { 0, -1.5, "-0:01.500" },
  { 0, 59.9996, "1:00.000", back = false },
  { -1, 1.5, "0:01.500" },
  { 9, 1.5, "0:01.500" },
  { 1, 0.75, "1.2.50 / 0:00.750" },
  { 2, 0, "1.1.00" },
  { 2, 0.75, "1.2.50" },
  { 2, 2, "2.1.00" },
  { 2, 9.25, "5.3.50" },
  { 2, -0.25, "0.4.50" },
  { 3, 1.5, "1.500" },
  { 3, -0.25, "-0.250" },
  { 4, 1, "44100" },
  { 4, 0.5, "22050" },
  { 5, 1.5, "00:00:01:15" },
  { 5, 3661 + 1 / 30, "01:01:01:01" },
}
t.fresh()
for _, c in ipairs(cases) do
  local mode, seconds, text = c[1], c[2], c[3]
  local label = string.format("mode %d, %g s", mode, seconds)
  t.eq(reaper.format_timestr_pos(seconds, "", mode), text, label)
  if c.back ~= false then t.near(reaper.parse_timestr_pos(text, mode), seconds, label .. " read back", 1e-9) end
end
t.eq(reaper.format_timestr(3723.5, ""), "1:02:03.500", "format_timestr")
t.eq(reaper.parse_timestr("1:02:03.5"), 3723.5, "parse_timestr")

-- Texts read in their short forms, and texts that are not times: 0.
local reads = {
  { "90", 0, 90 },
  { "1:30", 0, 90 },
  { " 0:01.5 ", -1, 1.5 },
  { "3", 2, 4 },
  { "3.2", 2, 4.5 },
  { "abc", 0, 0 },
  { "", 3, 0 },
  { "1:2:3:4", 0, 0 },
  { "1.2.x", 2, 0 },
  { "00:00:01", 5, 0 },
}
for _, c in ipairs(reads) do
  t.eq(reaper.parse_timestr_pos(c[1], c[2]), c[3], string.format("%q in mode %d", c[1], c[2]))
end

-- Lengths: measures and beats count from 0; the offset changes nothing at
-- a constant tempo.
t.eq(reaper.format_timestr_len(2, "", 0, 2), "1.0.00", "one measure")
t.eq(reaper.format_timestr_len(0.75, "", 10, 2), "0.1.50", "a beat and a half")
t.eq(reaper.format_timestr_len(2, "", 0, 0), "0:02.000", "as time")

-- Another tempo and frame rate for the active tab.
sim.set_tempo(0, 90)
sim.set_frame_rate(0, 25)
t.eq(reaper.format_timestr_pos(2, "", 2), "1.4.00", "three beats at 90")
t.near(reaper.parse_timestr_pos("2.1.00", 2), 8 / 3, "measure 2 at 90")
t.eq(reaper.format_timestr_pos(1.5, "", 5), "00:00:01:12", "25 frames per second")

-- An unsaved project: no name; its path is the default recording path.
t.eq(reaper.GetProjectName(0), "", "unsaved: no name")
local path = reaper.GetProjectPath()
t.eq(path:sub(1, #reaper.GetResourcePath()), reaper.GetResourcePath(), "inside the resource folder")
t.truthy(path:match("[/\\]Media$"), "its Media folder: " .. path)

-- The precise clock runs on.
local before = reaper.time_precise()
local after = reaper.time_precise()
t.truthy(type(before) == "number" and after >= before, "monotonic")
