#include "game/ui/battle/bot_production_panel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/input/touch_area.h"
#include "engine/render/sprite_loader.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/print_wrapper.h"
#include "game/core/z_positions.h"
#include "game/ui/battle/bot_production_add_bot_button.h"
#include "game/ui/battle/bot_production_cancel_button.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Layout of the panel in its slider's units (100 art pixels to a unit; the view is 16 across).
// The base's progress bar is placed with the same button spacing and the bar's row at y -1.07.
struct Layout {
    // The panel art, 1640 x 460 px: a little wider than the view, so its ends never show a gap.
    static constexpr Vector2 kPanelSize{16.4f, 4.6f};
    // Centre of the loader's button; the other kinds follow at this spacing, loader to builder.
    static constexpr float kFirstButtonX = -6.349f;
    static constexpr float kButtonSpacing = 3.1745f;
    // The button art, which is also its touch area: as wide as a column leaves room for.
    static constexpr Vector2 kPlateSize{2.95f, 2.6f};
    // The buttons stand above the progress bar's row, with a hair of panel between.
    static constexpr float kPlateY = 0.45f;
    // Below the bar: the robots alive of the kind (left) and the cancel button (right).
    static constexpr float kBottomRowY = -1.72f;
    static constexpr float kBottomRowHalfSpacing = 0.75f;
    // At least 7 mm on a 6-inch phone; it reaches up to the bar and stops short of the button.
    static constexpr Vector2 kCancelTouchSize{1.5f, 1.5f};
    static constexpr float kCancelIconSize = 0.85f;
    // Inside a button, in its own units: level on top, picture and queue count, price below.
    static constexpr Vector3 kLevelAt{0, 0.98f, -0.01f};
    static constexpr Vector3 kIconAt{-0.55f, 0.05f, -0.01f};
    static constexpr float kIconSize = 1.35f;
    static constexpr Vector3 kQueueAt{0.75f, 0.08f, -0.01f};
    static constexpr Vector3 kEnergyIconAt{-0.3f, -0.88f, -0.01f};
    static constexpr float kEnergyIconSize = 0.42f;
    static constexpr Vector3 kPriceAt{-0.04f, -0.88f, -0.01f};
    // Text heights (one em), world units: 0.4 is about 13 px on a 540 px wide screen.
    static constexpr float kSmallEm = 0.36f, kTextEm = 0.42f, kQueueEm = 0.75f;
    // The selected base's name, in the panel's top left corner above the buttons.
    static constexpr Vector3 kBaseNameAt{-7.85f, 2.02f, -0.02f};
    // The pointer stands on the panel's top edge and points up at the base.
    static constexpr float kPointerDefaultHeight = 0.5f;
    // Level creation puts the panel's origin this far below the bottom edge of the view.
    static constexpr float kOriginBelowEdge = 25.84f;
    // Shown, the art's lower edge lies on the view's; hidden, all of it (pointer too) is below.
    static constexpr float kShownSliderY = kOriginBelowEdge + kPanelSize.y / 2;
    static constexpr float kHiddenSliderY = kOriginBelowEdge - kPanelSize.y / 2 - 1.2f;
    static constexpr float kSlideSeconds = 0.3f;
};
static_assert(Layout::kShownSliderY == BotProductionPanel::kShownCentreAboveOrigin);

// The button's tint while its kind is affordable (the base sets it from then on).
constexpr engine::Color kPlateColor{0.5803922f, 0.5686275f, 0.5372549f, 1.0f};
// Texts on a button are dark, as the outlines are: they read on the light tint and fade with
// the grey one, as a disabled button should. Texts on the panel itself are light.
constexpr engine::Color kOnButtonTextColor{0.12f, 0.14f, 0.19f, 1.0f};
constexpr engine::Color kOnPanelTextColor{0.85f, 0.87f, 0.9f, 1.0f};

// Scales the object so that the sprite's longer side is 'size' units; nothing without a sprite.
void FitSprite(engine::SpriteRenderer* renderer, float size) {
    const engine::SpritePtr& sprite = renderer ? renderer->sprite() : nullptr;
    if (!sprite) return;
    Vector2 world = sprite->WorldSize();
    float longer = std::max(world.x, world.y);
    if (longer > 0) renderer->transform().SetLocalScale({size / longer, size / longer, 1});
}

