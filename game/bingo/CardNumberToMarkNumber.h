#pragma once

#include "game/bingo/CardNumber.h"
#include "platform/engine/RecordInfo.h"

#include <cstdint>

namespace BingoGame {

// How many marked cells fill the mark bar once in rounds with cardNumber cards.
class CardNumberToMarkNumber
{
public:
    CardNumber cardNumber = CardNumber::one;
    int32_t needNumber = 0;

    static void DescribeFields(engine::RecordBuilder<CardNumberToMarkNumber>& record)
    {
        record.Field("cardNumber", &CardNumberToMarkNumber::cardNumber)
            .Field("needNumber", &CardNumberToMarkNumber::needNumber);
    }
};

} // namespace BingoGame
