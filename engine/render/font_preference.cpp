/*
 * Keeps one process-wide script choice, DEFAULT until SetScript replaces it for later reads.
 */
#include "engine/render/font_preference.h"

namespace engine {
namespace {
FontScript g_script = FontScript::DEFAULT;
}

FontScript FontPreference::script() { return g_script; }
void FontPreference::SetScript(FontScript script) { g_script = script; }

}  // namespace engine
