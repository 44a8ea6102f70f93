/*
 * Checks the shared random generator, the scripts that stand in for it, and the mapping from
 * locale tags to languages. The generator's state is global, so tests that rely on its sequence
 * seed it first. A script answers draws while its object lives; once its values run out, draws go
 * to its fixed fallback if it has one, otherwise to the generator.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/application.h"
#include "engine/random.h"

namespace {

using engine::Random;

TEST(Random, SameSeedSameSequence) {
    Random::InitState(1234);
    std::vector<float> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Value());
    Random::InitState(1234);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Value(), a[static_cast<std::size_t>(i)]);
}

TEST(Random, DrawsStayInTheirRanges) {
    Random::InitState(7);
    std::set<int> ints;
    // Enough draws for all five integers to turn up, which the set comparison below needs.
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        int n = Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3) << "the upper end of an integer range is excluded";
        ints.insert(n);
        float f = Random::Range(2.5f, 3.5f);
        ASSERT_GE(f, 2.5f);
        ASSERT_LE(f, 3.5f);
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    // With equal or reversed bounds there is nothing to choose from, and the first bound comes
    // back.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, IntegerRangeIsUniform) {
    Random::InitState(99);
    std::vector<int> counts(4, 0);
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 4))];
    // About 10000 draws fall on each value; the 1000 allowed either way is more than ten standard
    // deviations (about 87).
    for (int c : counts) EXPECT_NEAR(c, n / 4, n / 40);
}

// Each scripted value stands for one draw of any kind, mapped into the draw's range.
TEST(RandomScript, EachDrawTakesTheNextValueMappedIntoItsRange) {
    auto script = Random::ScriptForTesting({0.25f, 0.5f, 0.999f, 1.0f, 0.5f, 0.0f});
    EXPECT_EQ(Random::Value(), 0.25f);
    // 10 + 0.5 * 10 gives 15; next, 0.999 gives 19.99, which is cut down to 19.
    EXPECT_EQ(Random::Range(10, 20), 15);
    EXPECT_EQ(Random::Range(10, 20), 19);
    EXPECT_EQ(Random::Range(10, 20), 19) << "a value of 1 stays below the excluded upper end";
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 3.0f);
    EXPECT_EQ(Random::Range(7, 7), 7) << "an empty range takes no value";
    EXPECT_EQ(Random::NextUInt(), 0u);
    EXPECT_EQ(script.Taken(), 6u);
    EXPECT_EQ(script.DrawsPastTheEnd(), 0u);
}

TEST(RandomScript, GeneratorStandsStillUnderAScriptAndResumesAfterIt) {
    Random::InitState(42);
    std::vector<float> plain;
    for (int i = 0; i < 4; ++i) plain.push_back(Random::Value());

    Random::InitState(42);
    // One draw before the script, one past its end and two after it must equal the four plain
    // draws, which shows that the scripted 0.9 used up no generator state.
    std::vector<float> mixed{Random::Value()};
    {
        auto script = Random::ScriptForTesting({0.9f});
        EXPECT_EQ(Random::Value(), 0.9f);
        // Past the script's end the generator answers again, from where it stood.
        mixed.push_back(Random::Value());
        EXPECT_EQ(script.DrawsPastTheEnd(), 1u);
    }
    mixed.push_back(Random::Value());
    mixed.push_back(Random::Value());
    EXPECT_EQ(mixed, plain);
}

TEST(RandomScript, ThenAlwaysAnswersPastTheEndAndScriptsNest) {
    auto outer = Random::ScriptForTesting({0.1f}, 0.0f);
    {
        // The inner script hides the outer one until this block ends, so 0.1 is still waiting
        // afterwards.
        auto inner = Random::ScriptForTesting({0.7f});
        EXPECT_EQ(Random::Value(), 0.7f);
    }
    EXPECT_EQ(Random::Value(), 0.1f);
    EXPECT_EQ(Random::Value(), 0.0f);
    // The fallback 0 is mapped like a scripted value, here onto the lower bound.
    EXPECT_EQ(Random::Range(3, 9), 3);
    EXPECT_EQ(outer.Taken(), 1u);
    EXPECT_EQ(outer.DrawsPastTheEnd(), 2u);
}

TEST(SystemLanguage, LocaleTags) {
    using engine::SystemLanguage;
    struct Case {
        const char* tag;
        SystemLanguage lang;
    };
    // Both separators and an encoding suffix are accepted, and zh_TW is traditional even without a
    // script subtag.
    for (Case c :
         {Case{"de_DE.UTF-8", SystemLanguage::GERMAN}, Case{"pt-BR", SystemLanguage::PORTUGUESE},
          Case{"zh_CN", SystemLanguage::CHINESE_SIMPLIFIED},
          Case{"zh-Hant-TW", SystemLanguage::CHINESE_TRADITIONAL},
          Case{"zh_TW", SystemLanguage::CHINESE_TRADITIONAL}, Case{"be_BY", SystemLanguage::BELARUSIAN},
          Case{"C", SystemLanguage::UNKNOWN}, Case{"", SystemLanguage::UNKNOWN}}) {
        EXPECT_EQ(engine::SystemLanguageFromLocale(c.tag), c.lang) << c.tag;
    }
}

}  // namespace
