/*
 * Settles the list of A/B groups from the preferences, the server or the settings, then announces
 * it through an event. InternalInit starts DoPatchABTesting, which runs on across frames and hands
 * uploads to a second task that is not waited for. Both tasks and the event share
 * useABTestingDefinitions, so the order of assigning, uploading, saving and locking decides which
 * version of the list each one sees.
 */
#include "services/CustomABTestingClientImpl.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/RegionInfo.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WWWForm.h"
#include "platform/web/WebRequest.h"
#include "services/Device.h"
#include "services/HB_Settings.h"
#include "services/ProcessState.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <utility>

namespace Harbinet {

namespace {

constexpr const char* kTag = "[Harbinet] A/B: ";

// The fields every A/B post carries after the device id: the application, its version, the region's display
// name and the system language's name.
void AddCommonFields(web::WWWForm& form)
{
    form.AddField("packageName", engine::Application::identifier());
    form.AddField("version", engine::Application::version());
    form.AddField("country", engine::RegionInfo::CurrentRegionDisplayName());
    form.AddField("language", engine::SystemLanguageInfo::Name(engine::SystemLanguageInfo::systemLanguage()));
}

// A reply member read as text: a string as it is, an integer in decimal; "" for anything else.
std::string TextOf(const nlohmann::json& value)
{
    // The number 1 and the string "1" both come out as "1", so the reply may use either form.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return value.dump();
    }
    return {};
}

} // namespace

CustomABTestingClientImpl& CustomABTestingClientImpl::CreateClient()
{
    // The callback empties the kept object instead of deleting it, so references handed out
    // earlier stay valid after a reset.
    std::unique_ptr<CustomABTestingClientImpl>& client =
        ProcessState<std::unique_ptr<CustomABTestingClientImpl>>([](std::unique_ptr<CustomABTestingClientImpl>& kept) {
            if (kept) {
                kept->Reset();
            }
        });
    if (!client) {
        // The constructor is private, which std::make_unique could not reach.
        client.reset(new CustomABTestingClientImpl());
    }
    return *client;
}

std::string CustomABTestingClientImpl::saveKey()
{
    // Version "1.2.0" gives "ABTestingData:1.2.0". An updated application therefore finds no list
    // under its own key and settles again.
    return kSaveKeyPrefix + engine::Application::version();
}

std::string CustomABTestingClientImpl::tagUseDafaultKey()
{
    return kDefaultKeyPrefix + engine::Application::version();
}

bool CustomABTestingClientImpl::shouldSendDataToServer()
{
    // A key that was never written reads as 0, meaning the list did not come from the defaults.
    return engine::PlayerPrefs::GetInt(tagUseDafaultKey(), 0) == 1;
}

void CustomABTestingClientImpl::InternalInit()
{
    // Set before the groups are settled, so being initialized does not mean they are ready;
    // HasFiredABTestingDataEvent tells that.
    mIsInitialized = true;
    // Must come before DoPatchABTesting, which takes the addresses, defaults and locks from this
    // member.
    mCustomABTestingSettings = HB_Settings::Instance().Misc().CustomABTestingSettings();
    FollowLogin();
    m_settling = DoPatchABTesting();
}

tasks::Task<void> CustomABTestingClientImpl::DoPatchABTesting()
{
    // Stays empty both when the key is missing and when its text does not parse, so one test below
    // covers both cases.
    std::optional<Definitions> stored;
    if (engine::PlayerPrefs::HasKey(saveKey())) {
        stored = ParseStoredJson(engine::PlayerPrefs::GetString(saveKey()));
        if (!stored) {
            engine::Debug::LogWarning(std::string(kTag) + "the groups stored under " + saveKey() +
                                      " do not parse; they are settled again");
        }
    }
    if (stored) {
        useABTestingDefinitions = std::move(*stored);
        if (shouldSendDataToServer()) {
            SendABTestingData();
        }
    } else {
        auto requesting = RequestABTestingData();
        std::optional<Definitions> answer = co_await std::move(requesting);
        if (answer) {
            useABTestingDefinitions = std::move(*answer);
        } else {
            // Assigned before SendABTestingData, which turns the list into JSON at the moment of
            // the call.
            useABTestingDefinitions = mCustomABTestingSettings.m_ABTestingDefinitions;
            engine::PlayerPrefs::SetInt(tagUseDafaultKey(), 1);
            SendABTestingData();
        }
        // Saving before ApplyLocks means that a lock later removed from the settings gives the
        // player back the stored group. Server answers and defaults are both saved here; a list
        // that was just loaded is not written again.
        SaveABTestingDefinitionsData();
    }
    ApplyLocks();

    // Flagged before the raise, so that a subscriber that fails does not keep the start-up waiting.
    HasFiredABTestingDataEvent = true;
    try {
        UpdateABTestingData.Invoke(useABTestingDefinitions);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kTag) + "a subscriber of the groups failed: " + e.what());
    }
}

