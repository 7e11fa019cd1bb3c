#pragma once
// The advert counters and times kept in the preference store. Main thread.

#include "platform/base/DateTime.h"

#include <cstdint>

namespace BingoGame {

class AdPrefs
{
public:
    AdPrefs() = delete;

    static constexpr const char* revardeAdShowNumber = "revardeAdShowNumber";
    static constexpr const char* revardeAdCompleteNumber = "revardeAdCompleteNumber";
    static constexpr const char* InterAdShowNumber = "InterAdShowNumber";
    static constexpr const char* InterAdCompleteNumber = "InterAdCompleteNumber";
    static constexpr const char* LastInterAdTimer = "LastInterAdTimer";
    static constexpr const char* AdRevenue = "AdRevenue";

    // Displayed rewarded adverts, earned rewards, displayed and closed interstitials. Each Add counts one
    // more (saturating) and returns the new count.
    static int32_t RewardAdShowNumber();
    static int32_t AddRewardAdShowNumberAmount();
    static int32_t RewardAdCompleteNumber();
    static int32_t AddRewardAdCompleteNumberAmount();
    static int32_t InterdAdShowNumber();
    static int32_t AddInterAdShowNumberAmount();
    static int32_t InterdAdCompleteNumber();
    static int32_t AddInterAdCompleteNumberAmount();

    // When an advert of either kind was last displayed; the minimum date-time before the first.
    static base::DateTime LastInterAdTime();
    static void UpdateLastInterAdTime();

    // The revenue of the last loaded rewarded advert or earned reward; 0 before.
    static float GetAdRevenue();
    static void SetAdRevenue(float revenue);
};

} // namespace BingoGame
