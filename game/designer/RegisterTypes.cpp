/*
 * Registers the designer tool's types in one place, each through its own RegisterType.
 */
#include "game/designer/RegisterTypes.h"

#include "game/designer/CallAndCardDataDemo.h"
#include "game/designer/CallGoup.h"
#include "game/designer/CallItem.h"
#include "game/designer/CardGroup.h"
#include "game/designer/CardItem.h"
#include "game/designer/MarkGroup.h"
#include "game/designer/MarkItem.h"
#include "platform/engine/TypeRegistry.h"

namespace BingoGame::Designer {

void RegisterTypes(engine::TypeRegistry& registry)
{
    // The tool's type stands for the whole set: once it is found, none of the others is
    // registered, so they must always be registered together.
    if (registry.Find<CallAndCardDataDemo>() != nullptr) {
        return;
    }
    CallAndCardDataDemo::RegisterType(registry);
    CardItem::RegisterType(registry);
    CardGroup::RegisterType(registry);
    CallItem::RegisterType(registry);
    CallGoup::RegisterType(registry);
    MarkItem::RegisterType(registry);
    MarkGroup::RegisterType(registry);
}

void Bind(script::ScriptDomain&) {}

} // namespace BingoGame::Designer
