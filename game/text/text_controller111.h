#pragma once
// A text field whose text id is fixed in the scene: every time it is enabled it shows its text in
// the current language, in the case the scene asks for, and has the object's Wrapping re-wrap it.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_field.h"

namespace game {

class TextController111 : public engine::Component {
public:
    enum class TextType { common = 0, allUpperCase = 1, allLowerCase = 2 };

    std::string textCode;
    TextType textType = TextType::common;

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
