#include "game/scene/menu_templates.h"

#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/input/touch_area.h"
#include "engine/render/sprite_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/core/z_positions.h"
#include "game/text/sharp_text_on_start.h"
#include "game/text/text_controller111.h"
#include "game/text/wrapping.h"
#include "game/tutorial/tutorial_script.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/menu/menu_button.h"

namespace game {
namespace {

using engine::AnimatedProperty;
using engine::SceneObject;

// The level card, 1400 x 520 art: the level's picture in the window at the left, the title, the
// name and one line of scores or of what opens it at the right, the play mark (or the lock) in
// the round slot at the far right, and the resume button under it.
constexpr engine::Vector2 kCardSize{14, 5.2f};
constexpr float kPictureX = -4.3f;
// (The art's boxes: title 564..1140 x 64..190 px, subtitle 214..300, the scores' box 330..450,
// the slot's centre 1284, 260.)
constexpr float kTextX = -1.2f;
constexpr float kTitleY = 1.33f, kTitleEm = 0.75f;
constexpr float kSubtitleY = 0.03f, kSubtitleEm = 0.5f;
constexpr float kInfoY = -1.3f, kInfoEm = 0.34f;
// The three high scores make the longest line of the card.
constexpr float kScoresEm = 0.32f;
// Both lines wrap inside the card's dark box (x 576..1128 px, two lines high), clear of the slot:
// the scores after "Medium: n |" when the numbers are long, what opens a level after its score.
constexpr int kInfoSymbols = 26;
constexpr int kScoresSymbols = 32;
constexpr float kMarkX = 5.84f, kMarkY = 0, kPlaySize = 1.75f, kLockSize = 1.5f;
constexpr float kResumeX = 5.84f, kResumeY = 1.85f, kResumeIcon = 1.05f;
constexpr engine::Color kSubtitleColor{1.0f, 0.84f, 0.42f, 1};
constexpr engine::Color kShadowColor{0, 0, 0, 0.6f};

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, engine::WrapMode wrap) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    return clip;
}

// The card's idle motion, one of three so that neighbours do not move in step: a slow bob, a
// breath of scale, a slight sway.
void AddIdleClips(engine::Animation& animation) {
    auto bob = Clip("Button1", 4, engine::WrapMode::LOOP);
    bob->curves.push_back({"", AnimatedProperty::POSITION_Y, {{0, 0}, {2, 0.06f}, {4, 0}}, false});
    auto breath = Clip("Button2", 5, engine::WrapMode::LOOP);
    for (AnimatedProperty axis : {AnimatedProperty::SCALE_X, AnimatedProperty::SCALE_Y})
        breath->curves.push_back({"", axis, {{0, 1}, {2.5f, 1.012f}, {5, 1}}, false});
    auto sway = Clip("Button3", 6, engine::WrapMode::LOOP);
    sway->curves.push_back(
        {"", AnimatedProperty::ROTATION_Z, {{0, 0}, {1.5f, 0.35f}, {4.5f, -0.35f}, {6, 0}}, false});
    animation.AddClip(std::move(bob));
    animation.AddClip(std::move(breath));
    animation.AddClip(std::move(sway));
}

// "Tap here": the play mark swells twice.
void AddPlayHintClip(engine::Animation& animation, float size) {
    auto clip = Clip(MenuButton::kPlayHintClip, 0.9f, engine::WrapMode::ONCE);
    for (AnimatedProperty axis : {AnimatedProperty::SCALE_X, AnimatedProperty::SCALE_Y})
        clip->curves.push_back(
            {"",
             axis,
             {{0, size}, {0.2f, size * 1.22f}, {0.45f, size}, {0.65f, size * 1.15f}, {0.9f, size}},
             false});
    animation.AddClip(std::move(clip));
}

// "Locked": the lock shakes.
void AddLockClip(engine::Animation& animation) {
    auto clip = Clip(MenuButton::kLockClip, 0.5f, engine::WrapMode::ONCE);
    clip->curves.push_back({"",
                            AnimatedProperty::ROTATION_Z,
                            {{0, 0}, {0.08f, 14}, {0.2f, -12}, {0.32f, 8}, {0.42f, -4}, {0.5f, 0}},
                            false});
    animation.AddClip(std::move(clip));
}

engine::TextField* CardText(SceneObject& parent, const char* name, engine::Vector3 at, float em) {
    engine::TextField* text =
        ui::AddText(parent.world(), name, &parent, at, em, engine::TextAnchor::MIDDLE_LEFT);
    text->SetColor({0.93f, 0.95f, 0.97f, 1});
    return text;
}

