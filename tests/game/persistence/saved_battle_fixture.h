#pragma once
// The battle fixture with what the tests of saving and loading battles share: the level saver,
// whose record of the battle in progress is the one every test takes (what the game writes, not a
// copy of it kept here), frames at the game's rate, and the objects of a battle list.
#include <vector>

#include "game/core/battle_data.h"
#include "game/persistence/battle_level_saver.h"
#include "tests/game/level/battle_fixture.h"

namespace game_test {

class SavedBattleFixture : public BattleFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    static game::BattleLevelSaver& Saver() { return *game::BattleLevelSaver::Instance(); }
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) world->Frame(kFrame);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }
    // The components C of the list's live entries that carry one, in list order. A walk of its
    // own, not the game's, so that counts checked against the saver's arrays do not share its walk.
    template <class C>
    static std::vector<C*> Components(const game::ObjectList& list) {
        std::vector<C*> found;
        for (const auto& entry : list)
            if (entry)
                if (C* component = entry->GetComponent<C>()) found.push_back(component);
        return found;
    }
};

}  // namespace game_test
