// Every label of every menu screen and battle panel, in each of the sixteen languages at the three
// screen sizes the game is made for, laid out by the SDL text renderer at the pixel size it draws
// it at: no line may leave the plate or button it is drawn on or run into another text on it, and
// no text id the screens ask for may be missing from the translation file.
//
// A text's box is the smallest sprite among its own object, its ancestors and their direct
// children whose rectangle holds the text's anchor point: the plate or button under it. A text
// on no sprite has the visible view as its box, and an interface text (one under the camera)
// must stay on the screen as well. The composed labels carry long, realistic values: five-digit
// high scores on every level, a score of 12345, every upgrade level in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/base_data.h"
#include "game/core/battle_data.h"
#include "game/core/bot_data.h"
#include "game/core/game_data.h"
#include "game/core/level_unlock_rules.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/turret_data.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/level/battle_level_creator.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "game/text/languages.h"
#include "game/text/translation_data.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_script.h"
#include "game/ui/battle/bot_upgrade_info_button.h"
#include "game/ui/battle/choose_trap_panel.h"
#include "game/ui/battle/choose_turret_panel.h"
#include "game/ui/battle/message_data.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/turret_panel.h"
#include "game/ui/battle/turret_upgrade_info_button.h"
#include "game/ui/battle/upgrade_panel.h"
#include "game/ui/battle/upgrade_panel2.h"
#include "game/ui/menu/credits_panel.h"
#include "game/ui/menu/level_unlocks.h"
#include "game/ui/menu/link_targets.h"
#include "game/ui/menu/menu_button.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/menu/rate_game_panel.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_text.h"
#include "tests/scratch_profile.h"

namespace {

struct ScreenSize {
    int width, height;
};

struct FitCase {
    ScreenSize size;
    game::Language language;
};

// Laid-out glyphs may pass their box by this many screen pixels, or by this share of the box,
// whichever is more: rounding of the raster size, not a fault anyone would see.
constexpr float kTolerancePixels = 2;
constexpr float kToleranceShare = 0.02f;

// Long, realistic values for the composed labels.
constexpr int kHighScore = 98765;
constexpr int kBattleScore = 12345;
constexpr int kResources = 23456;
constexpr int kRobots = 48;

using engine::WorldRect;

WorldRect BoundsOf(std::initializer_list<engine::Vector2> points) {
    WorldRect r{points.begin()->x, points.begin()->y, points.begin()->x, points.begin()->y};
    for (engine::Vector2 p : points) {
        r.xMin = std::min(r.xMin, p.x);
        r.yMin = std::min(r.yMin, p.y);
        r.xMax = std::max(r.xMax, p.x);
        r.yMax = std::max(r.yMax, p.y);
    }
    return r;
}

WorldRect Union(const WorldRect& a, const WorldRect& b) {
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
            std::max(a.yMax, b.yMax)};
}

WorldRect Intersection(const WorldRect& a, const WorldRect& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
            std::min(a.yMax, b.yMax)};
}

bool Holds(const WorldRect& r, engine::Vector2 p) {
    return p.x >= r.xMin && p.x <= r.xMax && p.y >= r.yMin && p.y <= r.yMax;
}

// The world rectangle of what a sprite renderer draws; false when it draws nothing that can be a
// plate (no sprite, switched off, a tiled fill).
bool SpriteRect(const engine::SpriteRenderer& renderer, WorldRect& rect) {
    const engine::Sprite* s = renderer.sprite().get();
    if (!renderer.isActiveAndEnabled() || !s || s->width <= 0 || s->height <= 0 || s->pixelsPerUnit <= 0 ||
        renderer.tileWorldSize > 0)
        return false;
    const engine::Affine2 m = engine::Affine2::Of(renderer.transform());
    const float w = s->width / s->pixelsPerUnit, h = s->height / s->pixelsPerUnit;
    const float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
    rect = BoundsOf(
        {m.Apply({x0, y0}), m.Apply({x0 + w, y0}), m.Apply({x0 + w, y0 + h}), m.Apply({x0, y0 + h})});
    return true;
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* p = object.transform().parent(); p; p = p->transform().parent())
        path = p->name() + "/" + path;
    return path;
}

// Line breaks shown as " / ", so that a report stays one line per text.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += " / ";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Format(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// Measures the texts shown now and keeps one line for each text that leaves its box or runs into
// another text on the same box.
class FitChecker {
public:
    FitChecker(platform::sdl::SdlText& renderer, std::string caseName)
        : renderer_(renderer), caseName_(std::move(caseName)) {}

