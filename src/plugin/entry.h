// The entry point REAPER calls after loading the extension (with its record)
// and before unloading it (with null), and what it sets up.
#pragma once

#include "base/export.h"
#include "reaper/binding.h"
#include "reaper/reaper_types.h"

extern "C" {
KO_EXPORT int ReaperPluginEntry(void* hInstance, reaper_plugin_info_t* rec) noexcept;
// Registers every definition record (published as it stands: the
// library calls ko_plugin::register_definitions).
KO_EXPORT void roadApi() noexcept;
}

namespace ko_plugin {
// Composes and registers every definition record.
void register_definitions() noexcept;
}  // namespace ko_plugin

extern bool imported;
extern reaper_plugin_info_t* reaper_plugin;
