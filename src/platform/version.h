// The program's version: the build's project version, the only place it is
// written.
#pragma once

#include <string_view>

#ifndef KORVU_VERSION
#error "KORVU_VERSION comes from the build's project version"
#endif

namespace platform {

inline constexpr std::string_view Version = KORVU_VERSION;

}  // namespace platform
