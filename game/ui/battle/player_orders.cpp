/*
 * Turns lines of text into timed orders and plays them into a running battle as touches and camera
 * moves. One table of verbs drives both reading and writing, so text and order stay in step. At
 * run time the due orders are taken from a queue in sequence, and a tap is delivered to the input
 * system at once. The buying, production and turret panel orders then look at the game's own state
 * to tell whether the tap had its effect. An empty string means done and other text is the reason
 * for a refusal. Gestures and waits hold the queue back for a number of calls.
 */
#include "game/ui/battle/player_orders.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/container_base.h"
#include "game/ui/battle/build_price_pop_up.h"
#include "game/ui/battle/build_turret_price.h"
#include "game/ui/battle/built_trap_price.h"
#include "game/ui/battle/choose_trap_panel.h"
#include "game/ui/battle/choose_turret_panel.h"
#include "game/ui/battle/top_panel.h"
#include "game/ui/battle/turret_panel.h"

namespace game {
namespace {

// Succeeds only when the whole word is a number: "12x" parses as 12 but leaves ptr before end, so
// it fails. A leading '+' fails too, since from_chars does not take one.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars reads "inf" and "nan" as valid floating-point values, and range checks written
    // with < and > would let a NaN through, so both are turned away here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) return false;
    return ec == std::errc() && ptr == end;
}

// Splits at spaces, tabs and carriage returns, so a file with Windows line ends reads the same.
// The words are views into the line's text and must not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end of a line leave start at the line's end, with no word to add.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// What follows a verb: a world point, a whole number, a whole number and a kind or a panel
// button, a positive number, or two screen points.
enum class Form { NONE, POINT, NUMBER, NUMBER_AND_KIND, NUMBER_AND_ACTION, AMOUNT, SEGMENT };

// One row ties the word used in a file to its verb and the shape of its arguments. Parser,
// formatter and VerbName share these rows, so a new verb needs a row here as well as a case in
// CarryOut.
struct VerbForm {
    const char* name;
    PlayerOrder::Verb verb;
    Form form;
};
constexpr VerbForm kVerbs[] = {
    {"tap", PlayerOrder::Verb::TAP, Form::POINT},
    {"focus", PlayerOrder::Verb::FOCUS, Form::POINT},
    {"focus-base", PlayerOrder::Verb::FOCUS_BASE, Form::NUMBER},
    {"produce", PlayerOrder::Verb::PRODUCE, Form::NUMBER},
    {"cancel", PlayerOrder::Verb::CANCEL, Form::NUMBER},
    {"buy-base", PlayerOrder::Verb::BUY_BASE, Form::NUMBER},
    {"buy-turret", PlayerOrder::Verb::BUY_TURRET, Form::NUMBER_AND_KIND},
    {"buy-trap", PlayerOrder::Verb::BUY_TRAP, Form::NUMBER_AND_KIND},
    {"turret-panel", PlayerOrder::Verb::TURRET_PANEL, Form::NUMBER_AND_ACTION},
    {"open-container", PlayerOrder::Verb::OPEN_CONTAINER, Form::NUMBER},
    {"save", PlayerOrder::Verb::SAVE, Form::NONE},
    {"speed", PlayerOrder::Verb::SPEED, Form::NUMBER},
    {"pause", PlayerOrder::Verb::PAUSE, Form::NONE},
    {"resume", PlayerOrder::Verb::RESUME, Form::NONE},
    {"quit", PlayerOrder::Verb::QUIT, Form::NONE},
    {"upgrade-robot", PlayerOrder::Verb::UPGRADE_ROBOT, Form::NUMBER},
    {"upgrade-turret", PlayerOrder::Verb::UPGRADE_TURRET, Form::NUMBER},
    {"upgrade-production", PlayerOrder::Verb::UPGRADE_PRODUCTION, Form::NONE},
    {"drag", PlayerOrder::Verb::DRAG, Form::SEGMENT},
    {"pinch", PlayerOrder::Verb::PINCH, Form::AMOUNT},
    {"zoom-button", PlayerOrder::Verb::ZOOM_BUTTON, Form::NONE},
    {"tap-sign", PlayerOrder::Verb::TAP_SIGN, Form::NUMBER},
    {"wait", PlayerOrder::Verb::WAIT, Form::AMOUNT},
};

// The whole numbers a verb takes: [least, most].
struct NumberRange {
    // The parser compares this with the order's verb, and a row applies to the first argument
    // only; the kind in a buy order is checked separately.
    PlayerOrder::Verb verb;
    const char* what;
    int least, most;
};
// A verb with a whole number but no row here, such as focus-base or open-container, takes any int
// when parsed; whether the thing exists is found out when the order is carried out. The robot
// kinds matter most, because CarryOut uses them as array indexes.
constexpr NumberRange kNumberRanges[] = {
    {PlayerOrder::Verb::PRODUCE, "robot kind", 0, 4},
    {PlayerOrder::Verb::CANCEL, "robot kind", 0, 4},
    {PlayerOrder::Verb::UPGRADE_ROBOT, "robot kind", 0, 4},
    {PlayerOrder::Verb::UPGRADE_TURRET, "turret kind", 0, 3},
    {PlayerOrder::Verb::SPEED, "speed", 1, 3},
    {PlayerOrder::Verb::TAP_SIGN, "sign number", 0, 1'000'000},
};

// A pinch spreads or closes the fingers by at most this factor; a wait lasts at most a day.
constexpr double kLargestPinch = 100;
// At 60 frames a second the longest wait is 86400 * 60 = 5,184,000 frames.
constexpr double kLongestWait = 86400;

// Counts the words after the verb. The default covers the three forms with two arguments: a point,
// a number with a kind, and a number with an action. A new form with another count needs its own
// case.
int Arguments(Form form) {
    switch (form) {
        case Form::NONE: return 0;
        case Form::NUMBER:
        case Form::AMOUNT: return 1;
        case Form::SEGMENT: return 4;
        default: return 2;
    }
}

struct ActionName {
    const char* name;
    PlayerOrder::PanelAction action;
};
// The parser's message for an unknown action spells these four words out, so it must change along
// with this table.
constexpr ActionName kActions[] = {
    {"cancel", PlayerOrder::PanelAction::CANCEL},
    {"destroy", PlayerOrder::PanelAction::DESTROY},
    {"upgrade", PlayerOrder::PanelAction::UPGRADE},
    {"info", PlayerOrder::PanelAction::INFO},
};

// Kinds a build menu offers: turrets 0 cannon to 3 energy generator, traps 0 ice to 2 shield.
constexpr int kTurretKinds = 4;
// BuyTurret and BuyTrap index the menus' kindButtons with the kind and do not check it again, so
// neither this count nor the one above may exceed the number of buttons in its menu.
constexpr int kTrapKinds = 3;

std::string Quoted(std::string_view word) {
    std::string quoted(1, '\'');
    quoted.append(word);
    quoted += '\'';
    return quoted;
}

// World points beyond this are certainly not on any map; it keeps the numbers sane.
constexpr float kLargestCoordinate = 100000;

// The price bubble of that kind shown now (not on its way out) that 'accept' takes, or nullptr.
template <class Bubble, class Accept>
Bubble* ShownBubble(Accept accept) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return world->FindObjectOfType<Bubble>(
        [&](const Bubble& bubble) { return !bubble.gameObject().IsCondemned() && accept(bubble); });
}

}  // namespace

