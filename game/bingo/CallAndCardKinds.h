#pragma once

#include "game/bingo/CallAndCard_Base.h"
#include "game/bingo/CallIdConfig.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/RandomCall.h"

#include <functional>
#include <string>
#include <vector>

namespace BingoGame {

// The makers of the four kinds of round data set, as the selector calls them; the kinds install themselves
// with CardAndCallTools::SetKinds. Each maker answers a new set that the caller owns.
struct CallAndCardKinds
{
    // The tutorial set: one card, from CardAndCallConfig.GuideCallAndGrid.
    std::function<CallAndCardHandle()> Guide;
    // Every set of a fixed round-data file, in file order; a text that is no such file throws, naming the file.
    std::function<std::vector<CallAndCardHandle>(const std::string& fileName, const std::string& fileText)> FullFixed;
    // A positions-fixed set from one call map of 25 flags per card (card model order) and the stages.
    std::function<CallAndCardHandle(std::vector<std::vector<bool>> gridCallMaps, std::vector<CallIdConfig> stages)>
        PosFixed;
    // A random set drawn from the table, which keeps the draw in its generated fields.
    std::function<CallAndCardHandle(CardNumber cardNumber, RandomCall& table)> Random;
};

} // namespace BingoGame
