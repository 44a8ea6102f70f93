#pragma once
// The battle's explosions, the camera's shake and the marker of a tap on the map, made by one
// scene singleton; also calls a function after a delay of scaled game time. Every effect it
// makes removes itself (its template's clip or timer), so nothing here keeps track of them.
#include <functional>

#include "engine/math.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "game/core/singleton_mono.h"
#include "game/effects/graphics_instruction.h"

namespace game {

class Graphics1 : public SingletonMono<Graphics1> {
public:
    using DelegateWithGraphicsInstructionParameter = std::function<void(GraphicsInstruction)>;

    // The clip on the registry's cameraHolderForAnimations that shakes the view.
    static constexpr const char* kShakeClip = "shakeAfterExplosion";
    // Explosions are drawn this far in front of what explodes.
    static constexpr float kExplosionTowardViewer = 0.1f;

    // A base destroyed, a trap going off, a turret destroyed from its panel.
    void ShowBaseExplosionForThisBase(engine::SceneObject* base1);
    void ShowRocketExplosion(engine::SceneObject* rocket);
    void ShowBugExplosionForThisBase(engine::SceneObject* bug);
    // The marker of a tap on the map the robots take, at the world point's x and y.
    void ShowClickOnAFieldEffect(engine::Vector3 clickWorldPosV3);
    void ShowCameraExplosionEffect();
    // Calls function(instruction) after instruction.delay seconds of scaled game time; the call
    // is lost when Graphics1 goes away first.
    void ExecuteFunctionAfterDelay(DelegateWithGraphicsInstructionParameter function,
                                   GraphicsInstruction instruction);

private:
    enum class ExplosionKind { BASE, ROCKET, BUG };
    void ShowExplosion(engine::SceneObject* object, ExplosionKind kind);
    engine::Routine CallAfterDelay(DelegateWithGraphicsInstructionParameter function,
                                   GraphicsInstruction instruction);
};

}  // namespace game
