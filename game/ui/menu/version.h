#pragma once
// Writes "v." and the application's version into the text field of its object when made.
#include "engine/component.h"

namespace game {

class Version : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
