// The library's version, as scripts read it with get_version.
#pragma once

namespace ko_app_def {

inline constexpr char VERSION[] = "2.2.0";

}  // namespace ko_app_def
