/*
 * Looks up words by ID and language for the localization settings. Both GetText forms go through
 * GetTranslate, and the one without a language passes on the default one. The constructor seeds
 * the country table.
 */
#include "vantel/ui/LocalizationConfig.h"

#include <algorithm>

namespace QX::Vantel::Localization {

LocalizationConfig::LocalizationConfig()
{
    // The order of these entries counts when a language is turned back into a code, since the
    // first match is taken.
    m_CountrycodeLanguages.Add("BR", Language::Portuguese);
    m_CountrycodeLanguages.Add("ID", Language::Indonesian);
    m_CountrycodeLanguages.Add("PH", Language::Filipino);
    m_CountrycodeLanguages.Add("US", Language::English);
}

bool LocalizationConfig::IsSupported(Language language) const
{
    return std::find(m_SupportedLanguages.begin(), m_SupportedLanguages.end(), language) != m_SupportedLanguages.end();
}

std::optional<std::string> LocalizationConfig::GetText(std::string_view key, Language language) const
{
    if (key.empty()) {
        return std::string();
    }
    const Translate* word = GetTranslate(key);
    std::string text;
    if (word == nullptr || !word->TryGetValue(language, text)) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> LocalizationConfig::GetText(std::string_view key) const
{
    return GetText(key, m_DefaultLanguage);
}

const Translate* LocalizationConfig::GetTranslate(std::string_view key) const
{
    const std::string id(key);
    // The pointer leads into m_AllWords, so it must not outlive the entry.
    return m_AllWords.ContainsKey(id) ? &m_AllWords[id] : nullptr;
}

} // namespace QX::Vantel::Localization
