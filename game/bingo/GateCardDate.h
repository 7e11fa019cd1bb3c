#pragma once

#include "game/bingo/CardNumber.h"
#include "platform/engine/RecordInfo.h"

#include <cstdint>

namespace BingoGame {

// The gate cards a round with cardNumber cards costs.
class GateCardDate
{
public:
    CardNumber cardNumber = CardNumber::one;
    int32_t needNumber = 0;

    static void DescribeFields(engine::RecordBuilder<GateCardDate>& record)
    {
        record.Field("cardNumber", &GateCardDate::cardNumber).Field("needNumber", &GateCardDate::needNumber);
    }
};

} // namespace BingoGame
