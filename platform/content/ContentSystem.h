#pragma once
// The remote-content system: content is reached by key through a catalog, read from a content root or
// from the download cache, fetched from the remote end when it is neither, and kept loaded while someone
// holds it. Every loaded asset is counted: each Load adds one, each Release takes one away, and the asset
// is destroyed (with the content it refers to) when the count reaches zero. Instances of prefabs are
// counted against their prefab until they are released or destroyed.
//
// Awaited loads read files on the task library's worker threads and build objects on the main thread, so
// the frame loop never waits for a disk; blocking loads read on the calling (main) thread. Web traffic
// (catalog checks and downloads) goes through web::WebRequest, polled by the frame loop. Main thread only.

#include "platform/base/Lifetime.h"
#include "platform/content/Catalog.h"
#include "platform/content/ContentFault.h"
#include "platform/content/ContentLocation.h"
#include "platform/content/ContentSettings.h"
#include "platform/content/SceneInstance.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Texture2D;
class Transform;
} // namespace engine

namespace content {

class ContentCache;
class Prefab;
class TextAsset;

class ContentSystem : public base::Trackable
{
public:
    using Progress = std::function<void(float)>;
    using AddressTransform = std::function<std::string(const ContentLocation&)>;

    ContentSystem();
    // Destroys every asset it still holds; instances stay in their scenes. Its pending tasks end cancelled.
    ~ContentSystem() override;
    ContentSystem(const ContentSystem&) = delete;
    ContentSystem& operator=(const ContentSystem&) = delete;

    // The system the program uses.
    static ContentSystem& Main();

    // Reads the catalog (see ContentSettings), or the catalog last applied from the remote end when it was
    // applied over this same program catalog. Fails with ContentException when the catalog cannot be read
    // or checked. A second call starts over with the new settings; loaded assets stay.
    [[nodiscard]] tasks::Task<void> InitializeAsync(ContentSettings settings = {});
    void Initialize(ContentSettings settings = {});
    bool IsInitialized() const noexcept { return m_current != nullptr; }
    // The program's catalog file that Initialize reads for these settings.
    static std::filesystem::path CatalogPath(const ContentSettings& settings = {});
    // The catalog in use.
    const Catalog& catalog() const;

    // Fetches the catalog named by the current catalog's remoteCatalog address (through the address hook)
    // and answers the addresses of the catalogs that differ from the one in use: empty when there is none
    // or no remote catalog is configured. Fails with ContentException when the fetch fails or the fetched
    // catalog does not pass its checks.
    [[nodiscard]] tasks::Task<std::vector<std::string>> CheckForCatalogUpdatesAsync();
    // Puts the catalogs found by the last check into use (all of them when catalogs is empty) and keeps
    // them in the cache for the next start. Loaded assets are not touched.
    [[nodiscard]] tasks::Task<void> UpdateCatalogsAsync(std::vector<std::string> catalogs = {});
    // The keys of the catalog in use: every entry key in catalog order, then every label once.
    std::vector<std::string> LocatorKeys() const;

    // Bytes still to download for the union of these keys and labels (0 when all of it is local). An
    // unknown key or label fails with ContentException.
    [[nodiscard]] tasks::Task<int64_t> GetDownloadSizeAsync(std::vector<std::string> keysOrLabels);
    // Downloads what those keys and labels need into the cache, a few files at a time, calling progress
    // once per frame with the share of bytes done (and 1 at the end). Each file is written to a temporary
    // file, checked against its size and SHA-256 and only then moved into place. Fails with
    // ContentException naming the first key that failed, once the downloads under way have finished; what
    // was downloaded stays.
    [[nodiscard]] tasks::Task<void> DownloadDependenciesAsync(std::vector<std::string> keysOrLabels,
                                                              Progress progress = {});

    // Locations whose key or one of whose labels is keyOrLabel, of the catalog type type (any when empty),
    // in catalog order.
    std::vector<ContentLocation> FindLocations(std::string_view keyOrLabel, std::string_view type = {}) const;
    template <class T> std::vector<ContentLocation> FindLocations(std::string_view keyOrLabel) const
    {
        return FindLocations(keyOrLabel, CatalogTypeOf<T>());
    }
    // Rewrites the address of every remote location (catalogs included) just before it is fetched; the
    // location's internalId is the address the catalog gives. Empty restores the catalog's addresses.
    void SetAddressTransform(AddressTransform transform) { m_addressTransform = std::move(transform); }

