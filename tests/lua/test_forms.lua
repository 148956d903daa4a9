-- Every addressing form of every family, as the catalogue lists them
-- (catalogue_rows.lua, generated from it): an index that names nothing
-- reports its code, changes nothing, and the next good call clears the code.
local t = require "testlib"
local rows = require "catalogue_rows"

local function split(s)
  local out = {}
  for piece in string.gmatch(s, "[^,]+") do out[#out + 1] = (piece:gsub("^%s+", ""):gsub("%s+$", "")) end
  return out
end

-- The forms that find the item by an index, by their names in the rows: how
-- many addressing parameters lead, and the name the definitions give the
-- item's index where every family names it alike.
local kinds = {
  Media = { kind = "media", fixed = 2, index = "itemID" },
  SelectedMedia = { kind = "selected", fixed = 2 },
  TrackMedia = { kind = "track", fixed = 3, index = "trackItemID" },
  SelectedTrackMedia = { kind = "selected_track", fixed = 3, index = "trackItemID" },
}

local forms = { media = {}, selected = {}, track = {}, selected_track = {} }
local families = {}
for _, row in ipairs(rows) do
  local form = kinds[row.form]
  if form then
    local kind = form.kind
    t.truthy(reaper[row.name], row.name .. " is registered")
    local ret, types, params = sim.definition(row.name)
    local p, ty = split(params), split(types)
    t.eq(ty[1], "ReaProject*", row.name .. " takes the project first")
    if form.index then t.eq(p[form.fixed], form.index, row.name .. " index") end
    forms[kind][#forms[kind] + 1] =
      { name = row.name, family = row.family, ret = ret, types = ty, params = p, fixed = form.fixed }
    families[row.family] = families[row.family] or {}
    families[row.family][kind] = row.name
  end
end
-- Every family with the item-index form has the other three, named alike.
t.truthy(#forms.media > 0, "media forms")
local infixes = { selected = "SelectedMedia", track = "TrackMedia", selected_track = "SelectedTrackMedia" }
for _, f in ipairs(forms.media) do
  for kind, infix in pairs(infixes) do
    local name = f.name:gsub("Media", infix, 1)
    t.eq(families[f.family][kind], name, name)
  end
end
for kind, list in pairs(forms) do t.eq(#list, #forms.media, kind .. " forms") end

-- Arguments after the addressing ones: neutral values of their types.
local function call(f, lead)
  local args = { table.unpack(lead) }
  for i = f.fixed + 1, #f.types do
    local ty, pname = f.types[i], f.params[i]
    if pname:sub(-3) == "Out" or pname:sub(-6) == "Out_sz" then
      -- filled by the runner
    elseif ty == "int" then args[#args + 1] = 0
    elseif ty == "double" then args[#args + 1] = 1.5
    elseif ty == "bool" then args[#args + 1] = true
    elseif ty == "const char*" then args[#args + 1] = "x"
    else error(f.name .. ": unexpected parameter type " .. ty) end
  end
  return reaper[f.name](table.unpack(args))
end

local function snapshot()
  local item = reaper.GetMediaItem(0, 0)
  local take = reaper.GetActiveTake(item)
  local _, name = reaper.GetSetMediaItemTakeInfo_String(take, "P_NAME", "", false)
  return table.concat({
    reaper.CountMediaItems(0), reaper.CountTracks(0),
    reaper.GetMediaItemInfo_Value(item, "D_POSITION"), reaper.GetMediaItemInfo_Value(item, "D_LENGTH"),
    reaper.GetMediaItemInfo_Value(item, "D_VOL"), reaper.GetMediaItemInfo_Value(item, "B_MUTE"),
    reaper.GetMediaItemInfo_Value(item, "D_FADEINLEN"), reaper.GetMediaItemTakeInfo_Value(take, "D_PITCH"),
    reaper.GetMediaItemTakeInfo_Value(take, "D_PLAYRATE"), reaper.GetMediaItemTakeInfo_Value(take, "I_CHANMODE"),
    name, tostring(reaper.GetMediaItem_Track(item)),
  }, "|")
end

t.fresh(2)
t.item(0, 1.0, "stereo", 2.0)
local original = snapshot()

local function expect_failure(f, lead, code, label)
  reaper.KO_GetMediaItemSelect(0, 0, 9)   -- leave some other code behind
  local first = call(f, lead)
  t.code(code, f.name .. " " .. label)
  if f.ret == "int" then t.eq(first, 0, f.name .. " neutral int") end
  if f.ret == "bool" then t.eq(first, false, f.name .. " neutral bool") end
  t.eq(snapshot(), original, f.name .. " " .. label .. " leaves the project alone")
end

for _, f in ipairs(forms.media) do
  expect_failure(f, { 0, 5 }, 11, "item past the end")
  expect_failure(f, { 0, -1 }, 11, "negative item")
end
for _, f in ipairs(forms.selected) do expect_failure(f, { 0, 0 }, 11, "nothing selected") end
for _, f in ipairs(forms.track) do
  expect_failure(f, { 0, 9, 0 }, 10, "track past the end")
  expect_failure(f, { 0, 0, 3 }, 11, "item past the track's end")
  expect_failure(f, { 0, 1, 0 }, 11, "empty track")
end
for _, f in ipairs(forms.selected_track) do expect_failure(f, { 0, 0, 0 }, 10, "no selected track") end
reaper.SetTrackSelected(reaper.GetTrack(0, 0), true)
for _, f in ipairs(forms.selected_track) do expect_failure(f, { 0, 0, 1 }, 11, "item past the track's end") end

-- The getters succeed through every form once the index names the item, and
-- clear the code left by a failure.
reaper.SetMediaItemSelected(reaper.GetMediaItem(0, 0), true)
local leads = { media = { 0, 0 }, selected = { 0, 0 }, track = { 0, 0, 0 }, selected_track = { 0, 0, 0 } }
for kind, list in pairs(forms) do
  for _, f in ipairs(list) do
    if f.name:find("^KO_Get") then
      reaper.KO_GetMediaItemSelect(0, 0, 9)
      call(f, leads[kind])
      t.code(0, f.name .. " succeeds")
    end
  end
end
t.eq(snapshot(), original, "getters change nothing")
