/*
 * Feeds the Flurry agent from three directions: events through SendEvent, conversion notices
 * through OnCategoryChanged, and A/B definitions through AddABTestingProperty. InternalInit
 * subscribes the two static handlers and then builds the agent; the destructor takes the handlers
 * off again, and m_started tells it whether there is anything to take off. Text that comes from
 * the notices and definitions passes through AllowedProperty before it becomes a user property.
 */
#include "services/FlurryClientImpl.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/Flurry.h"
#include "services/AppsFlyerCilentImpl.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/HB_Settings.h"
#include "services/LogServer.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>

namespace Harbinet {

namespace {

// A missing member and a JSON null both give nullopt. A string comes back without its quotes, and
// another type as its JSON text, so the number 12 gives "12".
std::optional<std::string> TextMember(const nlohmann::json& json, const char* name)
{
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return std::nullopt;
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

} // namespace

FlurryClientImpl& FlurryClientImpl::CreateClient()
{
    return Cached<FlurryClientImpl>();
}

FlurryClientImpl::~FlurryClientImpl()
{
    if (m_started) {
        AppsFlyerCilentImpl::CreateClient().CategoryChangedEvent.Unsubscribe(&FlurryClientImpl::OnCategoryChanged);
        CustomABTestingClientImpl::CreateClient().UpdateABTestingData.Unsubscribe(
            &FlurryClientImpl::AddABTestingProperty);
    }
}

void FlurryClientImpl::InternalInit()
{
    if (m_started) {
        return;
    }
    // Raised before the rest, so a repeated call subscribes nothing twice and Settings() already
    // answers while the agent starts.
    m_started = true;
    AppsFlyerCilentImpl::CreateClient().CategoryChangedEvent.Subscribe(&FlurryClientImpl::OnCategoryChanged);
    CustomABTestingClientImpl::CreateClient().UpdateABTestingData.Subscribe(&FlurryClientImpl::AddABTestingProperty);
    sdk::Flurry::Builder()
        .WithCrashReporting(true)
        .WithLogEnabled(true)
        .WithLogLevel(sdk::FlurryLogLevel::Verbose)
        .WithMessaging(true)
        .WithPerformanceMetrics(sdk::FlurryPerformance::kAll)
        .Build(HB_Settings::Instance().EventTracking().mFlurry.mAppKey.Id());
    sdk::Flurry::SetVersionName(engine::Application::version());
}

void FlurryClientImpl::SendEvent(const std::string& key, const EventParams& params)
{
    try {
        if (params.Count() > 0) {
            sdk::SdkParams sent;
            sent.reserve(params.Count());
            for (const auto& [name, value] : params) {
                sent.emplace_back(name, value);
            }
            sdk::Flurry::LogEvent(key, sent);
        } else {
            sdk::Flurry::LogEvent(key);
        }
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception);
    }
    // Started and not awaited. SendData reads params only before it first awaits, so the reference
    // is not needed while the post runs.
    LogServer::SendData(EventTrackingNetwork::Flurry, key, params).Forget();
}

std::string FlurryClientImpl::AllowedProperty(const std::string& text)
{
    // The substitution comes before the filter, so "" gives "Unknown" but "--" gives "".
    // "Non-organic" becomes "Nonorganic".
    const std::string source = text.empty() ? std::string("Unknown") : text;
    std::string allowed;
    for (const char c : source) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            allowed.push_back(c);
        }
    }
    return allowed;
}

void FlurryClientImpl::AddAppFlyerProperty(const std::string& conversionJson)
{
    // With exceptions switched off, bad text parses to a discarded value, which the object test
    // below turns away.
    const nlohmann::json json = nlohmann::json::parse(conversionJson, nullptr, false);
    if (!json.is_object()) {
        return;
    }
    const std::optional<std::string> status = TextMember(json, "af_status");
    if (!status) {
        return;
    }
    std::string mediaSource = "Unknown";
    if (*status == "Non-organic") {
        const std::optional<std::string> source = TextMember(json, "media_source");
        if (!source) {
            // Leaves before either property is set, so the status never goes out without its media
            // source.
            return;
        }
        mediaSource = *source;
    }
    sdk::Flurry::SetUserProperty("afstatus", AllowedProperty(*status));
    sdk::Flurry::SetUserProperty("mediasource", AllowedProperty(mediaSource));
}

void FlurryClientImpl::OnCategoryChanged(bool, const std::string& conversionJson)
{
    AddAppFlyerProperty(conversionJson);
}

void FlurryClientImpl::AddABTestingProperty(const std::vector<ABTestingDefinition>& definitions)
{
    for (const ABTestingDefinition& definition : definitions) {
        // The tag is filtered as well as the group name, so a tag "ab_1" sets the property "ab1".
        sdk::Flurry::SetUserProperty(AllowedProperty(definition.tag), AllowedProperty(ToString(definition.user)));
    }
}

// Null until InternalInit has run.
const EventTrackingNetworkSettings* FlurryClientImpl::Settings() const
{
    return m_started ? &HB_Settings::Instance().EventTracking().mFlurry : nullptr;
}

} // namespace Harbinet
