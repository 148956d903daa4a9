// The path record: one file-system entry split into its parent, names,
// extension and type.
#pragma once

#include "published/ko_List.h"

namespace ko_object {

class KO_EXPORT ko_Path : public ko_List {
public:
    using field = std::shared_ptr<ko_LitsItem_inner<std::string>>;

    ko_Path();
    // Reads the path; a path that does not exist leaves every field absent.
    // Other file-system failures are thrown as std::filesystem::filesystem_error.
    explicit ko_Path(std::string path);
    explicit ko_Path(const char* path) : ko_Path(std::string(path != nullptr ? path : "")) {}
    explicit ko_Path(const nlohmann::json& json);
    // A copy owns its fields: fresh holders with the source's values and
    // presence, so changing one record never changes the other. Like every
    // record, a copy has its own handle; assignment keeps the target's.
    ko_Path(const ko_Path& other) : ko_Path() {
        for (const key_member& k : keys()) {
            if (const field& source = other.*k.member) *(this->*k.member) = *source;
        }
    }
    ko_Path& operator=(const ko_Path& other) {
        ko_Path fresh(other);  // built first: a failure leaves this record as it was
        for (const key_member& k : keys()) (this->*k.member).swap(fresh.*k.member);
        return *this;
    }
    ~ko_Path() = default;

    // 0 when the fields were filled, 30 when the path does not exist.
    int read_path(std::string path);

    void pushvalue(lua_State* L) const override;
    void set_value_from_luatable(lua_State* L, int index) override;
    nlohmann::json to_json() override;

    field ParentPath;
    field ParentName;
    field FilePath;
    field FileName;
    field FileNameWithoutExtension;
    field Extension;
    field Type;

    // The fields with their keys, in order.
    std::vector<std::pair<const char*, field>> fields() const;

    struct key_member {
        std::string key;
        field ko_Path::*member;
    };
    // The same, as a static table: walking it allocates nothing.
    static const key_member (&keys())[7];
};

}  // namespace ko_object
