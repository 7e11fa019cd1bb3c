/*
 * Describes the mark entry's view to the type registry: its three controls and markId, the
 * position it reports with its events.
 */
#include "game/designer/MarkItem.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

void MarkItem::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MarkItem>("MarkItem", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("indexText", &MarkItem::indexText)
        .Field("typeDro", &MarkItem::typeDro)
        .Field("deleBtn", &MarkItem::deleBtn)
        .Field("markId", &MarkItem::markId);
}
