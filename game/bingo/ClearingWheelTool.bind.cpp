/*
 * Gives scripts the spin's result; while scripted results remain, each call also advances the
 * stored cursor.
 */
#include "game/bingo/ClearingWheelTool.h"

#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void ClearingWheelTool::Bind(script::ScriptDomain& domain)
{
    // The lambda picks the two-argument overload of GetWheelType.
    domain.Bind<ClearingWheelTool>("BingoGame.ClearingWheelTool")
        .StaticMethod(
            "GetWheelType", +[](int32_t greenValue, bool isSuper) { return GetWheelType(greenValue, isSuper); });
}

} // namespace BingoGame
