/*
 * Describes the call list to the type registry: its base, a factory and the template reference.
 */
#include "game/designer/CallGoup.h"

#include "game/designer/CallItem.h"
#include "platform/engine/TypeRegistry.h"

void CallGoup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CallGoup>("CallGoup", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("itemTemplate", &CallGoup::itemTemplate);
}
