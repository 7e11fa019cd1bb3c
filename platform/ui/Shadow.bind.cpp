/*
 * Enters Shadow in the type registry as a creatable BaseMeshEffect, its three fields bound to the
 * members rather than the setters.
 */
#include "platform/ui/Shadow.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Shadow::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Shadow>("ui.Shadow", engine::TypeGroup::EngineCore)
        .Base<BaseMeshEffect>()
        .Factory()
        .Field("effectColor", &Shadow::m_effectColor)
        .Field("effectDistance", &Shadow::m_effectDistance)
        .Field("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
}

} // namespace ui
