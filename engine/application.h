#pragma once
// Application services the game asks of the platform: version, system language, opening a
// link, quitting. A backend installs its own services; without one, safe defaults answer.
#include <string>

namespace engine {

enum class SystemLanguage {
    UNKNOWN,
    ENGLISH,
    RUSSIAN,
    UKRAINIAN,
    BELARUSIAN,
    FRENCH,
    GERMAN,
    PORTUGUESE,
    ITALIAN,
    SPANISH,
    POLISH,
    KOREAN,
    JAPANESE,
    CHINESE_SIMPLIFIED,
    CHINESE_TRADITIONAL,
    DUTCH,
    SWEDISH,
    TURKISH,
};

// Maps a locale tag such as "de_DE", "pt-BR", "zh-Hant-TW" or "zh_CN" to a language.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual SystemLanguage GetSystemLanguage() { return SystemLanguage::ENGLISH; }
    // Opens a link in the system's browser or mail program; false when it could not.
    virtual bool OpenURL(const std::string& /*url*/) { return false; }
    // The frame rate the game asks for; a backend whose loop the system drives (a browser)
    // passes it on.
    virtual void SetTargetFrameRate(int /*framesPerSecond*/) {}
};

class Application {
public:
    static std::string Version();
    static SystemLanguage GetSystemLanguage();
    static bool OpenURL(const std::string& url);
    // The frame rate the game wants its frames at (60 until the game sets one); a backend's loop
    // paces itself to it. A value outside 1..1000 is taken as 60.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // Asks the main loop to end after the current frame; game code never tears the world down
    // itself, so no routine or handler runs on a half-destroyed scene.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    // Installs the backend's services (not owned); nullptr restores the defaults.
    static void SetServices(PlatformServices* services);
};

}  // namespace engine
