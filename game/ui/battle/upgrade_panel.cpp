/*
 * Fills the first upgrade panel from the battle state and supplies the row helpers that both
 * upgrade panels use. For each row, the current level picks the values and the price from the data
 * tables; a null pointer for the next value or the price means that the highest level is reached.
 * ShowOffer turns that into a button or a badge, and Buy carries out a purchase. Nothing is
 * cached, so a change of ore or level shows only after a refresh.
 */
#include "game/ui/battle/upgrade_panel.h"

#include <charconv>
#include <cstddef>

#include "engine/log.h"
#include "engine/render/text_field.h"
#include "game/core/base_data.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/bot_data.h"
#include "game/core/names_holder.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/upgrade_panel2.h"

namespace game {

using upgrade_rows::SetActive;
using upgrade_rows::SetText;
using upgrade_rows::T;
namespace upgrade_rows {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::TextField>& field, const std::string& text) {
    if (engine::TextField* t = field.Get()) t->SetText(text);
}

std::string T(std::string_view id) { return TranslationData::Translate(std::string(id)); }

// to_chars writes the shortest digits that read back as the same float and ignores the locale, so
// the decimal sign is a point in every language. 32 characters are more than any float needs in
// this form, hence no error check.
std::string Number(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string Number(int value) { return std::to_string(value); }

void ShowOffer(const engine::Ref<engine::SceneObject>& group, const engine::Ref<engine::SceneObject>& button,
               const engine::Ref<engine::SpriteRenderer>& buttonSprite,
               const engine::Ref<engine::TextField>& priceText,
               const engine::Ref<engine::SceneObject>& maxLevel, const int* price) {
    // Group and badge are switched as opposites, so exactly one of them is on after each call.
    SetActive(group, price != nullptr);
    SetActive(maxLevel, price == nullptr);
    if (!price) return;
    SetText(priceText, Number(*price));
    // Ore equal to the price is enough, the same rule as in Buy. With 50 ore, a price of 50 is
    // green and one of 51 is grey.
    const bool affordable = BattleData::Instance()->Ore() >= *price;
    if (engine::SpriteRenderer* sprite = buttonSprite.Get())
        sprite->SetColor(affordable ? UpgradePanel::kAffordableButtonColor
                                    : UpgradePanel::kNotAffordableButtonColor);
    // The touch area goes off together with the colour, so a grey button takes no taps.
    engine::SceneObject* b = button.Get();
    if (engine::TouchArea* area = b ? b->GetComponent<engine::TouchArea>() : nullptr)
        area->SetEnabled(affordable);
}

// Changes 'level' in place, so the caller must pass the entry of the battle state and not a copy.
// With 80 ore, level 0 and price 50 it leaves 30 ore and level 1.
bool Buy(const char* kind, int id, int& level, int price) {
    BattleData* battle = BattleData::Instance();
    if (battle->Ore() < price) return false;
    battle->SetOre(battle->Ore() - price);
    ++level;
    // Emitted after the change, so the event carries the level reached, not the one left.
    BattleEvents::Emit("upgradeBought", {{"kind", kind}, {"id", id}, {"level", level}, {"price", price}});
    return true;
}

}  // namespace upgrade_rows

// Names what a kind's botAttack value means: the same table holds a load for kinds 0 and 1, a
// repair value for kind 4 and an attack for the others.
std::string UpgradePanel::GetAttackOrRepairOrLoadCodeForThisBot(int botID) {
    switch (botID) {
        case 0:
        case 1: return "load2";
        case 4: return "repairs";
        default: return "attack";
    }
}

// Makes this the visible one of the two upgrade panels, then fills the ore count and the rows.
void UpgradePanel::ShowUpgradePanel() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    SetActive(names->upgradePanel, true);
    SetActive(names->upgradePanel2, false);
    SetText(names->upgradePanelOreCountText, std::to_string(BattleData::Instance()->Ore()));
    RefershUpgradeValues();
}

