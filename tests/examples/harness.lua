-- Runs an example as a user runs it in REAPER: on the project the test built
-- with sim, with no `sim` in the example's sight. What it prints to REAPER's
-- console is kept for the test's checks, and shown.
local harness = {}

-- The console text of the example at path (the test's first argument).
function harness.run(path)
  local env = setmetatable({}, {
    __index = function(_, name)
      if name ~= "sim" then return _G[name] end
    end,
    __newindex = _G,
  })
  local chunk = assert(loadfile(path, "t", env))
  sim.capture_console(true)
  local ok, err = xpcall(chunk, debug.traceback)
  local text = sim.console()
  sim.capture_console(false)
  io.write(text)
  if not ok then error(err, 0) end
  return text
end

-- The lines of a text, without their ends.
function harness.lines(text)
  local lines = {}
  for line in text:gmatch("([^\n]*)\n") do lines[#lines + 1] = line end
  return lines
end

return harness
