"""A Python ReaScript writing a drum pattern into a new MIDI item, then
reading it back, through RPR_ functions in REAPER's Python calling convention."""

from checks import eq


KICK, SNARE, HAT = 36, 38, 42
sim.reset()
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)

# One bar of 4/4 at 120 bpm: 2 seconds, 3840 ticks. With its optional
# pointer parameter the call answers a tuple, the item first.
item = RPR_CreateNewMIDIItemInProj(track, 0.0, 2.0)[0]
take = RPR_GetActiveTake(item)
eq(RPR_TakeIsMIDI(take), True, "a MIDI take")
eq(RPR_GetMediaItemNumTakes(item), 1, "one take")
bar_end = RPR_MIDI_GetPPQPosFromProjTime(take, 2.0)
eq(bar_end, 3840.0, "ticks in the bar")

# Hats on every eighth, inserted first; kicks and snares after them.
for i in range(8):
    RPR_MIDI_InsertNote(take, False, False, i * 480, i * 480 + 240, 9, HAT, 70)
for beat, pitch in ((0, KICK), (1, SNARE), (2, KICK), (3, SNARE)):
    RPR_MIDI_InsertNote(take, beat == 0, False, beat * 960, beat * 960 + 240, 9, pitch, 110)
RPR_MIDI_InsertCC(take, False, False, 0, 0xB0, 9, 7, 100)

eq(RPR_MIDI_CountEvts(take, 0, 0, 0), (13, take, 12, 1, 0), "counts")
eq(RPR_MIDI_GetNote(take, 0, 0, 0, 0, 0, 0, 0, 0), (True, take, 0, True, False, 0.0, 240.0, 9, KICK, 110),
   "the kick comes before the hat at the same tick")
eq([RPR_MIDI_GetNote(take, i, 0, 0, 0, 0, 0, 0, 0)[8] for i in range(6)], [KICK, HAT, HAT, SNARE, HAT, HAT],
   "pitches in order")
eq(RPR_MIDI_GetNote(take, 12, 0, 0, 0, 0, 0, 0, 0)[0], False, "past the last note")
eq(RPR_MIDI_GetCC(take, 0, 0, 0, 0, 0, 0, 0, 0), (True, take, 0, False, False, 0.0, 0xB0, 9, 7, 100), "volume")
eq(RPR_MIDI_EnumSelNotes(take, -1), 0, "the first kick is selected")
eq(RPR_MIDI_EnumSelNotes(take, 0), -1, "and only it")

# Halve the hats: delete every other one, from the end.
for i in range(11, -1, -1):
    _, _, _, _, _, start, _, _, pitch, _ = RPR_MIDI_GetNote(take, i, 0, 0, 0, 0, 0, 0, 0)
    if pitch == HAT and start % 960 != 0:
        eq(RPR_MIDI_DeleteNote(take, i), True, "deleted")
eq(RPR_MIDI_CountEvts(take, 0, 0, 0)[2], 8, "four hats left")
eq(RPR_MIDI_GetProjTimeFromPPQPos(take, 960.0), 0.5, "the snare's time")
eq(RPR_MIDI_GetProjQNFromPPQPos(take, 960.0), 1.0, "in quarter notes")

# Changing notes in place: a value behind a pointer passed as it is, as
# REAPER's Python passes it, and None for one left as it is. Up an octave for
# the snares, the order left alone until the end; then the first kick moved
# late.
for i in range(RPR_MIDI_CountEvts(take, 0, 0, 0)[2]):
    pitch = RPR_MIDI_GetNote(take, i, 0, 0, 0, 0, 0, 0, 0)[8]
    if pitch == SNARE:
        eq(RPR_MIDI_SetNote(take, i, None, None, None, None, None, pitch + 12, None, True)[0], True, "set")
RPR_MIDI_Sort(take)
eq([RPR_MIDI_GetNote(take, i, 0, 0, 0, 0, 0, 0, 0)[8] for i in range(4)], [KICK, HAT, HAT, SNARE + 12],
   "the snares an octave up")
eq(RPR_MIDI_SetNote(take, 0, False, None, 3000.0, 3100.0, None, None, 64, None)[0], True, "moved")
eq(RPR_MIDI_GetNote(take, 7, 0, 0, 0, 0, 0, 0, 0), (True, take, 7, False, False, 3000.0, 3100.0, 9, KICK, 64),
   "now the last")
eq(RPR_MIDI_SetNote(take, 8, True, None, None, None, None, None, None, None)[0], False, "past the last")
eq(RPR_MIDI_SetCC(take, 0, None, None, 960.0, None, None, None, 64, None)[0], True, "controller set")
eq(RPR_MIDI_GetCC(take, 0, 0, 0, 0, 0, 0, 0, 0)[5:], (960.0, 0xB0, 9, 7, 64), "controller moved, value set")
eq(RPR_MIDI_SetCC(take, 0, None, None, None, 0x90, None, None, None, None)[0], False, "a note is no controller")
