#include "game/ui/battle/player_orders.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"

namespace game {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) return false;
    return ec == std::errc() && ptr == end;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

struct VerbForm {
    const char* name;
    PlayerOrder::Verb verb;
    int arguments;
};
constexpr VerbForm kVerbs[] = {
    {"tap", PlayerOrder::Verb::TAP, 2},
    {"focus", PlayerOrder::Verb::FOCUS, 2},
    {"focus-base", PlayerOrder::Verb::FOCUS_BASE, 1},
    {"produce", PlayerOrder::Verb::PRODUCE, 1},
    {"cancel", PlayerOrder::Verb::CANCEL, 1},
};

std::string Quoted(std::string_view word) {
    std::string quoted(1, '\'');
    quoted.append(word);
    quoted += '\'';
    return quoted;
}

// The screen pixel that shows a world point, when it is in the main camera's view.
std::optional<engine::Vector2> OnScreen(engine::Vector3 world) {
    engine::CameraView view = engine::Camera::MainView();
    engine::Vector2 screen = view.WorldToScreenPoint(world);
    if (screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(view.pixelWidth) &&
        screen.y < static_cast<float>(view.pixelHeight))
        return screen;
    return std::nullopt;
}

// World points beyond this are certainly not on any map; it keeps the numbers sane.
constexpr float kLargestCoordinate = 100000;

}  // namespace

const char* PlayerOrder::VerbName(Verb verb) {
    for (const VerbForm& form : kVerbs)
        if (form.verb == verb) return form.name;
    return "?";
}

std::optional<std::vector<PlayerOrder>> ParsePlayerOrders(std::string_view text, const std::string& fileName,
                                                          std::string& error) {
    std::vector<PlayerOrder> orders;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        PlayerOrder order;
        order.line = lineNumber;
        if (!ParseNumber(words[0], order.seconds) || order.seconds < 0 || order.seconds > 1e7)
            return fail(Quoted(words[0]) + " is not a time in seconds");
        if (words.size() < 2) return fail("an order needs a verb after its time");
        const VerbForm* form = nullptr;
        for (const VerbForm& s : kVerbs)
            if (words[1] == s.name) form = &s;
        if (!form) return fail("unknown verb " + Quoted(words[1]));
        order.verb = form->verb;
        if (static_cast<int>(words.size()) - 2 != form->arguments)
            return fail(std::string(form->name) + " takes " + std::to_string(form->arguments) +
                        (form->arguments == 1 ? " argument" : " arguments"));
        if (form->arguments == 2) {
            if (!ParseNumber(words[2], order.point.x) || !ParseNumber(words[3], order.point.y) ||
                std::fabs(order.point.x) > kLargestCoordinate ||
                std::fabs(order.point.y) > kLargestCoordinate)
                return fail(std::string(form->name) + " takes a world point X Y");
        } else {
            if (!ParseNumber(words[2], order.number))
                return fail(std::string(form->name) + " takes a whole number");
            bool kind = order.verb == PlayerOrder::Verb::PRODUCE || order.verb == PlayerOrder::Verb::CANCEL;
            if (kind && (order.number < 0 || order.number > 4))
                return fail("robot kind " + std::to_string(order.number) + " is not 0 to 4");
        }
        orders.push_back(order);
        if (end == text.size()) break;
    }
    return orders;
}

PlayerOrders::PlayerOrders(std::vector<PlayerOrder> orders, engine::InputSystem& input)
    : orders_(std::move(orders)), input_(input) {}

void PlayerOrders::CarryOutDueOrders(double battleTime) {
    while (next_ < orders_.size() && battleTime + 1e-9 >= orders_[next_].seconds) {
        const PlayerOrder& order = orders_[next_++];
        std::string refusal = CarryOut(order);
        if (refusal.empty())
            BattleEvents::Emit("orderDone",
                               {{"line", order.line}, {"verb", PlayerOrder::VerbName(order.verb)}});
        else
            BattleEvents::Emit(
                "orderRefused",
                {{"line", order.line}, {"verb", PlayerOrder::VerbName(order.verb)}, {"reason", refusal}});
    }
}

std::string PlayerOrders::CarryOut(const PlayerOrder& order) {
    NamesHolder* names = NamesHolder::Instance();
    BattleData* battle = BattleData::Instance();
    if (!names || !battle) return "no battle";
    auto moveCamera = [&](engine::Vector2 to) -> std::string {
        engine::SceneObject* holder = names->cameraHolder.Get();
        if (!holder) return "no camera";
        engine::Vector3 at = holder->transform().position();
        holder->transform().SetPosition({to.x, to.y, at.z});
        return "";
    };
    switch (order.verb) {
        case PlayerOrder::Verb::TAP: return TapWorldPoint(order.point);
        case PlayerOrder::Verb::FOCUS: return moveCamera(order.point);
        case PlayerOrder::Verb::FOCUS_BASE: {
            BaseScript* base = FindFirstInList<BaseScript>(
                battle->baseList,
                [&](const BaseScript& b, const engine::SceneObject&) { return b.baseID == order.number; });
            if (!base) return "no base " + std::to_string(order.number);
            engine::Vector3 p = base->transform().position();
            return moveCamera({p.x, p.y});
        }
        case PlayerOrder::Verb::PRODUCE:
        case PlayerOrder::Verb::CANCEL: {
            BaseScript* base = battle->selectedBaseScript.Get();
            // A base destroyed this frame stays selected until the next, but takes no orders.
            if (!base || !base->baseIsBuilt) return "no base selected";
            const bool produce = order.verb == PlayerOrder::Verb::PRODUCE;
            auto k = static_cast<std::size_t>(order.number);
            engine::SceneObject* button =
                produce ? names->battleScreenBotProductionBackgroundSprite[k].Get()
                        : names->battleScreenBotProductionCancelProductionButton[k].Get();
            engine::TouchArea* area = button ? button->GetComponent<engine::TouchArea>() : nullptr;
            const int queuedBefore = base->GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(order.number);
            std::string refusal = produce
                                      ? TapControl(area, "control not shown", "not enough energy")
                                      : TapControl(area, "nothing of that kind queued", "control disabled");
            if (!refusal.empty()) return refusal;
            // The tap has been handled: done only if the queue shows it.
            const int queuedAfter = base->GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(order.number);
            if (queuedAfter == queuedBefore + (produce ? 1 : -1)) return "";
            return "the tap was not taken";
        }
    }
    return "unknown order";
}

std::string PlayerOrders::TapWorldPoint(engine::Vector2 world) {
    std::optional<engine::Vector2> screen = OnScreen({world.x, world.y, 0});
    if (!screen) return "off screen";
    PushTap(*screen);
    return "";
}

std::string PlayerOrders::TapControl(engine::TouchArea* area, const char* hiddenReason,
                                     const char* disabledReason) {
    if (!area || !area->gameObject().activeInHierarchy()) return hiddenReason;
    if (!area->enabled()) return disabledReason;
    engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    std::optional<engine::Vector2> screen = OnScreen(centre);
    if (!screen) return "control not shown";
    if (input_.HitTest(*screen) != area) return "control covered";
    PushTap(*screen);
    return "";
}

void PlayerOrders::PushTap(engine::Vector2 screen) {
    std::int64_t pointer = nextPointer_++;
    input_.Push(engine::InputEvent::PointerDown(pointer, screen));
    input_.Push(engine::InputEvent::PointerUp(pointer, screen));
    // Delivered now, as the coming frame's event phase would first thing, so that the next order
    // of the same frame finds the screen as this tap left it.
    input_.ProcessEvents();
}

}  // namespace game
