/*
 * Gives scripts the wheel's stored state: the two readings are static properties and the three
 * changes are static methods. The two scripted-cursor keys are not bound here.
 */
#include "game/bingo/ClearingWheelPrefs.h"

#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void ClearingWheelPrefs::Bind(script::ScriptDomain& domain)
{
    domain.Bind<ClearingWheelPrefs>("BingoGame.ClearingWheelPrefs")
        .StaticProperty("UnclaimIndex", &ClearingWheelPrefs::UnclaimIndex)
        .StaticProperty("IsFree", &ClearingWheelPrefs::IsFree)
        .StaticMethod("AddUnclaimIndex", &ClearingWheelPrefs::AddUnclaimIndex)
        .StaticMethod("ResetUnclaimIndex", &ClearingWheelPrefs::ResetUnclaimIndex)
        .StaticMethod("UseFree", &ClearingWheelPrefs::UseFree);
}

} // namespace BingoGame
