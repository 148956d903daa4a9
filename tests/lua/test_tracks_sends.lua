-- Sends between tracks, seen from both ends, and hardware outputs.
local t = require "testlib"

local RECEIVES, SENDS, OUTPUTS = -1, 0, 1

-- A handle as the number a P_... parameter reads.
local function address(handle)
  return tonumber(tostring(handle):match("(%x+)$"), 16)
end

t.fresh(4)
local tr = {}
for i = 1, 4 do tr[i] = reaper.GetTrack(0, i - 1) end

-- A track lists its sends by destination track, those to one track in the order made.
t.eq(reaper.CreateTrackSend(tr[1], tr[4]), 0, "first send")
t.eq(reaper.CreateTrackSend(tr[1], tr[2]), 0, "a send to a track above comes first")
t.eq(reaper.CreateTrackSend(tr[1], tr[4]), 2, "a second send to the same track comes last")
t.eq(reaper.CreateTrackSend(tr[3], tr[2]), 0, "another source")
t.eq(reaper.GetTrackNumSends(tr[1], SENDS), 3, "sends")
t.eq(reaper.GetTrackNumSends(tr[2], RECEIVES), 2, "receives")
t.eq(reaper.GetTrackNumSends(tr[4], RECEIVES), 2, "receives of the last")
t.eq(reaper.GetTrackNumSends(tr[1], RECEIVES), 0, "a source receives nothing")
for i, dest in ipairs({ tr[2], tr[4], tr[4] }) do
  t.eq(reaper.GetTrackSendInfo_Value(tr[1], SENDS, i - 1, "P_DESTTRACK"), address(dest), "destination " .. i)
  t.eq(reaper.GetTrackSendInfo_Value(tr[1], SENDS, i - 1, "P_SRCTRACK"), address(tr[1]), "source " .. i)
end
t.eq(reaper.GetTrackSendInfo_Value(tr[2], RECEIVES, 0, "P_SRCTRACK"), address(tr[1]), "receives in the order made")
t.eq(reaper.GetTrackSendInfo_Value(tr[2], RECEIVES, 1, "P_SRCTRACK"), address(tr[3]), "the second receive")
t.eq(reaper.GetTrackSendInfo_Value(tr[2], RECEIVES, 1, "P_DESTTRACK"), address(tr[2]), "a receive's destination")

-- Parameters: what a new send holds, and what a script may set ("a" and "b"
-- stand for the addresses of the source and the destination).
for _, case in ipairs({
  { "D_VOL", 1, 0.5, true, 0.5 },
  { "D_VOL", 1, -2, true, 0 },
  { "D_PAN", 0, -0.25, true, -0.25 },
  { "D_PAN", 0, 3, true, 1 },
  { "B_MUTE", 0, 5, true, 1 },
  { "B_PHASE", 0, 1, true, 1 },
  { "B_MONO", 0, 1, true, 1 },
  { "I_SENDMODE", 0, 3, true, 3 },
  { "I_SENDMODE", 0, 9, true, 3 },
  { "I_SRCCHAN", 0, -1, true, -1 },
  { "I_DSTCHAN", 0, 2.7, true, 2 },
  { "P_DESTTRACK", "b", 0, false, "b" },
  { "P_SRCTRACK", "a", 0, false, "a" },
  { "D_NOTHING", 0, 1, false, 0 },
}) do
  t.fresh(2)
  local a, b = reaper.GetTrack(0, 0), reaper.GetTrack(0, 1)
  reaper.CreateTrackSend(a, b)
  local name, value = case[1], { a = address(a), b = address(b) }
  local new, after = value[case[2]] or case[2], value[case[5]] or case[5]
  t.eq(reaper.GetTrackSendInfo_Value(a, SENDS, 0, name), new, name .. " new")
  t.eq(reaper.SetTrackSendInfo_Value(a, SENDS, 0, name, case[3]), case[4], name .. " set " .. case[3])
  t.eq(reaper.GetTrackSendInfo_Value(a, SENDS, 0, name), after, name .. " after " .. case[3])
  t.eq(reaper.GetTrackSendInfo_Value(b, RECEIVES, 0, name), after, name .. " seen as a receive")
end

