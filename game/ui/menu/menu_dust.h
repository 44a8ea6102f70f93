#pragma once
// The dust that drifts behind the menus: a few dozen soft specks rising slowly and swaying,
// each on a path of its own. Worked out from the clock alone (no random numbers), so the menus
// never change what the battle's generator draws.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class MenuDust : public engine::Component {
public:
    static constexpr int kSpecks = 28;

    void Update() override;

private:
    friend engine::SceneObject* BuildMenuDust(engine::World&, engine::SceneObject*, NamesHolder&);
    std::vector<engine::Ref<engine::SpriteRenderer>> specks_;
    float time_ = 0;
};

engine::SceneObject* BuildMenuDust(engine::World& world, engine::SceneObject* holder, NamesHolder& names);

}  // namespace game
