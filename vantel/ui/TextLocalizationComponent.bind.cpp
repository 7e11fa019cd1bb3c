/*
 * Registers the component with MonoBehaviour as its base, not the LocalizationComponent template
 * it directly derives from, and exposes the inherited ID as a field.
 */
#include "vantel/ui/TextLocalizationComponent.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Localization {

void TextLocalizationComponent::RegisterType(engine::TypeRegistry& registry)
{
    registry
        .Type<TextLocalizationComponent>("QX.Vantel.Localization.TextLocalizationComponent",
                                         engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("ID", &TextLocalizationComponent::ID);
}

} // namespace QX::Vantel::Localization
