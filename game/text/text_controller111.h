#pragma once
// A text field whose text id is fixed in the scene: every time it is enabled it shows its text in
// the current language, in the case the scene asks for, and has the object's Wrapping re-wrap it.
#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_field.h"

namespace game {

class TextController111 : public engine::Component {
public:
    enum class TextType { common = 0, allUpperCase = 1, allLowerCase = 2 };

    std::string textCode;
    TextType textType = TextType::common;

    TextController111() = default;
    // With its id from the start: a controller added to an active object is enabled at once, and
    // an id set after that would first be looked up empty.
    explicit TextController111(std::string code) : textCode(std::move(code)) {}

    void Awake() override;
    void OnEnable() override { ShowTranslatedText(); }

    void ShowTranslatedText();
    // A new id, shown at once when the object is active.
    void SetTextCode(std::string code);
    // Shows the text again, for a screen that changed the language while this stayed enabled.
    void Refresh();

private:
    engine::Ref<engine::TextField> thisTextMesh;
};

}  // namespace game
