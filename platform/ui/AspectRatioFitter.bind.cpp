/*
 * Registers the fitter under a fixed name with a factory and its two settings; the update guard
 * and the tracker are run-time state and stay out.
 */
#include "platform/ui/AspectRatioFitter.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void AspectRatioFitter::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AspectRatioFitter>("ui.AspectRatioFitter", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("aspectMode", &AspectRatioFitter::m_aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::m_aspectRatio);
}

} // namespace ui