engine::AnimationClipPtr SlideClip(const char* name, float from, float to, float halfway) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = Layout::kSlideSeconds;
    engine::AnimationCurve curve;
    curve.path = "Slider";
    curve.property = engine::AnimatedProperty::POSITION_Y;
    curve.keys = {
        {0, from}, {Layout::kSlideSeconds / 2, from + (to - from) * halfway}, {Layout::kSlideSeconds, to}};
    clip->curves.push_back(std::move(curve));
    return clip;
}

void BuildKindButton(engine::World& world, SceneObject* slider, NamesHolder& names, int k) {
    auto index = static_cast<std::size_t>(k);
    float x = Layout::kFirstButtonX + Layout::kButtonSpacing * static_cast<float>(k);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();

    SceneObject* plate = world.CreateObject("AddBotButton" + std::to_string(k), slider);
    plate->transform().SetLocalPosition({x, Layout::kPlateY, -0.01f});
    auto* plateSprite = plate->AddComponent<engine::SpriteRenderer>();
    plateSprite->SetSprite(engine::SpriteLoader::LoadIfPresent("Textures/UI/BotProductionButton"));
    plateSprite->SetColor(kPlateColor);
    auto* plateArea = plate->AddComponent<engine::TouchArea>();
    plateArea->size = Layout::kPlateSize;
    plate->AddComponent<BotProductionAddBotButton>()->botID = k;
    names.battleScreenBotProductionBackgroundSprite[index] = plate;

    names.battleScreenBotProductionLevel[index] =
        ui::AddText(world, "Level", plate, Layout::kLevelAt, Layout::kSmallEm);
    names.battleScreenBotProductionLevel[index]->SetColor(kOnButtonTextColor);
    engine::SceneObject* icon = world.CreateObject("Icon", plate);
    icon->transform().SetLocalPosition(Layout::kIconAt);
    auto* iconSprite = icon->AddComponent<engine::SpriteRenderer>();
    iconSprite->SetSprite(catalogue ? catalogue->GetSpriteForThisBotWithoutShadow(k) : nullptr);
    FitSprite(iconSprite, Layout::kIconSize);
    names.battleScreenBotProductionQuantityInQeueTextMesh[index] =
        ui::AddText(world, "QueueCount", plate, Layout::kQueueAt, Layout::kQueueEm);
    names.battleScreenBotProductionQuantityInQeueTextMesh[index]->SetColor(kOnButtonTextColor);
    auto* energy =
        ui::AddSpriteObject(world, "EnergyIcon", plate, "Textures/UI/EnergyIcon", Layout::kEnergyIconAt);
    FitSprite(energy, Layout::kEnergyIconSize);
    names.battleScreenBotProductionPrice[index] = ui::AddText(
        world, "Price", plate, Layout::kPriceAt, Layout::kTextEm, engine::TextAnchor::MIDDLE_LEFT);
    names.battleScreenBotProductionPrice[index]->SetColor(kOnButtonTextColor);

    names.battleScreenBotProductionNumberOfProducedBotsText[index] =
        ui::AddText(world, "RobotsAlive", slider,
                    {x - Layout::kBottomRowHalfSpacing, Layout::kBottomRowY, -0.02f}, Layout::kTextEm);
    names.battleScreenBotProductionNumberOfProducedBotsText[index]->SetColor(kOnPanelTextColor);

    // The touch area sits on the unscaled button object; only the picture is fitted.
    SceneObject* cancel = world.CreateObject("CancelButton" + std::to_string(k), slider);
    cancel->transform().SetLocalPosition({x + Layout::kBottomRowHalfSpacing, Layout::kBottomRowY, -0.03f});
    cancel->AddComponent<engine::TouchArea>()->size = Layout::kCancelTouchSize;
    cancel->AddComponent<BotProductionCancelButton>()->botID = k;
    FitSprite(ui::AddSpriteObject(world, "Icon", cancel, "Textures/UI/CancelButton", {0, 0, -0.01f}),
              Layout::kCancelIconSize);
    cancel->SetActive(false);
    names.battleScreenBotProductionCancelProductionButton[index] = cancel;
}

}  // namespace

