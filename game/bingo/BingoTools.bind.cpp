#include "game/bingo/BingoTools.h"

#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void BingoTools::Bind(script::ScriptDomain& domain)
{
    // A pattern crosses to the script as its list of cells (GridId), since records travel as values.
    domain.Bind<BingoTools>("BingoGame.BingoTools")
        .StaticMethod(
            "IsBingo", +[](const std::vector<int32_t>* ids) { return BingoTools::IsBingo(ids); })
        .StaticMethod(
            "GetBingoInGrid", +[](int32_t index) { return BingoTools::GetBingoInGrid(index).GridId; })
        .StaticMethod("IndexToCardNumber", &BingoTools::IndexToCardNumber)
        .StaticMethod("CardNumberToIndex", &BingoTools::CardNumberToIndex)
        .StaticMethod("NeedGateNumber", &BingoTools::NeedGateNumber)
        .StaticProperty(
            "isBingo", +[] { return BingoTools::isBingo; }, +[](bool value) { BingoTools::isBingo = value; })
        .StaticProperty(
            "isMark", +[] { return BingoTools::isMark; }, +[](bool value) { BingoTools::isMark = value; });
}

} // namespace BingoGame