void BuildLevelCard(SceneObject& root) {
    engine::World& world = root.world();
    auto* button = root.AddComponent<MenuButton>();
    root.AddComponent<engine::TouchArea>()->size = kCardSize;
    BindButton(*root.AddComponent<BattleButton>(), *button, &MenuButton::PressLevelButton);

    SceneObject* holder = world.CreateObject("HolderForAnimation", &root);
    auto* idle = holder->AddComponent<engine::Animation>();
    idle->playAutomatically = false;
    AddIdleClips(*idle);
    button->holderForAnimation = holder;
    ui::AddSpriteObject(world, "Card", holder, "Textures/UI/Menu/LevelCard", {0, 0, 0});
    SceneObject* pictures = world.CreateObject("BackgroundPictureHolder", holder);
    pictures->transform().SetLocalPosition({kPictureX, 0, -0.005f});
    button->backgroundPictureHolder = pictures;

    button->levelText = &CardText(*holder, "LevelText", {kTextX, kTitleY, -0.01f}, kTitleEm)->gameObject();
    engine::TextField* shadow =
        CardText(*holder, "SubTitleTextShadow", {kTextX + 0.04f, kSubtitleY - 0.04f, -0.008f}, kSubtitleEm);
    shadow->SetColor(kShadowColor);
    button->subTitleTextShadow = &shadow->gameObject();
    engine::TextField* subtitle =
        CardText(*holder, "SubTitleText", {kTextX, kSubtitleY, -0.01f}, kSubtitleEm);
    subtitle->SetColor(kSubtitleColor);
    button->subTitleText = &subtitle->gameObject();

    engine::TextField* requirement =
        CardText(*holder, "UnlockRequirementText", {kTextX, kInfoY, -0.01f}, kInfoEm);
    requirement->gameObject().AddComponent<Wrapping>()->maxNumberOfSymbolsInALine = kInfoSymbols;
    auto* sharp = requirement->gameObject().AddComponent<SharpTextOnStart>();
    sharp->textMesh = requirement;
    sharp->sizeInUnits = kInfoEm * 10;
    button->unlockReaurementText = &requirement->gameObject();
    SceneObject* scores = world.CreateObject("HighScoreGroup", holder);
    button->highScoreGroup = scores;
    button->highScoreText =
        &CardText(*scores, "HighScoreText", {kTextX, kInfoY, -0.01f}, kScoresEm)->gameObject();
    button->highScoreText.Get()->AddComponent<Wrapping>()->maxNumberOfSymbolsInALine = kScoresSymbols;

    engine::SpriteRenderer* play = ui::AddSpriteObject(
        world, "PlayButton", holder, "Textures/UI/Menu/PlayButton", {kMarkX, kMarkY, -0.01f});
    ui::FitSprite(play, kPlaySize);
    auto* playAnimation = play->gameObject().AddComponent<engine::Animation>();
    playAnimation->playAutomatically = false;
    AddPlayHintClip(*playAnimation, play->transform().localScale().x);
    button->playButton = &play->gameObject();
    engine::SpriteRenderer* lock =
        ui::AddSpriteObject(world, "LockSign", holder, "Textures/UI/Menu/LockBig", {kMarkX, kMarkY, -0.01f});
    ui::FitSprite(lock, kLockSize);
    auto* lockAnimation = lock->gameObject().AddComponent<engine::Animation>();
    lockAnimation->playAutomatically = false;
    AddLockClip(*lockAnimation);
    button->lockSign = &lock->gameObject();

    // In front of the card, so a tap on it resumes instead of asking.
    SceneObject* load = world.CreateObject("LoadButton", holder);
    load->transform().SetLocalPosition({kResumeX, kResumeY, -0.03f});
    auto* loadArea = load->AddComponent<engine::TouchArea>();
    loadArea->size = {3.4f, 1.5f};
    loadArea->offset = {-1.0f, -0.1f};
    ui::FitSprite(ui::AddSpriteObject(world, "Icon", load, "Textures/UI/Menu/ResumeButton", {0, 0, -0.01f}),
                  kResumeIcon);
    engine::TextField* resume =
        ui::AddText(world, "Label", load, {-0.7f, 0, -0.01f}, 0.38f, engine::TextAnchor::MIDDLE_RIGHT);
    resume->SetColor({0.93f, 0.95f, 0.97f, 1});
    resume->gameObject().AddComponent<TextController111>("resume");
    BindButton(*load->AddComponent<BattleButton>(), *button, &MenuButton::PressLoadLevelButton);
    button->loadButton = load;
    load->SetActive(false);
    lock->gameObject().SetActive(false);
    requirement->gameObject().SetActive(false);
}

void BuildLevelPicture(SceneObject& root, int level) {
    auto* picture = root.AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(
        engine::SpriteLoader::LoadIfPresent("Textures/UI/Menu/LevelPicture" + std::to_string(level)));
}

