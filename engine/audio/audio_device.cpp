/*
 * Hands out the installed device, or one shared silent device while none is set.
 */
#include "engine/audio/audio_device.h"

namespace engine {
namespace {
AudioDevice* g_device = nullptr;
}

AudioDevice& Audio::device() {
    static SilentAudioDevice silent;
    return g_device ? *g_device : silent;
}

void Audio::SetDevice(AudioDevice* device) { g_device = device; }

}  // namespace engine
