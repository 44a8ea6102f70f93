/*
 * Resolves a sound path to a file, preferring .wav to .ogg, without opening it; each successful
 * call makes a new clip object.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {

AudioClipPtr AudioClips::Load(const std::string& assetPath) {
    auto file = Assets::FindFile(assetPath, {".wav", ".ogg"});
    if (!file) {
        Debug::LogError("sound \"" + assetPath + "\": no sound file");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = assetPath;
    clip->file = *file;
    return clip;
}

}  // namespace engine
