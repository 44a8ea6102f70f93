// The look of both upgrade panels and of the robot info panel: one plate 15.2 x 21.6 each,
// centred in the view, with a header (the two tabs, the ore held, the close button) over the
// rows. Every button is at least 1.8 x 1.8, every value text 0.45 high, so that the rows read at
// 540 x 960 and fit the 16-unit width.
#include <array>
#include <cstddef>

#include "engine/input/touch_area.h"
#include "game/core/bot_data.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/turret_data.h"
#include "game/core/z_positions.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/bot_info_panel_close.h"
#include "game/ui/battle/bot_upgrade_button_clicked.h"
#include "game/ui/battle/bot_upgrade_info_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/close_base_upgrade_panel.h"
#include "game/ui/battle/production_speed_upgrade_button.h"
#include "game/ui/battle/turret_upgrade_button_clicked.h"
#include "game/ui/battle/turret_upgrade_info_button.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/battle/upgrade_panel.h"
#include "game/ui/battle/upgrade_panel2.h"

namespace game {
namespace {

// In front of the top panel, as the build menus are; the info panels go in front of these.
constexpr float kPanelZ = ZPositions::battleInterface - 0.3f;
// Smaller z is nearer the viewer. The step of 0.1 must stay larger than the depth of anything
// inside an upgrade panel; the deepest is the overlay's lock at 0.05 + 0.01 = 0.06.
constexpr float kInfoPanelZ = ZPositions::battleInterface - 0.4f;

// Header row.
constexpr float kHeaderY = 9.3f;
// Tabs 2.8 wide at these centres reach from -6.8 to -4.0 and from -3.8 to -1.0, which leaves a gap
// of 0.2. The order is robots, then turrets, as AddHeader's pictures and its selectedTab expect.
constexpr std::array<float, 2> kTabX{-5.4f, -2.4f};
constexpr engine::Vector2 kTabSize{2.8f, 1.8f};
constexpr float kTabPictureSize = 1.4f;
constexpr float kOreIconX = 1.5f, kOreIconSize = 0.8f;
// The left edge of the count, just past the icon, which ends at 1.5 + 0.4 = 1.9; longer numbers
// grow toward the close button.
constexpr float kOreCountX = 2.1f, kOreCountEm = 0.65f;
constexpr float kCloseX = 6.4f;
constexpr engine::Vector2 kCloseTouchSize{1.8f, 1.8f};
constexpr float kCloseIconSize = 1.5f;

// Rows: the first starts under the header; robot rows have three value lines, the others one.
constexpr float kRowsTop = 8.2f;
// Leaves 0.3 free on each side of the 15.2 plate.
constexpr float kRowWidth = 14.6f;
// These heights only space the rows out. The row plates are fitted by kRowWidth alone, so a new
// height here does not resize the art.
constexpr float kShortRowHeight = 2.4f, kTallRowHeight = 3.0f;
constexpr float kRowGap = 0.2f, kTurretRowGap = 0.3f;
// Inside a row: the kind's picture (its info button) at the left, the texts beside it, the
// offer (ore price and upgrade button) or the max-level badge at the right.
constexpr float kInfoX = -6.2f;
// Reaches from x = -7.15 to -5.25, inside the row's left edge at -7.3 and short of the texts at
// -5.0.
constexpr engine::Vector2 kInfoTouchSize{1.9f, 1.9f};
constexpr float kInfoPictureSize = 1.6f;
// Puts the badge on the lower right corner of the 1.6 picture.
constexpr engine::Vector3 kInfoBadgeAt{0.65f, -0.6f, -0.01f};
constexpr float kInfoBadgeSize = 0.75f;
constexpr float kTextX = -5.0f;
constexpr float kNameEm = 0.5f, kValueEm = 0.45f;
// The distance between line centres; it must stay above the largest em, 0.5, or lines would touch.
constexpr float kLineStep = 0.65f;
constexpr float kPriceIconX = 2.7f, kPriceIconSize = 0.6f;
// The price starts at 3.1 and the button's touch area at 5.9 - 0.9 = 5.0, so a price has 1.9 units
// of room.
constexpr float kPriceX = 3.1f, kPriceEm = 0.55f;
constexpr float kButtonX = 5.9f;
constexpr engine::Vector2 kButtonTouchSize{1.8f, 1.8f};
constexpr float kButtonIconSize = 1.7f;
// The badge covers 4.5 to 6.1 and so overlaps the button's place; the two must not be shown
// together, which ShowOffer sees to.
constexpr float kMaxLevelX = 5.3f, kMaxLevelSize = 1.6f;

// The overlay of the turret panel covers all four turret rows.
constexpr float kOverlayTop = kRowsTop + 0.1f;
// Works out to 8.2 - 9.6 - 0.9 - 0.1 = -2.4, which is 0.1 below the last row. The 4 and the 3
// stand for four rows and their gaps and must follow the number of turret kinds.
constexpr float kOverlayBottom = kRowsTop - 4 * kShortRowHeight - 3 * kTurretRowGap - 0.1f;
// Not fully opaque, so the rows remain faintly visible behind it.
constexpr engine::Color kOverlayColor{0.08f, 0.1f, 0.14f, 0.85f};
constexpr float kOverlayLockSize = 2.4f;

// The robot info panel, as the turret info panel is laid out.
constexpr engine::Vector3 kInfoNameAt{0, 4.7f, -0.01f};
constexpr float kInfoNameEm = 0.75f;
constexpr engine::Vector3 kInfoCloseAt{5.6f, 4.75f, -0.01f};
constexpr engine::Vector3 kInfoPictureAt{0, 1.5f, -0.01f};
constexpr float kInfoPanelPictureSize = 3.6f;
constexpr engine::Vector3 kInfoDescriptionAt{0, -1.2f, -0.01f};
constexpr float kInfoDescriptionEm = 0.5f;

// Replaces the white that AddText sets. The default anchor is the left edge, so texts whose length
// changes with level or language keep their start and line up under each other.
engine::TextField* AddLightText(engine::World& world, const char* name, engine::SceneObject* parent,
                                engine::Vector3 at, float em,
                                engine::TextAnchor anchor = engine::TextAnchor::MIDDLE_LEFT) {
    engine::TextField* text = ui::AddText(world, name, parent, at, em, anchor);
    text->SetColor(ui::kTextOnDarkColor);
    return text;
}

// For pictures known while building. The sprite is set before the fit, since the scale depends on
// the size of the sprite held.
engine::SceneObject* AddPicture(engine::World& world, const char* name, engine::SceneObject* parent,
                                engine::SpritePtr sprite, engine::Vector3 at, float size) {
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    ui::FitSprite(renderer, size);
    return object;
}

// Makes only the object and its tap area. Picture and handler are up to the caller, which is why
// the object is returned.
engine::SceneObject* AddButtonObject(engine::World& world, const char* name, engine::SceneObject* parent,
                                     engine::Vector3 at, engine::Vector2 touchSize) {
    engine::SceneObject* button = world.CreateObject(name, parent);
    button->transform().SetLocalPosition(at);
    button->AddComponent<engine::TouchArea>()->size = touchSize;
    return button;
}

// What the panel builders still have to wire up: the tab that leads to the other panel and the
// close button, neither of which has its handler yet.
struct Header {
    engine::TouchArea* tab = nullptr;
    engine::SceneObject* close = nullptr;
};

// The tabs (the shown panel's drawn as selected and taking no taps), the ore held and the
// close button, which Escape and the back key press too.
Header AddHeader(engine::World& world, engine::SceneObject* panel, std::size_t selectedTab,
                 engine::Ref<engine::TextField>& oreCount) {
    // The catalogue has to exist before the panels are built, as its pictures are fetched here at
    // once.
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // The first robot kind and the first turret kind stand for their panels, in the order of
    // kTabX.
    const engine::SpritePtr tabPictures[] = {catalogue->GetSpriteForThisBotWithoutShadow(0),
                                             catalogue->GetTurretSpritebasedOnTurretID(0)};
    Header header;
    for (std::size_t i = 0; i < kTabX.size(); ++i) {
        const bool selected = i == selectedTab;
        engine::SceneObject* tab = world.CreateObject(i == 0 ? "RobotsTab" : "TurretsTab", panel);
        tab->transform().SetLocalPosition({kTabX[i], kHeaderY, -0.01f});
        ui::FitSprite(
            ui::AddSpriteObject(world, "Plate", tab,
                                selected ? "Textures/UI/UpgradeTabSelected" : "Textures/UI/UpgradeTab", {}),
            kTabSize.x);
        AddPicture(world, "Picture", tab, tabPictures[i], {0, 0, -0.01f}, kTabPictureSize);
        // With two tabs exactly one is unselected, so header.tab is set once and is never null on
        // return.
        if (!selected) {
            header.tab = tab->AddComponent<engine::TouchArea>();
            header.tab->size = kTabSize;
        }
    }
    ui::FitSprite(
        ui::AddSpriteObject(world, "OreIcon", panel, "Textures/UI/OreIcon", {kOreIconX, kHeaderY, -0.01f}),
        kOreIconSize);
    // oreCount refers to the registry's own field, so this assignment is what lets the panel's
    // refresh find the text.
    oreCount = AddLightText(world, "OreCount", panel, {kOreCountX, kHeaderY, -0.01f}, kOreCountEm);
    header.close = AddButtonObject(world, "Close", panel, {kCloseX, kHeaderY, -0.01f}, kCloseTouchSize);
    ui::FitSprite(
        ui::AddSpriteObject(world, "Icon", header.close, "Textures/UI/MenuButtonCancel", {0, 0, -0.01f}),
        kCloseIconSize);
    header.close->AddComponent<BackButton>();
    return header;
}

// Takes the row's centre, not its top: callers walk down by top edges and subtract half the
// height. Everything in the row is then placed relative to that centre.
engine::SceneObject* AddRow(engine::World& world, engine::SceneObject* panel, const char* name, float centreY,
                            bool tall) {
    engine::SceneObject* row = world.CreateObject(name, panel);
    row->transform().SetLocalPosition({0, centreY, -0.01f});
    ui::FitSprite(ui::AddSpriteObject(world, "Plate", row,
                                      tall ? "Textures/UI/UpgradeRowTall" : "Textures/UI/UpgradeRow", {}),
                  kRowWidth);
    return row;
}

// The kind's picture with a small info badge: a tap shows the kind's info panel.
engine::SceneObject* AddInfoButton(engine::World& world, engine::SceneObject* row,
                                   engine::SpritePtr picture) {
    // Picture and badge carry no touch areas of their own; the whole 1.9 square belongs to this
    // object, and the caller adds the handler with the kind's number.
    engine::SceneObject* button = AddButtonObject(world, "Info", row, {kInfoX, 0, -0.01f}, kInfoTouchSize);
    AddPicture(world, "Picture", button, std::move(picture), {0, 0, -0.01f}, kInfoPictureSize);
    ui::FitSprite(ui::AddSpriteObject(world, "Badge", button, "Textures/UI/MenuButtonInfo", kInfoBadgeAt),
                  kInfoBadgeSize);
    return button;
}

// Refers to the registry's fields for one row, so that AddOffer can fill them whichever kind the
// row is for. Callers list them by position, and group, button and maxLevel have the same type, so
// a swapped pair would still compile.
struct OfferFields {
    engine::Ref<engine::SceneObject>& group;
    engine::Ref<engine::SceneObject>& button;
    engine::Ref<engine::SpriteRenderer>& buttonSprite;
    engine::Ref<engine::TextField>& price;
    engine::Ref<engine::SceneObject>& maxLevel;
};

// The group of price and upgrade button, and the max-level badge in its place; returns the
// button's object for its handler.
engine::SceneObject* AddOffer(engine::World& world, engine::SceneObject* row, const OfferFields& fields) {
    // Price and button share this parent, so ShowOffer can hide both with one switch.
    engine::SceneObject* group = world.CreateObject("UpgradeButtonGroup", row);
    group->transform().SetLocalPosition({0, 0, -0.01f});
    // The struct is const, but its members are references, so the assignment goes through to the
    // registry.
    fields.group = group;
    ui::FitSprite(
        ui::AddSpriteObject(world, "OreIcon", group, "Textures/UI/OreIcon", {kPriceIconX, 0, -0.01f}),
        kPriceIconSize);
    fields.price = AddLightText(world, "Price", group, {kPriceX, 0, -0.01f}, kPriceEm);
    engine::SceneObject* button =
        AddButtonObject(world, "UpgradeButton", group, {kButtonX, 0, -0.01f}, kButtonTouchSize);
    fields.button = button;
    // The sprite is kept apart from the button because ShowOffer tints the one and turns off the
    // touch area of the other.
    fields.buttonSprite =
        ui::AddSpriteObject(world, "Sprite", button, "Textures/UI/UpgradeBuyButton", {0, 0, -0.01f});
    ui::FitSprite(fields.buttonSprite.Get(), kButtonIconSize);
    engine::SceneObject* maxLevel = world.CreateObject("MaxLevel", row);
    maxLevel->transform().SetLocalPosition({kMaxLevelX, 0, -0.01f});
    ui::FitSprite(ui::AddSpriteObject(world, "Badge", maxLevel, "Textures/UI/MaxLevelBadge", {}),
                  kMaxLevelSize);
    // Starts out as an offer. The first refresh decides between group and badge by the level.
    maxLevel->SetActive(false);
    fields.maxLevel = maxLevel;
    return button;
}

// Lines of text from the row's top, centred on the row's height.
float LineY(int line, int lines) {
    return kLineStep * (static_cast<float>(lines - 1) / 2 - static_cast<float>(line));
}

// Lays out the production row and then one tall row per robot kind, storing each part in the
// registry under the kind's index. The texts stay empty here; RefershUpgradeValues fills them when
// the panel is shown.
void BuildRobotsPanel(engine::World& world, engine::SceneObject* panels, UpgradePanel& component,
                      NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, panels, "UpgradePanel", "Textures/UI/UpgradePanel", kPanelZ);
    names.upgradePanel = panel;
    Header header = AddHeader(world, panel, 0, names.upgradePanelOreCountText);
    // The tap goes to the UpgradePanel component, which sits on another object, so the handler
    // does not depend on this panel being active.
    BindButton(*header.tab->gameObject().AddComponent<BattleButton>(), component,
               &UpgradePanel::ClickOnUpgradePanelTwoButton);
    header.close->AddComponent<CloseBaseUpgradePanel>();
    component.tabButton = header.tab;
    component.closeButton = header.close->GetComponent<engine::TouchArea>();

