#pragma once
// Scripted outcomes of the local ad network, for tests: how the next load of a unit ends, and how the
// next show of a unit goes. Scripts of a unit are used in the order they were given, one per load or
// show; once they run out the settings decide again.

#include <cstdint>
#include <string>

namespace sdk {

struct LoadScript
{
    bool fills = true;
    // Real seconds from the load to its callback.
    double delay = 0.0;
    std::string networkName = "AppLovin";
    std::string networkPlacement = "local";
    double revenue = 0.0;
    int32_t errorCode = 0;

    static LoadScript Fill(double delay, std::string networkName, double revenue,
                           std::string networkPlacement = "local")
    {
        return {true, delay, std::move(networkName), std::move(networkPlacement), revenue, 0};
    }
    static LoadScript Fail(double delay, int32_t errorCode) { return {false, delay, {}, {}, 0.0, errorCode}; }
};

enum class ShowScript
{
    // Displayed, rewarded (a rewarded advert) at once, then hidden: an advert watched to the end.
    DisplayRewardHide,
    // Displayed, then hidden in the next frame without a reward: an advert closed at once.
    DisplayHide,
    // The display fails (error kDisplayFailed); no hidden callback follows.
    DisplayFailure,
};

} // namespace sdk