// Uses the main camera's view at the moment of the call, so a result is out of date once the
// camera moves.
std::optional<engine::Vector2> OnScreen(engine::Vector3 world) {
    engine::CameraView view = engine::Camera::MainView();
    engine::Vector2 screen = view.WorldToScreenPoint(world);
    // The lower edges belong to the screen and the upper ones do not: with a width of 1280, x =
    // 1279.5 is on screen and x = 1280 is not.
    if (screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(view.pixelWidth) &&
        screen.y < static_cast<float>(view.pixelHeight))
        return screen;
    return std::nullopt;
}

// The result points at a string literal in the table, so it stays valid and nobody frees it.
const char* PlayerOrder::VerbName(Verb verb) {
    for (const VerbForm& form : kVerbs)
        if (form.verb == verb) return form.name;
    return "?";
}

// The first bad line ends the parse and drops the orders read before it. Text with only blanks and
// comments gives an empty list, which is a success and differs from no value. On success error is
// left untouched.
std::optional<std::vector<PlayerOrder>> ParsePlayerOrders(std::string_view text, const std::string& fileName,
                                                          std::string& error) {
    std::vector<PlayerOrder> orders;
    int lineNumber = 0;
    std::size_t at = 0;
    // The position may equal the size: empty text, or text ending in a line break, still gets one
    // pass over an empty last line, which adds nothing.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Moved past the line break before anything can continue the loop, so a blank line cannot
        // be read again.
        at = end + 1;
        ++lineNumber;
        // The '#' cuts the line wherever it stands, even inside a word: "5 save#now" is read as "5
        // save".
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // Gives messages such as "orders.txt:3: unknown verb 'jump'". The returned nullopt becomes
        // the function's own result, so a caller only has to return it.
        auto fail = [&](const std::string& why) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        // Starts from the defaults for every line, so fields the verb does not use never carry
        // over from the order before.
        PlayerOrder order;
        // Counting starts at 1 and includes blank and comment lines, which keeps 0 free to mark
        // orders that came from no file.
        order.line = lineNumber;
        // Times need not rise from line to line; the file's order decides, as the loop in
        // CarryOutDueOrders shows.
        if (!ParseNumber(words[0], order.seconds) || order.seconds < 0 || order.seconds > 1e7)
            return fail(Quoted(words[0]) + " is not a time in seconds");
        if (words.size() < 2) return fail("an order needs a verb after its time");
        const VerbForm* form = nullptr;
        for (const VerbForm& s : kVerbs)
            if (words[1] == s.name) form = &s;
        if (!form) return fail("unknown verb " + Quoted(words[1]));
        order.verb = form->verb;
        const int arguments = Arguments(form->form);
        // The time and the verb are not counted. Past this check words[2], and words[3] and on
        // where the form has them, are known to exist, so the code below indexes them without
        // looking.
        if (static_cast<int>(words.size()) - 2 != arguments)
            return fail(std::string(form->name) + " takes " +
                        (arguments == 0
                             ? std::string("no arguments")
                             : std::to_string(arguments) + (arguments == 1 ? " argument" : " arguments")));
        if (form->form == Form::POINT) {
            if (!ParseNumber(words[2], order.point.x) || !ParseNumber(words[3], order.point.y) ||
                std::fabs(order.point.x) > kLargestCoordinate ||
                std::fabs(order.point.y) > kLargestCoordinate)
                return fail(std::string(form->name) + " takes a world point X Y");
        } else if (form->form == Form::SEGMENT) {
            // All four numbers are read before any is stored: the first pair is where the finger
            // goes down, the second where it comes up.
            float values[4];
            for (int i = 0; i < 4; ++i)
                if (!ParseNumber(words[static_cast<std::size_t>(2 + i)], values[i]) ||
                    std::fabs(values[i]) > kLargestCoordinate)
                    return fail(std::string(form->name) + " takes two screen points X1 Y1 X2 Y2");
            order.point = {values[0], values[1]};
            order.point2 = {values[2], values[3]};
        } else if (form->form == Form::AMOUNT) {
            const double most = order.verb == PlayerOrder::Verb::PINCH ? kLargestPinch : kLongestWait;
            // A pinch may be 0.01 to 100, both ends included, so closing the fingers is bounded
            // like spreading them. A wait may be anything above 0 up to a full day.
            if (!ParseNumber(words[2], order.value) || order.value <= 0 || order.value > most ||
                (order.verb == PlayerOrder::Verb::PINCH && order.value < 1 / kLargestPinch))
                return fail(std::string(form->name) + (order.verb == PlayerOrder::Verb::PINCH
                                                           ? " takes a factor between 0.01 and 100"
                                                           : " takes a time in seconds, above 0"));
        } else if (form->form != Form::NONE) {
            // Reached by all three forms that begin with a whole number. "2.5" fails because
            // reading an int stops at the point, and a number too large for an int fails as well.
            if (!ParseNumber(words[2], order.number))
                return fail(std::string(form->name) + " takes a whole number");
            // For example "5 speed 4" fails with "speed 4 is not 1 to 3".
            for (const NumberRange& range : kNumberRanges)
                if (range.verb == order.verb && (order.number < range.least || order.number > range.most))
                    return fail(std::string(range.what) + " " + std::to_string(order.number) + " is not " +
                                std::to_string(range.least) + " to " + std::to_string(range.most));
        }
        if (form->form == Form::NUMBER_AND_KIND) {
            const bool turret = order.verb == PlayerOrder::Verb::BUY_TURRET;
            if (!ParseNumber(words[3], order.kind))
                return fail(std::string(form->name) + " takes a whole number");
            // With 4 turret kinds the largest allowed is 3, so kind 4 gives "turret kind 4 is not
            // 0 to 3".
            const int kinds = turret ? kTurretKinds : kTrapKinds;
            if (order.kind < 0 || order.kind >= kinds)
                return fail(std::string(turret ? "turret" : "trap") + " kind " + std::to_string(order.kind) +
                            " is not 0 to " + std::to_string(kinds - 1));
        }
        if (form->form == Form::NUMBER_AND_ACTION) {
            const ActionName* action = nullptr;
            for (const ActionName& a : kActions)
                if (words[3] == a.name) action = &a;
            if (!action) return fail(std::string(form->name) + " takes cancel, destroy, upgrade or info");
            order.action = action->action;
        }
        orders.push_back(order);
        if (end == text.size()) break;
    }
    return orders;
}

