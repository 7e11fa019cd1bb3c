/*
 * Checks that, while the tutorial is pending, a request through CardAndCallTools yields a guide
 * set whose card, calls and mark ids equal the loaded configuration. The test puts the round data
 * first, clears the tutorial pref, then asks for one card and for four.
 */
#include "game/bingo/CallAndCardDta_Guide.h"

#include "tests/game/bingo/RoundDataFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace BingoGame {
namespace {

using Ids = std::optional<std::vector<int32_t>>;

class CallAndCardDtaGuideTest : public testing::RoundDataTest
{
};

TEST_F(CallAndCardDtaGuideTest, TutorialSession_ServesTheConfiguredRoundForEveryCardCount)
{
    PutRoundData();
    const GuideCallGridId& guide = CardAndCallTools::CardAndCallConfig().GuideCallAndGrid;
    // A missing key counts as tutorial pending; with the tutorial done the requests would take
    // another route.
    engine::PlayerPrefs::DeleteKey(GamePrefs::isGuidesession);
    for (CardNumber count : {CardNumber::one, CardNumber::four}) {
        SCOPED_TRACE(static_cast<int>(count));
        CallAndCardHandle set = CardAndCallTools::GetCallAndCard(count);
        ASSERT_NE(dynamic_cast<CallAndCardDta_Guide*>(set.get()), nullptr);
        EXPECT_EQ(set->CallAndCardType(), CallAndCardType::Random);
        // The answer is a one-card set even when four cards were asked for.
        EXPECT_EQ(set->CardNumberType(), CardNumber::one);
        EXPECT_EQ(*set->GetCardNumbers(), std::vector<std::vector<int32_t>>{guide.cardsNumbers});
        EXPECT_EQ(*set->GetCallNumbers(), guide.callNumbers);
        EXPECT_EQ(set->GetAllMarkIds(3, MarkType::Gold), Ids(guide.markDatas.GoldId));
        EXPECT_EQ(set->GetAllMarkIds(0, MarkType::Green), Ids(guide.markDatas.GreenId));
        EXPECT_EQ(set->GetAllMarkIds(0, MarkType::Box), std::nullopt);
        EXPECT_EQ(set->GetMarkIds(0, MarkType::Gold), std::nullopt);
        EXPECT_EQ(set->GetMarkType(0), MarkType::Null);
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CardAndCallTools::kDayTime));
}

} // namespace
} // namespace BingoGame
