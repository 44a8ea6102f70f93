/*
 * Builds the credits screen from top to bottom and handles its clicks. The builder first hands the
 * link targets to the CreditsPanel component, because the click methods read them from there
 * later. Mail and policy buttons are made only for targets that are not empty, while Back is
 * always made and leads to the main menu. The screen and its version text are registered in the
 * names holder for use elsewhere.
 */
#include "game/ui/menu/credits_panel.h"

#include "engine/application.h"
#include "engine/log.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/menu/menu_building.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/menu/version.h"

namespace game {
namespace {

// Local heights of the rows, falling from the title to the Back button. The three font lines end
// at 2.85 - 2 * 0.75 = 1.35, which leaves room above the mail button at -1.4; a further line or a
// larger step eats into that gap.
constexpr float kTitleY = 8.6f;
constexpr float kMadeByY = 6.4f, kTeamY = 5.5f;
constexpr float kFontsY = 3.7f, kFontLineY = 2.85f, kFontStep = 0.75f;
constexpr float kHeadingEm = 0.45f, kLineEm = 0.58f, kFontEm = 0.4f;
constexpr int kLineSymbols = 34;
constexpr float kMailY = -1.4f, kPolicyY = -3.4f, kVersionY = -5.4f, kBackY = -7.6f;

void Open(const std::string& url) {
    // A link that cannot be opened leaves only a warning in the log; the player stays on the
    // screen and sees no message.
    if (!engine::Application::OpenURL(url)) engine::Debug::LogWarning("could not open " + url);
}

}  // namespace

void CreditsPanel::BackButtonClicked() {
    NamesHolder* names = NamesHolder::Instance();
    // Both singletons are needed, the manager to switch and the holder to find the target screen;
    // if either is missing the click does nothing.
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->mainMenuScreen.Get(), true);
}

void CreditsPanel::EmailClicked() {
    // The mail link is put together at the moment of the click, with the application's current
    // version in it. The empty check repeats the builder's, since this public method can also be
    // called without the button.
    if (!links.supportMail.empty()) Open(SupportMailLink(links.supportMail, engine::Application::Version()));
}

void CreditsPanel::PrivacyPolicyClicked() {
    if (!links.privacyPolicy.empty()) Open(links.privacyPolicy);
}

engine::SceneObject* BuildCreditsScreen(engine::World& world, engine::SceneObject* holder, NamesHolder& names,
                                        const LinkTargets& links) {
    engine::SceneObject* screen = menu_ui::AddScreen(world, holder, "CreditsScreen");
    names.creditsScreen = screen;
    auto* credits = screen->AddComponent<CreditsPanel>();
    // The panel keeps its own links member, so the click methods do not depend on the builder's
    // reference parameter.
    credits->links = links;
    ui::AddSpriteObject(world, "Plate", screen, "Textures/UI/Menu/SidePlate", {0, 0, 0});
    menu_ui::AddTitle(world, screen, "credits", kTitleY);
    menu_ui::AddTranslatedText(world, "MadeBy", screen, "creditsMadeBy", {0, kMadeByY, -0.02f}, kHeadingEm,
                               engine::TextAnchor::MIDDLE_CENTER, kLineSymbols)
        ->SetColor(menu_ui::kNoteText);
    menu_ui::AddTranslatedText(world, "Team", screen, "creditsTeam", {0, kTeamY, -0.02f}, kLineEm);
    menu_ui::AddTranslatedText(world, "Fonts", screen, "creditsFonts", {0, kFontsY, -0.02f}, kHeadingEm)
        ->SetColor(menu_ui::kNoteText);
    const char* fontLines[] = {"creditsFontNoto", "creditsFontDejaVu", "creditsFontLicence"};
    for (int i = 0; i < 3; ++i)
        menu_ui::AddTranslatedText(world, "FontLine", screen, fontLines[i],
                                   {0, kFontLineY - kFontStep * static_cast<float>(i), -0.02f}, kFontEm);
    // The heights are fixed, so a button left out leaves its row blank and the rows below do not
    // move up.
    if (!links.supportMail.empty())
        BindButton(*menu_ui::AddWideButton(world, screen, "Mail", "Textures/UI/Menu/IconMail", "supportMail",
                                           {0, kMailY, -0.02f}),
                   *credits, &CreditsPanel::EmailClicked);
    if (!links.privacyPolicy.empty())
        BindButton(*menu_ui::AddWideButton(world, screen, "PrivacyPolicy", "Textures/UI/Menu/IconPolicy",
                                           "privacyPolicy", {0, kPolicyY, -0.02f}),
                   *credits, &CreditsPanel::PrivacyPolicyClicked);
    engine::TextField* version = ui::AddText(world, "Version", screen, {0, kVersionY, -0.02f}, kFontEm);
    version->SetColor(menu_ui::kNoteText);
    // The text is created without a string here; the Version component sits on the same object as
    // the text field.
    version->gameObject().AddComponent<Version>();
    names.creditsScreenGameVersionText = &version->gameObject();
    BattleButton* back = menu_ui::AddWideButton(world, screen, "Back", "Textures/UI/Menu/IconBack", "back",
                                                {0, kBackY, -0.02f});
    BindButton(*back, *credits, &CreditsPanel::BackButtonClicked);
    back->gameObject().AddComponent<BackButton>();
    return screen;
}

}  // namespace game
