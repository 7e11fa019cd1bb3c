/*
 * Gives a random box the weight it has within its launch section, and lists the inherited fields
 * beside its own.
 */
#pragma once

#include "game/bingo/RandomBox.h"
#include "platform/engine/RecordInfo.h"

#include <cstdint>

namespace BingoGame {

// A weighted row of a launch section.
class RandomTreasureData : public RandomBox
{
public:
    // Counts relative to the section's sum, which need not be 100; RewardConfig::CheckAsset
    // refuses negative weights.
    int32_t Probability = 0;

    static void DescribeFields(engine::RecordBuilder<RandomTreasureData>& record)
    {
        record.Field("itemType", &RandomTreasureData::itemType)
            .Field("IsDouble", &RandomTreasureData::IsDouble)
            .Field("vRewardSection", &RandomTreasureData::vRewardSection)
            .Field("Probability", &RandomTreasureData::Probability);
    }
};

} // namespace BingoGame
