#pragma once
// Every search of the battle's lists for the first or the nearest object goes through here, so
// that a faster index can later replace the walk without changing any answer. Entries that name
// a destroyed object, or an object without the component asked for, are skipped. Distances are
// taken in the map plane (depth ignored). Ties go to the earlier entry of the list.
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/math.h"
#include "game/core/battle_data.h"

namespace game {

inline float PlanarDistance(engine::Vector3 a, engine::Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// True when both coordinates differ by less than 'distance': a square, not a circle.
inline bool WithinSquare(engine::Vector3 a, engine::Vector3 b, float distance) {
    return std::fabs(a.x - b.x) < distance && std::fabs(a.y - b.y) < distance;
}

// The one walk of a list: visit(component, object) for every live entry carrying C, in list
// order, until visit returns false. The list may not change during the walk.
template <class C, class Visit>
void ForEachInListWhile(const ObjectList& list, Visit visit) {
    for (const auto& ref : list) {
        engine::SceneObject* object = ref.Get();
        if (!object) continue;
        C* component = object->GetComponent<C>();
        if (component && !visit(*component, *object)) return;
    }
}

// Calls visit(component, object) for every live entry carrying C, in list order.
template <class C, class Visit>
void ForEachInList(const ObjectList& list, Visit visit) {
    ForEachInListWhile<C>(list, [&](C& component, engine::SceneObject& object) {
        visit(component, object);
        return true;
    });
}

// Every live entry carrying C for which accept(component, object) holds, in list order.
template <class C, class Accept>
std::vector<engine::SceneObject*> CollectInList(const ObjectList& list, Accept accept) {
    std::vector<engine::SceneObject*> found;
    ForEachInList<C>(list, [&](C& component, engine::SceneObject& object) {
        if (accept(component, object)) found.push_back(&object);
    });
    return found;
}

// The first live entry carrying C for which accept(component, object) holds, or nullptr.
template <class C, class Accept>
C* FindFirstInList(const ObjectList& list, Accept accept) {
    C* first = nullptr;
    ForEachInListWhile<C>(list, [&](C& component, engine::SceneObject& object) {
        if (accept(component, object)) first = &component;
        return first == nullptr;
    });
    return first;
}

// The component C of the object a handle names; nullptr when the object is gone or has none.
template <class C>
C* ComponentOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.Get();
    return o ? o->GetComponent<C>() : nullptr;
}

// The live entry carrying C that comes 'n'-th (from 0) in list order, counting only such entries
// (as the state file numbers them), or nullptr.
template <class C>
C* NthInList(const ObjectList& list, int n) {
    C* found = nullptr;
    int seen = 0;
    ForEachInListWhile<C>(list, [&](C& component, engine::SceneObject&) {
        if (seen++ == n) found = &component;
        return found == nullptr;
    });
    return found;
}

// The accepted live entry carrying C nearest to 'from', counting only distances strictly below
// 'below'; nullptr when there is none.
template <class C, class Accept>
C* FindNearestInList(const ObjectList& list, engine::Vector3 from, float below, Accept accept) {
    C* best = nullptr;
    float bestDistance = below;
    ForEachInList<C>(list, [&](C& component, engine::SceneObject& object) {
        if (!accept(component, object)) return;
        float d = PlanarDistance(object.transform().position(), from);
        if (d < bestDistance) {
            best = &component;
            bestDistance = d;
        }
    });
    return best;
}

// The first live entry of 'list' whose point, taken from 'points' (kept alongside the list, entry
// for entry), lies strictly within halfWidth of 'centre' in x and strictly within halfHeight in y;
// nullptr when there is none. For objects that do not move, whose places were noted once.
inline engine::SceneObject* FindFirstWithinRectangle(const ObjectList& list,
                                                     const std::vector<engine::Vector3>& points,
                                                     engine::Vector3 centre, float halfWidth,
                                                     float halfHeight) {
    for (std::size_t i = 0; i < list.size() && i < points.size(); ++i) {
        engine::SceneObject* object = list[i].Get();
        if (!object) continue;
        if (std::fabs(points[i].x - centre.x) < halfWidth && std::fabs(points[i].y - centre.y) < halfHeight)
            return object;
    }
    return nullptr;
}

}  // namespace game
