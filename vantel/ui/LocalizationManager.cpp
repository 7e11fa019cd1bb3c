/*
 * Picks the language at start-up, serves texts in it and tells subscribers and screen elements
 * when it is set. One State object behind Data holds the language, country code, placeholders and
 * events, and the static members share it. InternalInitAsync settles on a language and passes it
 * to SetCurrentLanguage, which stores it, raises the event and refreshes the elements. GetText
 * reads words from LocalizationConfig, while FillPlaceholders works on whatever text it is given.
 */
#include "vantel/ui/LocalizationManager.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/engine/Time.h"
#include "vantel/core/apiservice/APIServiceManager.h"
#include "vantel/core/apiservice/ISOCodeService.h"
#include "vantel/ui/ILocalizationComponent.h"
#include "vantel/ui/LocalizationConfig.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace QX::Vantel::Localization {

namespace {

constexpr const char* kUnknownCode = "Unknown";

struct State
{
    Language current = Language::Unknown;
    std::string isoCode = kUnknownCode;
    // std::less<> lets GetPlaceholder search with a string_view without building a std::string.
    std::map<std::string, LocalizationManager::Placeholder, std::less<>> placeholders;
    base::Event<Language> onSetLanguage;
    base::Event<> isoCodeInit;
    base::Event<int32_t, double, std::string> isoCodeCallback;
};

State& Data()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static State state;
    return state;
}

} // namespace

LocalizationConfig& LocalizationManager::Settings()
{
    LocalizationConfig* config = LocalizationConfig::Instance();
    // CurrentLanguage and GetText carry on without settings; callers of this method cannot, so a
    // missing asset throws.
    if (config == nullptr) {
        throw base::NullReferenceException("There are no localization settings (LocalizationConfig).");
    }
    return *config;
}

Language LocalizationManager::CurrentLanguage()
{
    const State& state = Data();
    // Unknown serves as the mark for "not set yet", which sends the search on to the saved value
    // and then the default.
    if (state.current != Language::Unknown) {
        return state.current;
    }
    if (engine::PlayerPrefs::HasKey(kCurrentLanguageKey)) {
        return static_cast<Language>(
            engine::PlayerPrefs::GetInt(kCurrentLanguageKey, static_cast<int32_t>(Language::Unknown)));
    }
    const LocalizationConfig* config = LocalizationConfig::Instance();
    return config != nullptr ? config->DefaultLanguage() : Language::Unknown;
}

void LocalizationManager::SetCurrentLanguage(Language currentLang, bool shouldSave)
{
    const LocalizationConfig* config = LocalizationConfig::Instance();
    if (config == nullptr || !config->IsSupported(currentLang)) {
        return;
    }
    // Stored before the event and the refresh, because handlers and elements that call GetText
    // read the language through CurrentLanguage.
    Data().current = currentLang;
    Data().onSetLanguage.Invoke(currentLang);
    RefreshComponents();
    if (shouldSave) {
        engine::PlayerPrefs::SetInt(kCurrentLanguageKey, static_cast<int32_t>(currentLang));
    }
}

std::optional<std::string> LocalizationManager::GetText(std::string_view id)
{
    // An empty ID stops here, as LocalizationConfig::GetText would answer it with an empty text
    // instead of nothing.
    if (id.empty()) {
        return std::nullopt;
    }
    const LocalizationConfig* config = LocalizationConfig::Instance();
    if (config == nullptr) {
        return std::nullopt;
    }
    // Outside play mode the current and saved languages are ignored and texts come in the default
    // one.
    const Language language = engine::Application::isPlaying() ? CurrentLanguage() : config->DefaultLanguage();
    return config->GetText(id, language);
}

void LocalizationManager::RegisterPlaceholder(std::string id, Placeholder placeholder)
{
    Data().placeholders.try_emplace(std::move(id), std::move(placeholder));
}

// The pointer leads into the map. Later registrations leave it valid, since std::map does not move
// its entries, but Reset ends it.
const LocalizationManager::Placeholder* LocalizationManager::GetPlaceholder(std::string_view id)
{
    const auto& placeholders = Data().placeholders;
    const auto found = placeholders.find(id);
    return found != placeholders.end() ? &found->second : nullptr;
}

