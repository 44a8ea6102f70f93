#pragma once
// Base of the battle managers: destroying the instance forgets it, so the next access finds or
// makes a fresh one (each battle gets new managers after the managers holder is cleared).
#include "engine/component.h"
#include "game/core/singleton_lifetime.h"

namespace game {

// Classes that override OnDestroy or OnApplicationQuit call these too. Base lets managers that
// share a frame (the levels' wave generators) keep it in one component class between the two.
template <class T, class Base = engine::Component>
class Singleton2 : public Base {
public:
    static T* Instance() { return SingletonStatics<T>::Instance(); }
    // The scene's instance or nullptr; never makes one.
    static T* ExistingInstance() { return SingletonStatics<T>::Existing(); }

    void OnApplicationQuit() override { SingletonStatics<T>::Get().m_ShuttingDown = true; }
    void OnDestroy() override { SingletonStatics<T>::Get().m_Instance = {}; }
};

}  // namespace game
