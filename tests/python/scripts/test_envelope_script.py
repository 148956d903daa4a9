"""Envelopes from a Python ReaScript: a take's volume envelope written and
read back, with the out-values in the tuple as REAPER's Python gives them."""

from checks import eq


def near(actual, expected, label):
    if abs(actual - expected) > 1e-9:
        raise AssertionError("%s: expected %r, got %r" % (label, expected, actual))


sim.reset()
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)
item = RPR_AddMediaItemToTrack(track)
RPR_SetMediaItemInfo_Value(item, "D_LENGTH", 4.0)
take = RPR_AddTakeToMediaItem(item)

env = RPR_GetTakeEnvelopeByName(take, "Volume")
assert env.startswith("(TrackEnvelope*)0x") and int(env[18:], 16), env
eq(RPR_ValidatePtr(env, "TrackEnvelope*"), True, "a live envelope")
eq(RPR_GetEnvelopeName(env, "", 64), (True, env, "Volume", 64), "name through the buffer")
eq(RPR_Envelope_GetParentTake(env, 0, 0), (take, env, -1, -1), "its take, no FX")
eq(RPR_CountTakeEnvelopes(take), 1, "one envelope")

# a dip to silence in the middle of the item
for time, value in ((0.0, 1.0), (2.0, 0.0), (1.0, 1.0), (3.0, 1.0)):
    RPR_InsertEnvelopePoint(env, time, value, 0, 0.0, False)
eq(RPR_CountEnvelopePoints(env), 4, "points")
eq(RPR_GetEnvelopePoint(env, 2, 0.0, 0.0, 0, 0.0, False), (True, env, 2, 2.0, 0.0, 0, 0.0, False),
   "result, then the arguments with the out-values")
eq(RPR_GetEnvelopePointByTime(env, 2.5), 2, "point at or before a time")
for time, value in ((0.5, 1.0), (1.5, 0.5), (2.0, 0.0), (2.25, 0.25), (9.0, 1.0)):
    near(RPR_Envelope_Evaluate(env, time, 48000.0, 1, 0.0, 0.0, 0.0, 0.0)[5], value, "value at %g" % time)

eq(RPR_DeleteEnvelopePointRange(env, 1.0, 3.0), True, "the dip goes")
eq(RPR_CountEnvelopePoints(env), 2, "the ends stay")

RPR_DeleteTrack(track)
eq(RPR_ValidatePtr(env, "TrackEnvelope*"), False, "gone with its track")
eq(RPR_CountEnvelopePoints(env), 0, "no points then")
