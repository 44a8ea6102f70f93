#pragma once
// The three statics each scene-singleton class keeps, shared by both singleton bases.
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace game {

std::string BareClassName(const std::type_info& type);

template <class T>
struct SingletonStatics {
    bool m_ShuttingDown = false;
    std::mutex m_Lock;
    engine::Ref<T> m_Instance;
    // The statics belong to one run of the scene; a new world starts them afresh, as a new
    // process would.
    std::uint64_t worldSerial = 0;

    static SingletonStatics& Get() {
        static SingletonStatics statics;
        engine::World* w = engine::World::Current();
        std::uint64_t serial = w ? w->Serial() : 0;
        if (statics.worldSerial != serial) {
            statics.worldSerial = serial;
            statics.m_ShuttingDown = false;
            statics.m_Instance = {};
        }
        return statics;
    }

    // The accessor shared by both bases: the cached instance, else the first active one in the
    // scene, else a new object "<Class> (Singleton)" that survives scene loads.
    static T* Instance() {
        SingletonStatics& s = Get();
        if (s.m_ShuttingDown) {
            engine::Debug::LogWarning("[Singleton] Instance '" + BareClassName(typeid(T)) +
                                      "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard lock(s.m_Lock);
        if (T* cached = s.m_Instance.Get()) return cached;
        engine::World* w = engine::World::Current();
        if (!w) return nullptr;
        T* found = w->FindObjectOfType<T>();
        if (!found) {
            engine::SceneObject* object = w->CreateObject(BareClassName(typeid(T)) + " (Singleton)");
            found = object->AddComponent<T>();
            object->SetDontDestroyOnLoad(true);
        }
        s.m_Instance = found;
        return found;
    }

    // The instance the scene holds, without making one as Instance() would: for callers that
    // must leave the scene as they found it, or that have nothing to do where there is none.
    static T* Existing() {
        SingletonStatics& s = Get();
        if (s.m_ShuttingDown) return nullptr;
        if (T* cached = s.m_Instance.Get()) return cached;
        engine::World* w = engine::World::Current();
        T* found = w ? w->FindObjectOfType<T>() : nullptr;
        if (found) s.m_Instance = found;
        return found;
    }
};

}  // namespace game
