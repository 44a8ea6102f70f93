#pragma once
// The sixteen languages, each under its own name, in language id order from 10; the marker
// stands on the one chosen. Choosing one shows the screen again, now in that language, and
// saves the profile.
#include <vector>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/core/singleton_mono.h"

namespace game {

class NamesHolder;

class LanguageScreen : public SingletonMono<LanguageScreen> {
public:
    engine::Ref<engine::SceneObject> selectionSprite;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfTexts;

    void BackButonClicked();
};

engine::SceneObject* BuildLanguageScreen(engine::World& world, engine::SceneObject* holder,
                                         NamesHolder& names);

}  // namespace game
