/*
 * Registers the component with MonoBehaviour as its base, rather than the LocalizationComponent
 * template it directly derives from, and exposes the inherited ID as a field.
 */
#include "vantel/ui/TMProUGUILocalizationComponent.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Localization {

void TMProUGUILocalizationComponent::RegisterType(engine::TypeRegistry& registry)
{
    registry
        .Type<TMProUGUILocalizationComponent>("QX.Vantel.Localization.TMProUGUILocalizationComponent",
                                              engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("ID", &TMProUGUILocalizationComponent::ID);
}

} // namespace QX::Vantel::Localization
