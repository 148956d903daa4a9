#include "registry/rows.h"

#include "support/bridge.h"

namespace ko_registry {

api_define make_record(void* func, void* vararg, const char* name, const char* return_type, const char* param_types,
                       const char* param_names, const char* help) {
    const std::string api(std::string("KO_") + name);
    const std::string keys[6] = {"API_" + api,  "APIdef_" + api,  "APIvararg_" + api,
                                 "-API_" + api, "-APIdef_" + api, "-APIvararg_" + api};
    std::string ret(return_type);
    return api_define(
        func, vararg, [ret] { return ret; }, param_types, param_names, help, keys[0].c_str(), keys[1].c_str(),
        keys[2].c_str(), keys[3].c_str(), keys[4].c_str(), keys[5].c_str());
}

const char* form_name(addressing_form f) {
    switch (f) {
        case addressing_form::item:
            return "Item";
        case addressing_form::media:
            return "Media";
        case addressing_form::selected_media:
            return "SelectedMedia";
        case addressing_form::track_media:
            return "TrackMedia";
        case addressing_form::selected_track_media:
            return "SelectedTrackMedia";
        case addressing_form::none:
            break;
    }
    return "";
}

void* refused_call() noexcept {
    ko_support::codes::reset();
    ko_support::codes::set(1);
    return nullptr;
}

std::vector<catalogue_row> join(std::initializer_list<std::vector<catalogue_row>> parts) {
    std::vector<catalogue_row> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

catalogue_row array_row(const char* name, const char* return_type, const char* param_types, const char* param_names,
                        const char* help, const module_doc& module) {
    void* empty = untyped(&__verarg_empty);
    catalogue_row row{make_record(empty, empty, name, return_type, param_types, param_names, help), name, return_type,
                      param_types};
    row.module = &module;
    return row;
}

}  // namespace ko_registry

void* __verarg_empty(void** arglist, int numparms) noexcept {
    (void)arglist;
    (void)numparms;
    return nullptr;
}
