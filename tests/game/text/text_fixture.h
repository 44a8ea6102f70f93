#pragma once
// A world with a profile in a scratch folder and a translation manager whose table the test reads
// from a string; the profile's language is the test's to set.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/core/game_data.h"
#include "game/text/translation_data.h"
#include "scratch_profile.h"

namespace text_test {

class TextWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        profile = game::GameData::Instance();
        translations = game::TranslationData::Instance();
        ASSERT_NE(profile, nullptr);
        ASSERT_NE(translations, nullptr);
        engine::Debug::Clear();
    }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    test_support::ScratchProfile scratch{"text"};
    engine::World world;
    game::GameData* profile = nullptr;
    game::TranslationData* translations = nullptr;
};

// A line of the translation file: the id, a note, then the texts by languageID (10 to 29); the
// languages in between get empty fields.
inline std::string Line(const std::string& id, const std::map<int, std::string>& texts) {
    std::string line = id + "##note";
    const int last = texts.empty() ? 9 : texts.rbegin()->first;
    for (int column = 10; column <= last; ++column) {
        auto it = texts.find(column);
        line += "##" + (it == texts.end() ? std::string() : it->second);
    }
    return line + "\n";
}

}  // namespace text_test
