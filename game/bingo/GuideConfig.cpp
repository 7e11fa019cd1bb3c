/*
 * Seeds the tutorial entries, finds one by mark kind and registers the list as an asset field. The
 * constructor gives one entry to every kind except Null. List order matters, since lookup takes
 * the first match and otherwise the first entry.
 */
#include "game/bingo/GuideConfig.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"

namespace BingoGame {

GuideConfig::GuideConfig()
    : propData{PropData(MarkType::Gold), PropData(MarkType::Green), PropData(MarkType::Box),
               PropData(MarkType::GoldCard), PropData(MarkType::Mark)}
{
}

PropData GuideConfig::GetPropData(MarkType markType) const
{
    // Calling front() on an empty vector is undefined, so this check has to come before the
    // fallback.
    if (propData.empty()) {
        throw base::InvalidOperationException("GuideConfig.GetPropData: the list 'propData' is empty.");
    }
    for (const PropData& data : propData) {
        if (data._markType == markType) {
            return data;
        }
    }
    // As constructed, the list starts with the Gold entry, which is then the fallback.
    return propData.front();
}

std::string GuideConfig::CheckAsset() const
{
    return propData.empty() ? "field 'propData': the list is empty." : std::string();
}

void GuideConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<GuideConfig>("BingoGame.GuideConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("propData", &GuideConfig::propData);
}

} // namespace BingoGame
