#pragma once

#include "game/bingo/RandomTreasureData.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/math/Vector2.h"

#include <vector>

namespace BingoGame {

// The weighted boxes of the green balances in [vLaunchSectionS.x, vLaunchSectionS.y] (hundredths).
class LaunchSection
{
public:
    engine::Vector2 vLaunchSectionS;
    std::vector<RandomTreasureData> _bingorewarddata_randoms;

    static void DescribeFields(engine::RecordBuilder<LaunchSection>& record)
    {
        record.Field("vLaunchSectionS", &LaunchSection::vLaunchSectionS)
            .Field("_bingorewarddata_randoms", &LaunchSection::_bingorewarddata_randoms);
    }
};

} // namespace BingoGame
