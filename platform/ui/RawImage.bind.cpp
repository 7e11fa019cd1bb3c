/*
 * Registers RawImage with its base, a factory and two fields, binding "uvRect" to the packed
 * vector and not to the Rect accessor.
 */
#include "platform/ui/RawImage.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void RawImage::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RawImage>("ui.RawImage", engine::TypeGroup::EngineCore)
        .Base<MaskableGraphic>()
        .Factory()
        .Field("texture", &RawImage::m_texture)
        .Field("uvRect", &RawImage::m_uvRect);
}

} // namespace ui
