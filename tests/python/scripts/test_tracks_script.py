"""A Python ReaScript over tracks: names, the master, folders and sends
through RPR_ functions in REAPER's Python calling convention."""

from checks import eq


NULL_TRACK = "(MediaTrack*)0x0000000000000000"


def address(handle):
    return int(handle[handle.index(")") + 1:], 16)


# A folder "Bus" holding two tracks, then one track outside it.
sim.reset()
for i in range(4):
    RPR_InsertTrackAtIndex(i, True)
bus, lead, pad, fx = (RPR_GetTrack(0, i) for i in range(4))
RPR_GetSetMediaTrackInfo_String(bus, "P_NAME", "Bus", True)
RPR_SetMediaTrackInfo_Value(bus, "I_FOLDERDEPTH", 1)
RPR_SetMediaTrackInfo_Value(pad, "I_FOLDERDEPTH", -1)

eq(RPR_GetTrackName(bus, "", 64), (True, bus, "Bus", 64), "a name through a sized buffer")
eq(RPR_GetTrackName(fx, "", 64)[2], "Track 4", "an unnamed track")
master = RPR_GetMasterTrack(0)
eq(RPR_GetTrackName(master, "", 64)[2], "MASTER", "the master")
eq(RPR_GetMediaTrackInfo_Value(master, "IP_TRACKNUMBER"), -1.0, "the master's number")
eq(RPR_GetNumTracks(), 4, "the master is not counted")
eq(RPR_CSurf_TrackFromID(0, False), master, "id 0")
eq(RPR_CSurf_TrackToID(pad, False), 3, "id of a track")
eq(RPR_AddMediaItemToTrack(master), "(MediaItem*)0x0000000000000000", "no items on the master")

eq([RPR_GetTrackDepth(tr) for tr in (bus, lead, pad, fx)], [0, 1, 1, 0], "depths")
eq([RPR_GetParentTrack(tr) for tr in (bus, lead, pad, fx)], [NULL_TRACK, bus, bus, NULL_TRACK], "parents")

# Each track in the folder sends to the effect track; the bus reads them as they arrive.
for tr in (lead, pad):
    eq(RPR_CreateTrackSend(tr, fx), 0, "a send")
eq(RPR_GetTrackNumSends(fx, -1), 2, "receives")
eq(RPR_SetTrackSendInfo_Value(fx, -1, 1, "D_VOL", 0.5), True, "set on a receive")
eq(RPR_GetTrackSendInfo_Value(pad, 0, 0, "D_VOL"), 0.5, "read on the send")
eq(int(RPR_GetTrackSendInfo_Value(lead, 0, 0, "P_DESTTRACK")), address(fx), "destination")
eq(RPR_RemoveTrackSend(lead, 0, 0), True, "removed")
eq(RPR_GetTrackNumSends(fx, -1), 1, "one receive left")
RPR_DeleteTrack(pad)
eq(RPR_GetTrackNumSends(fx, -1), 0, "the deleted track's send went with it")

RPR_SetTrackColor(bus, RPR_ColorToNative(1, 2, 3))
eq(RPR_GetTrackColor(bus), RPR_ColorToNative(1, 2, 3) | 0x1000000, "colour")
eq(RPR_IsTrackVisible(bus, True), True, "shown in the mixer")
