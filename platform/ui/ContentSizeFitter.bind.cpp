/*
 * Registers the fitter with its base, a factory and its two fit modes; the tracker is not among
 * the registered fields.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void ContentSizeFitter::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ContentSizeFitter>("ui.ContentSizeFitter", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("horizontalFit", &ContentSizeFitter::m_horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::m_verticalFit);
}

} // namespace ui