// Looks the verb up in the same table the parser uses and writes the arguments in the order the
// parser expects them. A change to one form has to be made in both functions.
std::string FormatPlayerOrder(const PlayerOrder& order) {
    const VerbForm* form = nullptr;
    for (const VerbForm& s : kVerbs)
        if (s.verb == order.verb) form = &s;
    // Every verb has a row at present; one added without a row would be written as "?", which does
    // not parse.
    if (!form) return "?";
    // The shortest text that reads back to the same value.
    auto number = [](double value) {
        // The shortest form of a double needs at most 24 characters, so the buffer cannot run out
        // and the error code need not be looked at. 100000 comes out as "1e+05", which ParseNumber
        // reads.
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    };
    // The order's line number is not part of the text.
    std::string text = number(order.seconds) + " " + form->name;
    auto add = [&](const std::string& word) { text += " " + word; };
    switch (form->form) {
        case Form::NONE: break;
        case Form::POINT:
            // The float is widened to double without loss, so 0.1f is written as
            // 0.10000000149011612 and reads back as the same float.
            add(number(order.point.x));
            add(number(order.point.y));
            break;
        case Form::SEGMENT:
            for (float v : {order.point.x, order.point.y, order.point2.x, order.point2.y}) add(number(v));
            break;
        case Form::AMOUNT: add(number(order.value)); break;
        case Form::NUMBER: add(std::to_string(order.number)); break;
        case Form::NUMBER_AND_KIND:
            add(std::to_string(order.number));
            add(std::to_string(order.kind));
            break;
        case Form::NUMBER_AND_ACTION:
            add(std::to_string(order.number));
            for (const ActionName& a : kActions)
                if (a.action == order.action) add(a.name);
            break;
    }
    return text;
}