    // Every text of the scene that is on now, as the screen named 'screen' shows it; the number of
    // faults found that no earlier screen showed.
    std::size_t Check(engine::World& world, const std::string& screen) {
        const std::size_t before = faults_.size();
        view_ = engine::Camera::MainView();
        visible_ = view_.VisibleRect();
        engine::Camera* camera = engine::Camera::main();
        camera_ = camera ? &camera->gameObject() : nullptr;
        screen_ = screen;
        shown_.clear();
        for (engine::SceneObject* root : world.RootObjects()) Walk(*root);
        CheckNeighbours();
        return faults_.size() - before;
    }
    int measured() const { return measured_; }
    const std::string& caseName() const { return caseName_; }
    std::string Report() const {
        std::string all;
        for (const auto& [key, line] : faults_) all += line + "\n";
        return all;
    }

private:
    // A text as laid out, with the box it must stay in.
    struct Shown {
        std::string path, text;
        WorldRect box, extent;
    };

    void Walk(engine::SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        if (auto* text = object.GetComponent<engine::TextField>();
            text && text->enabled() && !text->text().empty())
            Measure(*text);
        for (engine::SceneObject* child : object.transform().children()) Walk(*child);
    }

    bool UnderCamera(const engine::SceneObject& object) const {
        for (const engine::SceneObject* p = &object; p; p = p->transform().parent())
            if (p == camera_) return true;
        return false;
    }

    // The smallest plate under the anchor point; false when there is none.
    bool PlateUnder(const engine::SceneObject& object, engine::Vector2 anchor, WorldRect& plate) const {
        bool found = false;
        float smallest = 0;
        auto consider = [&](const engine::SceneObject& candidate) {
            if (!candidate.activeInHierarchy()) return;
            auto* renderer = candidate.GetComponent<engine::SpriteRenderer>();
            WorldRect r;
            if (!renderer || !SpriteRect(*renderer, r) || !Holds(r, anchor)) return;
            const float area = (r.xMax - r.xMin) * (r.yMax - r.yMin);
            if (!found || area < smallest) {
                found = true;
                smallest = area;
                plate = r;
            }
        };
        consider(object);
        for (const engine::SceneObject* p = object.transform().parent(); p; p = p->transform().parent()) {
            consider(*p);
            for (const engine::SceneObject* child : p->transform().children()) consider(*child);
        }
        return found;
    }

    float Tolerance(float boxSide) const {
        return std::max(kTolerancePixels / view_.PixelsPerWorldUnit(), kToleranceShare * boxSide);
    }