void UpgradePanel::RefershUpgradeValues() {
    NamesHolder* names = NamesHolder::Instance();
    BattleData* battle = BattleData::Instance();
    if (!names) return;
    using upgrade_rows::CurrentAndNext;

    // A level outside the tables (which the loader's checks keep out) shows as the highest.
    const int production = battle->levelOfProductionSpeed;
    // maxBaseLevel is itself a valid level here, so the test is '>' and not '>='. It comes before
    // the cast because a negative level would turn into a huge index.
    if (production < 0 || production > BaseData::maxBaseLevel) {
        engine::Debug::LogError("ERROR! production speed level " + std::to_string(production));
        return;
    }
    const auto p = static_cast<std::size_t>(production);
    // At the highest level entry p + 1 does not exist, so its address is taken only while an
    // upgrade is offered.
    const bool productionOffered = production < BaseData::maxBaseLevel;
    // Levels count from 0 in the state and from 1 on screen: level 0 reads as 1.
    SetText(names->upgradePanelTimeToMake1BotNameText,
            T("secondsToMakeOneBot") + " " + T("level") + " " + std::to_string(production + 1));
    SetText(
        names->upgradePanelTimeToMake1BotTime,
        T("seconds") + ": " +
            CurrentAndNext(BaseData::timeOfProductionDependingOnLevel[p],
                           productionOffered ? &BaseData::timeOfProductionDependingOnLevel[p + 1] : nullptr));
    upgrade_rows::ShowOffer(
        names->upgradePanelTimeToMake1BotUpgradeButtonGroup, names->upgradePanelTimeToMake1BotUpgradeButton,
        names->upgradePanelTimeToMake1BotButtonSprite, names->upgradePanelTimeToMake1BotOrePriceText,
        names->upgradePanelTimeToMake1BotMaxLevelText,
        productionOffered ? &BaseData::upgradePriceInOre[p] : nullptr);

    for (std::size_t b = 0; b < BotData::botNameCode.size(); ++b) {
        const int level = battle->levelOfThisBot[b];
        // As with production speed, maxBotlevel is the last valid level. A bad level skips this
        // row only, and the other kinds are still filled.
        if (level < 0 || level > BotData::maxBotlevel[b]) {
            engine::Debug::LogError("ERROR! robot kind " + std::to_string(b) + " at level " +
                                    std::to_string(level));
            continue;
        }
        const auto l = static_cast<std::size_t>(level);
        const bool offered = level < BotData::maxBotlevel[b];
        const std::string code = GetAttackOrRepairOrLoadCodeForThisBot(static_cast<int>(b));
        SetText(names->upgradePanelBotName[b],
                T(BotData::botNameCode[b]) + " " + T("level") + " " + std::to_string(level + 1));
        SetText(
            names->upgradePanelBotSpeed[b],
            T("speed") + ": " +
                CurrentAndNext(BotData::botSpeed[b][l], offered ? &BotData::botSpeed[b][l + 1] : nullptr));
        SetText(
            names->upgradePanelBotAttack[b],
            T(code) + ": " +
                CurrentAndNext(BotData::botAttack[b][l], offered ? &BotData::botAttack[b][l + 1] : nullptr));
        SetText(
            names->upgradePanelBotHealth[b],
            T("health") + ": " +
                CurrentAndNext(BotData::botHealth[b][l], offered ? &BotData::botHealth[b][l + 1] : nullptr));
        upgrade_rows::ShowOffer(names->upgradePanelBotUpgradeButtonGroup[b],
                                names->upgradePanelBotUpgradeButton[b], names->upgradePanelBotButtonSprite[b],
                                names->upgradePanelOrePriceText[b], names->upgradePanelBotMaxLevelText[b],
                                offered ? &BotData::botUpgradePrice[b][l] : nullptr);
    }
}

void UpgradePanel::ClickOnUpgradePanelTwoButton() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    // The panels are switched here as well as in ShowUpgradePanel2, so the tab works even when no
    // UpgradePanel2 instance is found.
    SetActive(names->upgradePanel2, true);
    SetActive(names->upgradePanel, false);
    if (UpgradePanel2* second = UpgradePanel2::Instance()) second->ShowUpgradePanel2();
}

}  // namespace game
