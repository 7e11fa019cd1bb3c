#include "game/designer/RegisterTypes.h"

#include "game/designer/CallAndCardDataDemo.h"
#include "platform/engine/TypeRegistry.h"

namespace BingoGame::Designer {

void RegisterTypes(engine::TypeRegistry& registry)
{
    if (registry.Find<CallAndCardDataDemo>() != nullptr) {
        return;
    }
    CallAndCardDataDemo::RegisterType(registry);
}

void Bind(script::ScriptDomain&) {}

} // namespace BingoGame::Designer
