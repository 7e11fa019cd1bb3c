#include "game/bingo/AdPrefs.h"

#include "platform/engine/PlayerPrefs.h"
#include "tests/game/bingo/GamePrefsFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace BingoGame {
namespace {

class AdPrefsTest : public testing::GamePrefsTest
{
};

TEST_F(AdPrefsTest, Counters_CountOneEachUnderTheirOwnKeysAndSaturate)
{
    const struct
    {
        const char* key;
        int32_t (*add)();
        int32_t (*get)();
    } cases[] = {
        {"revardeAdShowNumber", &AdPrefs::AddRewardAdShowNumberAmount, &AdPrefs::RewardAdShowNumber},
        {"revardeAdCompleteNumber", &AdPrefs::AddRewardAdCompleteNumberAmount, &AdPrefs::RewardAdCompleteNumber},
        {"InterAdShowNumber", &AdPrefs::AddInterAdShowNumberAmount, &AdPrefs::InterdAdShowNumber},
        {"InterAdCompleteNumber", &AdPrefs::AddInterAdCompleteNumberAmount, &AdPrefs::InterdAdCompleteNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0);
        EXPECT_EQ(c.add(), 1);
        EXPECT_EQ(c.add(), 2);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), 2);
        engine::PlayerPrefs::SetInt(c.key, std::numeric_limits<int32_t>::max());
        EXPECT_EQ(c.add(), std::numeric_limits<int32_t>::max());
    }
}

TEST_F(AdPrefsTest, LastInterAdTimeAndRevenue_StartAtTheirDefaultsAndKeepWhatIsSet)
{
    EXPECT_EQ(AdPrefs::LastInterAdTime(), base::DateTime::MinValue);
    EXPECT_EQ(AdPrefs::GetAdRevenue(), 0.0f);
    AdPrefs::UpdateLastInterAdTime();
    AdPrefs::SetAdRevenue(0.0125f);
    EXPECT_GT(AdPrefs::LastInterAdTime(), base::DateTime::MinValue);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(AdPrefs::LastInterAdTimer));
    EXPECT_EQ(AdPrefs::GetAdRevenue(), 0.0125f);
}

} // namespace
} // namespace BingoGame
