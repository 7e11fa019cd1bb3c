#pragma once

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::ILRSolution {

// The event-bus tables whose argument lists name game types, which the core below cannot see:
// QX.Vantel.EventManager.TreasureBox, .MarkType, .ItemType_Int32, .Int32_Int32_MarkType and
// .BoxRewardType_Vector3. Enumerations travel as their integers, a box as its engine object (or nil).
class GameEventTables
{
public:
    GameEventTables() = delete;

    // Binds the tables on domain; EventManager::Bind must have run on it first.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace QX::Vantel::ILRSolution
