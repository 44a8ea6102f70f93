#pragma once
// Common part of the five levels' wave generators. For now a generator records the wave number
// and the time to the next wave it was started with and joins the battle's managers; sending
// waves comes with the wave generator work, which fills the five classes.
#include "game/core/registry_helpers.h"
#include "game/core/singleton2.h"

namespace game {

template <class T>
class WaveGenerator : public Singleton2<T> {
public:
    int waveNumber = 0;
    float timeUntilNextWave = 0;
    bool isInitiated = false;

    void Initiate(int wave, float timeToNextWave) {
        waveNumber = wave;
        timeUntilNextWave = timeToNextWave;
        isInitiated = true;
        MoveUnderHolder(&this->gameObject(), &NamesHolder::battleScreenManagersHolder);
    }
};

}  // namespace game
