/*
 * Forwards the game's platform requests to the installed PlatformServices, or to a built-in
 * default object while none is installed. The frame rate and the quit flag live here in globals,
 * so they can be read back without asking the backend. Quitting is a handshake: the request only
 * raises a flag, which stays up until ClearQuitRequest lowers it.
 */
#include "engine/application.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"

namespace engine {
namespace {

PlatformServices& Defaults() {
    static PlatformServices defaults;
    return defaults;
}
// Null selects Defaults(), so callers below never need a null check of their own.
PlatformServices* g_services = nullptr;
bool g_quitRequested = false;
int g_targetFrameRate = 60;

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(s.begin(), s.end(), '_', '-');
    return s;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
    std::string tag = Lower(locale);
    // Keeps the part before the first separator: "de_DE.UTF-8" is lowered to "de-de.utf-8" and
    // gives "de". Without a separator the whole tag is the language.
    std::string lang = tag.substr(0, tag.find_first_of("-.@"));
    if (lang == "en") return SystemLanguage::ENGLISH;
    if (lang == "ru") return SystemLanguage::RUSSIAN;
    if (lang == "uk") return SystemLanguage::UKRAINIAN;
    if (lang == "be") return SystemLanguage::BELARUSIAN;
    if (lang == "fr") return SystemLanguage::FRENCH;
    if (lang == "de") return SystemLanguage::GERMAN;
    if (lang == "pt") return SystemLanguage::PORTUGUESE;
    if (lang == "it") return SystemLanguage::ITALIAN;
    if (lang == "es") return SystemLanguage::SPANISH;
    if (lang == "pl") return SystemLanguage::POLISH;
    if (lang == "ko") return SystemLanguage::KOREAN;
    if (lang == "ja") return SystemLanguage::JAPANESE;
    if (lang == "nl") return SystemLanguage::DUTCH;
    if (lang == "sv") return SystemLanguage::SWEDISH;
    if (lang == "tr") return SystemLanguage::TURKISH;
    if (lang == "zh") {
        // Traditional script by explicit script tag, or by the regions that write it.
        bool traditional = tag.find("hant") != std::string::npos || tag.find("-tw") != std::string::npos ||
                           tag.find("-hk") != std::string::npos || tag.find("-mo") != std::string::npos;
        return traditional ? SystemLanguage::CHINESE_TRADITIONAL : SystemLanguage::CHINESE_SIMPLIFIED;
    }
    return SystemLanguage::UNKNOWN;
}

std::string Application::Version() { return TAVRENHOLD_VERSION; }

SystemLanguage Application::GetSystemLanguage() {
    return (g_services ? *g_services : Defaults()).GetSystemLanguage();
}

bool Application::OpenURL(const std::string& url) {
    bool opened = (g_services ? *g_services : Defaults()).OpenURL(url);
    if (!opened) Debug::LogWarning("could not open " + url);
    return opened;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Corrected before it is stored and forwarded, so the services get the same number
    // TargetFrameRate() returns: 0 arrives as 60.
    g_targetFrameRate = framesPerSecond >= 1 && framesPerSecond <= 1000 ? framesPerSecond : 60;
    (g_services ? *g_services : Defaults()).SetTargetFrameRate(g_targetFrameRate);
}

int Application::TargetFrameRate() { return g_targetFrameRate; }

void Application::Quit() { g_quitRequested = true; }
bool Application::QuitRequested() { return g_quitRequested; }
void Application::ClearQuitRequest() { g_quitRequested = false; }
// Only the pointer is kept, so the services must outlive their installation.
void Application::SetServices(PlatformServices* services) { g_services = services; }

}  // namespace engine
