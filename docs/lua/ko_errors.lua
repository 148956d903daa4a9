---@meta
-- KORVANE_ORCHID for LuaLS: Errors, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get the error code the last KO_ call left: 0 when it succeeded. Reading it does not clear it.
---
---The code the last KO_ call left: 0 after a success. Reading it neither clears nor sets it, so it can be read as often as a script likes; the extension keeps it itself, with or without the companion extension reaper_TIDEWELL.
---
---Error codes: none.
---@return integer code the error code (see the table of codes)
function reaper.KO_GetErrorCode() end

---Get the error code the last KO_ call left: 0 when it succeeded. Reading it does not clear it.
---
---The code the last KO_ call left: 0 after a success. Reading it neither clears nor sets it, so it can be read as often as a script likes; the extension keeps it itself, with or without the companion extension reaper_TIDEWELL.
---
---Error codes: none.
---@return integer code the error code (see the table of codes)
function KO_ORCHID.KO_GetErrorCode() end

