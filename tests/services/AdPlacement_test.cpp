/*
 * Checks that placement lookup hands out one shared object for each exact name, and that the
 * network enums convert to and from their names. Placements are compared by pointer, which is what
 * proves the sharing. Members of the two subset enums are converted to the full enum and must
 * print the same on both sides, so a subset number that drifted would show up as a different name.
 */
#include "services/AdPlacement.h"

#include "services/AdNetwork.h"

#include <gtest/gtest.h>

#include <string>

namespace Harbinet {
namespace {

TEST(AdPlacementTest, PlacementWithName_InternsByName_WithDefaultForEmpty)
{
    AdPlacement* placement = AdPlacement::PlacementWithName("bonus_double_reward");
    EXPECT_EQ(placement->Name(), "bonus_double_reward");
    EXPECT_EQ(placement->loadRe, 101);
    // This name is put together at run time, so its characters lie elsewhere than the literal's;
    // the same pointer shows that lookup goes by content.
    EXPECT_EQ(AdPlacement::PlacementWithName(std::string("bonus_double_") + "reward"), placement);
    EXPECT_NE(AdPlacement::PlacementWithName("Bonus_double_reward"), placement) << "names are case-sensitive";

    EXPECT_EQ(AdPlacement::PlacementWithName(""), AdPlacement::Default());
    EXPECT_EQ(AdPlacement::PlacementWithName("Default"), AdPlacement::Default());
    EXPECT_EQ(AdPlacement::Default()->ToString(), "Default");
    for (const char* name : AdPlacement::kBuiltInNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AdPlacement::PlacementWithName(name)->Name(), name);
        EXPECT_EQ(AdPlacement::PlacementWithName(name), AdPlacement::PlacementWithName(name));
    }
}

TEST(AdNetworkTest, Names_RoundTrip_AndTheSubsetsKeepTheNumbers)
{
    for (const AdNetwork network : AdNetworkValues<AdNetwork>()) {
        SCOPED_TRACE(static_cast<int>(network));
        EXPECT_EQ(ParseAdNetwork(ToString(network)), network);
    }
    EXPECT_EQ(AdNetworkValues<AdNetwork>().size(), 29u);
    EXPECT_EQ(ToString(AdNetwork::OgurtPresage), "OgurtPresage");
    EXPECT_EQ(ParseAdNetwork("applovin"), std::nullopt);

    ASSERT_EQ(AdNetworkValues<RewardedAdNetwork>().size(), 15u);
    for (const RewardedAdNetwork network : AdNetworkValues<RewardedAdNetwork>()) {
        SCOPED_TRACE(ToString(network));
        EXPECT_EQ(ToString(ToAdNetwork(network)), ToString(network));
    }
    for (const InterstitialAdNetwork network : AdNetworkValues<InterstitialAdNetwork>()) {
        SCOPED_TRACE(ToString(network));
        EXPECT_EQ(ToString(ToAdNetwork(network)), ToString(network));
    }
    EXPECT_EQ(ToAdNetwork(RewardedAdNetwork::Mintegral), AdNetwork::Mintegral);
    // The cast keeps the full enum's number, 28. The rewarded subset has no name for it, so the
    // text falls back to the decimal digits, as it does for 99 below.
    EXPECT_EQ(ToString(static_cast<RewardedAdNetwork>(AdNetwork::Yandex)), "28") << "outside the subset";
    EXPECT_EQ(ToString(static_cast<AdNetwork>(99)), "99");
}

} // namespace
} // namespace Harbinet
