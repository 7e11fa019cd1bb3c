/*
 * Looks up the text for ID and writes it to the engine text, provided that both the text and the
 * target exist.
 */
#include "vantel/ui/TextLocalizationComponent.h"

#include "vantel/ui/LocalizationManager.h"

namespace QX::Vantel::Localization {

void TextLocalizationComponent::OnLocalize()
{
    const std::optional<std::string> text = LocalizationManager::GetText(ID);
    ui::Text* target = Target();
    if (text && target != nullptr) {
        target->SetText(LocalizationManager::FillPlaceholders(*text));
    }
}

} // namespace QX::Vantel::Localization
