#pragma once
// A base: the colony's production site. Level creation and loading make it, call Initiate, then
// set its flags, name, cell and hit points and show its sprite and letter. The per-frame step
// (buy sign, production queue, damage, repair) and the production panel come with the base work,
// which fills the operations marked below.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"

namespace game {

class BaseScript : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    std::string baseName;
    int baseID = 0;
    // Label on top of the base showing baseName; set in the template.
    engine::Ref<engine::TextField> baseNameTextOnTop;
    // Label "base <name>", active only while the base is selected; set in the template.
    engine::Ref<engine::SceneObject> baseFullName;
    int thisBaseColumn = 0;
    int thisBaseRow = 0;
    // Robot kinds queued; the head is the robot being made.
    std::vector<int> productionQueueList;
    bool baseIsProducingBot = false;
    float productionTimer = 0;
    float checkIfCanShowBuyBasePopUpTimer = 0;
    bool buyBaseSignIsShown = false;
    bool baseIsBought = false;
    bool baseIsBuilt = false;
    bool baseIsDiscovered = false;
    int baseCurrentHP = 0;
    int baseMaxHp = 0;
    float baseHasbeenAttackedTimer = 0;
    bool baseIsUnderAttackRightNow = false;
    // Colour of the base's damage numbers.
    engine::Color thisbaseColor{0.3882353f, 0.60784316f, 1.0f, 1.0f};

    // Creation: the full-name label reads the translated "base", a space and the name.
    void Awake() override;

    void Initiate();
    void ShowCorrectSpriteForTheBase();
    void ShowBaseLetter();
    // Production panel refreshes; they do nothing until the production panel exists.
    void RefreshBotProductionPanel() {}
    void UpdateBotProductionNumbersOnTheBotProductionPanel() {}
};

}  // namespace game
