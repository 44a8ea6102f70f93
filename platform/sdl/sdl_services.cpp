#include "platform/sdl/sdl_services.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/storage.h"

namespace platform::sdl {

engine::SystemLanguage SdlServices::GetSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    engine::SystemLanguage found = engine::SystemLanguage::ENGLISH;
    if (locales) {
        for (SDL_Locale* l = locales; l->language; ++l) {
            std::string tag = l->language;
            if (l->country) tag += std::string("-") + l->country;
            engine::SystemLanguage lang = engine::SystemLanguageFromLocale(tag);
            if (lang != engine::SystemLanguage::UNKNOWN) {
                found = lang;
                break;
            }
        }
        SDL_free(locales);
    }
    return found;
}

bool SdlServices::OpenURL(const std::string& url) {
    // Only links the game knows the shape of; nothing that a shell could take for an option.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("mailto:", 0) != 0)
        return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string SdlServices::PrefPath() {
    // No organisation folder: on desktops this is the same folder the headless runs use.
    char* path = SDL_GetPrefPath("", "Tavrenhold");
    if (!path) return {};
    std::string result = path;
    SDL_free(path);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

void SdlServices::InstallStoragePaths() {
    std::string pref = PrefPath();
    if (pref.empty()) {
        engine::Debug::LogWarning("no per-user folder from SDL; keeping the default data folders");
        return;
    }
    engine::Storage::SetPersistentDataPath(pref);
    std::string data = pref + "/data";  // as the headless runs have it
    if (engine::Storage::MakeDirectories(data)) engine::Storage::SetDataPath(data);
}

}  // namespace platform::sdl
