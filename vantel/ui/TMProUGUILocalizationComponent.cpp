/*
 * Looks up the text for ID and writes it to the mesh text, provided that both the text and the
 * target exist.
 */
#include "vantel/ui/TMProUGUILocalizationComponent.h"

#include "vantel/ui/LocalizationManager.h"

namespace QX::Vantel::Localization {

void TMProUGUILocalizationComponent::OnLocalize()
{
    const std::optional<std::string> text = LocalizationManager::GetText(ID);
    ui::MeshText* target = Target();
    if (text && target != nullptr) {
        target->SetText(LocalizationManager::FillPlaceholders(*text));
    }
}

} // namespace QX::Vantel::Localization