// The input system is held by reference and must outlive this object.
PlayerOrders::PlayerOrders(std::vector<PlayerOrder> orders, engine::InputSystem& input)
    : orders_(std::move(orders)), input_(input) {}

// A call does one of three things: push one frame of a gesture, count off one frame of a wait, or
// carry out due orders. It therefore has to be called once per frame, or gestures and waits run at
// the wrong pace.
void PlayerOrders::CarryOutDueOrders(double battleTime) {
    if (!gestureFrames_.empty()) {
        // These events are only pushed, not processed here as a tap's are, so they arrive in the
        // coming frame's event phase. The return below keeps orders out of the frame that gets the
        // gesture's last events.
        for (const engine::InputEvent& event : gestureFrames_.front()) input_.Push(event);
        gestureFrames_.pop_front();
        return;
    }
    if (waitFrames_ > 0) {
        // The call that brings the count to 0 returns too, so a wait of 30 frames skips exactly 30
        // calls.
        --waitFrames_;
        return;
    }
    // The small tolerance lets an order at 12.5 run when summed time steps come to 12.4999999999.
    // Only the next order is looked at: with lines at 10 and then 5 seconds, the second runs right
    // after the first, at 10.
    while (next_ < orders_.size() && battleTime + 1e-9 >= orders_[next_].seconds) {
        // The index moves on before the order is carried out, so a refused order is not tried
        // again. The reference points into orders_, so Append must not be called while it is in
        // use, as it may move the elements.
        const PlayerOrder& order = orders_[next_++];
        std::string refusal = CarryOut(order);
        std::vector<EventField> fields{{"line", order.line}, {"verb", PlayerOrder::VerbName(order.verb)}};
        // An order no file holds (the autopilot's) says in full what it was.
        if (order.line == 0) fields.emplace_back("order", FormatPlayerOrder(order));
        if (!refusal.empty()) fields.emplace_back("reason", refusal);
        BattleEvents::Emit(refusal.empty() ? "orderDone" : "orderRefused", fields);
        // The orders after a gesture or a wait find the screen as it left it.
        if (!gestureFrames_.empty() || waitFrames_ > 0) return;
    }
}

