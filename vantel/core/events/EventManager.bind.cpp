// The tables themselves are described in EventManagerScriptTables.h; the argument lists of framework
// and engine types are bound here, those of game types by the hot-update bridge.

#include "vantel/core/events/EventManager.h"

#include "platform/engine/Transform.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "vantel/core/events/EventManagerScriptTables.h"

#include <cstdint>
#include <string>

namespace QX::Vantel {

void EventManager::Bind(script::ScriptDomain& domain)
{
    using script::ScriptValue;
    using Tables = EventManagerScriptTables;
    // The root first: the typed tables are placed inside it.
    Tables::BindTable<EventManager>(domain, "QX.Vantel.EventManager");
    Tables::Bind<std::int32_t>(domain);
    Tables::Bind<bool>(domain);
    Tables::Bind<float>(domain);
    Tables::Bind<std::string>(domain);
    Tables::Bind<ScriptValue>(domain);
    Tables::Bind<engine::Transform*>(domain);
    Tables::Bind<std::int32_t, std::int32_t>(domain);
    Tables::Bind<ScriptValue, ScriptValue>(domain);
    Tables::Bind<std::int32_t, std::int32_t, std::int32_t>(domain);
    Tables::Bind<ScriptValue, ScriptValue, ScriptValue>(domain);
}

} // namespace QX::Vantel
