/*
 * Registers ImageSliced as a kind of ui::Image with a factory, so that the registry can create
 * one.
 */
#include "vantel/ui/ImageSliced.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void ImageSliced::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ImageSliced>("QX.Vantel.UI.ImageSliced", engine::TypeGroup::Framework).Base<ui::Image>().Factory();
}

} // namespace QX::Vantel::UI