    void Measure(const engine::TextField& text) {
        const engine::SceneObject& object = text.gameObject();
        const engine::Affine2 m = engine::Affine2::Of(text.transform());
        const engine::Vector2 anchor = m.Apply({0, 0});
        const bool ui = UnderCamera(object);
        WorldRect box;
        if (!PlateUnder(object, anchor, box)) {
            // A text of the map on nothing counts only while it is in sight.
            if (!ui && !Holds(visible_, anchor)) return;
            box = visible_;
        }
        if (ui) box = Intersection(box, visible_);

        // The pixel size the renderer draws the text at, and its glyphs back in world units.
        const float ppu = view_.PixelsPerWorldUnit();
        const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        const float em = text.EmHeight();
        const int px = platform::sdl::SdlText::QuantisePixelSize(em * scale * ppu);
        std::vector<platform::sdl::GlyphQuad> quads;
        if (px <= 0 || !renderer_.Layout(text, px, quads) || quads.empty()) return;
        ++measured_;
        const float k = em / static_cast<float>(px);
        WorldRect extent{};
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const auto& q = quads[i];
            const float x0 = q.x * k, x1 = (q.x + q.w) * k, y1 = q.y * k, y0 = (q.y - q.h) * k;
            const WorldRect glyph =
                BoundsOf({m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})});
            extent = i == 0 ? glyph : Union(extent, glyph);
        }
        const Shown& shown = shown_.emplace_back(Shown{PathOf(object), text.text(), box, extent});

        const float toleranceX = Tolerance(box.xMax - box.xMin), toleranceY = Tolerance(box.yMax - box.yMin);
        const struct {
            const char* side;
            float by, tolerance;
        } sides[] = {{"left", box.xMin - extent.xMin, toleranceX},
                     {"right", extent.xMax - box.xMax, toleranceX},
                     {"bottom", box.yMin - extent.yMin, toleranceY},
                     {"top", extent.yMax - box.yMax, toleranceY}};
        std::string over;
        for (const auto& side : sides)
            if (side.by > side.tolerance)
                over += std::string(over.empty() ? "" : ", ") + side.side + " " + Format(side.by) + " (" +
                        Format(side.by * ppu) + " px)";
        if (over.empty()) return;
        Keep("leaves " + shown.path + "\n" + shown.text,
             shown.path + " \"" + OneLine(shown.text) + "\" leaves its " + Format(box.xMax - box.xMin) +
                 " x " + Format(box.yMax - box.yMin) + " box by " + over + "; the text is " +
                 Format(extent.xMax - extent.xMin) + " x " + Format(extent.yMax - extent.yMin) + " at " +
                 std::to_string(px) + " px per em");
    }

    // Two texts on one box must not run into each other. Lines overlap by the height of the font
    // they are laid out in, so only texts that share more than half a line's height side by side
    // count; a shadow or outline (the same text again) is meant to lie under its text.
    void CheckNeighbours() {
        for (std::size_t i = 0; i < shown_.size(); ++i)
            for (std::size_t j = i + 1; j < shown_.size(); ++j) {
                const Shown &a = shown_[i], &b = shown_[j];
                if (a.text == b.text || !SameRect(a.box, b.box)) continue;
                const float across =
                    std::min(a.extent.xMax, b.extent.xMax) - std::max(a.extent.xMin, b.extent.xMin);
                const float along =
                    std::min(a.extent.yMax, b.extent.yMax) - std::max(a.extent.yMin, b.extent.yMin);
                const float line = std::min(a.extent.yMax - a.extent.yMin, b.extent.yMax - b.extent.yMin);
                if (across <= Tolerance(0) || along <= 0.5f * line) continue;
                Keep("meets " + a.path + "\n" + b.path,
                     a.path + " \"" + OneLine(a.text) + "\" runs into " + b.path + " \"" + OneLine(b.text) +
                         "\" by " + Format(across) + " (" + Format(across * view_.PixelsPerWorldUnit()) +
                         " px)");
            }
    }

    static bool SameRect(const WorldRect& p, const WorldRect& q) {
        constexpr float kSame = 1e-3f;
        return std::fabs(p.xMin - q.xMin) < kSame && std::fabs(p.xMax - q.xMax) < kSame &&
               std::fabs(p.yMin - q.yMin) < kSame && std::fabs(p.yMax - q.yMax) < kSame;
    }

    // One line per fault, told with the first screen that showed it.
    void Keep(const std::string& key, const std::string& what) {
        if (!faults_.count(key)) faults_[key] = caseName_ + ", " + screen_ + ": " + what;
    }

    platform::sdl::SdlText& renderer_;
    std::string caseName_;
    std::string screen_;
    engine::CameraView view_;
    WorldRect visible_{};
    const engine::SceneObject* camera_ = nullptr;
    std::vector<Shown> shown_;  // on the screen being checked
    int measured_ = 0;
    std::map<std::string, std::string> faults_;
};

class TextFit : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        profile_ = std::make_unique<test_support::ScratchProfile>("text_fit_profile");
        engine::Screen::SetSize(GetParam().size.width, GetParam().size.height);
        engine::Random::InitState(11);
        world_ = std::make_unique<engine::World>();
        // The language is the profile's before anything is built, as at a launch.
        game::GameData::Instance()->languageID = GetParam().language.languageID;
        game::BuildGameScene(*world_, game::FirstScreen::MENU);
    }
    void TearDown() override {
        offscreen_.reset();
        world_.reset();
        profile_.reset();
        engine::Time::SetTimeScale(1);
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::Debug::SetEchoToStderr(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Frame(1.0f / 60.0f);
    }
    game::NamesHolder& Names() { return *game::NamesHolder::Instance(); }
    game::MenuManager& Manager() { return *game::MenuManager::Instance(); }
    void Show(const engine::Ref<engine::SceneObject>& screen) {
        Manager().SwitchScreenToThis(screen.Get(), false);
    }
    // A panel switched on over what is shown, checked, and switched off again.
    void CheckPanel(FitChecker& checker, const engine::Ref<engine::SceneObject>& panel,
                    const std::string& name) {
        ASSERT_TRUE(panel.Get()) << name;
        panel->SetActive(true);
        Look(checker, name);
        panel->SetActive(false);
    }

    // Checks what is shown; a picture of it goes to the build folder when it has a new fault, or
    // always while TAVRENHOLD_TEXT_FIT_SHOTS is set (to look the screens over).
    void Look(FitChecker& checker, const std::string& screen) {
        const bool newFault = checker.Check(*world_, screen) > 0;
        if (!offscreen_ || !(newFault || std::getenv("TAVRENHOLD_TEXT_FIT_SHOTS"))) return;
        engine::DrawListBuilder builder;
        offscreen_->Render(builder.Build(*world_));
        std::string file;
        for (char c : checker.caseName() + "-" + screen)
            file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
        const std::string dir = std::string(TAVRENHOLD_BINARY_DIR) + "/screenshots/text-fit";
        std::filesystem::create_directories(dir);
        offscreen_->SavePng(dir + "/" + file + ".png");
    }

    void CheckMenus(FitChecker& checker);
    void CheckBattle(FitChecker& checker);

    std::unique_ptr<test_support::ScratchProfile> profile_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::sdl::SdlOffscreen> offscreen_;
};

