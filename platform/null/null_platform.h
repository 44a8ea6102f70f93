#pragma once
// The no-op backend: no window, no sound; services answer with safe defaults.
#include "engine/application.h"

namespace platform {

class NullServices final : public engine::PlatformServices {
public:
    // The language of $LANG / $LC_ALL, English when unknown, as a device would report it.
    engine::SystemLanguage GetSystemLanguage() override;
    bool OpenURL(const std::string& url) override;
};

}  // namespace platform
