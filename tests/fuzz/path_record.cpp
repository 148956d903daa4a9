// The path record from a random path, a random Lua table and random JSON,
// and the peak record from a random Lua table. Whatever the source, the
// record's JSON form and its Lua table form give the same record back, and a
// copy is equal and independent.
//
// Input: a mode byte, then the mode's bytes.
#include <lua.hpp>

#include <nlohmann/json.hpp>

#include "fuzz_common.h"
#include "lua_values.h"
#include "published/ko_Path.h"
#include "published/ko_Peak.h"

using namespace ko_fuzz;
using ko_object::ko_Path;

namespace {

struct Field {
    std::string value;
    bool is_set;
    bool operator==(const Field& o) const { return value == o.value && is_set == o.is_set; }
};

std::vector<Field> fields_of(const ko_Path& path) {
    std::vector<Field> out;
    for (const auto& k : ko_Path::keys()) out.push_back({(path.*k.member)->value, (path.*k.member)->is_set});
    return out;
}

bool has_nul(const ko_Path& path) {
    for (const Field& f : fields_of(path)) {
        if (f.value.find('\0') != std::string::npos) return true;
    }
    return false;
}

// The JSON form, the Lua form and copies all give the record back.
void check_forms(ko_Path& path, lua_State* L) {
    const std::vector<Field> fields = fields_of(path);

    const nlohmann::json json = path.to_json();
    KO_FUZZ_CHECK(fields_of(ko_Path(json)) == fields);
    // and as text, when the values are UTF-8
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const nlohmann::json reread = nlohmann::json::parse(text, nullptr, false);
    KO_FUZZ_CHECK(!reread.is_discarded());
    if (reread == json) KO_FUZZ_CHECK(fields_of(ko_Path(reread)) == fields);

    // Lua texts are read up to their first NUL.
    if (!has_nul(path)) {
        const int top = lua_gettop(L);
        path.pushvalue(L);
        KO_FUZZ_CHECK(lua_gettop(L) == top + 1 && lua_type(L, -1) == LUA_TTABLE);
        ko_Path back;
        back.set_value_from_luatable(L, lua_gettop(L));
        KO_FUZZ_CHECK(lua_gettop(L) == top + 1);
        KO_FUZZ_CHECK(fields_of(back) == fields);
        lua_pop(L, 1);
    }

    ko_Path copy(path);
    KO_FUZZ_CHECK(fields_of(copy) == fields && copy.handle != path.handle);
    copy.FileName->value += "~";
    copy.Type->is_set = !copy.Type->is_set;
    KO_FUZZ_CHECK(fields_of(path) == fields);
    ko_Path assigned;
    const std::uint64_t handle = assigned.handle;
    assigned = path;
    KO_FUZZ_CHECK(fields_of(assigned) == fields && assigned.handle == handle);
    assigned = copy;
    KO_FUZZ_CHECK(fields_of(path) == fields);
}

// A path from the input, as it is or under the directory of test files.
void from_path(Input& in, lua_State* L, Host& host) {
    const std::uint8_t where = in.byte();
    std::string path = in.rest();
    if (where % 3 == 1) path = host.dir + "/" + path;
    if (where % 3 == 2) path = host.path(where / 3) + path;
    try {
        ko_Path record(path);
        const std::vector<Field> fields = fields_of(record);
        bool any = false;
        bool all = true;
        for (const Field& f : fields) {
            any = any || f.is_set;
            all = all && f.is_set;
        }
        // All fields or none.
        KO_FUZZ_CHECK(any == all);
        if (all) {
            const std::string& type = record.Type->value;
            KO_FUZZ_CHECK(type == "File" || type == "Folder" || type.empty());
        }
        KO_FUZZ_CHECK(ko_Path().read_path(path) == (all ? 0 : 30));
        check_forms(record, L);
    } catch (const std::filesystem::filesystem_error&) {
        // documented: file-system failures other than a missing path
    }
}

void from_json(Input& in, lua_State* L) {
    const nlohmann::json json = nlohmann::json::parse(in.rest(), nullptr, false);
    if (json.is_discarded()) return;
    ko_Path record(json);
    check_forms(record, L);
}

void from_lua(Input& in, lua_State* L, Host& host) {
    LuaValues values(L, in, host);
    values.push();
    const int index = lua_gettop(L);
    if (lua_type(L, index) != LUA_TTABLE) return;
    const bool peak = in.flag();
    const int top = lua_gettop(L);
    if (peak) {
        ko_object::ko_Peak record;
        record.set_value_from_luatable(L, index);
        KO_FUZZ_CHECK(lua_gettop(L) == top);
        record.pushvalue(L);
        KO_FUZZ_CHECK(lua_gettop(L) == top + 1 && lua_type(L, -1) == LUA_TTABLE);
        lua_pop(L, 1);
    } else {
        ko_Path record;
        record.set_value_from_luatable(L, index);
        KO_FUZZ_CHECK(lua_gettop(L) == top);
        check_forms(record, L);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host& host = Host::get();
    Input in(data, size);
    lua_State* L = luaL_newstate();
    if (L == nullptr) return 0;
    switch (in.byte() % 3) {
        case 0:
            from_path(in, L, host);
            break;
        case 1:
            from_json(in, L);
            break;
        default:
            from_lua(in, L, host);
            break;
    }
    lua_close(L);
    return 0;
}