    // Centred at 8.2 - 1.2 = 7.0, so its top edge lies on kRowsTop.
    engine::SceneObject* production =
        AddRow(world, panel, "ProductionSpeedRow", kRowsTop - kShortRowHeight / 2, false);
    names.upgradePanelTimeToMake1BotNameText =
        AddLightText(world, "Name", production, {kTextX, LineY(0, 2), -0.01f}, kNameEm);
    names.upgradePanelTimeToMake1BotTime =
        AddLightText(world, "Time", production, {kTextX, LineY(1, 2), -0.01f}, kValueEm);
    // There is one production speed, so this handler needs no number, unlike those of the robot
    // rows.
    AddOffer(world, production,
             {names.upgradePanelTimeToMake1BotUpgradeButtonGroup,
              names.upgradePanelTimeToMake1BotUpgradeButton, names.upgradePanelTimeToMake1BotButtonSprite,
              names.upgradePanelTimeToMake1BotOrePriceText, names.upgradePanelTimeToMake1BotMaxLevelText})
        ->AddComponent<ProductionSpeedUpgradeButton>();

    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // The top edge of the first robot row: 8.2 - 2.4 - 0.2 = 5.6.
    float top = kRowsTop - kShortRowHeight - kRowGap;
    for (std::size_t b = 0; b < BotData::botNameCode.size(); ++b, top -= kTallRowHeight + kRowGap) {
        const int botID = static_cast<int>(b);
        // Each row is 3.2 below the one before. Five rows have centres from 4.1 down to -8.7, and
        // the last ends at -10.2, still on the plate, whose lower edge is at -10.8. A sixth row
        // would not fit.
        engine::SceneObject* row = AddRow(world, panel, "RobotRow", top - kTallRowHeight / 2, true);
        // The handler knows its row only through this number, which must be the same index as the
        // registry entries below.
        AddInfoButton(world, row, catalogue->GetSpriteForThisBotWithoutShadow(botID))
            ->AddComponent<BotUpgradeInfoButton>()
            ->botID = botID;
        names.upgradePanelBotName[b] =
            AddLightText(world, "Name", row, {kTextX, LineY(0, 4), -0.01f}, kNameEm);
        names.upgradePanelBotSpeed[b] =
            AddLightText(world, "Speed", row, {kTextX, LineY(1, 4), -0.01f}, kValueEm);
        names.upgradePanelBotAttack[b] =
            AddLightText(world, "Attack", row, {kTextX, LineY(2, 4), -0.01f}, kValueEm);
        names.upgradePanelBotHealth[b] =
            AddLightText(world, "Health", row, {kTextX, LineY(3, 4), -0.01f}, kValueEm);
        // Initialisers in the order of OfferFields. The handler goes on the returned button, the
        // object whose touch area ShowOffer switches.
        AddOffer(world, row,
                 {names.upgradePanelBotUpgradeButtonGroup[b], names.upgradePanelBotUpgradeButton[b],
                  names.upgradePanelBotButtonSprite[b], names.upgradePanelOrePriceText[b],
                  names.upgradePanelBotMaxLevelText[b]})
            ->AddComponent<BotUpgradeButtonClicked>()
            ->botID = botID;
    }
}

// Built like the robot panel but with four short rows and an overlay on top. The registry gets the
// row parts for RefershUpgrade2Values, and the component gets the overlay, the tab and the close
// button.
void BuildTurretsPanel(engine::World& world, engine::SceneObject* panels, UpgradePanel2& component,
                       NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, panels, "UpgradePanel2", "Textures/UI/UpgradePanel", kPanelZ);
    names.upgradePanel2 = panel;
    Header header = AddHeader(world, panel, 1, names.upgradePanel2OreCountText);
    BindButton(*header.tab->gameObject().AddComponent<BattleButton>(), component,
               &UpgradePanel2::ClickOnUpgradePanelOneButton);
    // Closing is bound to the component's own ClickClosePanel here, while the robot panel's close
    // button carries a separate handler component.
    BindButton(*header.close->AddComponent<BattleButton>(), component, &UpgradePanel2::ClickClosePanel);
    component.tabButton = header.tab;
    component.closeButton = header.close->GetComponent<engine::TouchArea>();

    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // No production row on this panel, so the turret rows begin right at kRowsTop.
    float top = kRowsTop;
    for (std::size_t t = 0; t < TurretData::turretNameCode.size();
         ++t, top -= kShortRowHeight + kTurretRowGap) {
        const int turretID = static_cast<int>(t);
        // With a step of 2.4 + 0.3 = 2.7 the four centres are 7.0, 4.3, 1.6 and -1.1.
        engine::SceneObject* row = AddRow(world, panel, "TurretRow", top - kShortRowHeight / 2, false);
        AddInfoButton(world, row, catalogue->GetTurretSpritebasedOnTurretID(turretID))
            ->AddComponent<TurretUpgradeInfoButton>()
            ->turretID = turretID;
        names.upgradePanelTurretName[t] =
            AddLightText(world, "Name", row, {kTextX, LineY(0, 2), -0.01f}, kNameEm);
        names.upgradePanelTurretAttack[t] =
            AddLightText(world, "Attack", row, {kTextX, LineY(1, 2), -0.01f}, kValueEm);
        // The button's turretID picks the level and price that a tap uses, so it has to match the
        // row's index t.
        AddOffer(world, row,
                 {names.upgradePanelTurretUpgradeButtonGroup[t], names.upgradePanelTurretUpgradeButton[t],
                  names.upgradePanelTurretButtonSprite[t], names.upgradePanelTurretOrePriceText[t],
                  names.upgradePanelTurretMaxLevelText[t]})
            ->AddComponent<TurretUpgradeButtonClicked>()
            ->turretID = turretID;
    }