    // Loads the asset under key, blocking. T is TextAsset, engine::Texture2D (a PNG or JPEG image, decoded),
    // engine::AudioClip (a WAV or Ogg Vorbis sound), Prefab, a registered data-asset type (its JSON fields
    // mapped onto a new instance) or engine::Object (whatever the catalog type gives). Each call counts one
    // more use of the asset. Throws ContentException naming the key for an unknown or unsafe key, a missing
    // file, content that is not downloaded yet, the wrong type or content that does not parse.
    template <class T> engine::Ref<T> Load(std::string_view key)
    {
        return engine::Ref<T>(dynamic_cast<T*>(AcquireNow(key, RequestFor<T>())));
    }
    // The same, awaited: files are read off the main thread and missing content is downloaded first.
    template <class T> [[nodiscard]] tasks::Task<engine::Ref<T>> LoadAsync(std::string key)
    {
        return CastTask<T>(AcquireLater(std::move(key), RequestFor<T>()));
    }
    // Gives one use of a loaded asset back; false when it is not an asset of this system.
    bool Release(const engine::Object* asset);
    // Uses counted for a loaded asset (0 when it is not one).
    int ReferenceCount(const engine::Object* asset) const;
    // Loaded assets, scene documents included.
    std::size_t LoadedAssetCount() const noexcept { return m_byAsset.size() + m_sceneRecords; }

    // A copy of the prefab under key, under parent (null: a root of the active scene); the prefab stays
    // loaded while copies are counted. Throws as Load does.
    engine::GameObject* Instantiate(std::string_view key, engine::Transform* parent = nullptr);
    [[nodiscard]] tasks::Task<engine::Ref<engine::GameObject>>
    InstantiateAsync(std::string key, engine::Ref<engine::Transform> parent = {});
    // Destroys a copy made by Instantiate (at the end of the frame) and gives its use of the prefab back;
    // false, doing nothing, for any other object.
    bool ReleaseInstance(engine::GameObject* instance);
    // Copies of the prefab under key still counted (destroyed ones are no longer counted).
    int InstanceCount(std::string_view key);

    // Loads the scene document under key as a scene named by the key up to its first ".", through the
    // scene manager with the given priority. With activateOnLoad false the task ends once the scene is
    // held, ready to activate (SceneInstance::ActivateAsync); otherwise once it is loaded. progress gets the
    // load's progress once per frame. The document stays loaded until the scene is unloaded.
    [[nodiscard]] tasks::Task<SceneInstance> LoadSceneAsync(std::string key,
                                                            engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                                                            bool activateOnLoad = true, int priority = 100,
                                                            Progress progress = {});
    // Unloads an activated content scene and waits until it is gone.
    [[nodiscard]] tasks::Task<void> UnloadSceneAsync(SceneInstance scene);

    // Tests: make operations on key fail or wait (see ContentFault).
    void SetFault(std::string key, ContentFault fault) { m_faults[std::move(key)] = std::move(fault); }
    void ClearFaults() { m_faults.clear(); }

    // Releases every asset and forgets every instance, scene and catalog (tests).
    void Reset();

    // The catalog type that Load<T> expects, for FindLocations ("TextAsset" for data-asset types).
    template <class T> static std::string_view CatalogTypeOf()
    {
        if constexpr (std::is_same_v<T, Prefab>) {
            return "Prefab";
        } else if constexpr (std::is_same_v<T, engine::Texture2D>) {
            return "Texture2D";
        } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
            return "AudioClip";
        } else if constexpr (std::is_same_v<T, engine::Object>) {
            return {};
        } else {
            return "TextAsset";
        }
    }

private:
    enum class AssetKind
    {
        Default,
        Text,
        Prefab,
        Scene,
        Texture,
        Audio,
        Data
    };

    struct AssetRequest
    {
        AssetKind kind = AssetKind::Default;
        std::type_index dataType = typeid(void);
    };

    struct Record;
    using RecordPtr = std::shared_ptr<Record>;
    using RecordKey = std::pair<std::string, std::pair<int, std::type_index>>;

    struct Instance
    {
        engine::Ref<engine::GameObject> object;
        RecordPtr prefab;
    };

