-- Files and folders as scripts list them: by index until nil, by name.
local t = require("testlib")

local dir = sim.tmpdir
for _, name in ipairs({ "b.txt", "a.lua", "C.wav" }) do
  local f = assert(io.open(dir .. "/" .. name, "wb"))
  f:write(name)
  f:close()
end

local function listed(enumerate, path)
  local names, i = {}, 0
  while true do
    local name = enumerate(path, i)
    if not name then break end
    names[#names + 1] = name
    i = i + 1
  end
  return table.concat(names, ",")
end

local resource = reaper.GetResourcePath()
local cases = {
  { reaper.EnumerateFiles, dir, "C.wav,a.lua,b.txt", "files, by name" },
  { reaper.EnumerateSubdirectories, dir, "", "no folders" },
  { reaper.EnumerateSubdirectories, resource, "UserPlugins", "folders only" },
  { reaper.EnumerateFiles, dir .. "/missing", "", "a missing folder" },
  { reaper.EnumerateFiles, "", "", "no path" },
}
for _, c in ipairs(cases) do
  t.eq(listed(c[1], c[2]), c[3], c[4])
end
t.eq(reaper.EnumerateFiles(dir, 1), "a.lua", "read by index")
t.eq(reaper.EnumerateFiles(dir, -1), nil, "-1 reads the folder again")
t.eq(reaper.EnumerateFiles(dir, 3), nil, "past the last")

local exists = {
  { dir .. "/a.lua", true },
  { dir .. "/none.lua", false },
  { dir, false },
  { "", false },
}
for _, c in ipairs(exists) do
  t.eq(reaper.file_exists(c[1]), c[2], "file_exists " .. c[1])
end
