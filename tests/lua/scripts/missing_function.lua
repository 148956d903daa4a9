-- A script reaching a REAPER function the test host lacks stops naming it.
reaper.Undo_BeginBlock()
reaper.Undo_CanUndo2(0)
