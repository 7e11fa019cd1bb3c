#pragma once

#include "game/bingo/BaseData.h"

#include <string>

namespace engine {
class TypeRegistry;
}

namespace CashBubble {

// The cash bubble's timing (remote content "CashBubbleConfig.config"), in seconds.
class CashBubbleConfig : public BaseData<CashBubbleConfig>
{
public:
    static constexpr const char* BoxBingoReward_FixedsIndex = "CashBubble_BoxReward_FixedsIndex";
    static constexpr const char* BoxBingoReward_RandomIndex = "CashBubble_BoxReward_RandomIndex";

    CashBubbleConfig() = default;

    // A negative time is a fault.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);

    // The wait after a click.
    float ClickDeleyTime = 1.0f;
    // The wait before the first show.
    float showDeleyTime = 10.0f;
    // The interval between shows.
    float showTime = 45.0f;
    // The wait before showing again.
    float updateShowDeleyTime = 3.0f;
};

} // namespace CashBubble
