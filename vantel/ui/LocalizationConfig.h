#pragma once

#include "vantel/core/config/GlobalConfig.h"
#include "vantel/ui/Language.h"
#include "vantel/ui/Translate.h"
#include "vantel/utils/GenericDictionary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Localization {

// The localization settings and every text (built-in asset "LocalizationConfig").
class LocalizationConfig : public Config::GlobalConfig<LocalizationConfig>
{
public:
    static constexpr Config::GlobalConfigAssetAttribute kGlobalConfigAsset{Config::AssetLoadMethod::Resources};

    LocalizationConfig();

    // Used when nothing else decides.
    Language DefaultLanguage() const noexcept { return m_DefaultLanguage; }
    bool UseDeviceLanguage() const noexcept { return m_UseDeviceLanguage; }
    bool UseLanguageFromIP() const noexcept { return m_UseLanguageFromIP; }
    // Country code to language, in insertion order; read both ways.
    const GenericDictionary<std::string, Language>& CountrycodeLanguages() const noexcept
    {
        return m_CountrycodeLanguages;
    }
    // The languages the game may switch to.
    const std::vector<Language>& SupportedLanguages() const noexcept { return m_SupportedLanguages; }
    // Word ID to its texts.
    const GenericDictionary<std::string, Translate>& AllWords() const noexcept { return m_AllWords; }

    // Whether language is one of SupportedLanguages.
    bool IsSupported(Language language) const;

    // An empty text for an empty key; nothing when the word or its text in language is missing.
    std::optional<std::string> GetText(std::string_view key, Language language) const;
    // GetText in DefaultLanguage.
    std::optional<std::string> GetText(std::string_view key) const;
    // The word's texts, or null.
    const Translate* GetTranslate(std::string_view key) const;

    static void RegisterType(engine::TypeRegistry& registry);

private:
    Language m_DefaultLanguage = Language::Unknown;
    bool m_UseDeviceLanguage = true;
    bool m_UseLanguageFromIP = true;
    GenericDictionary<std::string, Language> m_CountrycodeLanguages;
    std::vector<Language> m_SupportedLanguages;
    GenericDictionary<std::string, Translate> m_AllWords;
};

} // namespace QX::Vantel::Localization
