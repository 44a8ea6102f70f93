/*
 * Opens the information panel for a turret kind, either from an upgrade row's info button or,
 * through the static method, from the turret panel. The static method fills the shared fields held
 * by NamesHolder and then shows the panel.
 */
#include "game/ui/battle/turret_upgrade_info_button.h"

#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/turret_data.h"
#include "game/text/translation_data.h"

namespace game {

void TurretUpgradeInfoButton::ShowInfoAboutThisTurret() {
    engine::Time::SetTimeScale(0);
    ShowInfoPanelAboutThisTurret(turretID);
}

void TurretUpgradeInfoButton::ShowInfoPanelAboutThisTurret(int turretID) {
    // The check comes before the panels are touched, so a bad kind leaves whatever is open as it
    // was.
    if (turretID < 0 || turretID >= static_cast<int>(TurretData::turretNameCode.size())) {
        engine::Debug::LogError("ERROR! no turret kind " + std::to_string(turretID) + " to show");
        return;
    }
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    if (engine::SceneObject* turretPanel = names->battleScreenTurretPanel.Get())
        turretPanel->SetActive(false);
    // One code gives both texts: the name is looked up under the code itself, the description
    // under the code with "Info" added.
    const std::string code(TurretData::turretNameCode[static_cast<std::size_t>(turretID)]);
    if (engine::TextField* name = names->turretInfoPanelName.Get())
        name->SetText(TranslationData::Translate(code));
    if (engine::SpriteRenderer* picture = names->turretInfoPanelSpriteRenderer.Get()) {
        PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
        // Without a catalogue the sprite is cleared, so the picture of the kind shown before does
        // not stay beside the new name.
        picture->SetSprite(catalogue ? catalogue->GetTurretSpritebasedOnTurretID(turretID) : nullptr);
    }
    if (engine::TextField* description = names->turretInfoPanelDescriptionText.Get())
        description->SetText(TranslationData::Translate(code + "Info"));
    // Shown last, once name, picture and description all belong to the same kind.
    if (engine::SceneObject* panel = names->turretInfoPanel.Get()) panel->SetActive(true);
    engine::Time::SetTimeScale(0);
}

void TurretUpgradeInfoButton::OnPointerTap(const engine::PointerEvent&) { ShowInfoAboutThisTurret(); }

}  // namespace game
