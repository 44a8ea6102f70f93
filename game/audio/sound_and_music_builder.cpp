#include "game/audio/sound_and_music_builder.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "game/audio/music_controller.h"
#include "game/audio/sound_and_music.h"
#include "game/audio/sound_object.h"

namespace game {
namespace {

struct SoundLevel {
    const char* name;  // the object's name and the clip's, "Sounds/<name>"
    SoundAndMusic::Sound field;
    float volume;
};

// The mix: the effects that come often sit lowest, so that a busy battle stays pleasant; rare
// news stands above the battle noise.
constexpr std::array<SoundLevel, 13> kSoundLevels = {{
    // Rare, and must be noticed even during a fight; a held tone, so it needs less level.
    {"Alarm", &SoundAndMusic::Alarm, 0.6f},
    // Played by nothing; set like the other news.
    {"BaseDiscovered", &SoundAndMusic::BaseDiscovered, 0.7f},
    // A reward for the player's order; clear but not loud.
    {"BuildComplete", &SoundAndMusic::BuildComplete, 0.7f},
    // Every second or so per cannon: kept well down.
    {"CannonShot", &SoundAndMusic::CannonShot, 0.45f},
    // Very frequent with many loaders: a soft tick.
    {"BringEnergyOrOre", &SoundAndMusic::BringEnergyOrOre, 0.35f},
    // Answers a tap; the player is looking for it.
    {"ContainerOpen", &SoundAndMusic::ContainerOpen, 0.7f},
    // The biggest event on the map, yet several may come at once.
    {"Explosion", &SoundAndMusic::Explosion, 0.7f},
    // Less frequent than the cannon, with a longer whoosh.
    {"RocketLaunch", &SoundAndMusic::RocketLaunch, 0.5f},
    // Repeats each second per biting bug: a warning, not a siren.
    {"BugAttack", &SoundAndMusic::BugAttack, 0.45f},
    // Many in a wave: short and below the shots.
    {"BugDeath", &SoundAndMusic::BugDeath, 0.45f},
    // Played by nothing; set like the frequent effects.
    {"RobotProduction", &SoundAndMusic::RobotProduction, 0.5f},
    // As the loaders' delivery.
    {"BringOre", &SoundAndMusic::BringOre, 0.35f},
    // A menu moment alone on the screen.
    {"NewLevelUnlock", &SoundAndMusic::NewLevelUnlock, 0.8f},
}};

// Music sits under the effects.
constexpr float kMusicVolume = 0.55f;

engine::SceneObject* BuildMusicObject(engine::World& world, engine::SceneObject* parent, const char* name) {
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClips::Load(std::string("Music/") + name);
    source->music = true;
    source->loop = true;
    // The controller starts the track after its pause.
    source->playOnAwake = false;
    source->SetVolume(kMusicVolume);
    object->AddComponent<MusicController>();
    return object;
}

}  // namespace

SoundAndMusic* BuildSoundAndMusic(engine::World& world) {
    engine::SceneObject* holder = world.CreateObject("SoundAndMusic");
    auto* sounds = holder->AddComponent<SoundAndMusic>();
    sounds->menuMusicObject = BuildMusicObject(world, holder, "MenuMusic");
    sounds->battleMusicObject = BuildMusicObject(world, holder, "BattleMusic");
    for (const SoundLevel& level : kSoundLevels) {
        engine::SceneObject* object = world.CreateObject(level.name, holder);
        object->SetActive(false);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClips::Load(std::string("Sounds/") + level.name);
        source->playOnAwake = true;
        source->SetVolume(level.volume);
        sounds->*level.field = object->AddComponent<SoundObject>();
    }
    return sounds;
}

}  // namespace game
