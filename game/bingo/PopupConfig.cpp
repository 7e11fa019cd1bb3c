/*
 * Checks the celebration ranges of the popup asset and registers its fields. The check stops at
 * the first faulty range and reports its index; an empty result means no fault was found.
 */
#include "game/bingo/PopupConfig.h"

#include "platform/engine/TypeRegistry.h"

std::string PopupConfig::CheckAsset() const
{
    for (std::size_t i = 0; i < OpeningTypeDatas.size(); ++i) {
        const engine::Vector2& range = OpeningTypeDatas[i].Random;
        // Both bounds are tested because they may come in either order: (3, 1) passes and (0, 2)
        // fails. Gaps between ranges are not checked.
        if (range.x < 1.0f || range.y < 1.0f) {
            return "field 'OpeningTypeDatas', item " + std::to_string(i) +
                   ", member 'Random': the range must lie "
                   "at or above one bingo.";
        }
    }
    return {};
}

void PopupConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PopupConfig>("PopupConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("PopupDatas", &PopupConfig::PopupDatas)
        .Field("OpeningDeleyTime", &PopupConfig::OpeningDeleyTime)
        .Field("OpeningDatas", &PopupConfig::OpeningDatas)
        .Field("OpeningTypeDatas", &PopupConfig::OpeningTypeDatas)
        .Field("TipPopup", &PopupConfig::TipPopup);
}
