#pragma once

#include "platform/engine/RecordInfo.h"

#include <cstdint>
#include <vector>

namespace BingoGame {

// The numbers of each column (B 1-15 ... O 61-75) and of the whole game (1-75); their order is the order in
// which the generators meet the numbers before drawing.
class BingoGridSelctNumber
{
public:
    std::vector<int32_t> FirstColumnNumber;
    std::vector<int32_t> SecondColumnNumber;
    std::vector<int32_t> ThirdColumnNumber;
    std::vector<int32_t> FourthColumnNumber;
    std::vector<int32_t> FifthColumnNumber;
    std::vector<int32_t> AllNumber;

    static void DescribeFields(engine::RecordBuilder<BingoGridSelctNumber>& record)
    {
        record.Field("FirstColumnNumber", &BingoGridSelctNumber::FirstColumnNumber)
            .Field("SecondColumnNumber", &BingoGridSelctNumber::SecondColumnNumber)
            .Field("ThirdColumnNumber", &BingoGridSelctNumber::ThirdColumnNumber)
            .Field("FourthColumnNumber", &BingoGridSelctNumber::FourthColumnNumber)
            .Field("FifthColumnNumber", &BingoGridSelctNumber::FifthColumnNumber)
            .Field("AllNumber", &BingoGridSelctNumber::AllNumber);
    }
};

} // namespace BingoGame
