#pragma once
// Makes the scene's audio: the SoundAndMusic manager with its thirteen inactive sound objects
// (each plays its clip "Sounds/<Name>" when activated) and the two inactive music objects
// ("Music/MenuMusic", "Music/BattleMusic", looping, faded in on activation).
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class SoundAndMusic;

SoundAndMusic* BuildSoundAndMusic(engine::World& world);

}  // namespace game
