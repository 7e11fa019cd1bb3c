/*
 * Describes the card group to the type registry, with its cell template and the card it stands
 * for.
 */
#include "game/designer/CardGroup.h"

#include "game/designer/CardItem.h"
#include "platform/engine/TypeRegistry.h"

void CardGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CardGroup>("CardGroup", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("itemTemplate", &CardGroup::itemTemplate)
        .Field("cardId", &CardGroup::cardId);
}