// Every level open, with five-digit high scores on every difficulty.
void MakeVeteran(game::GameData& profile) {
    for (std::vector<int>* scores :
         {&profile.achievementsIntArray1, &profile.thisLevelHighScore, &profile.achievementsIntArray2})
        scores->assign(5, kHighScore);
    profile.thisLevelIsUnlocked.assign(5, true);
}

// Each level card's resume button, as a saved battle of its level shows it.
void ShowResumeButtons(game::NamesHolder& names) {
    for (const auto& button : names.levelButtonArray)
        if (engine::SceneObject* object = button.Get())
            if (auto* card = object->GetComponent<game::MenuButton>())
                if (engine::SceneObject* load = card->loadButton.Get()) load->SetActive(true);
}

void TextFit::CheckMenus(FitChecker& checker) {
    game::NamesHolder& names = Names();
    game::GameData& profile = *game::GameData::Instance();
    // A release build carries every link: the credits' buttons and the rate panel are there.
    game::LinkTargets links = game::BuildLinkTargets();
    if (links.supportMail.empty()) links.supportMail = "support@example.invalid";
    if (links.privacyPolicy.empty()) links.privacyPolicy = "https://example.invalid/privacy";
    if (links.storePage.empty()) links.storePage = "https://example.invalid/store";
    if (!names.rateGamePanel.Get())
        game::BuildRateGamePanel(*world_, names.menuScreensHolder.Get(), names, links.storePage);
    game::BuildCreditsScreen(*world_, names.menuScreensHolder.Get(), names, links);

    // A first launch: one level open, the others showing what opens them.
    Show(names.mainMenuScreen);
    Look(checker, "mainMenuScreen (first launch)");
    CheckPanel(checker, names.battleScreenQuitGamePanel, "battleScreenQuitGamePanel");
    CheckPanel(checker, names.rateGamePanel, "rateGamePanel");
    Show(names.menuScreen2);
    Look(checker, "menuScreen2 (first launch)");
    Show(names.preferencesScreen);
    Look(checker, "preferencesScreen");
    Show(names.languagesScreen);
    Look(checker, "languagesScreen");
    Show(names.creditsScreen);
    Look(checker, "creditsScreen");
    Show(names.LoadGameOrStartNewGameScreen);
    Look(checker, "LoadGameOrStartNewGameScreen");

    MakeVeteran(profile);
    Show(names.mainMenuScreen);
    ShowResumeButtons(names);
    Look(checker, "mainMenuScreen (every level open)");
    Show(names.menuScreen2);
    ShowResumeButtons(names);
    Look(checker, "menuScreen2 (every level open)");
}

