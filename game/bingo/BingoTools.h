#pragma once
// The board rules over BingoConfig: the numbers of each column, the column of a number or cell, column colours
// and backgrounds, the card-count picker, gate-card prices and the bingo test. Operations that need the asset
// fail with InvalidOperationException while it cannot be loaded.

#include "game/bingo/BingoConfig.h"
#include "game/bingo/BingoInGridId.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/ColumnName.h"
#include "platform/engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

class BingoTools
{
public:
    BingoTools() = delete;

    // Set by the game-script layer while a bingo, respectively a mark, is being handled.
    static inline bool isBingo = false;
    static inline bool isMark = false;

    // The asset, or null while it cannot be loaded.
    static BingoGame::BingoConfig* BingoConfig();

    // The configured list of the column (the asset's own list); for a value outside B-O it logs
    // "未知类型:" with the value and answers null.
    static const std::vector<int32_t>* GetColumnNumber(ColumnName column);
    // amount numbers of the column drawn without replacement, in draw order; the configured list is unchanged.
    // An unknown column throws ArgumentNullException, more numbers than the column holds
    // IndexOutOfRangeException.
    static std::vector<int32_t> GetColumnNumberToRandom(ColumnName type, int32_t amount);
    // The numbers of the column of cell index 0-24.
    static const std::vector<int32_t>* GetColumnNumberToId(int32_t cellIndex);
    static ColumnName GetColumnNameToNumber(int32_t number) { return static_cast<ColumnName>((number - 1) / 15); }
    static ColumnName GetColumnNameToId(int32_t cellIndex) { return static_cast<ColumnName>(cellIndex / 5); }
    // TextColor[1]..[4] for I..O; TextColor[0] for B and any other value.
    static engine::Color GetColorToColumnName(ColumnName type);
    static engine::Sprite* GetBGSpriteToColumnName(ColumnName type);

    // The card-count picker's positions 0, 1, 2 and the card counts one, two, four; other values give one
    // and 0.
    static CardNumber IndexToCardNumber(int32_t index);
    static int32_t CardNumberToIndex(int32_t cardNumber);
    // The gate cards a round with that card count costs (the first GateCardDates row of the count); no row
    // throws InvalidOperationException.
    static int32_t NeedGateNumber(CardNumber cardNumber);

    // The indices, ascending, of every pattern all of whose cells are in ids (also patterns completed by
    // earlier calls); order, repeats and cells outside every pattern do not matter. Null or empty ids give an
    // empty list.
    static std::vector<int32_t> IsBingo(const std::vector<int32_t>* ids);
    static std::vector<int32_t> IsBingo(const std::vector<int32_t>& ids) { return IsBingo(&ids); }
    // The pattern at index; outside the list throws ArgumentOutOfRangeException.
    static const BingoInGridId& GetBingoInGrid(int32_t index);

    // Binds the members the game-script layer calls: the bingo test, the pattern lookup, the picker mapping,
    // the gate-card price and the two flags.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
