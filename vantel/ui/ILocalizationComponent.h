#pragma once

namespace QX::Vantel::Localization {

// A screen element that shows a word of the current language; LocalizationManager::RefreshComponents
// finds every one in the loaded scenes.
class ILocalizationComponent
{
public:
    virtual ~ILocalizationComponent() = default;

    // Shows the element's word in the current language.
    virtual void OnLocalize() = 0;
};

} // namespace QX::Vantel::Localization
