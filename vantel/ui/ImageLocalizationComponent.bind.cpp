/*
 * Registers the component with a factory, so that the registry can create it, and with its
 * inherited field ID, the key that OnLocalize looks up.
 */
#include "vantel/ui/ImageLocalizationComponent.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Localization {

void ImageLocalizationComponent::RegisterType(engine::TypeRegistry& registry)
{
    registry
        .Type<ImageLocalizationComponent>("QX.Vantel.Localization.ImageLocalizationComponent",
                                          engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("ID", &ImageLocalizationComponent::ID);
}

} // namespace QX::Vantel::Localization
