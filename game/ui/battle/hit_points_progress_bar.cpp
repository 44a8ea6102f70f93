/*
 * Shows a target's hit points as a bar while it is bought and not at full strength. Each Update
 * asks the subclass for a reading through ReadTarget, then turns the bar on or off, picks the
 * colour and lays out the fill. The flags for visibility and colour mirror the state of the scene
 * objects, so those are touched on a change and not each frame. BuildHitPointsProgressBarPieces
 * makes the objects and sets the colour flag to match.
 */
#include "game/ui/battle/hit_points_progress_bar.h"

#include <algorithm>

#include "engine/render/sprite_loader.h"
#include "engine/render/text_field.h"
#include "engine/world.h"
#include "game/core/z_positions.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The label under the track: a dark plate, so that it reads on every ground, with light text.
constexpr engine::Vector3 kLabelAt{0, -0.5f, ZPositions::baseProgressBarZ - 0.3f};
constexpr float kLabelEm = 0.32f;

}  // namespace

// An empty reading, an unbought target or full hit points all hide the bar; 99 of 100 still shows
// it.
bool HitPointsProgressBar::Wanted(const std::optional<Reading>& reading) {
    return reading && reading->bought && reading->hp < reading->maxHp;
}

void HitPointsProgressBar::Update() {
    const std::optional<Reading> reading = ReadTarget();
    if (everythingIsDisabled) {
        // The bar is laid out and drawn from the next frame on.
        if (Wanted(reading)) EnableAll();
        return;
    }
    if (!Wanted(reading)) {
        DisableAll();
        return;
    }
    // Red is for a finished target that lost hit points, blue for one still being built.
    if (reading->built)
        SwitchToRed();
    else
        SwitchColorToBlue();
    ShowProgerssBar();
}

void HitPointsProgressBar::EnableAll() {
    if (engine::SceneObject* holder = animationHolder.Get()) holder->SetActive(true);
    everythingIsDisabled = false;
}

void HitPointsProgressBar::DisableAll() {
    if (engine::SceneObject* holder = animationHolder.Get()) holder->SetActive(false);
    everythingIsDisabled = true;
}

void HitPointsProgressBar::SwitchColorToBlue() {
    // The flag has to agree with the track's real colour, or this early return would leave the
    // wrong one showing.
    if (trueIfColorIsBlueFalseIfRed) return;
    if (engine::SpriteRenderer* track = colorBackground.Get()) track->SetColor(kBlue);
    trueIfColorIsBlueFalseIfRed = true;
}

void HitPointsProgressBar::SwitchToRed() {
    if (!trueIfColorIsBlueFalseIfRed) return;
    if (engine::SpriteRenderer* track = colorBackground.Get()) track->SetColor(kRed);
    trueIfColorIsBlueFalseIfRed = false;
}

void HitPointsProgressBar::ShowProgerssBar() {
    const std::optional<Reading> reading = ReadTarget();
    if (!reading) return;
    // The casts keep the fraction, which whole-number division would drop. A maximum of 0 gives an
    // empty bar instead of a division by zero.
    float share =
        reading->maxHp > 0 ? static_cast<float>(reading->hp) / static_cast<float>(reading->maxHp) : 0;
    share = std::clamp(share, 0.0f, 1.0f);
    if (engine::SceneObject* bar = progressBarTransform.Get()) {
        // The left end stays at -0.95; a full bar reaches 0.95.
        bar->transform().SetLocalScale({kFullLength * share, kHeight, 1});
        // Scaling works about the centre, so the bar is moved left by half of what it lost. At
        // half strength it is 0.95 long, centred at -0.475, and runs from -0.95 to 0.
        bar->transform().SetLocalPosition(
            {kFullLength / 2 * share - kFullLength / 2, 0, ZPositions::baseProgressBarZ - 0.2f});
    }
    // Below 1 hit point nothing has been built yet.
    if (engine::SceneObject* label = waitingForRobotsText.Get()) {
        const bool waiting = reading->hp < 1;
        if (label->activeSelf() != waiting) label->SetActive(waiting);
    }
}

void BuildHitPointsProgressBarPieces(engine::SceneObject& root, HitPointsProgressBar& bar) {
    engine::World& world = root.world();
    engine::SceneObject* holder = world.CreateObject("AnimationHolder", &root);
    bar.animationHolder = holder;

    engine::SpriteRenderer* track =
        ui::AddSpriteObject(world, "ColorBackground", holder, "Textures/UI/HitPointsBarTrack",
                            {0, 0, ZPositions::baseProgressBarZ});
    // Colour and flag are set together here; SwitchToRed does nothing unless the flag says blue.
    track->SetColor(HitPointsProgressBar::kBlue);
    bar.colorBackground = track;
    bar.trueIfColorIsBlueFalseIfRed = true;

    // Empty until the first look lays it out.
    engine::SpriteRenderer* fill =
        ui::AddSpriteObject(world, "ProgressBar", holder, "Textures/UI/HitPointsBarFill",
                            {-HitPointsProgressBar::kFullLength / 2, 0, ZPositions::baseProgressBarZ - 0.2f});
    fill->transform().SetLocalScale({0, HitPointsProgressBar::kHeight, 1});
    bar.progressBarTransform = &fill->gameObject();

    engine::SpriteRenderer* plate =
        ui::AddSpriteObject(world, "WaitingForRobots", holder, "Textures/UI/HitPointsBarLabel", kLabelAt);
    engine::TextField* text = ui::AddText(world, "Text", &plate->gameObject(), {0, 0, -0.01f}, kLabelEm);
    text->SetText(TranslationData::Translate("waitingForRobots"));
    // The plate is kept rather than the text, so that hiding it hides its child text too.
    bar.waitingForRobotsText = &plate->gameObject();
}

}  // namespace game
