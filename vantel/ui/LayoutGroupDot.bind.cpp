/*
 * Registers LayoutGroupDot with a factory and the fields that Start, OnUpdate and OnValueChange
 * read: groups, dot template, scroll binding and sprites. Each registered name repeats its
 * member's spelling exactly, m_scrolType and m_cureentSprite included.
 */
#include "vantel/ui/LayoutGroupDot.h"

#include "platform/engine/TypeRegistry.h"

void LayoutGroupDot::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<LayoutGroupDot>("LayoutGroupDot", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("m_itemDotGroup", &LayoutGroupDot::m_itemDotGroup)
        .Field("m_itemDot", &LayoutGroupDot::m_itemDot)
        .Field("m_showItemGroup", &LayoutGroupDot::m_showItemGroup)
        .Field("m_BindItemGroupChange", &LayoutGroupDot::m_BindItemGroupChange)
        .Field("m_showItemScroll", &LayoutGroupDot::m_showItemScroll)
        .Field("m_scrolType", &LayoutGroupDot::m_scrolType)
        .Field("m_cureentSprite", &LayoutGroupDot::m_cureentSprite)
        .Field("m_defaultSprite", &LayoutGroupDot::m_defaultSprite);
}
