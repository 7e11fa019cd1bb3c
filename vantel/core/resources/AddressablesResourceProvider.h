#pragma once
// The provider over the content system. At initialisation it may first ask an asset server where remote
// content is fetched from; the answer replaces the "ServerUrl" placeholder in every fetch address through
// the content system's address hook, and stays for the process. Fetched content is still checked against
// the catalog's hashes by the content system.

#include "platform/content/ContentLocation.h"
#include "platform/content/ContentSystem.h"
#include "platform/tasks/Task.h"
#include "vantel/core/resources/IResourceProvider.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel {

class AddressablesResourceProvider : public IResourceProvider
{
public:
    static constexpr const char* REDIRECT_SERVER_TAG = "ServerUrl";
    static constexpr const char* SPRITE_SUFFIX = ".sprite";
    // Frame time (scaled) allowed to the redirect and to the content system's start, and to a catalog check.
    static constexpr double kInitTimeoutSeconds = 3.0;
    static constexpr double kCheckTimeoutSeconds = 5.0;

    // The redirect reply.
    struct ServerCallbackResult
    {
        std::string msg;
        int32_t code = 0;
        std::optional<std::string> data;
    };

    AddressablesResourceProvider() = default;
    AddressablesResourceProvider(bool useTransformFunc, std::string redirectAssetServerUrl)
        : m_UseTransformFunc(useTransformFunc), m_RedirectAssetServerUrl(std::move(redirectAssetServerUrl))
    {
    }

    // With m_UseTransformFunc, asks the redirect endpoint first (3 s) and installs the address transform for a
    // usable reply; then starts the content system (3 s) unless it runs already. False on its failure or
    // time-out.
    tasks::Task<bool> InitializationAsync() override;
    // Gathers the keys of the catalog in use and answers the bytes they still need; 0 on any failure.
    tasks::Task<int64_t> GetDownloadSizeAsync() override;
    // Asks for catalog updates (5 s) without applying any; true whatever happens.
    tasks::Task<bool> CheckUpdateAsync() override;
    // Downloads what the gathered keys need; false on failure or before any GetDownloadSizeAsync.
    tasks::Task<bool> StartDownloadAsync(Progress progress) override;

    using IResourceProvider::Load;
    using IResourceProvider::LoadAsync;
    engine::Ref<engine::Object> Load(const std::string& key, const AssetType& type) override;
    // The asset under key as a plain engine asset (whatever its catalog type gives); type does not filter.
    engine::Ref<engine::Object> Load(const std::string& key, std::type_index type);
    tasks::Task<engine::Ref<engine::Object>> LoadAsync(std::string key, const AssetType& type) override;
    tasks::Task<content::SceneInstance> LoadSceneAsync(std::string key, engine::LoadSceneMode loadSceneMode,
                                                       Progress progress) override;
    void Unload(const engine::Object* obj) override;
    void UnloadInstance(engine::GameObject* go) override;
    tasks::Task<engine::Ref<engine::GameObject>> InstantiateAsync(std::string key) override;
    // Throws ContentException when there is no prefab under key.
    engine::GameObject* Instantiate(const std::string& key) override;

    // Posts deviceType, packageName and version to url; the reply's data, or nothing on a request error,
    // an unreadable reply or a null data.
    [[nodiscard]] static tasks::Task<std::optional<std::string>> RedirectServerUrl(std::string url);
    // The location's fetch address with every "ServerUrl" replaced by the redirect address.
    static std::string TransformFunc(const content::ContentLocation& location);

    // Loads the locations of T carrying label one after another, by primary key; nothing on any failure,
    // a repeated primary key included. cache is not used.
    template <class T>
    [[nodiscard]] tasks::Task<std::optional<std::map<std::string, engine::Ref<T>>>>
    LoadAllWithKeyByLabelAsync(std::string label, bool cache = true);

    bool UseTransformFunc() const noexcept { return m_UseTransformFunc; }
    const std::string& RedirectAssetServerUrl() const noexcept { return m_RedirectAssetServerUrl; }
    // The redirect address in use; empty when none was installed.
    static const std::string& ServerUrl() { return s_ServerUrl; }
    // Forgets the redirect address and removes the transform (tests).
    static void ResetServerUrl();

private:
    static content::ContentSystem& Content() { return content::ContentSystem::Main(); }

    bool m_UseTransformFunc = false;
    std::string m_RedirectAssetServerUrl;
    std::optional<std::vector<std::string>> m_CheckedKeys;
    static inline std::string s_ServerUrl;
};

template <class T>
tasks::Task<std::optional<std::map<std::string, engine::Ref<T>>>>
AddressablesResourceProvider::LoadAllWithKeyByLabelAsync(std::string label, bool cache)
{
    (void)cache;
    std::map<std::string, engine::Ref<T>> loaded;
    bool failed = false;
    try {
        for (const content::ContentLocation& location : Content().FindLocations<T>(label)) {
            if (loaded.contains(location.primaryKey)) {
                failed = true;
                break;
            }
            tasks::Task<engine::Ref<T>> loading = Content().LoadAsync<T>(location.primaryKey);
            loaded[location.primaryKey] = co_await std::move(loading);
        }
    } catch (const std::exception&) {
        failed = true;
    }
    if (failed) {
        co_return std::nullopt;
    }
    co_return loaded;
}

} // namespace QX::Vantel