// Frames go behind those already queued. An empty frame pushes no events but still holds the
// orders back for one call.
void PlayerOrders::QueueGesture(std::vector<std::vector<engine::InputEvent>> frames) {
    for (auto& frame : frames) gestureFrames_.push_back(std::move(frame));
}

// The null checks here also serve the buying, panel and container methods and TapOnMap, which use
// both instances without checking them again.
std::string PlayerOrders::CarryOut(const PlayerOrder& order) {
    NamesHolder* names = NamesHolder::Instance();
    BattleData* battle = BattleData::Instance();
    if (!names || !battle) return "no battle";
    auto moveCamera = [&](engine::Vector2 to) -> std::string {
        engine::SceneObject* holder = names->cameraHolder.Get();
        if (!holder) return "no camera";
        // The holder's z is kept, as the order gives only a place on the map.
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
            // Used as an index without a check. The parser limits it to 0 to 4, and an order given
            // to Append has to keep to the same range.
            auto k = static_cast<std::size_t>(order.number);
            engine::SceneObject* button =
                produce ? names->battleScreenBotProductionBackgroundSprite[k].Get()
                        : names->battleScreenBotProductionCancelProductionButton[k].Get();
            engine::TouchArea* area = button ? button->GetComponent<engine::TouchArea>() : nullptr;
            // Taken before the tap, because only the change in the count shows whether the game
            // accepted it.
            const int queuedBefore = base->GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(order.number);
            // The same two states of a control mean different things here: a disabled production
            // button is reported as too little energy, while a hidden cancel button means nothing
            // of that kind is queued.
            std::string refusal = produce
                                      ? TapControl(area, "control not shown", "not enough energy")
                                      : TapControl(area, "nothing of that kind queued", "control disabled");
            if (!refusal.empty()) return refusal;
            // The tap has been handled: done only if the queue shows it.
            const int queuedAfter = base->GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(order.number);
            // With 2 queued, a produce is done at 3 and a cancel at 1; an unchanged count means
            // the tap had no effect.
            if (queuedAfter == queuedBefore + (produce ? 1 : -1)) return "";
            return "the tap was not taken";
        }
        case PlayerOrder::Verb::BUY_BASE: return BuyBase(order.number);
        case PlayerOrder::Verb::BUY_TURRET: return BuyTurret(order.number, order.kind);
        case PlayerOrder::Verb::BUY_TRAP: return BuyTrap(order.number, order.kind);
        case PlayerOrder::Verb::TURRET_PANEL: return UseTurretPanel(order.number, order.action);
        case PlayerOrder::Verb::OPEN_CONTAINER: return OpenContainer(order.number);
        // Called directly, without a tap on any button.
        case PlayerOrder::Verb::SAVE: return TopPanel::SaveBattleAndProfile();
        case PlayerOrder::Verb::SPEED:
        case PlayerOrder::Verb::PAUSE:
        case PlayerOrder::Verb::RESUME:
        case PlayerOrder::Verb::QUIT: return CarryOutTopPanelOrder(order);
        case PlayerOrder::Verb::UPGRADE_ROBOT:
        case PlayerOrder::Verb::UPGRADE_TURRET:
        case PlayerOrder::Verb::UPGRADE_PRODUCTION: return CarryOutUpgradeOrder(order);
        case PlayerOrder::Verb::DRAG:
        case PlayerOrder::Verb::PINCH:
        case PlayerOrder::Verb::ZOOM_BUTTON: return CarryOutCameraOrder(order);
        case PlayerOrder::Verb::TAP_SIGN: return CarryOutSignOrder(order);
        case PlayerOrder::Verb::WAIT:
            // Frames of the simulation's fixed 1/60 s, which pass while the battle is stopped too.
            waitFrames_ = static_cast<std::int64_t>(std::llround(order.value * 60));
            // The order is reported done at once, before the wait has run. Half a second gives 30
            // frames; less than 1/120 s rounds to 0 and holds nothing back.
            return "";
    }
    return "unknown order";
}

