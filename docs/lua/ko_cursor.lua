---@meta
-- KORVANE_ORCHID for LuaLS: Play cursor, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get playcursol position
---
---Where the project plays: the play position while the transport runs, the edit cursor otherwise.
---
---Error codes:
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return number pos position in seconds
function reaper.KO_GetPlayCursorPosition(projID) end

---Set playcursol position 0:start 1:end
---
---Moves the edit cursor to a time in seconds from the project start or end, and reads the position back.
---
---Error codes:
---* **14** REAPER refused the value (or the value is not a finite number): setPos is plus infinity, or counted from the project end the time is not a finite number: the cursor stays
---* **15** a start before zero (or not a number): setPos is not a number or is minus infinity: the cursor stays
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setPos number time in seconds, measured as startEndType says
---@return number pos position in seconds after the move
function reaper.KO_SetPlayCursorPosition(projID, startEndType, setPos) end

---Set playcursol position Frame 0:start 1:end
---
---Moves the edit cursor to a time in video frames from the project start or end.
---
---Error codes:
---* **14** REAPER refused the value (or the value is not a finite number): the project has no frame rate (the frame gives no time), or counted from the project end the time is not a finite number: the cursor stays
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setFrame integer time in frames at the project's frame rate, measured as startEndType says
---@return integer posFrame the cursor's frame after the move
function reaper.KO_SetPlayCursorPositionFrame(projID, startEndType, setFrame) end

