#pragma once
// Generation-checked handles: the only way to keep a scene object or component across calls.
#include <cstdint>
#include <type_traits>

#include "engine/object.h"

namespace engine {

// Resolves ids against the current world's slot table; see World.
namespace detail {
bool IsLive(ObjectId id);
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
    Ref(T* object) {        // NOLINT(google-explicit-constructor)
        if (object) {
            id_ = static_cast<const Object*>(object)->Id();
            ptr_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(other.Id()), ptr_(other.Unchecked()) {}  // NOLINT

    // The object, or nullptr when it was destroyed (after the end-of-frame flush) or never set.
    T* Get() const { return (ptr_ && detail::IsLive(id_)) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Same target (or both never set); a destroyed target still compares equal to its old handles.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id_ == other.Id();
    }
    bool operator==(const T* object) const { return Get() == object; }

    template <class U>
    Ref<U> DynamicCast() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    ObjectId Id() const { return id_; }
    // The cached pointer without the liveness check; only for converting handles.
    T* Unchecked() const { return ptr_; }
    void Reset() { *this = Ref(); }

private:
    ObjectId id_{};
    T* ptr_ = nullptr;
};

}  // namespace engine
