#pragma once
// What every turret is: the piece standing on a turret foundation. The foundation creates it from
// the kind's template when construction completes, calls Initiate, and then sets
// thisTurretFoundation. Every distance and aim of a turret is measured from thisPositionV3.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"

namespace game {

class TurretFoundation;

class Turret : public engine::Component {
public:
    engine::Ref<TurretFoundation> thisTurretFoundation;
    // The turret's position at depth 0, taken at Initiate.
    engine::Vector3 thisPositionV3{};
    // Set in the template: the label on the pad that shows the kind's upgrade level.
    engine::Ref<engine::TextField> levelText;

    // Each kind overrides it and calls this first.
    virtual void Initiate();
    // The enemy lies closer than 'distance' to the turret, in the map plane.
    bool TrueIfEnemyIsClose(float distance, const engine::SceneObject& enemy) const;
    // The bug the turret aims at, if any (the shooting kinds); for the battle's state file.
    virtual engine::SceneObject* CurrentTarget() const { return nullptr; }
    // Keeps the level label in step with the kind's upgrade level, shown from 1 as the
    // production panel shows the robots' levels.
    void LateUpdate() override;

private:
    int shownLevel = -1;
};

}  // namespace game
