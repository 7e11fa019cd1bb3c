#pragma once

#include "platform/ui/MeshText.h"
#include "vantel/ui/LocalizationComponent.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Localization {

// Shows the word's text, placeholders filled, on the rich-text mesh text of its object.
class TMProUGUILocalizationComponent : public LocalizationComponent<ui::MeshText>
{
public:
    TMProUGUILocalizationComponent() = default;

    // A word without a text in the current language leaves the text as it is.
    void OnLocalize() override;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::Localization