void CustomABTestingClientImpl::ApplyLocks()
{
    // Only the group is copied, and only to the first definition with the same tag. A locked tag
    // that the list lacks is not added: with locks on "a" and "b" and a list holding just "a", "b"
    // stays absent.
    for (const ABTestingDefinition& locked : mCustomABTestingSettings.m_ABTestingDefinitions) {
        if (!locked.lockDefinition) {
            continue;
        }
        for (ABTestingDefinition& definition : useABTestingDefinitions) {
            if (definition.tag == locked.tag) {
                definition.user = locked.user;
                break;
            }
        }
    }
}

tasks::Task<std::optional<CustomABTestingClientImpl::Definitions>> CustomABTestingClientImpl::RequestABTestingData()
{
    // Checks once per frame. The optional keeps "no answer yet" apart from "failed", and the
    // loop's exit guarantees a value for the dereference below.
    while (!IsLoginSucceed.has_value()) {
        co_await tasks::NextFrame();
    }
    if (!*IsLoginSucceed) {
        co_return std::nullopt;
    }
    const std::string url = mCustomABTestingSettings.m_ServerUrl;
    if (url.empty()) {
        engine::Debug::LogWarning(std::string(kTag) + "no address for the group request; the defaults apply");
        co_return std::nullopt;
    }
    web::WWWForm form;
    form.AddField("deviceId", Device::UUIDInKeychain());
    AddCommonFields(form);
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Post(url, form);
    request->SetTimeout(kRequestTimeOut);
    auto sending = request->SendWebRequest();
    co_await sending;
    if (request->result() != web::WebRequest::Result::Success) {
        engine::Debug::LogWarning(std::string(kTag) + "the group request failed: " + request->error());
        co_return std::nullopt;
    }
    // A successful post may still carry an unusable body; that ends as none too, and the caller
    // falls back to the defaults.
    std::optional<Definitions> groups = ParseReply(request->text());
    if (!groups) {
        engine::Debug::LogWarning(std::string(kTag) + "the group request's reply names no group: " + request->text());
    }
    co_return groups;
}

void CustomABTestingClientImpl::SendABTestingData()
{
    // The pause between retries counts as under way as well, so a call made then is dropped and
    // the earlier data keeps being posted. Valid is asked first because the member starts out, and
    // is reset to, an empty task.
    if (m_uploading.Valid() && !m_uploading.IsCompleted()) {
        return;
    }
    if (mCustomABTestingSettings.m_ServerUpdateABDataUrl.empty()) {
        engine::Debug::LogWarning(std::string(kTag) + "no address for the upload; the groups are not uploaded");
        return;
    }
    // The JSON is a snapshot: locks applied to the list afterwards do not alter what the retries
    // send.
    m_uploading = Upload(GetCurrentUserDefinitionJsonData());
}

// Takes the data by value because the coroutine outlives the caller's temporary string. Each round
// builds a new form and request, and the loop itself ends only on success. A post that runs into
// its 3 s limit is followed by the next one about 13 s after it began.
tasks::Task<void> CustomABTestingClientImpl::Upload(std::string data)
{
    const std::string url = mCustomABTestingSettings.m_ServerUpdateABDataUrl;
    for (;;) {
        web::WWWForm form;
        AddCommonFields(form);
        form.AddField("data", data);
        std::unique_ptr<web::WebRequest> request = web::WebRequest::Post(url, form);
        request->SetTimeout(kRequestTimeOut);
        auto sending = request->SendWebRequest();
        co_await sending;
        if (request->result() == web::WebRequest::Result::Success) {
            co_return;
        }
        // The cast makes the message read "10 s" and not "10.000000 s".
        engine::Debug::LogWarning(std::string(kTag) + "the upload failed (" + request->error() +
                                  "); posting again in " + std::to_string(static_cast<int>(kUploadRetryDelay)) + " s");
        co_await tasks::Delay(kUploadRetryDelay, tasks::DelayType::Realtime);
    }
}

