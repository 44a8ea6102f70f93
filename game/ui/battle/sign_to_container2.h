#pragma once
// A locked container's sign: its face shows the padlock while the container is locked and the
// closed strongbox once it is broken open. The container asks again whenever its lock changes.
#include "engine/math.h"
#include "game/ui/battle/sign_to_object.h"

namespace game {

class SignToContainer2 : public SignToObject {
public:
    // The pictures fill the sign's round face (0.69 units across at zoom 1): the padlock's art is
    // one unit square, the strongbox's 1.2 units with a margin.
    static constexpr engine::Vector3 kLockPictureScale{0.6f, 0.6f, 1};
    static constexpr engine::Vector3 kClosedContainerPictureScale{0.45f, 0.45f, 1};

    void CreateSignObject() override;
    void FadeSign(float coef) override;
    void ShowCorrctSignSprite();
};

}  // namespace game
