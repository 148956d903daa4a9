"""An exception ends the run with exit status 1 (CTest expects this one to fail)."""
RPR_InsertTrackAtIndex(0, True)
raise RuntimeError("stopped on purpose")