void TextFit::CheckBattle(FitChecker& checker) {
    game::NamesHolder& names = Names();
    game::GameData& profile = *game::GameData::Instance();
    profile.tutorialWasNotShownBefore = false;
    ASSERT_GT(game::CreateLevelAndRunUntilReady(*world_, 1, 0), 0);
    game::BattleData& battle = *game::BattleData::Instance();
    battle.SetEnergy(kResources);
    battle.SetOre(kResources);
    names.battleView->RobotCountChanged(kRobots);
    battle.SetBattleScore(kBattleScore);
    Look(checker, "battleScreen");
    // The score just short of the target of the level it opens next, which it shows too.
    profile.thisLevelIsUnlocked.assign(5, false);
    profile.thisLevelIsUnlocked[0] = profile.thisLevelIsUnlocked[1] = true;
    const int next = game::level_unlocks::GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(profile, 1);
    ASSERT_NE(next, game::level_unlocks::kNoLevelToUnlock);
    battle.SetBattleScore(profile.scoreRequirementToUnlockThisLevel[static_cast<std::size_t>(next)] - 1);
    Look(checker, "battleScreen (next level to open)");
    MakeVeteran(profile);
    battle.SetBattleScore(kBattleScore);

    // The price bubbles of everything for sale, over the map.
    game::ForEachInList<game::BaseScript>(
        battle.baseList, [](game::BaseScript& base, engine::SceneObject&) { base.baseIsDiscovered = true; });
    game::ForEachInList<game::TurretFoundation>(battle.turretFoundationList,
                                                [](game::TurretFoundation& foundation, engine::SceneObject&) {
                                                    foundation.turretFoundationIsDiscovered = true;
                                                });
    engine::SceneObject* trapObject = world_->Instantiate(
        *game::PrefabsAndTextures::Instance()->GetTrapFoundationPrefab(), {6.5f, 3.5f, -0.1f});
    battle.trapFoundationList.push_back(trapObject);
    auto* trap = trapObject->GetComponent<game::TrapFoundation>();
    ASSERT_TRUE(trap);
    trap->trapFoundationIsDiscovered = true;
    Frames(80);
    Look(checker, "battleScreen (price bubbles)");

    // Each notice the battle can show, on the message panel.
    auto* messages = game::Messages::Instance();
    messages->pendingMessageList.clear();
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        game::BattleLevelCreator::ShowDifficultyMessage("difficulty", difficulty);
        game::BattleLevelCreator::ShowDifficultyMessage("loadedLevelDifficulty", difficulty);
    }
    game::LevelUnlocks::Instance()->ShowUnlockMessageForThisLevelAndPlayUnlockSound(4);
    const std::vector<game::MessageData> notices = messages->pendingMessageList;
    messages->pendingMessageList.clear();
    EXPECT_EQ(notices.size(), 7u);
    for (const game::MessageData& notice : notices) {
        messages->DisplayMessage(notice);
        Look(checker, "message panel");
    }

    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        battle.levelDifficulty = difficulty;
        CheckPanel(checker, names.battleScreenPausePanel, "battleScreenPausePanel");
    }
    battle.levelDifficulty = 0;
    CheckPanel(checker, names.battleScreenQuitToMenuPanel, "battleScreenQuitToMenuPanel");
    // The score panel with the next level open, and with it still to open.
    CheckPanel(checker, names.scoreInfopanel, "scoreInfopanel (next level open)");
    profile.thisLevelIsUnlocked.assign(5, false);
    profile.thisLevelIsUnlocked[0] = profile.thisLevelIsUnlocked[1] = true;
    CheckPanel(checker, names.scoreInfopanel, "scoreInfopanel (next level to open)");
    MakeVeteran(profile);

    auto* foundation = game::NthInList<game::TurretFoundation>(battle.turretFoundationList, 0);
    ASSERT_TRUE(foundation);
    foundation->BuildPricePopUpWasClicked();
    Look(checker, "chooseWhatTurretToBuildtPanel");
    names.chooseWhatTurretToBuildtPanel->GetComponent<game::ChooseTurretPanel>()->CancelButtonClicked();
    trap->BuildPricePopUpWasClicked();
    Look(checker, "chooseWhatTrapToBuildtPanel");
    names.chooseWhatTrapToBuildtPanel->GetComponent<game::ChooseTrapPanel>()->CancelButtonClicked();

    for (std::size_t kind = 0; kind < game::TurretData::turretNameCode.size(); ++kind) {
        const std::string name(game::TurretData::turretNameCode[kind]);
        foundation->selectedTurretID = static_cast<int>(kind);
        foundation->ShowTurretPanel();
        Look(checker, "battleScreenTurretPanel (" + name + ")");
        names.battleScreenTurretPanel->SetActive(false);
        game::TurretUpgradeInfoButton::ShowInfoPanelAboutThisTurret(static_cast<int>(kind));
        Look(checker, "turretInfoPanel (" + name + ")");
        names.turretInfoPanel->SetActive(false);
    }

    // Both upgrade panels at every level in turn, up to every kind's highest.
    auto* upgrades = game::UpgradePanel::Instance();
    auto* upgrades2 = game::UpgradePanel2::Instance();
    for (int level = 0; level < 7; ++level) {
        battle.levelOfProductionSpeed = std::min(level, game::BaseData::maxBaseLevel);
        for (std::size_t b = 0; b < battle.levelOfThisBot.size(); ++b)
            battle.levelOfThisBot[b] = std::min(level, game::BotData::maxBotlevel[b]);
        for (std::size_t t = 0; t < battle.turretLevel.size(); ++t)
            battle.turretLevel[t] = std::min(level, game::TurretData::maxTurretlevel[t] - 1);
        const std::string at = " (level " + std::to_string(level + 1) + ")";
        upgrades->ShowUpgradePanel();
        Look(checker, "upgradePanel" + at);
        upgrades->ClickOnUpgradePanelTwoButton();
        Look(checker, "upgradePanel2" + at);
    }
    // A level without turret foundations covers the turret rows.
    battle.currentLevelID = 0;
    upgrades2->ShowUpgradePanel2();
    Look(checker, "upgradePanel2 (not available)");
    battle.currentLevelID = 1;
    names.upgradePanel2->SetActive(false);

    upgrades->ShowUpgradePanel();
    for (std::size_t kind = 0; kind < game::BotData::botNameCode.size(); ++kind) {
        game::BotUpgradeInfoButton::ShowInfoPanelAboutThisRobot(static_cast<int>(kind));
        Look(checker, "botInfoPanel (" + std::string(game::BotData::botNameCode[kind]) + ")");
        names.botInfoPanel->SetActive(false);
    }
    names.upgradePanel->SetActive(false);

    // The tutorial's panels with everything they bring in after their delays.
    auto* tutorial = game::TutorialManager::Instance();
    for (int number = 1; number <= 6; ++number) {
        tutorial->ShowPanel(number);
        engine::SceneObject* panel = tutorial->shownPanel();
        ASSERT_TRUE(panel) << "tutorial panel " << number;
        auto* script = panel->GetComponent<game::TutorialScript>();
        for (auto* part : {&script->blackObject, &script->panel, &script->okButton})
            if (engine::SceneObject* object = part->Get()) object->SetActive(true);
        Look(checker, "tutorial panel " + std::to_string(number));
        tutorial->AbandonTutorial();
        world_->FlushDestroyed();
    }

    // The end: a best score standing on each difficulty, then a new high score.
    battle.SetBattleScore(kBattleScore);
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        battle.levelDifficulty = difficulty;
        Manager().GameOver();
        Look(checker, "gameOverScreen (best score stands)");
    }
    battle.levelDifficulty = 0;
    profile.thisLevelHighScore.assign(5, 0);
    Manager().GameOver();
    Look(checker, "gameOverScreen (new high score)");
}