void CustomABTestingClientImpl::SaveABTestingDefinitionsData() const
{
    engine::PlayerPrefs::SetString(saveKey(), ToStoredJson(useABTestingDefinitions));
}

std::string CustomABTestingClientImpl::GetCurrentUserDefinitionJsonData() const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ABTestingDefinition& definition : useABTestingDefinitions) {
        // Each inner pair starts with a string, so the library builds an object from the braces,
        // and ordered_json keeps "tag" before "user". An empty list gives "[]".
        list.push_back({{"tag", definition.tag}, {"user", ToString(definition.user)}});
    }
    return list.dump();
}

std::string CustomABTestingClientImpl::ToStoredJson(const Definitions& definitions)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ABTestingDefinition& definition : definitions) {
        // The group is written as a number because ParseStoredJson rejects the whole list when
        // "user" is not an integer; the two must change together.
        list.push_back({{"tag", definition.tag},
                        {"user", static_cast<int>(definition.user)},
                        {"lockDefinition", definition.lockDefinition}});
    }
    return list.dump();
}

std::optional<CustomABTestingClientImpl::Definitions>
CustomABTestingClientImpl::ParseStoredJson(const std::string& text)
{
    // With exceptions turned off, malformed text yields a discarded value, which fails the array
    // test. An empty array does pass and counts as a stored list, so no request follows.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    Definitions definitions;
    for (const nlohmann::json& item : list) {
        if (!item.is_object()) {
            return std::nullopt;
        }
        ABTestingDefinition definition;
        // A member left out keeps the new definition's value; one of the wrong kind spoils the list.
        if (const auto tag = item.find("tag"); tag != item.end()) {
            if (!tag->is_string()) {
                return std::nullopt;
            }
            definition.tag = tag->get<std::string>();
        }
        if (const auto user = item.find("user"); user != item.end()) {
            if (!user->is_number_integer()) {
                return std::nullopt;
            }
            // The number goes through its decimal text, so stored lists and server replies share
            // one group parser.
            definition.user = ParseABTestingUser(user->dump());
        }
        if (const auto locked = item.find("lockDefinition"); locked != item.end()) {
            if (!locked->is_boolean()) {
                return std::nullopt;
            }
            definition.lockDefinition = locked->get<bool>();
        }
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

std::optional<CustomABTestingClientImpl::Definitions> CustomABTestingClientImpl::ParseReply(const std::string& text)
{
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object()) {
        return std::nullopt;
    }
    const auto data = reply.find("data");
    // Unlike a stored list, an empty array is refused here, so that the defaults apply in its
    // place.
    if (data == reply.end() || !data->is_array() || data->empty()) {
        return std::nullopt;
    }
    Definitions definitions;
    for (const nlohmann::json& item : *data) {
        if (!item.is_object()) {
            return std::nullopt;
        }
        // More lenient than the stored form: a missing or oddly typed member becomes "" and does
        // not spoil the reply. An item {"tag": 7, "user": "1"} gives the tag "7".
        const std::string tag = item.contains("tag") ? TextOf(item["tag"]) : std::string();
        const std::string user = item.contains("user") ? TextOf(item["user"]) : std::string();
        definitions.emplace_back(tag, ParseABTestingUser(user));
    }
    return definitions;
}

void CustomABTestingClientImpl::FollowLogin() {}

void CustomABTestingClientImpl::OnLoginSucceed()
{
    IsLoginSucceed = true;
}

void CustomABTestingClientImpl::OnLoginFailed()
{
    IsLoginSucceed = false;
}

void CustomABTestingClientImpl::Reset()
{
    // The tasks are let go before the members they read are emptied. The preferences are left
    // alone, so the next start finds the stored list again.
    m_settling = {};
    m_uploading = {};
    mIsInitialized = false;
    // Subscribers are dropped as well and have to subscribe again before the next start.
    UpdateABTestingData.Clear();
    HasFiredABTestingDataEvent = false;
    // Back to no value, not false: false would make the next group request give up at once.
    IsLoginSucceed.reset();
    useABTestingDefinitions.clear();
    mCustomABTestingSettings = {};
}

} // namespace Harbinet
