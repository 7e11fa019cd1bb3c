#pragma once

namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The event-bus tables whose argument lists name the game's types: QX.Vantel.EventManager.TreasureBox,
// .MarkType, .ItemType_Int32, .Int32_Int32_MarkType and .BoxRewardType_Vector3. Enumerations travel as
// their integers, a box as its engine object (or nil).
class GameEventTables
{
public:
    GameEventTables() = delete;

    // Binds the tables on domain; the event bus must be bound on it first (QX::Vantel::Bind).
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
