#include "game/bingo/CashBubbleConfig.h"

#include "platform/engine/TypeRegistry.h"

#include <utility>

namespace CashBubble {

std::string CashBubbleConfig::CheckAsset() const
{
    const std::pair<const char*, float> times[] = {{"ClickDeleyTime", ClickDeleyTime},
                                                   {"showDeleyTime", showDeleyTime},
                                                   {"showTime", showTime},
                                                   {"updateShowDeleyTime", updateShowDeleyTime}};
    for (const auto& [field, seconds] : times) {
        if (!(seconds >= 0.0f)) {
            return std::string("field '") + field + "': a time cannot be negative.";
        }
    }
    return {};
}

void CashBubbleConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CashBubbleConfig>("CashBubble.CashBubbleConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("ClickDeleyTime", &CashBubbleConfig::ClickDeleyTime)
        .Field("showDeleyTime", &CashBubbleConfig::showDeleyTime)
        .Field("showTime", &CashBubbleConfig::showTime)
        .Field("updateShowDeleyTime", &CashBubbleConfig::updateShowDeleyTime);
}

} // namespace CashBubble
