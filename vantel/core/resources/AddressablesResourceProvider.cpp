/*
 * Serves assets, scenes and downloads from the content system, optionally after asking a server
 * where remote content lives. InitializationAsync settles the redirect address, which
 * TransformFunc later writes into fetch addresses, and then starts the content system.
 * GetDownloadSizeAsync has to run before StartDownloadAsync, because it stores the keys the
 * download uses. The redirect address is static and so shared between instances, while the
 * gathered keys belong to one instance.
 */
#include "vantel/core/resources/AddressablesResourceProvider.h"

#include "platform/content/ContentException.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/Timeout.h"
#include "platform/web/UrlPolicy.h"
#include "platform/web/WWWForm.h"
#include "platform/web/WebRequest.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

namespace QX::Vantel {

namespace {

// The reply as the record, or nothing when it is not one (data present but not text included).
std::optional<AddressablesResourceProvider::ServerCallbackResult> ReadReply(const std::string& body)
{
    // With exceptions switched off, malformed text parses to a discarded value, which is not an
    // object and so leaves by the same return as an array or a number.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    AddressablesResourceProvider::ServerCallbackResult result;
    if (auto msg = json.find("msg"); msg != json.end() && msg->is_string()) {
        result.msg = msg->get<std::string>();
    }
    // A missing or wrongly typed msg or code just keeps its default: {"code":"1","data":"x"} gives
    // code 0 and data "x". Only data of a wrong type refuses the whole reply.
    if (auto code = json.find("code"); code != json.end() && code->is_number_integer()) {
        result.code = code->get<int32_t>();
    }
    if (auto data = json.find("data"); data != json.end() && !data->is_null()) {
        if (!data->is_string()) {
            return std::nullopt;
        }
        result.data = data->get<std::string>();
    }
    return result;
}

} // namespace

tasks::Task<bool> AddressablesResourceProvider::InitializationAsync()
{
    // This runs before the IsInitialized test, so a redirect is also taken up when the content
    // system is already running; otherwise the transform is in place before InitializeAsync is
    // called.
    if (m_UseTransformFunc) {
        std::optional<std::string> address;
        try {
            tasks::Task<std::optional<std::string>> asking =
                tasks::Timeout(RedirectServerUrl(m_RedirectAssetServerUrl), kInitTimeoutSeconds);
            address = co_await std::move(asking);
        } catch (const std::exception&) {
            // A failed or late redirect does not stop the start: an earlier s_ServerUrl and its
            // transform stay as they were. The two time limits add up, so both steps together may
            // wait 3 + 3 = 6 seconds.
            address.reset();
        }
        // Only an address the web layer would reach safely may take over where content comes from.
        if (address && web::UrlPolicy::Check(*address).refusal.has_value()) {
            engine::Debug::LogWarning("Asset server redirect ignored: '" + *address +
                                      "' is not an https address (or http on a loopback address).");
            address.reset();
        }
        if (address) {
            // Stored before the hook is installed, because TransformFunc reads s_ServerUrl at each
            // call.
            s_ServerUrl = *address;
            Content().SetAddressTransform(&AddressablesResourceProvider::TransformFunc);
        }
    }
    if (Content().IsInitialized()) {
        co_return true;
    }
    bool ready = true;
    try {
        content::ContentSettings settings;
        tasks::Task<void> starting =
            tasks::Timeout(Content().InitializeAsync(std::move(settings)), kInitTimeoutSeconds);
        co_await std::move(starting);
    } catch (const std::exception&) {
        ready = false;
    }
    co_return ready;
}

tasks::Task<int64_t> AddressablesResourceProvider::GetDownloadSizeAsync()
{
    int64_t size = 0;
    try {
        // Kept in the member before the size is asked for, so StartDownloadAsync can still work
        // when only the sizing fails. A result of 0 may therefore mean a failure as well as
        // nothing to fetch.
        m_CheckedKeys = Content().LocatorKeys();
        tasks::Task<int64_t> sizing = Content().GetDownloadSizeAsync(*m_CheckedKeys);
        size = co_await std::move(sizing);
    } catch (const std::exception&) {
        size = 0;
    }
    co_return size;
}

tasks::Task<bool> AddressablesResourceProvider::CheckUpdateAsync()
{
    try {
        tasks::Task<std::vector<std::string>> checking =
            tasks::Timeout(Content().CheckForCatalogUpdatesAsync(), kCheckTimeoutSeconds);
        (void)co_await std::move(checking);
    } catch (const std::exception&) {
        // A failed or late check counts as done.
    }
    co_return true;
}

tasks::Task<bool> AddressablesResourceProvider::StartDownloadAsync(Progress progress)
{
    // Refuses only when no keys were ever gathered; a gathered but empty list goes on to the
    // content system.
    if (!m_CheckedKeys) {
        co_return false;
    }
    bool done = true;
    try {
        tasks::Task<void> downloading = Content().DownloadDependenciesAsync(*m_CheckedKeys, std::move(progress));
        co_await std::move(downloading);
    } catch (const std::exception&) {
        done = false;
    }
    co_return done;
}

engine::Ref<engine::Object> AddressablesResourceProvider::Load(const std::string& key, const AssetType& type)
{
    // Only a ContentException becomes an empty reference; another exception type reaches the
    // caller.
    try {
        return type.loadNow(Content(), key);
    } catch (const content::ContentException&) {
        return {};
    }
}

engine::Ref<engine::Object> AddressablesResourceProvider::Load(const std::string& key, std::type_index)
{
    return Load(key, AssetType::Of<engine::Object>());
}

// Passes the loader's task straight through without a catch, so unlike in Load a failure reaches
// whoever awaits it.
tasks::Task<engine::Ref<engine::Object>> AddressablesResourceProvider::LoadAsync(std::string key, const AssetType& type)
{
    return type.loadLater(Content(), std::move(key));
}

tasks::Task<content::SceneInstance>
AddressablesResourceProvider::LoadSceneAsync(std::string key, engine::LoadSceneMode loadSceneMode, Progress progress)
{
    constexpr int kPriority = 100;
    return Content().LoadSceneAsync(std::move(key), loadSceneMode, true, kPriority, std::move(progress));
}

void AddressablesResourceProvider::Unload(const engine::Object* obj)
{
    (void)Content().Release(obj);
}

void AddressablesResourceProvider::UnloadInstance(engine::GameObject* go)
{
    (void)Content().ReleaseInstance(go);
}

tasks::Task<engine::Ref<engine::GameObject>> AddressablesResourceProvider::InstantiateAsync(std::string key)
{
    return Content().InstantiateAsync(std::move(key));
}

engine::GameObject* AddressablesResourceProvider::Instantiate(const std::string& key)
{
    return Content().Instantiate(key);
}

// Taking url by value lets the coroutine own its text, however long the caller's string lives.
tasks::Task<std::optional<std::string>> AddressablesResourceProvider::RedirectServerUrl(std::string url)
{
    web::WWWForm form;
    form.AddField("deviceType", "android");
    form.AddField("packageName", engine::Application::identifier());
    form.AddField("version", engine::Application::version());
    // The request stays owned by the coroutine across the await, as its result and text are read
    // afterwards.
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Post(std::move(url), form);
    tasks::Task<void> sending = request->SendWebRequest();
    co_await std::move(sending);
    if (request->result() != web::WebRequest::Result::Success) {
        co_return std::nullopt;
    }
    std::optional<ServerCallbackResult> reply = ReadReply(request->text());
    if (!reply) {
        co_return std::nullopt;
    }
    // The reply's msg and code are not consulted: data alone decides whether there is an address.
    co_return reply->data;
}

std::string AddressablesResourceProvider::TransformFunc(const content::ContentLocation& location)
{
    std::string address = location.internalId;
    const std::string tag = REDIRECT_SERVER_TAG;
    // The search resumes after the inserted text, so an address that itself contains the tag is
    // not expanded again, which would never end. With s_ServerUrl "X", "ServerUrl/ServerUrl"
    // becomes "X/ServerUrl", the search goes on from 1, finds the tag at 2 and gives "X/X".
    for (std::size_t at = address.find(tag); at != std::string::npos; at = address.find(tag, at)) {
        address.replace(at, tag.size(), s_ServerUrl);
        at += s_ServerUrl.size();
    }
    return address;
}

// Both steps belong together: with the transform left installed, a cleared address would simply
// delete the tag from each fetch address.
void AddressablesResourceProvider::ResetServerUrl()
{
    s_ServerUrl.clear();
    Content().SetAddressTransform({});
}

} // namespace QX::Vantel
