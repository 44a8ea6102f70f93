#pragma once
// Base of the application-lifetime managers: once its instance is destroyed, the class answers
// empty for the rest of the run and never makes another.
#include "engine/component.h"
#include "game/core/singleton_lifetime.h"

namespace game {

// Classes that override OnDestroy or OnApplicationQuit call these too. Base lets a manager also
// be the component an interface of the ground floor names (the screen manager's ScreenFlow).
template <class T, class Base = engine::Component>
class SingletonMono : public Base {
public:
    static T* Instance() { return SingletonStatics<T>::Instance(); }
    // The scene's instance or nullptr; never makes one.
    static T* ExistingInstance() { return SingletonStatics<T>::Existing(); }

    void OnApplicationQuit() override { SingletonStatics<T>::Get().m_ShuttingDown = true; }
    void OnDestroy() override { SingletonStatics<T>::Get().m_ShuttingDown = true; }
};

}  // namespace game
