#pragma once
// Starts a new battle in a world built with BuildGameScene and runs frames until it is ready.
#include "engine/ref.h"
#include "engine/render/camera_view.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

// Sets the profile's difficulty for new battles, calls CreateLevel(level) and shows the battle
// screen, as the command line's --level does; the battle is ready a few frames later.
void StartNewBattle(int level, int difficulty);

// Starts a new battle as StartNewBattle does and runs frames of
// frameSeconds until the creation sequence has finished (the battle is active and the map
// exists). Returns the number of frames run, or -1 if the battle was not ready within maxFrames.
int CreateLevelAndRunUntilReady(engine::World& world, int level, int difficulty,
                                float frameSeconds = 1.0f / 60.0f, int maxFrames = 600);

// A view of the whole map of the current battle (centred on the origin, with a small margin) on
// a picture of width x height pixels, from the main camera's depth; for overview screenshots.
engine::CameraView WholeMapView(int width, int height);

// Hides the battle screen's interface panels while it lives, for the whole-map overview, which
// shows the map alone; the panels come back as they were.
class InterfaceHiddenScope {
public:
    InterfaceHiddenScope();
    ~InterfaceHiddenScope();
    InterfaceHiddenScope(const InterfaceHiddenScope&) = delete;
    InterfaceHiddenScope& operator=(const InterfaceHiddenScope&) = delete;

private:
    engine::Ref<engine::SceneObject> panels_;
};

}  // namespace game
