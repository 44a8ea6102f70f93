#include "game/bases/base_script.h"

#include "game/core/base_data.h"
#include "game/core/prefabs_and_textures.h"
#include "game/text/translation_data.h"

namespace game {

void BaseScript::Awake() {
    engine::SceneObject* label = baseFullName.Get();
    if (!label) return;
    if (auto* text = label->GetComponent<engine::TextField>()) {
        text->SetText(TranslationData::Translate("base") + " " + baseName);
    }
}

void BaseScript::Initiate() {
    thisSpriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    productionQueueList.clear();
    baseIsProducingBot = false;
    baseIsBought = false;
    baseIsUnderAttackRightNow = false;
    buyBaseSignIsShown = false;
    productionTimer = 0;
    checkIfCanShowBuyBasePopUpTimer = 0;
    baseHasbeenAttackedTimer = 0;
    baseMaxHp = BaseData::maxBaseHealth;
}

void BaseScript::ShowCorrectSpriteForTheBase() {
    engine::SpriteRenderer* renderer = thisSpriteRenderer.Get();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!renderer || !catalogue) return;
    renderer->SetSprite(baseIsBuilt ? catalogue->GetBaseFinishedSprite()
                                    : catalogue->GetBaseUnfinishedSprite());
}

void BaseScript::ShowBaseLetter() {
    if (engine::TextField* text = baseNameTextOnTop.Get()) text->SetText(baseName);
}

}  // namespace game
