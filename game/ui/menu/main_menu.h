#pragma once
// The main menu: the first three levels' buttons, a hint every 5 s on the play mark of the
// highest open one of them (on the way to the second screen once level 4 is open), and the
// buttons to the settings, the credits, our other games (where there are any) and quitting.
#include <array>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/core/singleton_mono.h"
#include "game/ui/menu/link_targets.h"

namespace game {

class NamesHolder;

class MainMenu : public SingletonMono<MainMenu> {
public:
    // Each of our other games in turn, or empty when there are none.
    engine::Ref<engine::SceneObject> theNorrowickIcon;
    static constexpr float kPlayHintSeconds = 5;
    static constexpr float kIconSeconds = 10;
    static constexpr const char* kMoreLevelsClip = "PlayPlay2";
    static constexpr const char* kIconClip = "theNorrowickGamesiconChange";

    void Awake() override;
    void Update() override;
    void PreferencesButtonClicked();
    void CreditsButtonClicked();
    void TheNorrowickGamesClicked();
    void QuitGameButtonClicked();
    void ShowPlayAnimation();
    void ChangeNorrowickIconAndShowAnimation();
    engine::Routine ChangeIconAfterDelay(float delay);

    int theNorrowickSpriteID() const { return theNorrowickSpriteID_; }

private:
    float playButtonAnimationTimer = 0;
    float theNorrowickGamesIconTimer = 0;
    int theNorrowickSpriteID_ = 0;
};

// Builds the main menu screen under 'holder' (hidden) with its three level placeholders; the
// other-games icon only when there are other games.
engine::SceneObject* BuildMainMenuScreen(engine::World& world, engine::SceneObject* holder,
                                         NamesHolder& names, const LinkTargets& links);

}  // namespace game
