/*
 * Turns a script of timed lines into MenuOrder values and plays them into the engine's input,
 * frame by frame. ParseMenuOrders reads the menu verbs itself, hands the remaining lines to
 * ParsePlayerOrders and joins the results by line. MenuOrders then walks the list with next_,
 * which only moves forward: CarryOut finds the touch area an order means and Tap presses it, while
 * battle orders go to battle_. One call starts at most one accepted menu order, so its effect can
 * show before the next is tried.
 */
#include "game/ui/menu/menu_orders.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/world.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/ui/menu/language_screen.h"
#include "game/ui/menu/menu_button.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/menu/preferences_screen.h"

namespace game {
namespace {

struct VerbInfo {
    const char* name;
    MenuOrder::Verb verb;
    // The smallest and largest number the verb takes; a name instead when both are 0 and
    // takesName is set; nothing when neither.
    int least, most;
    bool takesName;
};

// BATTLE has no row: a word missing from this table is what makes a line a battle order. A new
// menu verb needs a row here and a case in CarryOut, and it hides a battle verb of the same
// spelling.
constexpr VerbInfo kVerbs[] = {
    {"tap-button", MenuOrder::Verb::TAP_BUTTON, 0, 0, true},
    {"choose-level", MenuOrder::Verb::CHOOSE_LEVEL, 0, 4, false},
    {"resume-level", MenuOrder::Verb::RESUME_LEVEL, 0, 4, false},
    {"choose-difficulty", MenuOrder::Verb::CHOOSE_DIFFICULTY, 0, 2, false},
    {"language", MenuOrder::Verb::LANGUAGE, 10, 25, false},
    {"back", MenuOrder::Verb::BACK, 0, 0, false},
};

const VerbInfo* FindVerb(const std::string& name) {
    for (const VerbInfo& info : kVerbs)
        if (name == info.name) return &info;
    return nullptr;
}

// A whole number in [least, most], nothing else.
std::optional<int> WholeNumber(const std::string& text, int least, int most) {
    // An empty text would pass the check on end below, as strtol stops at its terminator at once.
    // Nine characters at most keep the value within 999999999, which fits a 32-bit long, so strtol
    // cannot overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The number must use up the whole text: "3x" leaves end on the x and is turned down. A sign
    // or leading zeros pass, so "+3" and "03" both give 3.
    if (*end != '\0' || value < least || value > most) return std::nullopt;
    return static_cast<int>(value);
}

// Null covers three cases at once: a lost reference, an object hidden by itself or through a
// parent, and one without a touch area.
engine::TouchArea* AreaOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.Get();
    return o && o->activeInHierarchy() ? o->GetComponent<engine::TouchArea>() : nullptr;
}

// Longer than any menu script a person or a tool writes.
constexpr double kLatestSecond = 1e7;

}  // namespace

const char* MenuOrder::VerbName(Verb verb) {
    for (const VerbInfo& info : kVerbs)
        if (info.verb == verb) return info.name;
    return "battle";
}

