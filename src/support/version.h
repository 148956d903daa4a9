// The library's version, as scripts read it with get_version.
#pragma once

namespace ko_support {

inline constexpr char k_version[] = "2.2.0";

}  // namespace ko_support
