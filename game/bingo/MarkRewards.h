/*
 * Groups the rewards of one mark plan, one per kind, and lists them for the record builder. Each
 * member starts with its kind preset, but MarkReward also describes MarkType as a field, so the
 * data can carry a kind too.
 */
#pragma once

#include "game/bingo/MarkReward.h"
#include "platform/engine/RecordInfo.h"

namespace BingoGame {

// One round's mark plan: one member per kind, each created with its kind.
class MarkRewards
{
public:
    BingoGame::MarkReward GoldReward{MarkType::Gold};
    BingoGame::MarkReward GreenReward{MarkType::Green};
    // From here on the member's name hides the type's inside this class, so the type is written as
    // BingoGame::MarkReward.
    BingoGame::MarkReward MarkReward{MarkType::Mark};
    BingoGame::MarkReward BoxReward{MarkType::Box};
    BingoGame::MarkReward GoldCardReward{MarkType::GoldCard};

    static void DescribeFields(engine::RecordBuilder<MarkRewards>& record)
    {
        record.Field("GoldReward", &MarkRewards::GoldReward)
            .Field("GreenReward", &MarkRewards::GreenReward)
            .Field("MarkReward", &MarkRewards::MarkReward)
            .Field("BoxReward", &MarkRewards::BoxReward)
            .Field("GoldCardReward", &MarkRewards::GoldCardReward);
    }
};

} // namespace BingoGame
