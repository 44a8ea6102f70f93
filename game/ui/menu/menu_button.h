#pragma once
// A level's button on a menu screen: its title, name and picture, the play mark or the lock,
// what it takes to open it or its three high scores, and the resume button while the level has
// a saved battle. Made from its template by the level's placeholder; refreshed each time a menu
// screen is shown.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

class MenuButton : public engine::Component {
public:
    int levelID = 0;
    engine::Ref<engine::SceneObject> levelText;
    engine::Ref<engine::SceneObject> subTitleText;
    engine::Ref<engine::SceneObject> subTitleTextShadow;
    engine::Ref<engine::SceneObject> continueButton;
    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<engine::SceneObject> lockSign;
    engine::Ref<engine::SceneObject> backgroundPictureHolder;
    engine::Ref<engine::SceneObject> unlockReaurementText;
    engine::Ref<engine::SceneObject> highScoreGroup;
    engine::Ref<engine::SceneObject> highScoreText;
    engine::Ref<engine::SceneObject> loadButton;
    engine::Ref<engine::SceneObject> holderForAnimation;

    // Clip names on the button's parts.
    static constexpr const char* kLockClip = "LockAnimation";
    static constexpr const char* kPlayHintClip = "PlayButtonPlay";

    void LoadProperBackgroundPicture();
    void RefreshButton();
    void StartCorrectAnimation();
    void PressLevelButton();
    void PressLoadLevelButton();
};

}  // namespace game
