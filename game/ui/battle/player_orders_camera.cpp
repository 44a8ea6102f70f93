/*
 * Turns a camera order into touch input. A drag or a pinch becomes a list of frames, each a batch
 * of pointer events, and the list goes to QueueGesture; the zoom button is tapped through
 * TapControl instead. An empty string means the order was accepted, and other text says why it was
 * refused. For a gesture, acceptance says only that the frames were handed over, not that the
 * camera has moved.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/player_orders.h"

namespace game {
namespace {

// Frames a drag or a pinch moves over, between the frame of the press and that of the release.
constexpr int kGestureSteps = 10;
// The fingers of a pinch are this share of the screen's shorter side apart where they are
// farthest (at the start when closing, at the end when spreading): on screen at every factor.
constexpr float kPinchWidestShare = 0.6f;

// The upper bounds are exclusive: in a view 1920 pixels wide, x = 1919.5 is on screen and x = 1920
// is not.
bool OnScreen(engine::Vector2 p, const engine::CameraView& view) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(view.pixelWidth) &&
           p.y < static_cast<float>(view.pixelHeight);
}

}  // namespace

std::string PlayerOrders::CarryOutCameraOrder(const PlayerOrder& order) {
    const engine::CameraView view = engine::Camera::MainView();
    using Event = engine::InputEvent;
    switch (order.verb) {
        case PlayerOrder::Verb::DRAG: {
            if (!OnScreen(order.point, view) || !OnScreen(order.point2, view)) return "off screen";
            const std::int64_t finger = NewPointer();
            std::vector<std::vector<Event>> frames;
            frames.push_back({Event::PointerDown(finger, order.point)});
            // Step 1 covers a tenth of the way and step 10 lands on point2, so the finger lifts
            // where its last move ended. With press and release a drag takes 12 frames.
            for (int i = 1; i <= kGestureSteps; ++i) {
                const float share = static_cast<float>(i) / kGestureSteps;
                frames.push_back(
                    {Event::PointerMove(finger, order.point + (order.point2 - order.point) * share)});
            }
            frames.push_back({Event::PointerUp(finger, order.point2)});
            QueueGesture(std::move(frames));
            return "";
        }
        case PlayerOrder::Verb::PINCH: {
            const GameData* profile = GameData::Instance();
            // A missing profile is treated like the tutorial: the pinch is refused.
            if (!profile || profile->tutorialWasNotShownBefore) return "pinch is off in the tutorial battle";
            const float widest =
                kPinchWidestShare * static_cast<float>(std::min(view.pixelWidth, view.pixelHeight));
            const auto factor = static_cast<float>(order.value);
            // The end distance divided by the start distance is the factor, and the larger of the
            // two is the widest. In a 1920 x 1080 view the widest is 648 pixels: factor 2 spreads
            // from 324 to 648, factor 0.5 closes from 648 to 324.
            const float from = factor >= 1 ? widest / factor : widest;
            const float to = factor >= 1 ? widest : widest * factor;
            const engine::Vector2 centre{static_cast<float>(view.pixelWidth) * 0.5f,
                                         static_cast<float>(view.pixelHeight) * 0.5f};
            const std::int64_t left = NewPointer(), right = NewPointer();
            // Each finger lies half the distance from the screen's centre, on the same height, so
            // the midpoint stays put throughout the pinch.
            auto apart = [&](float distance) {
                return std::pair{centre - engine::Vector2{distance * 0.5f, 0},
                                 centre + engine::Vector2{distance * 0.5f, 0}};
            };
            std::vector<std::vector<Event>> frames;
            auto [l0, r0] = apart(from);
            frames.push_back({Event::PointerDown(left, l0), Event::PointerDown(right, r0)});
            for (int i = 1; i <= kGestureSteps; ++i) {
                auto [l, r] = apart(from + (to - from) * static_cast<float>(i) / kGestureSteps);
                frames.push_back({Event::PointerMove(left, l), Event::PointerMove(right, r)});
            }
            auto [l1, r1] = apart(to);
            frames.push_back({Event::PointerUp(left, l1), Event::PointerUp(right, r1)});
            QueueGesture(std::move(frames));
            return "";
        }
        case PlayerOrder::Verb::ZOOM_BUTTON: {
            const NamesHolder* names = NamesHolder::Instance();
            const engine::SceneObject* button = names->battleScreenZoomButton.Get();
            // The button shows only while the zoom is not 1.
            return TapControl(button ? button->GetComponent<engine::TouchArea>() : nullptr, "the zoom is 1",
                              "control disabled");
        }
        // Refused with a text, since an empty string would count as carried out.
        default: return "not a camera order";
    }
}

}  // namespace game
