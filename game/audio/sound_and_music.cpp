#include "game/audio/sound_and_music.h"

namespace game {

void SoundAndMusic::Play(Sound sound) {
    // Only the scene makes the sounds; asking for them must not make an empty manager.
    SoundAndMusic* sounds = ExistingInstance();
    if (!sounds) return;
    if (SoundObject* object = (sounds->*sound).Get()) object->PlayAttachedSound();
}

}  // namespace game
