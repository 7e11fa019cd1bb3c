/*
 * Adds the event tables for argument lists that contain game types. The kEventArgName
 * specialisations supply the name part for a game type, and Bind instantiates the shared table
 * template once per argument list.
 */
#include "vantel/hotupdate/GameEventTables.h"

#include "game/bingo/BoxRewardType.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/TreasureBox.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/core/events/EventManagerScriptTables.h"

#include <cstdint>
#include <string_view>

namespace QX::Vantel {

// These have to stand before Bind: a specialisation must be declared before the first use that
// would instantiate the general template.
template <> inline constexpr std::string_view kEventArgName<BingoGame::TreasureBox*> = "TreasureBox";
template <> inline constexpr std::string_view kEventArgName<BingoGame::ItemType> = "ItemType";
template <> inline constexpr std::string_view kEventArgName<BingoGame::MarkType> = "MarkType";
template <> inline constexpr std::string_view kEventArgName<BingoGame::BoxRewardType> = "BoxRewardType";

} // namespace QX::Vantel

namespace QX::Vantel::ILRSolution {

void GameEventTables::Bind(script::ScriptDomain& domain)
{
    using BingoGame::MarkType;
    using Tables = EventManagerScriptTables;
    Tables::Bind<BingoGame::TreasureBox*>(domain);
    Tables::Bind<MarkType>(domain);
    // The order of the types matters: ItemType followed by int32 is the table ItemType_Int32.
    Tables::Bind<BingoGame::ItemType, std::int32_t>(domain);
    Tables::Bind<std::int32_t, std::int32_t, MarkType>(domain);
    Tables::Bind<BingoGame::BoxRewardType, engine::Vector3>(domain);
}

} // namespace QX::Vantel::ILRSolution
