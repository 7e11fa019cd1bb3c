/*
 * Adds up one range's weights and compares them with 100: 60 and 30 give 90, so Inspect returns
 * true. RandomSumLabel words the fault without testing for it.
 */
#include "game/bingo/RandomBingoRewardData_GreenAmount.h"

namespace BingoGame {

int64_t RandomBingoRewardData_GreenAmount::Sum() const
{
    int64_t sum = 0;
    for (const BingoRewardData_Random& row : rewardDatas) {
        sum += row.random;
    }
    return sum;
}

bool RandomBingoRewardData_GreenAmount::Inspect() const
{
    return Sum() != 100;
}

std::string RandomBingoRewardData_GreenAmount::RandomSumLabel() const
{
    return "current sum of random numbers is not equal to 100,Current sum is " + std::to_string(Sum());
}

} // namespace BingoGame
