-- What scripts keep outside the project: extension state (in memory and in
-- the resource folder's reaper-extstate.ini), project extension state per
-- tab, message boxes and toggle states.
local t = require("testlib")

local ini = reaper.GetResourcePath() .. "/reaper-extstate.ini"
local function read_ini()
  local f = io.open(ini, "rb")
  if not f then return "" end
  local text = f:read("a")
  f:close()
  return text
end
local function write_ini(text)
  local f = assert(io.open(ini, "wb"))
  f:write(text)
  f:close()
end

-- A file left by an earlier REAPER is read at first use after a restart;
-- names compare without regard to case; a value keeps its '='.
write_ini("[Seeded]\r\nColour=red\nempty=\n[other]\nk=v=w\nnot a line\n")
sim.reset()
t.eq(reaper.GetExtState("seeded", "COLOUR"), "red", "seeded value, other case")
t.eq(reaper.HasExtState("Seeded", "empty"), true, "an empty value is a value")
t.eq(reaper.GetExtState("other", "k"), "v=w", "value with '='")
t.eq(reaper.HasExtState("other", "not a line"), false, "a line without '=' is no key")
t.eq(reaper.GetExtState("nobody", "nothing"), "", "no value reads empty")
t.eq(reaper.HasExtState("nobody", "nothing"), false, "no value")

-- Each case: what a script does, what it reads now, and after a restart
-- with the same resource folder (nil: no value).
local cases = {
  { "persisted", { { "set", "v1", true } }, "v1", "v1" },
  { "this run only", { { "set", "v1", false } }, "v1", nil },
  { "persisted, then set for this run", { { "set", "v1", true }, { "set", "v2", false } }, "v2", "v1" },
  { "persisted, deleted for this run", { { "set", "v1", true }, { "delete", false } }, nil, "v1" },
  { "persisted, deleted for good", { { "set", "v1", true }, { "delete", true } }, nil, nil },
  { "persisted, replaced for good", { { "set", "v1", true }, { "set", "v2", true } }, "v2", "v2" },
  { "a line break is kept for this run only", { { "set", "a\nb", true } }, "a\nb", nil },
}
sim.reset()
for i, c in ipairs(cases) do
  local key = "Case" .. i
  for _, step in ipairs(c[2]) do
    if step[1] == "set" then
      reaper.SetExtState("ko_state", key, step[2], step[3])
    else
      reaper.DeleteExtState("KO_STATE", key:lower(), step[2])
    end
  end
  t.eq(reaper.HasExtState("ko_state", key), c[3] ~= nil, c[1] .. ": held now")
  t.eq(reaper.GetExtState("ko_state", key), c[3] or "", c[1] .. ": now")
end
t.truthy(read_ini():find("[ko_state]\nCase1=v1\nCase3=v1\nCase4=v1\nCase6=v2\n", 1, true),
  "the ini as REAPER writes it: " .. read_ini())
sim.reset()
for i, c in ipairs(cases) do
  t.eq(reaper.HasExtState("ko_state", "Case" .. i), c[4] ~= nil, c[1] .. ": held after a restart")
  t.eq(reaper.GetExtState("ko_state", "Case" .. i), c[4] or "", c[1] .. ": after a restart")
end
reaper.SetExtState("", "k", "v", true)
reaper.SetExtState("s", "", "v", true)
t.eq(reaper.HasExtState("", "k") or reaper.HasExtState("s", ""), false, "empty names set nothing")

-- Project extension state, per tab: set answers how many keys the name
-- holds, get the value's length and the value; an empty value deletes the
-- key, an empty key the whole name.
sim.reset()
t.eq(reaper.SetProjExtState(0, "MyTool", "b", "2"), 1, "first key")
t.eq(reaper.SetProjExtState(0, "mytool", "A", "one"), 2, "second key, name in other case")
local n, value = reaper.GetProjExtState(0, "MYTOOL", "a")
t.eq(n, 3, "length of the value")
t.eq(value, "one", "the value")
local enumerated = {}
for i = 0, 5 do
  local ok, key, val = reaper.EnumProjExtState(0, "MyTool", i)
  if not ok then
    t.eq(key .. val, "", "nothing past the last")
    break
  end
  enumerated[#enumerated + 1] = key .. "=" .. val
end
t.eq(table.concat(enumerated, ","), "A=one,b=2", "enumerated by name")
t.eq(reaper.SetProjExtState(0, "MyTool", "b", ""), 1, "an empty value deletes the key")
t.eq(select(2, reaper.GetProjExtState(0, "MyTool", "b")), "", "deleted")
t.eq(reaper.GetProjExtState(0, "MyTool", "b"), 0, "deleted: 0")

local other = sim.add_project()
t.eq(reaper.GetProjExtState(other, "MyTool", "A"), 0, "another tab has its own")
reaper.SetProjExtState(other, "MyTool", "A", "theirs")
t.eq(select(2, reaper.GetProjExtState(0, "MyTool", "A")), "one", "the active tab keeps its own")
t.eq(reaper.SetProjExtState(0, "MyTool", "", ""), 0, "an empty key clears the name")
t.eq(reaper.EnumProjExtState(0, "MyTool", 0), false, "cleared")
t.eq(select(2, reaper.GetProjExtState(other, "MyTool", "A")), "theirs", "the other tab keeps its own")
t.truthy(sim.close_project(other), "tab closed")
local again = sim.add_project()
t.eq(reaper.EnumProjExtState(again, "MyTool", 0), false, "a new tab starts empty")
reaper.SetProjExtState(0, "Keep", "k", "v")
sim.reset()
t.eq(reaper.GetProjExtState(0, "Keep", "k"), 0, "gone with the world")

-- MB answers as ShowMessageBox: the queued answers in order, then No.
sim.reset()
sim.reply_message_box(6)
sim.reply_message_box(2)
t.eq(reaper.MB("Continue?", "Tool", 4), 6, "first queued answer")
t.eq(reaper.ShowMessageBox("Sure?", "Tool", 1), 2, "second, shared with ShowMessageBox")
t.eq(reaper.MB("Again?", "Tool", 4), 7, "none queued: No")

-- Toggle states a script sets are read back; an action nobody set has none.
local toggles = {
  { set = { 0, 50001, 1 }, read = { 0, 50001 }, want = 1 },
  { set = { 0, 50002, 0 }, read = { 0, 50002 }, want = 0 },
  { set = { 32060, 50003, 1 }, read = { 32060, 50003 }, want = 1 },
  { set = { 32060, 50004, 1 }, read = { 0, 50004 }, want = -1 },
  { read = { 0, 40001 }, want = -1 },
}
for i, c in ipairs(toggles) do
  if c.set then t.eq(reaper.SetToggleCommandState(table.unpack(c.set)), true, "set " .. i) end
  t.eq(reaper.GetToggleCommandStateEx(table.unpack(c.read)), c.want, "toggle " .. i)
  reaper.RefreshToolbar2(c.read[1], c.read[2])
end
t.eq(reaper.GetToggleCommandState(50001), 1, "main section")
reaper.RefreshToolbar(50001)
t.eq(reaper.SetToggleCommandState(0, 0, 1), false, "no command")

-- REAPER's own toggle actions answer their mode, which scripts cannot set.
t.eq(reaper.GetToggleCommandState(40309), 1, "ripple off at first")
reaper.Main_OnCommand(40310, 0)
t.eq(reaper.GetToggleCommandState(40309), 0, "ripple off no longer")
t.eq(reaper.GetToggleCommandState(40310), 1, "ripple per track")
t.eq(reaper.SetToggleCommandState(0, 40310, 0), false, "REAPER keeps its own state")
t.eq(reaper.GetToggleCommandState(40310), 1, "unchanged")
sim.reset()
t.eq(reaper.GetToggleCommandState(50001), -1, "gone with the world")