std::optional<std::vector<MenuOrder>> ParseMenuOrders(std::string_view text, const std::string& fileName,
                                                      std::string& error) {
    std::vector<MenuOrder> orders;
    // The battle's lines go to the battle's parser in one piece, every other line left empty, so
    // that its orders and its errors keep their line numbers.
    std::string battleLines;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    double previous = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string whole = line;
        battleLines += '\n';
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string secondsText, verbText;
        if (!(words >> secondsText)) continue;
        auto fail = [&](const std::string& why) {
            error = fileName + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        char* end = nullptr;
        const double seconds = std::strtod(secondsText.c_str(), &end);
        // strtod also reads "inf" and "nan", and a NaN would slip through both comparisons, hence
        // the test for a finite value.
        if (*end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > kLatestSecond)
            return fail("'" + secondsText + "' is not a time in seconds");
        // Equal times are allowed and keep their file order. CarryOutDueOrders relies on the
        // sorting: it stops at the first order not yet due and does not look behind it.
        if (seconds + 1e-9 < previous) return fail("the orders must come in the order of their times");
        previous = seconds;
        if (!(words >> verbText)) return fail("an order needs a verb after its time");
        const VerbInfo* info = FindVerb(verbText);
        MenuOrder order;
        order.seconds = seconds;
        order.line = number;
        if (!info) {
            // A battle order, filled in by the battle's parser below.
            battleLines.insert(battleLines.size() - 1, whole);
            order.verb = MenuOrder::Verb::BATTLE;
            orders.push_back(std::move(order));
            continue;
        }
        order.verb = info->verb;
        std::string argument, extra;
        const bool hasArgument = static_cast<bool>(words >> argument);
        // Without an argument the stream has already failed, so this second read fails too and a
        // bare verb gets past.
        if (words >> extra) return fail(std::string(info->name) + " takes at most one argument");
        if (info->takesName) {
            if (!hasArgument) return fail(std::string(info->name) + " needs the name of a control");
            order.name = argument;
        } else if (info->least != 0 || info->most != 0) {
            if (!hasArgument) return fail(std::string(info->name) + " needs a number");
            std::optional<int> value = WholeNumber(argument, info->least, info->most);
            if (!value)
                return fail(std::string(info->name) + " takes a whole number from " +
                            std::to_string(info->least) + " to " + std::to_string(info->most) + ", not '" +
                            argument + "'");
            order.number = *value;
        } else if (hasArgument) {
            return fail(std::string(info->name) + " takes no argument");
        }
        orders.push_back(std::move(order));
    }
    // This runs after the whole file has been read, so a faulty menu line is reported even when a
    // faulty battle line stands above it.
    std::optional<std::vector<PlayerOrder>> battle = ParsePlayerOrders(battleLines, fileName, error);
    if (!battle) return std::nullopt;
    // The battle's parser takes every line it is given or refuses the file: one order a battle
    // line, in line order.
    auto next = battle->begin();
    for (MenuOrder& order : orders) {
        if (order.verb != MenuOrder::Verb::BATTLE) continue;
        assert(next != battle->end() && next->line == order.line);
        order.battleOrder = *next++;
    }
    return orders;
}

// battle_ starts empty and gets its orders through Append when their turn comes, which keeps
// battle and menu orders in one sequence. The input system must outlive this object, as only a
// reference is kept.
MenuOrders::MenuOrders(std::vector<MenuOrder> orders, engine::InputSystem& input)
    : orders_(std::move(orders)), input_(input), battle_({}, input) {}

// The order of the checks matters: a pending key release, a battle order under way, the fade, and
// only then new orders. With back and tap-button both at second 2, the first call from then on
// sends the key down, the next sends it up and does nothing else, and the third can make the tap
// if no fade is running.
void MenuOrders::CarryOutDueOrders(double runSeconds) {
    if (keyUpPending_) {
        input_.Push(engine::InputEvent::Key(engine::KeyCode::ESCAPE, false));
        keyUpPending_ = false;
        return;
    }
    if (battle_.Busy()) {
        battle_.CarryOutDueOrders(runSeconds);
        return;
    }
    // Nothing can be pressed while the screen is black.
    if (const MenuManager* manager = MenuManager::ExistingInstance();
        manager && manager->TransitionIsRunning())
        return;
    // The small tolerance makes an order due when rounding leaves runSeconds a hair short of its
    // time. A refused order, or a battle order that finishes at once, lets the loop go on to the
    // next due one.
    while (next_ < orders_.size() && runSeconds + 1e-9 >= orders_[next_].seconds) {
        const MenuOrder& order = orders_[next_++];
        if (order.verb == MenuOrder::Verb::BATTLE) {
            battle_.Append(order.battleOrder);
            battle_.CarryOutDueOrders(runSeconds);
            if (battle_.Busy()) return;
            continue;
        }
        const std::string refusal = CarryOut(order);
        std::vector<EventField> fields = {{"line", order.line}, {"verb", MenuOrder::VerbName(order.verb)}};
        if (!order.name.empty()) fields.push_back({"name", order.name});
        if (refusal.empty()) {
            BattleEvents::Emit("orderDone", std::move(fields));
        } else {
            fields.push_back({"reason", refusal});
            BattleEvents::Emit("orderRefused", std::move(fields));
        }
        // What a tap or a key sets off shows in the coming frames: the next order finds it done.
        if (refusal.empty()) return;
    }
}

