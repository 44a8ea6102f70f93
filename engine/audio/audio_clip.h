#pragma once
// A sound by asset path: "Sounds/CannonShot" -> "<asset root>/Sounds/CannonShot.wav" (or .ogg).
// The device decodes it on first play; a missing file gives an empty clip pointer and silence.
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;  // asset path
    std::string file;  // baked file
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClips {
public:
    // nullptr and one log line when there is no file.
    static AudioClipPtr Load(const std::string& assetPath);
};

}  // namespace engine
