/*
 * Loads each deliverable once per path and keeps it at a fixed address until exit.
 */
#include "suite.h"

#include <map>
#include <memory>
#include <string>

namespace ko_robust {

Library& library(const char* deliverable) {
    static std::map<std::string, std::unique_ptr<Library>> loaded;
    auto& slot = loaded[deliverable];
    if (!slot) slot = std::make_unique<Library>(deliverable);
    return *slot;
}

}  // namespace ko_robust
