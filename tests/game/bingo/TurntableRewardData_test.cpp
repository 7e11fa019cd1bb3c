/*
 * Pins down how a reward's amount is multiplied by its power: cut toward zero and kept within the
 * int32 range.
 */
#include "game/bingo/TurntableRewardData.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace BingoGame {
namespace {

TEST(TurntableRewardDataTest, PowerToAmount_TruncatesAndSaturates)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case
    {
        int32_t amount;
        float power;
        int32_t paid;
    };
    // 33 x 1.5 is 49.5 and pays 49, and -33 pays -49, so the fraction is cut toward zero rather
    // than rounded down. A product out of range stops at the nearest limit, and a power that is
    // not a number pays 0.
    const Case cases[] = {
        {33, 1.5f, 49},
        {150, 2.5f, 375},
        {10, 1.3f, 13}, // the single-precision product, not the exact 12.99... of the stored float
        {-33, 1.5f, -49},
        {16777217, 1.0f, 16777217}, // past where single precision holds every whole number
        {kMax, 2.0f, kMax},
        {kMin, 2.0f, kMin},
        {100, std::numeric_limits<float>::infinity(), kMax},
        {100, std::numeric_limits<float>::quiet_NaN(), 0},
        {100, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " x " + std::to_string(c.power));
        TurntableRewardData reward;
        reward.Amount = c.amount;
        reward.power = c.power;
        EXPECT_EQ(reward.PowerToAmount(), c.paid);
    }
}

} // namespace
} // namespace BingoGame
