/*
 * Registers Image with the type registry under a string name, with its base, a factory and fields
 * given as pairs of name and member pointer; the override sprite has no entry, so it is not among
 * them.
 */
#include "platform/ui/Image.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Image::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Image>("ui.Image", engine::TypeGroup::EngineCore)
        .Base<MaskableGraphic>()
        .Factory()
        .Field("sprite", &Image::m_sprite)
        .Field("type", &Image::m_type)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("fillClockwise", &Image::m_fillClockwise)
        .Field("fillCenter", &Image::m_fillCenter)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::m_pixelsPerUnitMultiplier);
}

} // namespace ui