void BotProductionPanel::ShowProductionPanel() {
    PrintWrapper::Print("showing bot production panel");
    if (engine::Animation* slide = botProductionSlideUpOrDownAnimation.Get()) {
        slide->Stop();
        slide->Play("show");
    }
    panelIsShown = true;
}

void BotProductionPanel::HidePanel() {
    PrintWrapper::Print("hiding bot production panel");
    if (!panelIsShown) return;
    if (engine::Animation* slide = botProductionSlideUpOrDownAnimation.Get()) {
        slide->Stop();
        slide->Play("hide");
    }
    panelIsShown = false;
}

// After every Update, so a camera that moved this frame is already where it will be drawn.
void BotProductionPanel::LateUpdate() {
    if (!panelIsShown) return;
    BattleData* battle = BattleData::Instance();
    BaseScript* base = battle ? battle->selectedBaseScript.Get() : nullptr;
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* pointer =
        names ? names->battleScreenBotProductionPointerToBaseTransform.Get() : nullptr;
    if (!base || !pointer) return;
    Vector3 at = pointer->transform().position();
    at.x = base->transform().position().x;
    pointer->transform().SetPosition(at);
}

engine::SceneObject* BuildBotProductionPanel(engine::World& world, engine::SceneObject* panels,
                                             NamesHolder& names) {
    SceneObject* panel = world.CreateObject("BotProductionPanel", panels);
    panel->transform().SetLocalPosition({0, 0, ZPositions::battleInterface});
    auto* component = panel->AddComponent<BotProductionPanel>();
    auto* slide = panel->AddComponent<engine::Animation>();
    slide->playAutomatically = false;
    slide->AddClip(SlideClip("show", Layout::kHiddenSliderY, Layout::kShownSliderY, 0.8f));
    slide->AddClip(SlideClip("hide", Layout::kShownSliderY, Layout::kHiddenSliderY, 0.35f));
    component->botProductionSlideUpOrDownAnimation = slide;
    names.battleScreenBotProductionPanel = panel;

    // Everything that slides; its touch area keeps taps that miss the buttons off the map.
    SceneObject* slider = world.CreateObject("Slider", panel);
    slider->transform().SetLocalPosition({0, Layout::kHiddenSliderY, 0});
    slider->AddComponent<engine::SpriteRenderer>()->SetSprite(
        engine::SpriteLoader::LoadIfPresent("Textures/UI/BotProductionPanel"));
    slider->AddComponent<engine::TouchArea>()->size = Layout::kPanelSize;

    names.battleScreenBotProductionBaseNameTextMesh = ui::AddText(
        world, "BaseName", slider, Layout::kBaseNameAt, Layout::kTextEm, engine::TextAnchor::MIDDLE_LEFT);
    for (int k = 0; k < 5; ++k) BuildKindButton(world, slider, names, k);

    // A one-unit sprite that the selected base stretches under the kind in production.
    SceneObject* bar = world.CreateObject("ProgressBar", slider);
    bar->transform().SetLocalPosition({0, -1.07f, -1});
    bar->AddComponent<engine::SpriteRenderer>()->SetSprite(
        engine::SpriteLoader::LoadIfPresent("Textures/UI/ProgressBar"));
    bar->SetActive(false);
    names.productionProgressBar = bar;

    auto* pointer = ui::AddSpriteObject(world, "PointerToBase", slider, "Textures/UI/PointerToBase", {});
    float pointerHeight =
        pointer->sprite() ? pointer->sprite()->WorldSize().y : Layout::kPointerDefaultHeight;
    pointer->transform().SetLocalPosition({0, Layout::kPanelSize.y / 2 + pointerHeight / 2, -0.02f});
    names.battleScreenBotProductionPointerToBaseTransform = &pointer->gameObject();
    return panel;
}

}  // namespace game
