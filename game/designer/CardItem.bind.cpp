/*
 * Describes the cell view to the type registry: its parts, the sprites and colour it draws with,
 * and the link back to the tool.
 */
#include "game/designer/CardItem.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void CardItem::RegisterType(engine::TypeRegistry& registry)
{
    // owner, cardId and itemId are registered like the other fields, but CardGroup::Show fills
    // them on each clone, so their values on the template do not matter there.
    registry.Type<CardItem>("CardItem", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("background", &CardItem::background)
        .Field("input", &CardItem::input)
        .Field("numberText", &CardItem::numberText)
        .Field("coinImage", &CardItem::coinImage)
        .Field("markImage", &CardItem::markImage)
        .Field("goldSprite", &CardItem::goldSprite)
        .Field("greenSprite", &CardItem::greenSprite)
        .Field("markSprite", &CardItem::markSprite)
        .Field("boxSprite", &CardItem::boxSprite)
        .Field("goldCardSprite", &CardItem::goldCardSprite)
        .Field("defaultColor", &CardItem::defaultColor)
        .Field("owner", &CardItem::owner)
        .Field("cardId", &CardItem::cardId)
        .Field("itemId", &CardItem::itemId);
}
