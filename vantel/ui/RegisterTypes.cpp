#include "vantel/ui/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/ui/ImageLocalizationComponent.h"
#include "vantel/ui/LocalizationConfig.h"
#include "vantel/ui/LocalizationManager.h"
#include "vantel/ui/StateManager.h"
#include "vantel/ui/TMProUGUILocalizationComponent.h"
#include "vantel/ui/TextLocalizationComponent.h"

namespace QX::Vantel::UI {

void RegisterTypes(engine::TypeRegistry& registry)
{
    if (registry.Find<StateManager>() != nullptr) {
        return;
    }
    StateManager::RegisterType(registry);
    Localization::LocalizationConfig::RegisterType(registry);
    Localization::LocalizationManager::RegisterType(registry);
    Localization::TextLocalizationComponent::RegisterType(registry);
    Localization::TMProUGUILocalizationComponent::RegisterType(registry);
    Localization::ImageLocalizationComponent::RegisterType(registry);
}

void Bind(script::ScriptDomain& domain)
{
    StateManager::Bind(domain);
}

} // namespace QX::Vantel::UI
