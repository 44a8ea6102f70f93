#pragma once
// Base of everything the world hands out handles to: scene objects and components.
#include <cstdint>

namespace engine {

class World;

// Identifies a live object: its slot in the world and the generation the slot had when the
// object was made. Generations are unique for the whole process, so an id never matches a
// later occupant of the same slot, nor a slot of another world.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    ObjectId Id() const { return id_; }
    // Destroy was called; the object still exists until the end-of-frame flush.
    bool IsCondemned() const { return condemned_; }

private:
    friend class World;
    ObjectId id_{};
    bool condemned_ = false;
};

}  // namespace engine
