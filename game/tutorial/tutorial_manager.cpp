/*
 * Shows the tutorial panels one at a time, with number as the current step and tutorialPanel as
 * the handle to the panel on screen. ShowTutorial starts at 1; each OK destroys the panel and
 * either shows the next one or, after the last, clears the profile's flag and reports the end.
 */
#include "game/tutorial/tutorial_manager.h"

#include "engine/world.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/tutorial/tutorial_script.h"
#include "game/ui/battle/bot_production_panel.h"

namespace game {

void TutorialManager::ShowTutorial() {
    AbandonTutorial();
    number = 1;
    ShowPanel(1);
}

void TutorialManager::ShowPanel(int panelNumber) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    NamesHolder* names = NamesHolder::Instance();
    const engine::Template* prefab =
        catalogue ? catalogue->GetTutorialPrefabWithThisNumber(panelNumber) : nullptr;
    engine::SceneObject* panels = names ? names->battleUIPanelsHolder.Get() : nullptr;
    // Without a template or a holder no panel appears, and number keeps its value.
    if (!prefab || !panels) return;
    engine::SceneObject* panel = gameObject().world().Instantiate(*prefab, {0, 0, 0});
    // Read before the panel gets its new parent, since this is the local position it is given
    // again below.
    const engine::Vector3 stored = panel->transform().localPosition();
    // Under the camera with the battle's panels, so it stays put while the map moves.
    panel->transform().SetParent(panels, false);
    engine::Vector3 at = stored;
    // Only the height is replaced, and x and z stay as stored. If the production panel is gone,
    // the stored height is used too.
    if (panelNumber >= 3 && panelNumber <= 5)
        if (engine::SceneObject* production = names->battleScreenBotProductionPanel.Get())
            at.y = production->transform().localPosition().y + BotProductionPanel::kShownCentreAboveOrigin +
                   kAboveProductionPanel;
    panel->transform().SetLocalPosition(at);
    tutorialPanel = panel;
    BattleEvents::Emit("tutorialPanel", {{"number", panelNumber}});
    if (auto* script = panel->GetComponent<TutorialScript>()) script->ShowThisTutorialPanel();
}

void TutorialManager::OKButtonClicked() {
    if (engine::SceneObject* panel = tutorialPanel.Get()) gameObject().world().Destroy(panel);
    tutorialPanel.Reset();
    // OK on panel 5 raises number to 6 and shows the last panel; OK on panel 6 falls through to
    // the end.
    if (number < kPanels) {
        number += 1;
        ShowPanel(number);
        return;
    }
    if (GameData* profile = GameData::Instance()) profile->tutorialWasNotShownBefore = false;
    BattleEvents::Emit("tutorialFinished", {});
}

// Leaves number and the profile's flag alone, so ShowTutorial can also call it to clear an old
// panel before it starts.
void TutorialManager::AbandonTutorial() {
    if (engine::SceneObject* panel = tutorialPanel.Get()) gameObject().world().Destroy(panel);
    tutorialPanel.Reset();
}

}  // namespace game
