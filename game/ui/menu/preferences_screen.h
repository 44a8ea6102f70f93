#pragma once
// The settings: sound and music switches, the difficulty of new battles (medium, easy, hard, with
// the highlight behind the chosen one) and the way to the languages. Each change is saved, to
// the primary profile file as well, when the screen is shown again or left.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/core/singleton_mono.h"

namespace game {

class NamesHolder;

class PreferencesScreen : public SingletonMono<PreferencesScreen> {
public:
    engine::Ref<engine::SceneObject> easyButton;
    engine::Ref<engine::SceneObject> mediumButton;
    engine::Ref<engine::SceneObject> hardButton;
    engine::Ref<engine::SceneObject> difficultyButtonBackground;
    // The chosen language's own name under the language button.
    engine::Ref<engine::SceneObject> languageNameText;

    void BackButtonPressed();
    void LanguageButtonPressed();
    void SoundButtonPressed();
    void MusicButtonPressed();
    void ClickOnEasy();
    void ClickOnMedium();
    void ClickOnHard();
    void ShowCorrectDifficultyButton();
    void RefreshScreen() { ShowCorrectDifficultyButton(); }

private:
    void ChooseDifficulty(int difficulty, const char* analyticsEvent);
};

engine::SceneObject* BuildPreferencesScreen(engine::World& world, engine::SceneObject* holder,
                                            NamesHolder& names);

}  // namespace game