std::string LocalizationManager::FillPlaceholders(std::string_view text)
{
    if (!text.starts_with('$')) {
        return std::string(text);
    }
    text.remove_prefix(1);
    // One pass from left to right, so that a placeholder's own text is never searched for more.
    std::string out;
    out.reserve(text.size());
    // Each turn handles one pair of braces and cuts it off the front of text. With Age giving "7",
    // "$Hi {Age}!" adds "Hi ", then "7", and the last turn finds no brace and adds "!".
    while (true) {
        const std::size_t open = text.find('{');
        // With no opening brace, close takes over npos, so the single test below covers both
        // missing braces and open + 1 never wraps round to 0.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) {
            out += text;
            break;
        }
        out += text.substr(0, open);
        // The ID runs from the first opening brace to the next closing one, so "{a{Age}" asks for
        // "a{Age".
        const std::string_view id = text.substr(open + 1, close - open - 1);
        const Placeholder* placeholder = GetPlaceholder(id);
        // An ID that is not registered, or has an empty function, stays in the text with its
        // braces.
        if (placeholder != nullptr && *placeholder) {
            out += (*placeholder)();
        } else {
            out += text.substr(open, close - open + 1);
        }
        text.remove_prefix(close + 1);
    }
    return out;
}

void LocalizationManager::RefreshComponents()
{
    // Held by weak handle: an element may destroy another while it localizes.
    std::vector<engine::Ref<engine::Component>> elements;
    for (engine::Component* component : engine::Object::FindObjectsOfType<engine::Component>(true)) {
        if (dynamic_cast<ILocalizationComponent*>(component) != nullptr) {
            elements.emplace_back(component);
        }
    }
    for (const engine::Ref<engine::Component>& element : elements) {
        // dynamic_cast of a null pointer gives null, so this one test also passes over an element
        // destroyed earlier in the loop.
        if (auto* localized = dynamic_cast<ILocalizationComponent*>(element.get())) {
            localized->OnLocalize();
        }
    }
}

std::optional<std::string> LocalizationManager::LanguageToIsoCode(Language language)
{
    const LocalizationConfig* config = LocalizationConfig::Instance();
    if (config == nullptr) {
        return std::nullopt;
    }
    // The table is keyed by code, so finding a language means scanning it; with the constructor's
    // entries, Indonesian gives "ID".
    for (const auto& [code, mapped] : config->CountrycodeLanguages()) {
        if (mapped == language) {
            return code;
        }
    }
    return std::nullopt;
}

const std::string& LocalizationManager::ISO_Code()
{
    return Data().isoCode;
}

base::Event<Language>& LocalizationManager::OnSetLanguageFromMethod()
{
    return Data().onSetLanguage;
}

base::Event<>& LocalizationManager::ISOCodeInit()
{
    return Data().isoCodeInit;
}

base::Event<int32_t, double, std::string>& LocalizationManager::ISOCodeCallback()
{
    return Data().isoCodeCallback;
}

void LocalizationManager::Reset()
{
    // Only memory is cleared. The saved preferences stay, so CurrentLanguage can still return a
    // saved language afterwards.
    State& state = Data();
    state.current = Language::Unknown;
    state.isoCode = kUnknownCode;
    state.placeholders.clear();
    state.onSetLanguage.Clear();
    state.isoCodeInit.Clear();
    state.isoCodeCallback.Clear();
}

void LocalizationManager::SaveISOCode(const std::string& code)
{
    // An empty code is dropped so that it cannot replace the one already held or stored.
    if (code.empty()) {
        return;
    }
    Data().isoCode = code;
    engine::PlayerPrefs::SetString(ISOCodeKey, code);
}