TEST_P(TextFit, EveryLabelStaysOnItsPlateAndEveryTextIDHasALine) {
    offscreen_ = std::make_unique<platform::sdl::SdlOffscreen>(GetParam().size.width, GetParam().size.height);
    ASSERT_TRUE(offscreen_->ok()) << offscreen_->error();
    platform::sdl::SdlText& text = offscreen_->renderer().text();
    ASSERT_TRUE(text.HasFonts()) << "no font of the chain is installed";
    FitChecker checker(text, std::string(GetParam().language.englishName) + " " +
                                 std::to_string(GetParam().size.width) + "x" +
                                 std::to_string(GetParam().size.height));
    CheckMenus(checker);
    CheckBattle(checker);
    // Enough texts were found for the walk to mean something.
    EXPECT_GT(checker.measured(), 1000);
    const std::string report = checker.Report();
    EXPECT_TRUE(report.empty()) << "texts that leave their box:\n" << report;
    std::string missed;
    for (const std::string& id : game::TranslationData::Instance()->MissedTextIDs()) missed += id + " ";
    EXPECT_TRUE(missed.empty()) << "text ids without a line in the translation file: " << missed;
}

std::vector<FitCase> AllCases() {
    std::vector<FitCase> cases;
    for (ScreenSize size : {ScreenSize{540, 960}, ScreenSize{1080, 1920}, ScreenSize{1280, 720}})
        for (const game::Language& language : game::kLanguages) cases.push_back({size, language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, TextFit, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<FitCase>& shown) {
                             std::string name;
                             for (char c : shown.param.language.englishName)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name + "_" + std::to_string(shown.param.size.width) + "x" +
                                    std::to_string(shown.param.size.height);
                         });

}  // namespace
