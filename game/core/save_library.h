#pragma once
// The library name that level saves and the profile put into their streams.
#include <string_view>

namespace game::persistence {

// The library our record classes come from in the stream. Readers never look at it; it only has
// to be a well-formed assembly name, and the interop peer is built under this name.
inline constexpr std::string_view kSaveLibraryName =
    "Tavrenhold, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace game::persistence
