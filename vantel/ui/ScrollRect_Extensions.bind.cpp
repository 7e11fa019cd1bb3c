/*
 * Registers the snapping scroll view as a ScrollRect subtype, with the snapping switch, its axis
 * and its speed as fields; the glide's state is left out.
 */
#include "vantel/ui/ScrollRect_Extensions.h"

#include "platform/engine/TypeRegistry.h"

void ScrollRect_Extensions::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ScrollRect_Extensions>("ScrollRect_Extensions", engine::TypeGroup::Framework)
        .Base<ui::ScrollRect>()
        .Factory()
        .Field("isAnchor", &ScrollRect_Extensions::isAnchor)
        .Field("m_anchorScrolType", &ScrollRect_Extensions::m_anchorScrolType)
        .Field("m_anchorSpeed", &ScrollRect_Extensions::m_anchorSpeed);
}