// Finds the price bubble that belongs to this base, taps it and then reads the base again. The
// states are checked from the most settled on, so a base already bought says so even though it has
// no bubble.
std::string PlayerOrders::BuyBase(int baseID) {
    BattleData* battle = BattleData::Instance();
    BaseScript* base = FindFirstInList<BaseScript>(
        battle->baseList,
        [&](const BaseScript& b, const engine::SceneObject&) { return b.baseID == baseID; });
    if (!base) return "no base " + std::to_string(baseID);
    if (base->baseIsBought) return "already bought";
    if (!base->baseIsDiscovered) return "not discovered";
    BuildPricePopUp* bubble = ShownBubble<BuildPricePopUp>(
        [&](const BuildPricePopUp& b) { return b.targetBaseScript.Get() == base; });
    if (!bubble) return "no bubble shown";
    std::string refusal = TapOnMap(bubble->boxCollider2d.Get(), "no bubble shown", "not enough energy");
    if (!refusal.empty()) return refusal;
    if (base->baseIsBought) return "";
    // The base is still not bought after the tap, so the bubble's own price test tells a lack of
    // energy from a tap that went elsewhere.
    return bubble->TrueIfCanBuyFalseIfCannotBuy() ? "the tap was not taken" : "not enough energy";
}

// Both foundations sell the same way: the bubble's tap opens the menu of kinds for the
// foundation, whose row of the kind is tapped next.
std::string PlayerOrders::BuyOnFoundation(bool bought, bool discovered, PriceBubble* bubble,
                                          const std::function<bool()>& menuIsOpenForIt,
                                          engine::TouchArea* kindButton,
                                          const std::function<bool()>& boughtTheKind) {
    // These two flags were read before any tap. The later checks come as functions because they
    // must see the state the taps have changed.
    if (bought) return "already bought";
    if (!discovered) return "not discovered";
    if (!bubble) return "no bubble shown";
    std::string refusal = TapOnMap(bubble->boxCollider2d.Get(), "no bubble shown", "not enough energy");
    if (!refusal.empty()) return refusal;
    // The menu must be open for this very foundation; otherwise the second tap could buy on
    // another one.
    if (!menuIsOpenForIt())
        return bubble->TrueIfCanBuyFalseIfCannotBuy() ? "the tap was not taken" : "not enough energy";
    // The button was looked up while the menu may still have been closed. That does no harm, since
    // whether it is shown is tested only now, after the first tap.
    refusal = TapControl(kindButton, "control not shown", "control disabled");
    if (!refusal.empty()) return refusal;
    if (boughtTheKind()) return "";
    // The menu looks at the price again and closes without buying when it is not paid for.
    return bubble->TrueIfCanBuyFalseIfCannotBuy() ? "the tap was not taken" : "not enough energy";
}

