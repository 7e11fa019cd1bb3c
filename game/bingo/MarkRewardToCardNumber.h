#pragma once

#include "game/bingo/CardNumber.h"
#include "game/bingo/MarkRewards.h"
#include "platform/engine/RecordInfo.h"

#include <vector>

namespace BingoGame {

// The alternative mark plans of rounds with cardNumber cards; a round draws one of them.
class MarkRewardToCardNumber
{
public:
    CardNumber cardNumber = CardNumber::one;
    std::vector<BingoGame::MarkRewards> MarkRewards;

    static void DescribeFields(engine::RecordBuilder<MarkRewardToCardNumber>& record)
    {
        record.Field("cardNumber", &MarkRewardToCardNumber::cardNumber)
            .Field("MarkRewards", &MarkRewardToCardNumber::MarkRewards);
    }
};

} // namespace BingoGame
