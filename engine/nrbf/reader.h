#pragma once
// Reads an MS-NRBF stream into a Graph. Bounded and strict: every length is checked against what
// is left of the input before anything is allocated, references are resolved after reading and
// must land on an object of the stream, and no cycle may be reachable from the root. Any
// violation gives an Error with one line saying what is wrong; nothing is thrown.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/result.h"

namespace nrbf {

// Saves of this game are well under a megabyte; anything beyond this is not one of ours.
inline constexpr std::size_t kMaxInputBytes = std::size_t{16} << 20;

struct ReadLimits {
    std::size_t maxInputBytes = kMaxInputBytes;
    // Inline records (enumeration values, structs) inside inline records.
    int maxDepth = 32;
    // Array entries that runs of nulls may add beyond the one-byte-per-entry that every other
    // value costs; bounds what a few bytes of ObjectNullMultiple can make us allocate.
    std::size_t nullAllowance = std::size_t{1} << 20;
};

Result<Graph> Read(std::span<const std::uint8_t> data, const ReadLimits& limits = {});

// The whole file, refused when it is larger than maxBytes; reads at most maxBytes + 1 bytes.
Result<std::vector<std::uint8_t>> ReadFileCapped(const std::filesystem::path& path,
                                                 std::size_t maxBytes = kMaxInputBytes);

}  // namespace nrbf