std::string MenuOrders::CarryOut(const MenuOrder& order) {
    NamesHolder* names = NamesHolder::ExistingInstance();
    if (!names) return "no scene";
    switch (order.verb) {
        case MenuOrder::Verb::TAP_BUTTON: return TapNamed(order.name);
        case MenuOrder::Verb::CHOOSE_LEVEL: {
            const auto level = static_cast<std::size_t>(order.number);
            engine::TouchArea* area =
                level < names->levelButtonArray.size() ? AreaOf(names->levelButtonArray[level]) : nullptr;
            return area ? Tap(area) : "the level's button is not on the screen shown";
        }
        case MenuOrder::Verb::RESUME_LEVEL: {
            const auto level = static_cast<std::size_t>(order.number);
            engine::SceneObject* button =
                level < names->levelButtonArray.size() ? names->levelButtonArray[level].Get() : nullptr;
            if (!button || !button->activeInHierarchy())
                return "the level's button is not on the screen shown";
            auto* menuButton = button->GetComponent<MenuButton>();
            engine::TouchArea* area = menuButton ? AreaOf(menuButton->loadButton) : nullptr;
            return area ? Tap(area) : "the level offers no saved battle";
        }
        case MenuOrder::Verb::CHOOSE_DIFFICULTY: {
            PreferencesScreen* preferences = PreferencesScreen::ExistingInstance();
            if (!preferences || !preferences->isActiveAndEnabled()) return "the settings are not shown";
            // 0 falls through to medium, the same coding that
            // PreferencesScreen::ShowCorrectDifficultyButton reads from the profile.
            const engine::Ref<engine::SceneObject>& button = order.number == 1   ? preferences->easyButton
                                                             : order.number == 2 ? preferences->hardButton
                                                                                 : preferences->mediumButton;
            engine::TouchArea* area = AreaOf(button);
            return area ? Tap(area) : "the settings are not shown";
        }
        case MenuOrder::Verb::LANGUAGE: {
            LanguageScreen* languages = LanguageScreen::ExistingInstance();
            if (!languages || !languages->isActiveAndEnabled()) return "the language screen is not shown";
            // The entries are taken to lie in the order of their IDs from 10 up: ID 12 is index 2
            // and ID 25 is index 15. The parser's lower limit of 10 keeps the difference from
            // being negative before the cast.
            const auto index = static_cast<std::size_t>(order.number - 10);
            engine::TouchArea* area =
                index < languages->arrayOfTexts.size() ? AreaOf(languages->arrayOfTexts[index]) : nullptr;
            return area ? Tap(area) : "the language screen is not shown";
        }
        case MenuOrder::Verb::BACK:
            input_.Push(engine::InputEvent::Key(engine::KeyCode::ESCAPE, true));
            keyUpPending_ = true;
            return "";
        case MenuOrder::Verb::BATTLE: break;
    }
    return "not a menu order";
}

std::string MenuOrders::TapNamed(const std::string& name) {
    engine::World* world = engine::World::Current();
    if (!world) return "no scene";
    const engine::TouchArea* best = nullptr;
    float bestZ = 0;
    // Turning down every area makes the search run through them all, while the lambda remembers
    // the one with the smallest z, the nearest to the camera. On equal z the one visited later
    // wins.
    world->FindObjectOfType<engine::TouchArea>([&](const engine::TouchArea& area) {
        if (area.gameObject().name() != name || !area.isActiveAndEnabled() || area.IsCondemned())
            return false;
        const float z = area.transform().position().z;
        if (!best || z <= bestZ) {
            best = &area;
            bestZ = z;
        }
        return false;
    });
    // The world hands its components out as const for searching; they are its own, not ours.
    return best ? Tap(const_cast<engine::TouchArea*>(best)) : "no control of that name is shown";
}

std::string MenuOrders::Tap(engine::TouchArea* area) {
    const engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    std::optional<engine::Vector2> screen = OnScreen(centre);
    if (!screen) return "control not shown";
    // The hit test must give back this very area at its middle, so a control whose middle lies
    // under a panel is refused instead of the tap landing on the panel.
    if (input_.HitTest(*screen) != area) return "control covered";
    // Down and up share one pointer number and the next tap gets a fresh one, so separate taps are
    // not mistaken for one finger.
    const std::int64_t pointer = nextPointer_++;
    input_.Push(engine::InputEvent::PointerDown(pointer, *screen));
    input_.Push(engine::InputEvent::PointerUp(pointer, *screen));
    return "";
}

}  // namespace game
