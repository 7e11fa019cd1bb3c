/*
 * Describes the mark sequence's view to the type registry: base, factory and template.
 */
#include "game/designer/MarkGroup.h"

#include "game/designer/MarkItem.h"
#include "platform/engine/TypeRegistry.h"

void MarkGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MarkGroup>("MarkGroup", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("itemTemplate", &MarkGroup::itemTemplate);
}
