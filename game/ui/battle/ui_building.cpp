/*
 * Creates the text and sprite objects that the battle panels are put together from. Each builder
 * makes a child object, places it in its parent's units and returns the new component, so the
 * caller can go on to recolour or fit it.
 */
#include "game/ui/battle/ui_building.h"

#include "engine/render/sprite_loader.h"
#include "game/text/text_controller111.h"
#include "game/text/wrapping.h"

namespace game::ui {

engine::TextField* AddText(engine::World& world, const char* name, engine::SceneObject* parent,
                           engine::Vector3 at, float em, engine::TextAnchor anchor) {
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* text = object->AddComponent<engine::TextField>();
    text->SetColor({1, 1, 1, 1});
    // The field's height grows with font size times character size, so dividing by the font size
    // makes 'em' the height whatever the font size is. If the divisor were 5, an em of 0.5 would
    // give a character size of 0.1.
    text->characterSize =
        em / (static_cast<float>(text->fontSize) * engine::TextField::kWorldUnitsPerPointAndCharacterSize);
    text->anchor = anchor;
    // Lines are aligned to the side the field is anchored on; anchors other than the two middle
    // side ones, UPPER_CENTER among them, get centred lines.
    text->alignment = anchor == engine::TextAnchor::MIDDLE_LEFT    ? engine::TextAlignment::LEFT
                      : anchor == engine::TextAnchor::MIDDLE_RIGHT ? engine::TextAlignment::RIGHT
                                                                   : engine::TextAlignment::CENTER;
    return text;
}

engine::TextField* AddTranslatedText(engine::World& world, const char* name, engine::SceneObject* parent,
                                     const std::string& textID, engine::Vector3 at, float em,
                                     engine::TextAnchor anchor, int maxSymbols) {
    engine::TextField* text = AddText(world, name, parent, at, em, anchor);
    // The wrapping first: the text controller wraps what it shows.
    if (maxSymbols > 0) text->gameObject().AddComponent<Wrapping>()->maxNumberOfSymbolsInALine = maxSymbols;
    auto* controller = text->gameObject().AddComponent<TextController111>(textID);
    // Called here so that the field has its text as soon as it is built.
    controller->ShowTranslatedText();
    return text;
}

engine::SpriteRenderer* AddSpriteObject(engine::World& world, const char* name, engine::SceneObject* parent,
                                        const std::string& path, engine::Vector3 at) {
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // A missing picture still yields an object and a renderer, so callers can use the result
    // without a check.
    renderer->SetSprite(engine::SpriteLoader::LoadIfPresent(path));
    return renderer;
}

}  // namespace game::ui
