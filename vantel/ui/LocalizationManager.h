#pragma once
// The localization module. Its state is process-wide: the current language, the country code last found
// and the registered placeholders live in statics, so every member works before the module is installed;
// the module object only makes the start-up choice of language when it initializes.
//
// Start-up choice, in order: the saved "currentLanguage" when it is a supported language; else the
// device's language when it is supported (its country code is saved); else the language of the country
// the country service names, when it is supported; else DefaultLanguage, which is never saved.

#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/tasks/Task.h"
#include "vantel/core/ModuleBase.h"
#include "vantel/ui/Language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Localization {

class LocalizationConfig;

class LocalizationManager final : public ModuleBase<LocalizationManager>
{
public:
    using Placeholder = base::Func<std::string>;

    // Preference keys: the saved Language (42 while nothing was chosen) and the country code.
    static constexpr const char* kCurrentLanguageKey = "currentLanguage";
    static constexpr const char* ISOCodeKey = "ISO_CodeKey";

    LocalizationManager() = default;

    // The language in use; while none is set, the saved "currentLanguage" when the key exists, else the
    // configured DefaultLanguage (Unknown without settings).
    static Language CurrentLanguage();
    // Sets a supported language, raises OnSetLanguageFromMethod, localizes every element and, with
    // shouldSave, stores the language under "currentLanguage". An unsupported language changes nothing.
    static void SetCurrentLanguage(Language currentLang, bool shouldSave);

    // The word's text in the current language; nothing for an empty ID, a missing word or text.
    static std::optional<std::string> GetText(std::string_view id);

    // Registers a placeholder's value; an ID registered already keeps its first function.
    static void RegisterPlaceholder(std::string id, Placeholder placeholder);
    // The registered function, or null.
    static const Placeholder* GetPlaceholder(std::string_view id);
    // text without its leading "$", each "{ID}" with a registered function replaced (braces included) by
    // the function's text; a text without the leading "$" is given back as it is. An opening brace without
    // a closing one ends the replacements.
    static std::string FillPlaceholders(std::string_view text);

    // Calls OnLocalize on every localized element of the loaded scenes, inactive ones included.
    static void RefreshComponents();

    // The first country code of CountrycodeLanguages whose language is language; nothing when none is.
    static std::optional<std::string> LanguageToIsoCode(Language language);

    // The player's country code as last found; "Unknown" until one is.
    static const std::string& ISO_Code();

    // Raised with the language each time one is set.
    static base::Event<Language>& OnSetLanguageFromMethod();
    // Raised when a country lookup starts.
    static base::Event<>& ISOCodeInit();
    // Raised when a country lookup ends: 0 and the code when the country table has it, -1 and the code
    // when it does not, -2 and an empty text when no code came; with the seconds the lookup took.
    static base::Event<int32_t, double, std::string>& ISOCodeCallback();

    // Forgets the process-wide state and the events' subscribers (tests).
    static void Reset();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    // The start-up choice of language. Fails when there are no localization settings.
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override;
    void InternalDispose(bool disposing) override;

private:
    // Asks the country service (once when it has no code yet) and gives the code's language, else Unknown.
    [[nodiscard]] static tasks::Task<Language> GetLanguageFromIP();
    // Keeps and stores a non-empty country code.
    static void SaveISOCode(const std::string& code);
    static LocalizationConfig& Settings();
};

} // namespace QX::Vantel::Localization
