/*
 * Keeps the battle's selected base in step with the camera: Update looks up the base in focus and,
 * when the selection has to change, clears the old one and then makes the new one. Initiate has to
 * run first, since it fills the lists the search reads and raises the flag Update waits for. The
 * selection is stored in BattleData, where BaseScript reads it to tell whether it may write to the
 * shared production panel.
 */
#include "game/bases/base_auto_selection_manager.h"

#include <string>

#include "engine/time.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/print_wrapper.h"
#include "game/core/registry_helpers.h"
#include "game/ui/battle/bot_production_panel.h"

namespace game {

void BaseAutoSelectionManager::Initiate() {
    PrintWrapper::Print("initiating base auto selection manager, time = " +
                        std::to_string(engine::Time::time()));
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
    NamesHolder* names = NamesHolder::Instance();
    cameraHolderObjectTransform = names ? names->cameraHolder : engine::Ref<engine::SceneObject>();
    basesArray.clear();
    basesPositionsArray.clear();
    // An entry whose object is gone still gets a position, the origin, so index i stands for the
    // same base in both lists.
    for (const auto& base : BattleData::Instance()->baseList) {
        engine::SceneObject* object = base.Get();
        engine::Vector3 at = object ? object->transform().position() : engine::Vector3{};
        basesArray.push_back(base);
        basesPositionsArray.push_back({at.x, at.y, 0});
    }
    isInitiated = true;
}

void BaseAutoSelectionManager::Update() {
    if (!isInitiated) return;
    BattleData* battle = BattleData::Instance();
    engine::SceneObject* inFocus = GetBaseInFocus();
    BaseScript* base = inFocus ? inFocus->GetComponent<BaseScript>() : nullptr;
    // An unbuilt base in focus counts as none, so a base destroyed in view loses the selection at
    // the next update.
    if (base && base->baseIsBuilt) {
        if (battle->selectedBaseScript.Get() == base) return;
        // Clearing comes first: it resets selectedBaseScript and hides the labels, and would undo
        // the new selection if it ran second.
        DeselectAllBases();
        SelectThisBase(inFocus);
    } else if (battle->selectedBaseScript) {
        DeselectAllBases();
    }
}

engine::SceneObject* BaseAutoSelectionManager::GetBaseInFocus() const {
    engine::SceneObject* camera = cameraHolderObjectTransform.Get();
    if (!camera) return nullptr;
    return FindFirstWithinRectangle(basesArray, basesPositionsArray, camera->transform().position(),
                                    kFocusHalfWidth, kFocusHalfHeight);
}

void BaseAutoSelectionManager::SelectThisBase(engine::SceneObject* baseInFocus) {
    PrintWrapper::Print("base selection");
    auto* base = baseInFocus ? baseInFocus->GetComponent<BaseScript>() : nullptr;
    if (!base) return;
    // Must precede ShowProductionPanel, which logs an error and does nothing else unless this base
    // is already the selected one.
    BattleData::Instance()->selectedBaseScript = base;
    if (engine::SceneObject* label = base->baseFullName.Get()) label->SetActive(true);
    base->ShowProductionPanel();
    ShowSelectionFrameEffectForThisBase(baseInFocus);
    BattleEvents::Emit("baseSelected", {{"baseID", base->baseID}});
}

void BaseAutoSelectionManager::DeselectAllBases() {
    BattleData* battle = BattleData::Instance();
    for (const auto& base : battle->baseList) HideBraceObjectOnThisBase(base.Get());
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* panel = names ? names->battleScreenBotProductionPanel.Get() : nullptr;
    if (auto* production = panel ? panel->GetComponent<BotProductionPanel>() : nullptr)
        production->HidePanel();
    // Noted before the reset, so that a call with nothing selected still hides labels and panel
    // but emits no event.
    bool wasSelected = static_cast<bool>(battle->selectedBaseScript);
    battle->selectedBaseScript.Reset();
    if (wasSelected) BattleEvents::Emit("baseDeselected");
}

void BaseAutoSelectionManager::ShowSelectionFrameEffectForThisBase(engine::SceneObject* baseInFocus) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* flash = catalogue ? catalogue->GetbaseSelectionFrameEffectPrefab() : nullptr;
    if (!flash || !baseInFocus) return;
    engine::Vector3 at = baseInFocus->transform().position();
    // Smaller z is nearer the viewer: a base at z 5 gets its flash at -25.
    world().Instantiate(*flash, {at.x, at.y, at.z - kSelectionFlashTowardViewer});
}

void BaseAutoSelectionManager::HideBraceObjectOnThisBase(engine::SceneObject* base1) {
    auto* base = base1 ? base1->GetComponent<BaseScript>() : nullptr;
    engine::SceneObject* label = base ? base->baseFullName.Get() : nullptr;
    if (label && label->activeSelf()) label->SetActive(false);
}

}  // namespace game
