#pragma once

#include "platform/engine/RecordInfo.h"

#include <cstdint>
#include <vector>

namespace BingoGame {

// The tutorial round: its one card (card model order), its calls in calling order, and the cell indices of
// its gold and green reward cells.
class GuideCallGridId
{
public:
    class MarkReward
    {
    public:
        std::vector<int32_t> GoldId;
        std::vector<int32_t> GreenId;

        static void DescribeFields(engine::RecordBuilder<MarkReward>& record)
        {
            record.Field("GoldId", &MarkReward::GoldId).Field("GreenId", &MarkReward::GreenId);
        }
    };

    std::vector<int32_t> cardsNumbers;
    std::vector<int32_t> callNumbers;
    MarkReward markDatas;

    static void DescribeFields(engine::RecordBuilder<GuideCallGridId>& record)
    {
        record.Field("cardsNumbers", &GuideCallGridId::cardsNumbers)
            .Field("callNumbers", &GuideCallGridId::callNumbers)
            .Field("markDatas", &GuideCallGridId::markDatas);
    }
};

} // namespace BingoGame
