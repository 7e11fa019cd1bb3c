#pragma once
// What the advert service needs of the game screens, which sit above the services: the developer switch
// that skips adverts, the reward-unavailable tip and the analytics entry. The screens implement it and the
// program installs it (AdManager::SetScreens). Main thread.

#include <string>
#include <vector>

namespace BingoGame {

class IAdScreens
{
public:
    virtual ~IAdScreens() = default;

    // The developer switch board's skip-adverts test (TestManager.DontLookAd).
    virtual bool DontLookAd() const = 0;
    // Spawns the pooled reward-unavailable tip under the effects layer.
    virtual void ShowRewardUnavailableTip() = 0;
    // Hands an analytics event to the game's analytics entry (DotManager.SendEvent), which may rewrite the
    // numeric values in place.
    virtual void SendEvent(const std::string& eventName, std::vector<std::string>& values) = 0;
};

} // namespace BingoGame
