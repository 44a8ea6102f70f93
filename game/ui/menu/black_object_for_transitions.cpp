/*
 * Builds a hidden black picture under the camera and a clip that takes its alpha from 0 to 1 and
 * back. Two clip events drive the rest: the middle one reaches OnAnimationEvent, which tells the
 * menu manager and then lets taps through again, and the last one is answered by BlackTransition.
 * The object is registered in the names holder and starts inactive.
 */
#include "game/ui/menu/black_object_for_transitions.h"

#include <memory>

#include "engine/animation/animation.h"
#include "engine/input/touch_area.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/menu/menu_manager.h"

namespace game {
namespace {

// In front of every screen and panel, menus and battle alike (the panels lie 9.5 to 11 in front
// of the plane 100 units ahead of the camera).
constexpr float kLocalZ = 88;
// Bigger than any view at zoom 1 (the panels scale with the zoom, this need not).
constexpr engine::Vector2 kCover{80, 80};

}  // namespace

void BlackObjectForTransitions::TransitionAnimationIsInTheMiddle() {
    // Runs at full black. Without a manager the switch is skipped, but the touch area is still
    // turned off, so taps are not blocked during the fade out.
    if (MenuManager* manager = MenuManager::Instance()) manager->SceneTransitionFinished();
    if (auto* area = GetComponent<engine::TouchArea>()) area->SetEnabled(false);
}

void BlackObjectForTransitions::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Events are told apart by name only, so the end event falls through here without effect.
    if (event.functionName == kMiddleEvent) TransitionAnimationIsInTheMiddle();
}

engine::SceneObject* BuildBlackTransition(engine::World& world, engine::SceneObject* camera,
                                          NamesHolder& names) {
    engine::SceneObject* black = world.CreateObject("BlackObjectForTransitions", camera);
    black->transform().SetLocalPosition({0, 0, kLocalZ});
    engine::SpriteRenderer* picture =
        ui::AddSpriteObject(world, "Black", black, "Textures/UI/Menu/Black", {});
    // The clip animates alpha alone, so the black colour itself comes from here.
    picture->SetColor({0, 0, 0, 0});
    // The scale is the cover divided by the sprite's own size: a sprite 4 units wide gets 80 / 4 =
    // 20. A missing or zero-sized sprite keeps its scale, which avoids a null access or a division
    // by zero.
    if (const engine::SpritePtr& sprite = picture->sprite()) {
        const engine::Vector2 extent = sprite->WorldSize();
        if (extent.x > 0 && extent.y > 0)
            picture->transform().SetLocalScale({kCover.x / extent.x, kCover.y / extent.y, 1});
    }
    black->AddComponent<engine::TouchArea>()->size = kCover;
    black->AddComponent<BlackObjectForTransitions>();
    black->AddComponent<BlackTransition>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = BlackObjectForTransitions::kClipName;
    clip->length = BlackObjectForTransitions::kClipSeconds;
    const float middle = BlackObjectForTransitions::kClipSeconds / 2;
    // The curve finds its target by the child's name, so it must match the name given to the
    // sprite object above. With a 0.5 second clip the keys lie at 0, 0.25 and 0.5.
    clip->curves.push_back({"Black",
                            engine::AnimatedProperty::COLOR_A,
                            {{0, 0}, {middle, 1}, {BlackObjectForTransitions::kClipSeconds, 0}},
                            false});
    clip->events.push_back({middle, BlackObjectForTransitions::kMiddleEvent, "", 0});
    clip->events.push_back(
        {BlackObjectForTransitions::kClipSeconds, BlackObjectForTransitions::kEndEvent, "", 0});
    auto* animation = black->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(std::move(clip));
    black->SetActive(false);
    names.cameraBlackObjectForTransitions = black;
    return black;
}

}  // namespace game
