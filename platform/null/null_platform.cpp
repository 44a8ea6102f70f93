/*
 * Answers the engine's platform questions without a device, from environment variables and fixed
 * replies.
 */
#include "platform/null/null_platform.h"

#include <cstdlib>

#include "engine/log.h"

namespace platform {

engine::SystemLanguage NullServices::GetSystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset. The first filled one decides: an unknown language in
        // LC_ALL gives English even when LANG names a known one.
        if (!value || !*value) continue;
        engine::SystemLanguage lang = engine::SystemLanguageFromLocale(value);
        return lang == engine::SystemLanguage::UNKNOWN ? engine::SystemLanguage::ENGLISH : lang;
    }
    return engine::SystemLanguage::ENGLISH;
}

bool NullServices::OpenURL(const std::string& url) {
    engine::Debug::Log("headless: not opening " + url);
    return false;
}

}  // namespace platform