std::string PlayerOrders::BuyTurret(int number, int kind) {
    TurretFoundation* foundation =
        NthInList<TurretFoundation>(BattleData::Instance()->turretFoundationList, number);
    if (!foundation) return "no turret foundation " + std::to_string(number);
    // Without a menu the check for an open one fails after the bubble's tap, so the missing kind
    // button is never tapped.
    auto* menu = ComponentOf<ChooseTurretPanel>(NamesHolder::Instance()->chooseWhatTurretToBuildtPanel);
    auto* bubble = ShownBubble<BuildTurretPrice>(
        [&](const BuildTurretPrice& b) { return b.targetTurretFoundationScript.Get() == foundation; });
    return BuyOnFoundation(
        foundation->turretIsBought, foundation->turretFoundationIsDiscovered, bubble,
        [&] {
            return menu && menu->gameObject().activeSelf() &&
                   menu->selectedTurretFoundationScript.Get() == foundation;
        },
        menu ? menu->kindButtons[static_cast<std::size_t>(kind)].Get() : nullptr,
        [&] { return foundation->turretIsBought && foundation->selectedTurretID == kind; });
}

// Follows the same steps as BuyTurret, with the trap list, bubble, menu and fields.
std::string PlayerOrders::BuyTrap(int number, int kind) {
    TrapFoundation* foundation =
        NthInList<TrapFoundation>(BattleData::Instance()->trapFoundationList, number);
    if (!foundation) return "no trap foundation " + std::to_string(number);
    auto* menu = ComponentOf<ChooseTrapPanel>(NamesHolder::Instance()->chooseWhatTrapToBuildtPanel);
    auto* bubble = ShownBubble<BuiltTrapPrice>(
        [&](const BuiltTrapPrice& b) { return b.targetTrapFoundationScript.Get() == foundation; });
    return BuyOnFoundation(
        foundation->trapIsBought, foundation->trapFoundationIsDiscovered, bubble,
        [&] {
            return menu && menu->gameObject().activeSelf() &&
                   menu->selectedTrapFoundationScript.Get() == foundation;
        },
        menu ? menu->kindButtons[static_cast<std::size_t>(kind)].Get() : nullptr,
        [&] { return foundation->trapIsBought && foundation->selectedTrapID == kind; });
}

std::string PlayerOrders::UseTurretPanel(int number, PlayerOrder::PanelAction action) {
    TurretFoundation* foundation =
        NthInList<TurretFoundation>(BattleData::Instance()->turretFoundationList, number);
    if (!foundation) return "no turret foundation " + std::to_string(number);
    // A turret that is paid for but not yet built is refused here, before the camera moves or
    // anything is tapped.
    if (!foundation->turretIsBought || !foundation->turretIsBuilt) return "no turret built";
    std::string refusal =
        TapOnMap(foundation->GetComponent<engine::TouchArea>(), "no turret built", "no turret built");
    if (!refusal.empty()) return refusal;
    NamesHolder* names = NamesHolder::Instance();
    auto* panel = ComponentOf<TurretPanel>(names->battleScreenTurretPanel);
    // The tap on the turret should have opened the panel for it. If the panel still belongs to
    // another foundation, going on would destroy or upgrade the wrong turret.
    if (!panel || !panel->gameObject().activeSelf() || panel->selectedTurretFoundation.Get() != foundation)
        return "the tap was not taken";
    using Action = PlayerOrder::PanelAction;
    const engine::Ref<engine::TouchArea>& button = action == Action::CANCEL    ? panel->cancelButton
                                                   : action == Action::DESTROY ? panel->destroyButton
                                                   : action == Action::UPGRADE ? panel->upgradeButton
                                                                               : panel->infoButton;
    refusal = TapControl(button.Get(), "control not shown", "control disabled");
    if (!refusal.empty()) return refusal;
    auto shown = [](const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeInHierarchy();
    };
    // Each button leaves a different mark: cancel hides the panel, destroy clears the foundation's
    // bought flag, and upgrade and info each bring up a panel of their own. A new action needs its
    // own test, or it is reported as not taken.
    bool taken = false;
    switch (action) {
        case Action::CANCEL: taken = !panel->gameObject().activeSelf(); break;
        case Action::DESTROY: taken = !foundation->turretIsBought; break;
        case Action::UPGRADE: taken = shown(names->upgradePanel2); break;
        case Action::INFO: taken = shown(names->turretInfoPanel); break;
    }
    return taken ? "" : "the tap was not taken";
}

