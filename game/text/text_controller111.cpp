/*
 * Shows the text of a fixed id in the object's text field. Enabling, a new id and a refresh all
 * end in ShowTranslatedText, which looks the text up, changes its case, writes it to the field and
 * then has it wrapped.
 */
#include "game/text/text_controller111.h"

#include "engine/log.h"
#include "game/text/languages.h"
#include "game/text/text_case.h"
#include "game/text/translation_data.h"
#include "game/text/wrapping.h"

namespace game {

void TextController111::Awake() { thisTextMesh = GetComponent<engine::TextField>(); }

void TextController111::ShowTranslatedText() {
    // A text field added after this component is found here.
    if (!thisTextMesh) thisTextMesh = GetComponent<engine::TextField>();
    engine::TextField* field = thisTextMesh.Get();
    if (!field) {
        engine::Debug::LogError("ERROR! TextController111 on \"" + gameObject().name() +
                                "\" has no text field");
        return;
    }
    std::string text = TranslationData::Translate(textCode);
    if (!text.empty()) {
        if (textType == TextType::allLowerCase) text = ToLowerCase(text, CurrentLanguageID());
        if (textType == TextType::allUpperCase) text = ToUpperCase(text, CurrentLanguageID());
    }
    field->SetText(std::move(text));
    // Wrapping comes after SetText so that it works on the new text; a disabled one is left alone.
    Wrapping* wrapping = GetComponent<Wrapping>();
    if (wrapping && wrapping->enabled()) wrapping->WrapText();
}

void TextController111::SetTextCode(std::string code) {
    textCode = std::move(code);
    Refresh();
}

void TextController111::Refresh() {
    // While inactive nothing is drawn anew; the next OnEnable reads textCode as it then stands.
    if (isActiveAndEnabled()) ShowTranslatedText();
}

}  // namespace game
