#pragma once
// Application services on SDL: system language from the preferred locales, links through the
// system's opener, and the per-user data folders.
#include <string>

#include "engine/application.h"

namespace platform::sdl {

class SdlServices final : public engine::PlatformServices {
public:
    engine::SystemLanguage GetSystemLanguage() override;
    bool OpenURL(const std::string& url) override;
    // SDL's folder for this user's files of the game, made if missing; "" when SDL has none.
    static std::string PrefPath();
    // Points the engine's persistent data folder and data folder at PrefPath (the data folder
    // is its "Data" subfolder); keeps the engine's defaults when there is no such folder.
    static void InstallStoragePaths();
};

}  // namespace platform::sdl
