/*
 * Shows the information panel for one robot kind. The tap stops game time, then the static
 * function looks up the kind's name code and uses it as a translation key twice: as it stands for
 * the name, and with "Info" appended for the description. The panel's fields come from the names
 * registry, and one that is missing is skipped while the others are still filled.
 */
#include "game/ui/battle/bot_upgrade_info_button.h"

#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "game/core/bot_data.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/text/translation_data.h"

namespace game {

void BotUpgradeInfoButton::ShowInfoAboutThisBot() {
    engine::Time::SetTimeScale(0);
    ShowInfoPanelAboutThisRobot(botID);
}

void BotUpgradeInfoButton::ShowInfoPanelAboutThisRobot(int botID) {
    if (botID < 0 || botID >= static_cast<int>(BotData::botNameCode.size())) {
        engine::Debug::LogError("ERROR! no robot kind " + std::to_string(botID) + " to show");
        return;
    }
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    const std::string code(BotData::botNameCode[static_cast<std::size_t>(botID)]);
    if (engine::TextField* name = names->botInfoPanelName.Get())
        name->SetText(TranslationData::Translate(code));
    if (engine::SpriteRenderer* picture = names->botInfoPanelSpriteRenderer.Get()) {
        PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
        // Without a catalogue the sprite is cleared, so the picture of the kind shown before does
        // not stay beside the new name.
        picture->SetSprite(catalogue ? catalogue->GetSpriteForThisBotWithoutShadow(botID) : nullptr);
    }
    if (engine::TextField* description = names->botInfoPanelDescriptionText.Get())
        description->SetText(TranslationData::Translate(code + "Info"));
    if (engine::SceneObject* panel = names->botInfoPanel.Get()) panel->SetActive(true);
    // Repeated here because the static function can also be called directly, without the tap
    // handler that stops time first.
    engine::Time::SetTimeScale(0);
}

void BotUpgradeInfoButton::OnPointerTap(const engine::PointerEvent&) { ShowInfoAboutThisBot(); }

}  // namespace game