    struct LoadedScene
    {
        std::shared_ptr<SceneInstance::State> state;
        RecordPtr document;
    };

    template <class T> static AssetRequest RequestFor()
    {
        if constexpr (std::is_same_v<T, engine::Object>) {
            return {AssetKind::Default};
        } else if constexpr (std::is_same_v<T, TextAsset>) {
            return {AssetKind::Text};
        } else if constexpr (std::is_same_v<T, Prefab>) {
            return {AssetKind::Prefab};
        } else if constexpr (std::is_same_v<T, engine::Texture2D>) {
            return {AssetKind::Texture};
        } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
            return {AssetKind::Audio};
        } else {
            return {AssetKind::Data, typeid(T)};
        }
    }

    template <class T> static tasks::Task<engine::Ref<T>> CastTask(tasks::Task<engine::Ref<engine::Object>> task)
    {
        engine::Ref<engine::Object> asset = co_await std::move(task);
        co_return asset.As<T>();
    }

    const Catalog& Current() const;
    void Apply(Catalog local, std::optional<Catalog> cached, ContentSettings settings);
    const CatalogEntry& EntryFor(std::string_view key) const;
    void ThrowIfFaulted(std::string_view key) const;
    int FaultDelay(std::string_view key) const;
    AssetKind Concrete(AssetKind requested, const CatalogEntry& entry) const;
    RecordKey KeyOf(const std::string& key, AssetKind kind, std::type_index dataType) const;
    // The file the entry is read from now; empty when it must be downloaded first.
    std::string LocalPath(const CatalogEntry& entry) const;
    ContentLocation LocationOf(const CatalogEntry& entry) const;
    std::string FetchAddress(const CatalogEntry& entry) const;
    std::vector<const CatalogEntry*> Select(const std::vector<std::string>& keysOrLabels) const;

    engine::Object* AcquireNow(std::string_view key, AssetRequest request);
    tasks::Task<engine::Ref<engine::Object>> AcquireLater(std::string key, AssetRequest request);
    static tasks::Task<engine::Ref<engine::Object>> AssetOf(tasks::Task<RecordPtr> acquiring);
    RecordPtr AcquireRecordNow(std::string_view key, AssetRequest request, std::vector<std::string>& chain);
    tasks::Task<RecordPtr> AcquireRecordLater(std::string key, AssetRequest request, std::vector<std::string> chain);
    // Builds the asset of a record from the file's bytes, once its content dependencies are loaded.
    void Build(Record& record, const std::string& bytes, std::vector<RecordPtr> dependencies);
    // Counts a built record among the loaded assets and wakes loads that waited for it.
    void Register(const RecordPtr& record);
    std::vector<std::string> ContentKeysOf(Record& record, const std::string& bytes);
    void ReleaseRecord(const RecordPtr& record);
    void PruneInstances();
    void OnSceneUnloaded(engine::Scene scene);

    tasks::Task<void> DownloadEntries(std::vector<const CatalogEntry*> entries, Progress progress);
    tasks::Task<void> DownloadOne(CatalogEntry entry, std::shared_ptr<uint64_t> received);
    tasks::Task<engine::Ref<engine::GameObject>>
    InstantiateLater(std::string key, engine::Ref<engine::Transform> parent, bool hasParent);
    tasks::Task<SceneInstance> LoadSceneLater(std::string key, engine::LoadSceneMode mode, bool activateOnLoad,
                                              int priority, Progress progress);
    tasks::Task<std::vector<std::string>> CheckLater();
    tasks::Task<void> UpdateLater(std::vector<std::string> catalogs);
    tasks::Task<void> InitializeLater(ContentSettings settings);

    ContentSettings m_settings;
    std::unique_ptr<Catalog> m_local;
    std::unique_ptr<Catalog> m_current;
    std::unique_ptr<ContentCache> m_cache;
    std::map<std::string, Catalog> m_pending;
    AddressTransform m_addressTransform;
    std::map<std::string, ContentFault, std::less<>> m_faults;

    std::map<RecordKey, RecordPtr> m_records;
    std::map<const engine::Object*, RecordPtr> m_byAsset;
    std::size_t m_sceneRecords = 0;
    std::vector<Instance> m_instances;
    std::vector<LoadedScene> m_scenes;
};

} // namespace content
