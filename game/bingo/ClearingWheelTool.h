#pragma once
// The settlement wheel's rules. Faces and result come from one list pair: the scripted faces and results while
// the wheel's scripted cursor is below the count of scripted results, afterwards the faces and weighted results
// of the green range holding the balance (the last range when none does). Reading the faces stores nothing;
// each spin's result advances the scripted cursor.

#include "game/bingo/ClearingWheelConfig.h"
#include "game/bingo/WheelData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script {
class ScriptDomain;
}

namespace BingoGame {

class ClearingWheelTool
{
public:
    ClearingWheelTool() = delete;

    using GreenRanges = std::vector<BingoGame::ClearingWheelConfig::ClearingWheelData_GreenRange>;

    // The asset; throws InvalidOperationException while it cannot be loaded.
    static BingoGame::ClearingWheelConfig& ClearingWheelConfig();

    // The faces of the normal or the super wheel; for the normal wheel of a player at the gold-card limit the
    // gold-card result is first taken out of the draw.
    static std::vector<PrizeWheel::WheelData> GetCardDatas(int32_t greenValue, bool isSuper);
    // The type the spin lands on.
    static std::string GetWheelType(int32_t greenValue, bool isSuper);
    static std::vector<PrizeWheel::WheelData>
    GetCardDatas(const std::string& fixedKey, const std::vector<BingoGame::ClearingWheelConfig::WheelData_Base>& fixed,
                 const std::vector<BingoGame::ClearingWheelConfig::WheelValueData>& faces, const GreenRanges& ranges,
                 int32_t greenValue);
    // A weighted walk that no weight stops takes the last entry. An empty range list (once the scripted
    // results are used up) throws InvalidOperationException.
    static std::string GetWheelType(const std::string& fixedKey,
                                    const std::vector<BingoGame::ClearingWheelConfig::WheelData_Base>& fixed,
                                    const GreenRanges& ranges, int32_t greenValue);

    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
