#pragma once
// A plain container's sign: the arrow and the crate picture on its face fade together.
#include "game/ui/battle/sign_to_object.h"

namespace game {

class SignToContainer : public SignToObject {
public:
    void FadeSign(float coef) override;
};

// Both container kinds fade the arrow and the picture on its face alike.
void FadeArrowAndPicture(SignToObject& sign, float coef);

}  // namespace game
