/*
 * Opens the event bus to scripts for signatures that use the game's own types. The kEventArgName
 * specializations supply the type names, and Bind then registers one table per argument list on
 * the given domain.
 */
#include "game/bingo/GameEventTables.h"

#include "game/bingo/BoxRewardType.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/TreasureBox.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/core/events/EventManagerScriptTables.h"

#include <cstdint>
#include <string_view>

namespace QX::Vantel {

// These specializations must stand before the Bind calls below, which instantiate templates that
// use them.
template <> inline constexpr std::string_view kEventArgName<BingoGame::TreasureBox*> = "TreasureBox";
template <> inline constexpr std::string_view kEventArgName<BingoGame::ItemType> = "ItemType";
template <> inline constexpr std::string_view kEventArgName<BingoGame::MarkType> = "MarkType";
template <> inline constexpr std::string_view kEventArgName<BingoGame::BoxRewardType> = "BoxRewardType";

} // namespace QX::Vantel

namespace BingoGame {

void GameEventTables::Bind(script::ScriptDomain& domain)
{
    using Tables = QX::Vantel::EventManagerScriptTables;
    Tables::Bind<TreasureBox*>(domain);
    Tables::Bind<MarkType>(domain);
    // GamePrefs sends "AddSlotReward" with this signature.
    Tables::Bind<ItemType, std::int32_t>(domain);
    Tables::Bind<std::int32_t, std::int32_t, MarkType>(domain);
    Tables::Bind<BoxRewardType, engine::Vector3>(domain);
}

} // namespace BingoGame