    // In front of the rows' buttons: it takes their taps on levels without turrets.
    engine::SceneObject* overlay = world.CreateObject("NotAvailableOverlay", panel);
    // Centre y is (8.3 - 2.4) / 2 = 2.95. The z of -0.05 has to lie in front of the deepest part
    // of a row, the button's sprite, which adds up to -0.04 through row, group, button and sprite.
    overlay->transform().SetLocalPosition({0, (kOverlayTop + kOverlayBottom) / 2, -0.05f});
    // 14.8 x 10.7, so 0.1 beyond the rows on every side. The top edge at 8.3 stays below the
    // header buttons, which end at 9.3 - 0.9 = 8.4, so the tabs and the close button still take
    // taps.
    const engine::Vector2 overlaySize{kRowWidth + 0.2f, kOverlayTop - kOverlayBottom};
    overlay->AddComponent<engine::TouchArea>()->size = overlaySize;
    engine::SpriteRenderer* dim = ui::AddSpriteObject(world, "Dim", overlay, "Textures/UI/MenuBackdrop", {});
    dim->SetColor(kOverlayColor);
    // Without the picture there is nothing to scale, and the touch area set above blocks the rows
    // all the same.
    if (const engine::SpritePtr& sprite = dim->sprite()) {
        engine::Vector2 extent = sprite->WorldSize();
        // Keeps the division away from zero. Width and height are scaled separately to stretch the
        // picture over the whole area: art of 2 x 2 units would get 7.4 and 5.35.
        if (extent.x > 0 && extent.y > 0)
            dim->transform().SetLocalScale({overlaySize.x / extent.x, overlaySize.y / extent.y, 1});
    }
    ui::FitSprite(ui::AddSpriteObject(world, "Lock", overlay, "Textures/UI/LockSign", {0, 0, -0.01f}),
                  kOverlayLockSize);
    // Hidden until ShowOverlayByLevel turns it on for the level being played.
    overlay->SetActive(false);
    component.notAvailableOverlay = overlay;
}

