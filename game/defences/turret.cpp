/*
 * Holds what turrets share: the map position that distances are measured from, and the level
 * label. Initiate must run before the range test, which would otherwise measure from a stale
 * position.
 */
#include "game/defences/turret.h"

#include <string>

#include "game/core/battle_data.h"
#include "game/core/object_search.h"
#include "game/defences/turret_foundation.h"
#include "game/text/translation_data.h"

namespace game {

void Turret::Initiate() {
    engine::Vector3 at = transform().position();
    thisPositionV3 = {at.x, at.y, 0};
}

bool Turret::TrueIfEnemyIsClose(float distance, const engine::SceneObject& enemy) const {
    return PlanarDistance(enemy.transform().position(), thisPositionV3) < distance;
}

void Turret::LateUpdate() {
    engine::TextField* label = levelText.Get();
    const TurretFoundation* foundation = thisTurretFoundation.Get();
    const BattleData* battle = BattleData::Instance();
    if (!label || !foundation || !battle) return;
    const int kind = foundation->selectedTurretID;
    // The kind indexes the level table, so a value outside it leaves the label as it is.
    if (kind < 0 || kind >= static_cast<int>(battle->turretLevel.size())) return;
    const int level = battle->turretLevel[static_cast<std::size_t>(kind)];
    // The text is rebuilt only when the level changes, not every frame.
    if (level == shownLevel) return;
    shownLevel = level;
    // Levels count from 0 but are shown from 1.
    label->SetText(TranslationData::Translate("level") + " " + std::to_string(level + 1));
}

}  // namespace game
