/*
 * Looks the screen flow up afresh through the registry on every call.
 */
#include "game/core/screen_flow.h"

#include "game/core/names_holder.h"

namespace game {

ScreenFlow* CurrentScreenFlow() {
    NamesHolder* names = NamesHolder::ExistingInstance();
    // Null without a registry or a live flow, so callers must check.
    return names ? names->screenFlow.Get() : nullptr;
}

}  // namespace game