// One panel serves every robot kind: only the empty name, picture and description are made here
// and put in the registry, for whoever opens the panel to fill.
void BuildBotInfoPanel(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, panels, "BotInfoPanel", "Textures/UI/TurretInfoPanel", kInfoPanelZ);
    names.botInfoPanel = panel;
    names.botInfoPanelName =
        AddLightText(world, "Name", panel, kInfoNameAt, kInfoNameEm, engine::TextAnchor::MIDDLE_CENTER);
    engine::SceneObject* picture = world.CreateObject("Picture", panel);
    // No AddPicture here, as the sprite is not known yet and there is nothing to fit; a fixed
    // scale is used instead.
    picture->transform().SetLocalPosition(kInfoPictureAt);
    // The robot pictures are about a tile; shown at this scale they fill the picture's place.
    picture->transform().SetLocalScale({kInfoPanelPictureSize, kInfoPanelPictureSize, 1});
    names.botInfoPanelSpriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
    // Anchored at its upper edge, so a longer description grows downward and never up into the
    // picture.
    names.botInfoPanelDescriptionText = AddLightText(world, "Description", panel, kInfoDescriptionAt,
                                                     kInfoDescriptionEm, engine::TextAnchor::UPPER_CENTER);
    engine::SceneObject* close = AddButtonObject(world, "Close", panel, kInfoCloseAt, kCloseTouchSize);
    close->AddComponent<BotInfoPanelClose>();
    close->AddComponent<BackButton>();
    ui::FitSprite(ui::AddSpriteObject(world, "Icon", close, "Textures/UI/MenuButtonCancel", {0, 0, -0.01f}),
                  kCloseIconSize);
}

}  // namespace

// Called once while the battle's interface is built, with a registry that outlives the call, since
// the builders write into its fields. Each panel component is created before its panel because the
// buttons are bound to it.
void BuildUpgradePanels(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    // The panels' singletons live on an object that stays active, so the scene finds them while
    // both panels are hidden.
    engine::SceneObject* manager = world.CreateObject("UpgradePanels", panels);
    BuildRobotsPanel(world, panels, *manager->AddComponent<UpgradePanel>(), names);
    BuildTurretsPanel(world, panels, *manager->AddComponent<UpgradePanel2>(), names);
    BuildBotInfoPanel(world, panels, names);
}

}  // namespace game
