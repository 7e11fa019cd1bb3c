#pragma once

#include "platform/ui/Text.h"
#include "vantel/ui/LocalizationComponent.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Localization {

// Shows the word's text, placeholders filled, on the engine text of its object.
class TextLocalizationComponent : public LocalizationComponent<ui::Text>
{
public:
    TextLocalizationComponent() = default;

    // A word without a text in the current language leaves the text as it is.
    void OnLocalize() override;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::Localization
