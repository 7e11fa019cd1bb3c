/*
 * Describes the call view to the type registry: its base, a factory and the three parts that
 * CallItem::Show draws into.
 */
#include "game/designer/CallItem.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CallItem::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CallItem>("CallItem", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("background", &CallItem::background)
        .Field("indexText", &CallItem::indexText)
        .Field("numberText", &CallItem::numberText);
}