tasks::Task<Language> LocalizationManager::GetLanguageFromIP()
{
    // Subscribers to either lookup event must be in place before the module initializes, or they
    // miss the start-up lookup.
    Data().isoCodeInit.Invoke();
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    const auto service = APIService::APIServiceManager::GetServiceAndCreateIfNull<APIService::ISOCodeService>();
    if (!service->IsAvailable()) {
        tasks::Task<bool> request = service->RequestServiceAndProcessData();
        (void)co_await std::move(request);
    }
    const double seconds = engine::Time::realtimeSinceStartupAsDouble() - start;
    // The request's own result is dropped; whether the service now has a code decides between
    // failure and success.
    if (!service->IsAvailable()) {
        Data().isoCodeCallback.Invoke(-2, seconds, std::string());
        co_return Language::Unknown;
    }
    const std::string code = service->ISOCode();
    // Saved before the table is consulted, so ISO_Code names the country even when no language is
    // mapped to it.
    SaveISOCode(code);
    Language mapped = Language::Unknown;
    if (Settings().CountrycodeLanguages().TryGetValue(code, mapped)) {
        Data().isoCodeCallback.Invoke(0, seconds, code);
        co_return mapped;
    }
    Data().isoCodeCallback.Invoke(-1, seconds, code);
    co_return Language::Unknown;
}

tasks::Task<void> LocalizationManager::InternalInitAsync()
{
    const LocalizationConfig& config = Settings();
    State& state = Data();
    // Restores the last code, so ISO_Code has an answer even when no lookup runs this time.
    if (engine::PlayerPrefs::HasKey(ISOCodeKey)) {
        state.isoCode = engine::PlayerPrefs::GetString(ISOCodeKey);
    }
    Language saved = Language::Unknown;
    if (engine::PlayerPrefs::HasKey(kCurrentLanguageKey)) {
        saved = static_cast<Language>(
            engine::PlayerPrefs::GetInt(kCurrentLanguageKey, static_cast<int32_t>(Language::Unknown)));
    } else {
        // Creates the key with Unknown as its value, which the test below treats just like a
        // missing choice.
        engine::PlayerPrefs::SetInt(kCurrentLanguageKey, static_cast<int32_t>(Language::Unknown));
    }

    // A saved language that is no longer supported counts as no choice, so the search goes on.
    if (saved != Language::Unknown && config.IsSupported(saved)) {
        // The value came from the preferences, so it is not written back.
        SetCurrentLanguage(saved, false);
    } else {
        Language chosen = Language::Unknown;
        if (config.UseDeviceLanguage()) {
            const engine::SystemLanguage device = engine::SystemLanguageInfo::systemLanguage();
            // The device language is matched by name; a name that does not parse becomes Unknown
            // and leaves the choice to the later steps.
            const Language language =
                ParseLanguage(engine::SystemLanguageInfo::Name(device)).value_or(Language::Unknown);
            if (language != Language::Unknown && config.IsSupported(language)) {
                chosen = language;
                // A supported language with no entry in the country table is still chosen; only
                // the country code stays as it was.
                if (const std::optional<std::string> code = LanguageToIsoCode(language)) {
                    SaveISOCode(*code);
                }
            }
        }
        if (chosen != Language::Unknown) {
            // Saving the choice lets later starts take the branch above and skip both the device
            // check and the country lookup, as long as the language stays supported.
            SetCurrentLanguage(chosen, true);
        } else if (config.UseLanguageFromIP()) {
            tasks::Task<Language> lookup = GetLanguageFromIP();
            const Language fromCountry = co_await std::move(lookup);
            // Fetched again after the wait, so the choice does not rest on a reference taken
            // before the coroutine was suspended.
            const LocalizationConfig& current = Settings();
            if (fromCountry != Language::Unknown && current.IsSupported(fromCountry)) {
                SetCurrentLanguage(fromCountry, true);
            } else {
                SetCurrentLanguage(current.DefaultLanguage(), false);
            }
        } else {
            SetCurrentLanguage(config.DefaultLanguage(), false);
        }
    }
    // SetCurrentLanguage returns without a refresh when the default is not a supported language;
    // this call localizes the elements in that case too.
    RefreshComponents();
}

// The module object owns nothing to release; the shared state outlives it until Reset.
void LocalizationManager::InternalDispose(bool disposing)
{
    (void)disposing;
}

} // namespace QX::Vantel::Localization
