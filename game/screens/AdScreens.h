#pragma once
// The screens' side of the advert service: the developer switch (TestManager), the reward-unavailable tip
// (PoolManager under TransManager's effects layer) and the analytics entry (DotManager).

#include "services/IAdScreens.h"

namespace BingoGame {

class AdScreens : public IAdScreens
{
public:
    bool DontLookAd() const override;
    // Nothing when the effects layer cannot be reached (while the application quits).
    void ShowRewardUnavailableTip() override;
    void SendEvent(const std::string& eventName, std::vector<std::string>& values) override;
};

} // namespace BingoGame
