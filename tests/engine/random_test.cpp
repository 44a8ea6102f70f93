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
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, IntegerRangeIsUniform) {
    Random::InitState(99);
    std::vector<int> counts(4, 0);
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 4))];
    for (int c : counts) EXPECT_NEAR(c, n / 4, n / 40);
}

TEST(SystemLanguage, LocaleTags) {
    using engine::SystemLanguage;
    struct Case {
        const char* tag;
        SystemLanguage lang;
    };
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
