#pragma once
// Level saves (levelProgress<N>.dat) as MS-NRBF streams.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nrbf/result.h"
#include "game/persistence/serialized_level_data.h"

namespace game::persistence {

// The library our record classes come from in the stream. Readers never look at it; it only has
// to be a well-formed assembly name, and the interop peer is built under this name.
inline constexpr std::string_view kSaveLibraryName =
    "Tavrenhold, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> WriteLevelSave(const SerializedLevelData& record);
// A level record read from a stream, or one line saying why the bytes do not hold one. Besides
// the layout it refuses non-finite floats (every float of a level record is a position,
// direction, scale, speed or timer) and enumeration values outside their range.
nrbf::Result<SerializedLevelData> ReadLevelSave(std::span<const std::uint8_t> bytes);

}  // namespace game::persistence
