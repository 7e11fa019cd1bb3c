#pragma once
// The web-service fixture with the presentation framework's types registered, the device's locale under
// the test's control and built-in localization settings written per test. The country service's address
// is the local server; StartWithModule runs the engine's start with the localization module preloaded.

#include "platform/ui/RegisterTypes.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "tests/vantel/core/WebServiceFixture.h"
#include "vantel/core/apiservice/ISOCodeService.h"
#include "vantel/ui/LocalizationManager.h"
#include "vantel/ui/RegisterTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::testing {

class LocalizationTest : public WebServiceTest
{
protected:
    static constexpr const char* kModule = "QX.Vantel.Localization.LocalizationManager";

    void SetUp() override
    {
        WebServiceTest::SetUp();
        ::ui::RegisterTypes(engine::TypeRegistry::Main());
        UI::RegisterTypes(engine::TypeRegistry::Main());
        Localization::LocalizationManager::Reset();
        environment.Set("LC_ALL", std::nullopt);
        environment.Set("LC_MESSAGES", std::nullopt);
        environment.Set("LANG", "C");
    }

    void TearDown() override
    {
        Localization::LocalizationManager::Reset();
        WebServiceTest::TearDown();
    }

    struct Settings
    {
        std::string defaultLanguage = "English";
        std::vector<std::string> supported = {"English", "Portuguese", "Indonesian", "Filipino"};
        bool useDevice = true;
        bool useIP = true;
        // Word ID, then (language, text) pairs.
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> words;
    };

    // Built-in localization settings with the default country table (the field is left out).
    void PutSettings(const Settings& settings) const
    {
        std::string supported;
        for (const std::string& name : settings.supported) {
            supported += (supported.empty() ? "\"" : ", \"") + name + "\"";
        }
        std::string words;
        for (const auto& [id, texts] : settings.words) {
            std::string list;
            for (const auto& [language, text] : texts) {
                list += std::string(list.empty() ? "" : ", ") + R"({"Key": ")" + language + R"(", "Value": ")" + text +
                        "\"}";
            }
            words += std::string(words.empty() ? "" : ", ") + R"({"Key": ")" + id + R"(", "Value": {"list": [)" + list +
                     "]}}";
        }
        PutBuiltIn("LocalizationConfig", R"({"m_DefaultLanguage": ")" + settings.defaultLanguage +
                                             R"(", "m_UseDeviceLanguage": )" + (settings.useDevice ? "true" : "false") +
                                             R"(, "m_UseLanguageFromIP": )" + (settings.useIP ? "true" : "false") +
                                             R"(, "m_SupportedLanguages": [)" + supported +
                                             R"(], "m_AllWords": {"list": [)" + words + "]}}");
    }

    // The country service answers with this code, or fails when there is none.
    void PutCountry(const std::optional<std::string>& code)
    {
        using Reply = support::LocalHttpServer::Reply;
        server.Route("GET", APIService::ISOCodeService::kPath,
                     code ? Reply{200, R"({"iso_code":")" + *code + "\"}", "application/json"}
                          : Reply{500, "down", "text/plain"});
    }

    // Starts the engine with the module preloaded; true once it is installed.
    bool StartWithModule()
    {
        PutEngineConfig({kModule});
        StartEngine();
        return PumpUntil([] { return ApplicationManager::GetModule<Localization::LocalizationManager>() != nullptr; });
    }

    engine::test::EnvironmentScope environment;
};

} // namespace QX::Vantel::testing