// What each tutorial panel shows beside its text.
struct TutorialPanelLook {
    const char* picture;
    // The backdrop fades in (the first panel) or is there at once.
    bool animateBackdrop;
    // Points down at the production panel.
    bool arrow;
};
constexpr TutorialPanelLook kTutorialPanels[6] = {
    {"Textures/Bases/BaseFinished", true, false}, {"Textures/Robots/Loader", false, false},
    {"Textures/UI/Tutorial/Hand", false, true},   {"Textures/Robots/Miner", false, true},
    {"Textures/Robots/Fighter", false, true},     {"Textures/UI/BuildBasePopUp", false, false},
};
// The plate, 1400 x 700 art: the picture at the left, the text panel beside it, OK at its bottom
// right. Above the middle of the view, where the first base stands.
constexpr float kTutorialY = 5.5f;
constexpr float kTutorialZ = ZPositions::battleInterface - 0.4f;
constexpr float kTutorialPictureX = -4.9f, kTutorialPictureSize = 2.8f;
constexpr float kTutorialTextX = -3.0f, kTutorialTextY = 0.55f, kTutorialTextEm = 0.42f;
// Japanese wraps by characters at this / 1.2, each a full em wide: 22 of them fill the text panel.
constexpr int kTutorialSymbols = 28;
constexpr float kTutorialOkX = 5.3f, kTutorialOkY = -1.5f;
constexpr engine::Color kTutorialBackdrop{0, 0, 0, 0.35f};

void BuildTutorialPanel(SceneObject& root, int number) {
    engine::World& world = root.world();
    const TutorialPanelLook& look = kTutorialPanels[number - 1];
    root.transform().SetLocalPosition({0, kTutorialY, kTutorialZ});
    auto* script = root.AddComponent<TutorialScript>();
    script->animateBlackThing = look.animateBackdrop;
    script->delayBeforeBlackThing = 0;
    script->delayBeforePanel = number == 1 ? 0.6f : 0.15f;
    script->DelayBeforeOkButton = script->delayBeforePanel + 1.0f;

    // A light shade over the battle, which goes on and stays playable beneath it.
    SceneObject* black = world.CreateObject("BlackThing", &root);
    black->transform().SetLocalPosition({0, -kTutorialY, 0.05f});
    engine::SpriteRenderer* shade = ui::AddSpriteObject(world, "Shade", black, "Textures/UI/Menu/Black", {});
    shade->SetColor(kTutorialBackdrop);
    if (const engine::SpritePtr& sprite = shade->sprite()) {
        const engine::Vector2 extent = sprite->WorldSize();
        if (extent.x > 0 && extent.y > 0) shade->transform().SetLocalScale({80 / extent.x, 80 / extent.y, 1});
    }
    auto* fade = black->AddComponent<engine::Animation>();
    fade->playAutomatically = false;
    auto clip = Clip(TutorialScript::kBackdropClip, 0.6f, engine::WrapMode::ONCE);
    clip->curves.push_back(
        {"Shade", AnimatedProperty::COLOR_A, {{0, 0}, {0.6f, kTutorialBackdrop.a}}, false});
    fade->AddClip(std::move(clip));
    script->blackObject = black;
    black->SetActive(false);

    SceneObject* panel = world.CreateObject("Panel", &root);
    // Taps on the plate stay on it.
    panel->AddComponent<engine::TouchArea>()->size = {14, 7};
    ui::AddSpriteObject(world, "Plate", panel, "Textures/UI/Tutorial/TutorialPlate", {0, 0, 0});
    engine::SpriteRenderer* picture =
        ui::AddSpriteObject(world, "Picture", panel, look.picture, {kTutorialPictureX, 0.3f, -0.01f});
    ui::FitSprite(picture, kTutorialPictureSize);
    ui::AddTranslatedText(world, "Text", panel, "tutorial" + std::to_string(number),
                          {kTutorialTextX, kTutorialTextY, -0.01f}, kTutorialTextEm,
                          engine::TextAnchor::MIDDLE_LEFT, kTutorialSymbols)
        ->SetColor(ui::kTextOnDarkColor);
    if (look.arrow)
        ui::FitSprite(
            ui::AddSpriteObject(world, "Arrow", panel, "Textures/UI/Tutorial/ArrowDown", {0, -4.4f, -0.01f}),
            1.5f);
    script->panel = panel;
    panel->SetActive(false);

    BattleButton* ok = ui::AddIconButton(world, &root, "OK", "Textures/UI/MenuButtonOK", "ok",
                                         {kTutorialOkX, kTutorialOkY, -0.02f});
    BindButton(*ok, *script, &TutorialScript::ClickOK);
    script->okButton = &ok->gameObject();
    ok->gameObject().SetActive(false);
}

}  // namespace

void RegisterMenuTemplates(engine::TemplateRegistry& registry) {
    registry.Register("Prefabs/MenuButtons/ButtonPrefab", BuildLevelCard);
    for (int level = 0; level < 5; ++level)
        registry.Register("Prefabs/MenuButtons/ButtonBackroundPrefab" + std::to_string(level + 1),
                          [level](SceneObject& root) { BuildLevelPicture(root, level); });
    for (int number = 1; number <= 6; ++number)
        registry.Register("Prefabs/Tutorial/Tutorial0" + std::to_string(number),
                          [number](SceneObject& root) { BuildTutorialPanel(root, number); });
}

}  // namespace game