// Done means only that the tap was delivered; unlike the buying orders, nothing is checked
// afterwards.
std::string PlayerOrders::OpenContainer(int number) {
    ContainerBase* container = NthInList<ContainerBase>(BattleData::Instance()->listOfContainers, number);
    if (!container) return "no container " + std::to_string(number);
    // The container's own tap handler decides what opening it gives.
    return TapOnMap(container->collider1.Get(), "cannot be opened", "cannot be opened");
}

// Does not look at what lies under the point, so a tap on empty ground or on a panel in front of
// the map counts as done too. The camera is not moved for it.
std::string PlayerOrders::TapWorldPoint(engine::Vector2 world) {
    std::optional<engine::Vector2> screen = OnScreen({world.x, world.y, 0});
    if (!screen) return "off screen";
    PushTap(*screen);
    return "";
}

std::string PlayerOrders::TapControl(engine::TouchArea* area, const char* hiddenReason,
                                     const char* disabledReason) {
    // The caller words the reasons for a hidden and a disabled control, since they mean something
    // different for each button.
    if (!area || !area->gameObject().activeInHierarchy()) return hiddenReason;
    if (!area->enabled()) return disabledReason;
    // The offset is in the area's own space, so it goes through the transform to follow the
    // object's position, rotation and scale.
    engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    std::optional<engine::Vector2> screen = OnScreen(centre);
    if (!screen) return "control not shown";
    // Asks the input system what a finger would hit at that pixel. If anything else is in front,
    // such as an open panel, the order is refused instead of tapping the wrong thing.
    if (input_.HitTest(*screen) != area) return "control covered";
    PushTap(*screen);
    return "";
}

std::string PlayerOrders::TapOnMap(engine::TouchArea* area, const char* hiddenReason,
                                   const char* disabledReason) {
    // Repeats TapControl's first two checks so that a hidden or disabled target is refused without
    // moving the camera.
    if (!area || !area->gameObject().activeInHierarchy()) return hiddenReason;
    if (!area->enabled()) return disabledReason;
    engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    // A target already in view leaves the camera where it is. Once moved, the camera stays there
    // even if the tap is then refused.
    if (!OnScreen(centre)) {
        engine::SceneObject* holder = NamesHolder::Instance()->cameraHolder.Get();
        if (!holder) return "no camera";
        engine::Vector3 at = holder->transform().position();
        holder->transform().SetPosition({centre.x, centre.y, at.z});
    }
    // TapControl works out the screen point afresh, which is needed because the view may just have
    // changed.
    return TapControl(area, hiddenReason, disabledReason);
}

void PlayerOrders::PushTap(engine::Vector2 screen) {
    // Down and up share one id, which makes them a single touch, and the same pixel, so it does
    // not become a drag.
    std::int64_t pointer = nextPointer_++;
    input_.Push(engine::InputEvent::PointerDown(pointer, screen));
    input_.Push(engine::InputEvent::PointerUp(pointer, screen));
    // Delivered now, as the coming frame's event phase would first thing, so that the next order
    // of the same frame finds the screen as this tap left it.
    input_.ProcessEvents();
}

}  // namespace game
