#pragma once
// Which face the backends prefer for Han characters, which are drawn differently in Japanese,
// Korean and the two Chinese scripts. The game sets it from the player's language.
namespace engine {

enum class FontScript { DEFAULT, JAPANESE, KOREAN, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL };

class FontPreference {
public:
    static FontScript script();
    static void SetScript(FontScript script);
};

}  // namespace engine
