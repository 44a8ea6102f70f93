#pragma once
// One entry of the language screen.
#include "engine/component.h"

namespace game {

class languageButton : public engine::Component {
public:
    int thisButtonLanguageID = 10;

    void ClickOnThisButton();
};

}  // namespace game
