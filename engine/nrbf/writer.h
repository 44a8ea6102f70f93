#pragma once
// Writes a Graph as an MS-NRBF stream laid out the way .NET's BinaryFormatter lays out the
// same objects: breadth first from the root, one id counter shared by objects, libraries and
// inline value types, strings inline where first met, runs of null array entries compressed.
#include <cstdint>
#include <vector>

#include "engine/nrbf/graph.h"

namespace nrbf {

// The graph must be well formed (every slot of a reference type holds an object index or
// kNullSlot, value-type objects are used once); that is the builder's invariant, not checked here.
std::vector<std::uint8_t> Write(const Graph& graph);

}  // namespace nrbf