-- A receive is the send: set from either end, read from the other.
t.fresh(2)
local src, dest = reaper.GetTrack(0, 0), reaper.GetTrack(0, 1)
reaper.CreateTrackSend(src, dest)
t.truthy(reaper.SetTrackSendInfo_Value(dest, RECEIVES, 0, "B_MUTE", 1), "set on the receive")
t.eq(reaper.GetTrackSendInfo_Value(src, SENDS, 0, "B_MUTE"), 1, "the send is muted")
sim.refuse_param("D_VOL", true)
t.eq(reaper.SetTrackSendInfo_Value(src, SENDS, 0, "D_VOL", 0.5), false, "a refused parameter")
sim.refuse_param("D_VOL", false)
t.eq(reaper.GetTrackSendInfo_Value(src, SENDS, 0, "D_VOL"), 1, "left as it was")

-- Hardware outputs: no destination; the master may have them.
local master = reaper.GetMasterTrack(0)
t.eq(reaper.CreateTrackSend(src), 0, "an output")
t.eq(reaper.CreateTrackSend(src, nil), 1, "another")
t.eq(reaper.CreateTrackSend(master), 0, "the master's output")
t.eq(reaper.GetTrackNumSends(src, OUTPUTS), 2, "outputs")
t.eq(reaper.GetTrackNumSends(src, 5), 2, "any category above 0")
t.eq(reaper.GetTrackNumSends(src, SENDS), 1, "outputs are not sends")
t.eq(reaper.GetTrackSendInfo_Value(src, OUTPUTS, 0, "P_DESTTRACK"), 0, "no destination")
t.truthy(reaper.SetTrackSendInfo_Value(src, OUTPUTS, 1, "D_VOL", 0.25), "set an output")
t.truthy(reaper.RemoveTrackSend(src, OUTPUTS, 0), "remove an output")
t.eq(reaper.GetTrackSendInfo_Value(src, OUTPUTS, 0, "D_VOL"), 0.25, "the other moved up")

-- What is refused, and bad input.
local home, elsewhere = sim.active_project(), sim.add_project()
sim.activate_project(elsewhere)
reaper.InsertTrackAtIndex(0, true)
local foreign = reaper.GetTrack(elsewhere, 0)
sim.activate_project(home)
for _, case in ipairs({
  { "to itself", src, src },
  { "to the master", src, master },
  { "from the master", master, src },
  { "to another tab", src, foreign },
}) do
  t.eq(reaper.CreateTrackSend(case[2], case[3]), -1, case[1])
end
t.eq(reaper.CreateTrackSend(nil, dest), -1, "from no track")
t.eq(reaper.GetTrackNumSends(src, SENDS), 1, "nothing made")
t.eq(reaper.GetTrackNumSends(nil, SENDS), 0, "null track")
t.eq(reaper.GetTrackSendInfo_Value(src, SENDS, 1, "D_VOL"), 0, "past the last")
t.eq(reaper.GetTrackSendInfo_Value(src, SENDS, -1, "D_VOL"), 0, "negative index")
t.eq(reaper.SetTrackSendInfo_Value(src, SENDS, 1, "D_VOL", 1), false, "set past the last")
t.eq(reaper.RemoveTrackSend(src, SENDS, 1), false, "remove past the last")
t.eq(reaper.RemoveTrackSend(nil, SENDS, 0), false, "remove on no track")

-- Removing from either end removes the send; a deleted track's sends and receives go with it.
t.fresh(3)
tr = { reaper.GetTrack(0, 0), reaper.GetTrack(0, 1), reaper.GetTrack(0, 2) }
reaper.CreateTrackSend(tr[1], tr[2])
reaper.CreateTrackSend(tr[1], tr[3])
reaper.CreateTrackSend(tr[2], tr[3])
t.truthy(reaper.RemoveTrackSend(tr[3], RECEIVES, 0), "remove a receive")
t.eq(reaper.GetTrackNumSends(tr[1], SENDS), 1, "its send went")
t.eq(reaper.GetTrackSendInfo_Value(tr[1], SENDS, 0, "P_DESTTRACK"), address(tr[2]), "the other stays")
reaper.CreateTrackSend(tr[1], tr[3])
reaper.DeleteTrack(tr[2])
t.eq(reaper.GetTrackNumSends(tr[1], SENDS), 1, "the send to the deleted track went")
t.eq(reaper.GetTrackNumSends(tr[3], RECEIVES), 1, "the receive from it went")
t.eq(reaper.GetTrackSendInfo_Value(tr[3], RECEIVES, 0, "P_SRCTRACK"), address(tr[1]), "what remains")
reaper.DeleteTrack(tr[1])
t.eq(reaper.GetTrackNumSends(tr[3], RECEIVES), 0, "all gone")
