#include "plugin/entry.h"

#include <cstring>
#include <type_traits>

#include "published/messages.h"
#include "reaper/reaper_api.h"
#include "registry/api_define.h"
#include "support/bridge.h"
#include "support/utility.h"

bool imported = false;
reaper_plugin_info_t* reaper_plugin = nullptr;

namespace ko_plugin {

void register_definitions() noexcept {
    for (api_define& record : api_define_list) {
        try {
            record.set_str();
        } catch (...) {
            continue;  // a record without a definition is not offered at all
        }
        plugin_register(record.api_key.c_str(), record.func);
        plugin_register(record.apidef_key.c_str(), record.def_buffer.data());
        plugin_register(record.apivararg_key.c_str(), record.vararg_func);
    }
}

}  // namespace ko_plugin

// Published as it stands, spelling included.
void roadApi() noexcept {
    ko_plugin::register_definitions();
}

int ReaperPluginEntry(void* hInstance, reaper_plugin_info_t* rec) noexcept {
    (void)hInstance;
    if (rec != nullptr) {
        try {
            if (ko_support::get_lang() == 0) {
                ko_app::message_list.reset(new ko_app::message_jp);
            } else {
                ko_app::message_list.reset(new ko_app::message_en);
            }
        } catch (...) {
            // without a catalogue only the dependency prompt goes quiet
        }
        imported = true;
        REAPERAPI_LoadAPI(rec->GetFunc);
        ko_support::codes::bind_companion();  // REAPER's resource folder is one place the companion is looked for
        ko_reaper::read_app_version();
        reaper_plugin = rec;
        ko_plugin::register_definitions();
        return 1;
    }
    if (!imported) return 0;
    for (const api_define& record : api_define_list) {
        plugin_register(record.unreg_api_key.c_str(), record.func);
        plugin_register(record.unreg_apidef_key.c_str(), nullptr);
        plugin_register(record.unreg_apivararg_key.c_str(), record.vararg_func);
    }
    reaper_plugin = nullptr;
    return 0;
}
