#pragma once
// The advert counters and times kept in the preference store. Main thread.
//
// The two advert times ("LastInterAdTimer", "insertAdProtectTime") are written as the invariant round-trip
// text of the instant, so a change of the device's language or time zone does not move them. A text that
// does not read as a date-time counts as missing, and a stored time later than now (the clock was put back)
// is replaced by now, so a hold-back measured from it lasts at most its own length.

#include "platform/base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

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
    // Start of the interstitial protection; the tutorial's first guided game and the advert service write it.
    static constexpr const char* insertAdProtectTime = "insertAdProtectTime";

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

    // The one reader and writer of the advert times. GetInstant gives the stored time as local time, or
    // nothing when the key is missing, unreadable or holds the minimum date-time; a time later than now is
    // stored again as now and given as now. SetInstant stores the instant of value (an unspecified kind is
    // taken as local time).
    static std::optional<base::DateTime> GetInstant(std::string_view key);
    static void SetInstant(std::string_view key, base::DateTime value);
};

} // namespace BingoGame
