/*
 * Loads content by catalog key and shares it through reference-counted records, one per key, kind
 * and data type. Initialize picks the catalog in force and has to come before a load. An acquire
 * looks the key up there, then returns the record in m_records or reads the file, acquires what it
 * refers to, builds the asset and registers it. Blocking and awaited forms share the records, but
 * the blocking ones do not download. Prefab instances and loaded scenes hold references too.
 * ReleaseRecord unloads at zero and passes the release on to the dependencies.
 */
#include "platform/content/ContentSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFileInfo.h"
#include "platform/content/ContentCache.h"
#include "platform/content/ContentException.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentPath.h"
#include "platform/content/DataDocument.h"
#include "platform/content/DocumentBuilder.h"
#include "platform/content/DocumentReader.h"
#include "platform/content/Prefab.h"
#include "platform/content/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/Texture2D.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace content {

// One loaded or loading piece of content. Maps, instances, scenes and dependent records share it,
// so it can outlive its map entries; references, not the shared pointer's own count, decides when
// the asset is unloaded.
struct ContentSystem::Record
{
    std::string key;
    AssetKind kind = AssetKind::Text;
    // The record's key in m_records, by which ReleaseRecord finds the entry again. std::type_index
    // has no default constructor, so void fills the slot until an acquire sets the id.
    RecordKey id{std::string(), {0, std::type_index(typeid(void))}};
    // The asset; owned is set for assets whose memory is ours (the others belong to the engine).
    engine::Object* asset = nullptr;
    std::unique_ptr<engine::Object> owned;
    // The document of a prefab or scene, or the reading of a data asset, until the asset is made.
    std::shared_ptr<const Document> document;
    std::shared_ptr<DataDocument> data;
    // In the order of the content keys in the document, with one reference held on each.
    std::vector<RecordPtr> dependencies;
    // Acquires not yet released, whether by callers, dependent records, instances or scenes.
    int references = 0;
    bool loading = true;
    // Completed by Register or by a failed load; further awaited requests for the same record wait
    // on it instead of reading the file again.
    tasks::TaskCompletionSource<void> ready;
    std::exception_ptr failure;
};

namespace {

// Drops the folders and cuts at the first dot of the file name: in "Config/BingoConfig.config" the
// slash is at 6, and "BingoConfig" remains. "a/b.c.txt" gives "b".
std::string AssetName(std::string_view key)
{
    const std::size_t slash = key.rfind('/');
    std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
    return std::string(name.substr(0, name.find('.')));
}

// Keeps the folders, unlike AssetName: "Scenes/Main.scene" becomes "Scenes/Main".
std::string SceneName(std::string_view key)
{
    return std::string(key.substr(0, key.find('.')));
}

// Asks Linux for the running executable, so the result does not depend on where the program was
// started. The current folder is the fallback when the link cannot be read.
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : program.parent_path();
}

std::filesystem::path ProgramCatalog(const ContentSettings& settings)
{
    if (!settings.catalog.empty()) {
        return settings.catalog;
    }
    // A variable that is set but empty counts as not set, so the default below still applies.
    if (const char* fromEnvironment = std::getenv("BINGO_CONTENT_CATALOG");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return ProgramFolder() / "content" / "catalog.json";
}

// Initialize and Apply both call this with the same settings, so the cache read at the start and
// the one kept in m_cache use one folder.
std::filesystem::path CacheFolder(const ContentSettings& settings)
{
    if (!settings.cacheFolder.empty()) {
        return settings.cacheFolder;
    }
    return std::filesystem::path(engine::Application::persistentDataPath()) / "ContentCache";
}

// The cached remote catalog counts only when it was applied over this very program catalog.
std::optional<Catalog> ReadCached(const ContentCache& cache, const Catalog& local, const std::string& catalogText,
                                  const std::string& baseText)
{
    // An absent or unreadable catalog file arrives as an empty text and ends here without a
    // warning.
    if (catalogText.empty() || baseText != local.Identity()) {
        return std::nullopt;
    }
    try {
        Catalog cached = Catalog::Parse(catalogText, cache.CatalogFile().string());
        // Relative roots in the cached catalog are taken from the cache folder, not from the
        // folder of the program's catalog.
        cached.ResolveRoots(cache.folder());
        return cached;
    } catch (const ContentException& e) {
        // A damaged cached catalog must not stop the start; the caller goes on with the program's
        // own catalog.
        engine::Debug::LogWarning(std::string("The cached content catalog is ignored: ") + e.what());
        return std::nullopt;
    }
}

// Checked once per frame.
tasks::Task<void> WaitUntilDone(std::shared_ptr<engine::AsyncOperation> operation)
{
    while (!operation->isDone()) {
        co_await tasks::NextFrame();
    }
}

// Turns absence and read errors into an empty text, which ReadCached takes as no cached catalog.
// The key can be empty because the exception that would carry it is dropped here.
std::string ReadIfPresent(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    try {
        return ContentFiles::ReadNow(file, "");
    } catch (const ContentException&) {
        return {};
    }
}

} // namespace

ContentSystem::ContentSystem() = default;

ContentSystem::~ContentSystem()
{
    Expire();
    Reset();
}

ContentSystem& ContentSystem::Main()
{
    // Never destroyed: its assets are engine objects, which must not outlive the engine's own statics.
    static ContentSystem* system = new ContentSystem();
    return *system;
}

std::filesystem::path ContentSystem::CatalogPath(const ContentSettings& settings)
{
    return ProgramCatalog(settings);
}

// Does all its work on the calling thread. Whatever throws while the catalogs are read does so
// before Apply, so a catalog already in force stays.
void ContentSystem::Initialize(ContentSettings settings)
{
    const std::filesystem::path path = ProgramCatalog(settings);
    Catalog local = Catalog::Load(path);
    ContentCache cache(CacheFolder(settings));
    std::optional<Catalog> cached =
        ReadCached(cache, local, ReadIfPresent(cache.CatalogFile()), ReadIfPresent(cache.BaseIdentityFile()));
    Apply(std::move(local), std::move(cached), std::move(settings));
}

// The task is attached to this object before the caller gets it, as in InstantiateAsync and
// LoadSceneAsync.
tasks::Task<void> ContentSystem::InitializeAsync(ContentSettings settings)
{
    tasks::Task<void> task = InitializeLater(std::move(settings));
    task.AttachTo(*this);
    return task;
}

// The settings come by value because the coroutine can go on after the caller's object is gone.
// The program's catalog is read on a worker thread; parsing it and reading the two cache files
// happen on the main thread, where ReadLater resumes.
tasks::Task<void> ContentSystem::InitializeLater(ContentSettings settings)
{
    const std::filesystem::path path = ProgramCatalog(settings);
    tasks::Task<std::string> reading = ContentFiles::ReadLater(path, "");
    const std::string text = co_await std::move(reading);
    Catalog local = Catalog::Parse(text, path.string());
    local.ResolveRoots(path.parent_path());
    ContentCache cache(CacheFolder(settings));
    std::optional<Catalog> cached =
        ReadCached(cache, local, ReadIfPresent(cache.CatalogFile()), ReadIfPresent(cache.BaseIdentityFile()));
    Apply(std::move(local), std::move(cached), std::move(settings));
}

// Puts the catalogs in force without suspending, so no other main-thread code sees half of the
// change. m_current is the cached catalog when there is one, else a separate copy of m_local.
// Loaded records stay in m_records and are still handed out, even if the new catalog lists another
// digest for their key.
void ContentSystem::Apply(Catalog local, std::optional<Catalog> cached, ContentSettings settings)
{
    m_settings = std::move(settings);
    m_cache = std::make_unique<ContentCache>(CacheFolder(m_settings));
    m_local = std::make_unique<Catalog>(std::move(local));
    m_current = std::make_unique<Catalog>(cached ? std::move(*cached) : *m_local);
    m_pending.clear();
}

const Catalog& ContentSystem::catalog() const
{
    return Current();
}

const Catalog& ContentSystem::Current() const
{
    // Null before the first Apply and again after Reset.
    if (!m_current) {
        throw ContentException("", "The content system is not initialized.");
    }
    return *m_current;
}

// The reference belongs to the current catalog and ends when Apply or Reset replaces it, so code
// that suspends has to copy the entry, as AcquireRecordLater does.
const CatalogEntry& ContentSystem::EntryFor(std::string_view key) const
{
    const std::string name(key);
    // Checked before the lookup, so a key such as "../x" is reported as malformed rather than as
    // absent.
    if (!ContentPath::IsSafe(key)) {
        throw ContentException(name, "Content key '" + name + "' is not a plain relative path.");
    }
    const CatalogEntry* entry = Current().Find(key);
    if (entry == nullptr) {
        throw ContentException(name, "Content key '" + name + "' is not in the catalog.");
    }
    return *entry;
}

void ContentSystem::ThrowIfFaulted(std::string_view key) const
{
    auto it = m_faults.find(key);
    // A fault that holds just a delay lets the operation go on.
    if (it != m_faults.end() && !it->second.failure.empty()) {
        throw ContentException(std::string(key), it->second.failure);
    }
}

int ContentSystem::FaultDelay(std::string_view key) const
{
    auto it = m_faults.find(key);
    return it == m_faults.end() ? 0 : it->second.delayFrames;
}

// Turns a request into the kind that gets built. It runs before KeyOf, so a Default and a Prefab
// request for the same prefab end in one record.
ContentSystem::AssetKind ContentSystem::Concrete(AssetKind requested, const CatalogEntry& entry) const
{
    if (requested == AssetKind::Default) {
        if (entry.type == "Prefab") {
            return AssetKind::Prefab;
        }
        if (entry.type == "Texture2D") {
            return AssetKind::Texture;
        }
        if (entry.type == "AudioClip") {
            return AssetKind::Audio;
        }
        if (entry.type == "Scene") {
            throw ContentException(entry.key, "Content '" + entry.key + "' is a Scene; load it as a scene.");
        }
        // A type not listed above, such as "TextAsset", is read as text.
        return AssetKind::Text;
    }
    const char* needed = nullptr;
    switch (requested) {
    case AssetKind::Prefab:
        needed = "Prefab";
        break;
    case AssetKind::Scene:
        needed = "Scene";
        break;
    case AssetKind::Texture:
        needed = "Texture2D";
        break;
    case AssetKind::Audio:
        needed = "AudioClip";
        break;
    // Text and Data ask for no particular catalog type: a Text request for a "Prefab" entry passes
    // and gives the raw document.
    default:
        break;
    }
    if (needed != nullptr && entry.type != needed) {
        throw ContentException(entry.key, "Content '" + entry.key + "' is a " + entry.type + ", not a " + needed + ".");
    }
    return requested;
}

// The data type counts for Data alone: one file read as two data types gives two records, while
// Text requests with different dataType values share one.
ContentSystem::RecordKey ContentSystem::KeyOf(const std::string& key, AssetKind kind, std::type_index dataType) const
{
    return {key, {static_cast<int>(kind), kind == AssetKind::Data ? dataType : std::type_index(typeid(void))}};
}

// The caller now holds one reference and gives it back by passing the returned pointer to Release.
engine::Object* ContentSystem::AcquireNow(std::string_view key, AssetRequest request)
{
    std::vector<std::string> chain;
    RecordPtr record = AcquireRecordNow(key, request, chain);
    return record->asset;
}

tasks::Task<engine::Ref<engine::Object>> ContentSystem::AcquireLater(std::string key, AssetRequest request)
{
    tasks::Task<RecordPtr> acquiring = AcquireRecordLater(std::move(key), request, {});
    acquiring.AttachTo(*this);
    return AssetOf(std::move(acquiring));
}

// The record pointer ends with this coroutine, but the reference counted for the caller stays
// until Release.
tasks::Task<engine::Ref<engine::Object>> ContentSystem::AssetOf(tasks::Task<RecordPtr> acquiring)
{
    RecordPtr record = co_await std::move(acquiring);
    co_return engine::Ref<engine::Object>(record->asset);
}

ContentSystem::RecordPtr ContentSystem::AcquireRecordNow(std::string_view key, AssetRequest request,
                                                         std::vector<std::string>& chain)
{
    const std::string name(key);
    const CatalogEntry& entry = EntryFor(key);
    ThrowIfFaulted(key);
    const AssetKind kind = Concrete(request.kind, entry);
    const RecordKey id = KeyOf(name, kind, request.dataType);
    if (auto it = m_records.find(id); it != m_records.end()) {
        const RecordPtr& existing = it->second;
        // An awaited load needs the main thread to continue, so waiting for it here on that thread
        // would not end.
        if (existing->loading) {
            throw ContentException(name, "Content '" + name +
                                             "' is being loaded awaited; await that load rather than loading it "
                                             "blocking.");
        }
        // A scene record has no asset, so there is nothing that could have been destroyed from
        // outside.
        if (existing->asset == nullptr || existing->asset->IsAlive() || kind == AssetKind::Scene) {
            ++existing->references;
            return existing;
        }
        m_records.erase(it); // destroyed from outside: load it afresh
    }
    // The blocking form enters a record in m_records after it is built, so a cycle shows up in the
    // chain and not in the lookup. If A needs B and B needs A, the chain is A, B when A is asked
    // for again, and this throws.
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        throw ContentException(name, "Content '" + name + "' refers to itself through '" + chain.front() + "'.");
    }
    const std::string path = LocalPath(entry);
    if (path.empty()) {
        throw ContentException(name,
                               "Content '" + name + "' is not downloaded yet; download it first or load it awaited.");
    }
    std::string bytes = ContentFiles::ReadNow(path, name);

    auto record = std::make_shared<Record>();
    record->key = name;
    record->kind = kind;
    record->id = id;
    const std::vector<std::string> keys = ContentKeysOf(*record, bytes);
    std::vector<RecordPtr> dependencies;
    // The chain is shared with the nested calls, so it is popped on success and on failure alike;
    // otherwise content already finished would look like an ancestor of the next dependency.
    chain.push_back(name);
    try {
        for (const std::string& dependency : keys) {
            dependencies.push_back(AcquireRecordNow(dependency, {AssetKind::Default}, chain));
        }
    } catch (const ContentException& e) {
        chain.pop_back();
        for (const RecordPtr& loaded : dependencies) {
            ReleaseRecord(loaded);
        }
        // Dependencies are appended after they load, so their number is the index of the key that
        // failed: with two loaded, it is keys[2].
        throw ContentException(name, "Content '" + name + "' needs '" + keys[dependencies.size()] + "': " + e.what());
    }
    chain.pop_back();
    try {
        Build(*record, bytes, std::move(dependencies));
    } catch (...) {
        // Build moves the dependencies into the record as its first step, so they are released
        // from there and not from the local vector.
        for (const RecordPtr& loaded : record->dependencies) {
            ReleaseRecord(loaded);
        }
        throw;
    }
    // The first reference belongs to whoever asked. A load that failed above has left no entry in
    // m_records.
    record->references = 1;
    m_records[id] = record;
    Register(record);
    return record;
}

tasks::Task<ContentSystem::RecordPtr> ContentSystem::AcquireRecordLater(std::string key, AssetRequest request,
                                                                        std::vector<std::string> chain)
{
    // The wait comes before the failure check, so a fault with both a delay and a message fails
    // after the delay.
    if (const int delay = FaultDelay(key); delay > 0) {
        co_await tasks::DelayFrame(delay);
    }
    // A copy, because the catalog may be replaced while this coroutine is suspended.
    const CatalogEntry entry = EntryFor(key);
    ThrowIfFaulted(key);
    const AssetKind kind = Concrete(request.kind, entry);
    const RecordKey id = KeyOf(key, kind, request.dataType);
    if (auto it = m_records.find(id); it != m_records.end()) {
        RecordPtr existing = it->second;
        if (existing->asset == nullptr || existing->asset->IsAlive() || existing->loading || kind == AssetKind::Scene) {
            // Counted before the wait, so the record cannot be unloaded between its completion and
            // the moment this request resumes. If the load fails, the wait throws and the record
            // has already left m_records.
            ++existing->references;
            if (existing->loading) {
                tasks::TaskCompletionSource<void> ready = existing->ready;
                co_await ready;
            }
            co_return existing;
        }
        m_records.erase(it);
    }
    if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
        throw ContentException(key, "Content '" + key + "' refers to itself through '" + chain.front() + "'.");
    }

    auto record = std::make_shared<Record>();
    record->key = key;
    record->kind = kind;
    record->id = id;
    record->references = 1;
    // Entered before the file is read, so a second request for the same id joins this load instead
    // of starting its own.
    m_records[id] = record;
    std::vector<RecordPtr> dependencies;
    try {
        std::string path = LocalPath(entry);
        if (path.empty()) {
            tasks::Task<void> download = DownloadOne(entry, std::make_shared<uint64_t>(0));
            download.AttachTo(*this);
            co_await std::move(download);
            // Once downloaded, the file is read from its place in the cache.
            path = m_cache->FileFor(entry).string();
        }
        tasks::Task<std::string> reading = ContentFiles::ReadLater(path, key);
        const std::string bytes = co_await std::move(reading);
        const std::vector<std::string> keys = ContentKeysOf(*record, bytes);
        chain.push_back(key);
        // Loaded one after the other in key order, because Build and the scene builder match
        // assets to content keys by position.
        for (const std::string& dependency : keys) {
            try {
                tasks::Task<RecordPtr> loading = AcquireRecordLater(dependency, {AssetKind::Default}, chain);
                loading.AttachTo(*this);
                dependencies.push_back(co_await std::move(loading));
            } catch (const ContentException& e) {
                throw ContentException(key, "Content '" + key + "' needs '" + dependency + "': " + e.what());
            }
        }
        // Passes a copy, so that the handler below can still release the dependencies when Build
        // fails. It then clears the record's own list, which leaves one release for each reference
        // taken.
        Build(*record, bytes, dependencies);
        Register(record);
    } catch (...) {
        for (const RecordPtr& loaded : dependencies) {
            ReleaseRecord(loaded);
        }
        record->dependencies.clear();
        // The map may have been emptied by Reset, or the id taken by another record, while this
        // load was suspended; just the entry of this very record is removed.
        if (auto it = m_records.find(id); it != m_records.end() && it->second == record) {
            m_records.erase(it);
        }
        record->failure = std::current_exception();
        // Gives the requests that joined this load the same exception; the rethrow below serves
        // the one that started it.
        record->ready.TrySetException(record->failure);
        throw;
    }
    co_return record;
}

// Parses the bytes of a prefab, scene or data asset and returns the keys it refers to. The parsed
// form stays in the record, so Build need not parse again, and a broken document fails before its
// dependencies are loaded. Text, textures and sounds refer to nothing.
std::vector<std::string> ContentSystem::ContentKeysOf(Record& record, const std::string& bytes)
{
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    switch (record.kind) {
    case AssetKind::Prefab:
        record.document =
            std::make_shared<Document>(DocumentReader::Read(bytes, record.key, DocumentKind::Prefab, registry));
        return record.document->contentKeys;
    case AssetKind::Scene:
        record.document =
            std::make_shared<Document>(DocumentReader::Read(bytes, record.key, DocumentKind::Scene, registry));
        return record.document->contentKeys;
    case AssetKind::Data: {
        const engine::TypeInfo* type = registry.Find(record.id.second.second);
        if (type == nullptr) {
            throw ContentException(record.key, "Content '" + record.key +
                                                   "' was asked for as a type that is not in the type registry.");
        }
        record.data = std::make_shared<DataDocument>(DataDocument::Read(bytes, record.key, *type, registry));
        return record.data->contentKeys();
    }
    default:
        return {};
    }
}

// Makes the asset once the dependencies are loaded. Text, prefabs and data end in record.owned,
// and the last line takes the plain pointer from there. Textures and sounds belong to the engine,
// so those cases set record.asset themselves and return with owned empty.
void ContentSystem::Build(Record& record, const std::string& bytes, std::vector<RecordPtr> dependencies)
{
    record.dependencies = std::move(dependencies);
    std::vector<engine::Object*> content;
    std::vector<engine::Ref<engine::Object>> held;
    for (const RecordPtr& dependency : record.dependencies) {
        content.push_back(dependency->asset);
        held.emplace_back(dependency->asset);
    }
    const std::string name = AssetName(record.key);
    const auto bytesOf = [&bytes] { return std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); };
    switch (record.kind) {
    case AssetKind::Text:
    case AssetKind::Default:
        record.owned = std::make_unique<TextAsset>(name, bytes);
        break;
    case AssetKind::Texture: {
        engine::Texture2D* texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false, name);
        if (!texture->LoadImage(bytesOf())) {
            // No record points to the texture yet, so a failed decode has to destroy it here.
            engine::Object::DestroyImmediate(texture);
            throw ContentException(record.key, "Content '" + record.key +
                                                   "' does not parse: it is not a PNG or JPEG image that decodes.");
        }
        record.asset = texture;
        return;
    }
    case AssetKind::Audio: {
        std::string why;
        // Read runs first because it gives a reason for the message; a failed Load gives just a
        // null pointer.
        if (!engine::AudioFileInfo::Read(bytesOf(), &why)) {
            throw ContentException(record.key, "Content '" + record.key + "' does not parse: " + why + ".");
        }
        record.asset = engine::AudioClip::Load(name, bytesOf());
        if (record.asset == nullptr) {
            throw ContentException(record.key, "Content '" + record.key + "' does not parse as a sound.");
        }
        return;
    }
    case AssetKind::Prefab:
        record.owned = std::make_unique<Prefab>(name, record.document, std::move(held));
        break;
    case AssetKind::Scene:
        // A scene has no asset of its own. Its document stays in the record, and LoadSceneLater
        // builds the objects from it.
        return;
    case AssetKind::Data:
        record.owned = record.data->Create(content, engine::TypeRegistry::Main());
        // The reading has served its purpose once the asset exists.
        record.data.reset();
        break;
    }
    record.asset = record.owned.get();
}

// Marks a built record as usable. Records with an asset become findable by its pointer for Release
// and ReferenceCount; a scene has none and is counted in m_sceneRecords instead. loading turns
// false before the waiting requests are completed, so they find a finished record.
void ContentSystem::Register(const RecordPtr& record)
{
    if (record->asset) {
        m_byAsset[record->asset] = record;
    } else {
        ++m_sceneRecords;
    }
    record->loading = false;
    record->ready.TrySetResult();
}

bool ContentSystem::Release(const engine::Object* asset)
{
    auto it = m_byAsset.find(asset);
    if (it == m_byAsset.end()) {
        return false;
    }
    // A copy of the pointer, because ReleaseRecord erases the map entry that it refers to.
    RecordPtr record = it->second;
    ReleaseRecord(record);
    return true;
}

// Includes references held by instances and dependent records: a prefab acquired once and
// instantiated twice gives 3. An object that is not registered gives 0.
int ContentSystem::ReferenceCount(const engine::Object* asset) const
{
    auto it = m_byAsset.find(asset);
    return it == m_byAsset.end() ? 0 : it->second->references;
}

// Takes back one reference and, when it was the last, unloads the record and then its
// dependencies, recursively. A dependency that another holder still counts survives with its count
// lowered by one.
void ContentSystem::ReleaseRecord(const RecordPtr& record)
{
    if (--record->references > 0) {
        return;
    }
    // When an asset was destroyed from outside, a fresh record may have taken over this id; the
    // comparison keeps the old record from erasing the new one's entry.
    if (auto it = m_records.find(record->id); it != m_records.end() && it->second == record) {
        m_records.erase(it);
    }
    if (record->asset) {
        // Erased while the pointer is still known, so that no lookup finds the asset after it is
        // destroyed.
        m_byAsset.erase(record->asset);
        engine::Object::DestroyImmediate(record->asset);
        record->asset = nullptr;
        record->owned.reset();
    }
    // The document doubles as the sign that this scene is still counted; resetting it prevents a
    // second decrement.
    if (record->kind == AssetKind::Scene && record->document) {
        --m_sceneRecords;
        record->document.reset();
    }
    // Moved out first, so the record no longer lists its dependencies while they are being
    // unloaded.
    std::vector<RecordPtr> dependencies = std::move(record->dependencies);
    record->dependencies.clear();
    for (const RecordPtr& dependency : dependencies) {
        ReleaseRecord(dependency);
    }
}

// The reference taken here belongs to the instance, not to the caller. It goes back through
// ReleaseInstance, or through PruneInstances when the object was destroyed in another way.
engine::GameObject* ContentSystem::Instantiate(std::string_view key, engine::Transform* parent)
{
    PruneInstances();
    std::vector<std::string> chain;
    RecordPtr record = AcquireRecordNow(key, {AssetKind::Prefab}, chain);
    engine::GameObject* instance = nullptr;
    try {
        instance = static_cast<const Prefab*>(record->asset)->Instantiate(parent);
    } catch (...) {
        ReleaseRecord(record);
        throw;
    }
    m_instances.push_back({instance, record});
    return instance;
}

tasks::Task<engine::Ref<engine::GameObject>> ContentSystem::InstantiateAsync(std::string key,
                                                                             engine::Ref<engine::Transform> parent)
{
    // Noted before the load, because afterwards an empty parent could mean either that none was
    // given or that it was destroyed meanwhile. The second case must fail rather than place the
    // instance at the top level.
    const bool hasParent = parent.get() != nullptr;
    tasks::Task<engine::Ref<engine::GameObject>> task = InstantiateLater(std::move(key), parent, hasParent);
    task.AttachTo(*this);
    return task;
}

tasks::Task<engine::Ref<engine::GameObject>>
ContentSystem::InstantiateLater(std::string key, engine::Ref<engine::Transform> parent, bool hasParent)
{
    tasks::Task<RecordPtr> loading = AcquireRecordLater(key, {AssetKind::Prefab}, {});
    loading.AttachTo(*this);
    RecordPtr record = co_await std::move(loading);
    engine::GameObject* instance = nullptr;
    try {
        if (hasParent && parent.get() == nullptr) {
            throw ContentException(key, "Content '" + key + "': the parent to instantiate it under is gone.");
        }
        instance = static_cast<const Prefab*>(record->asset)->Instantiate(parent.get());
    } catch (...) {
        // No instance exists to hold the reference, so it is given back before the exception
        // leaves.
        ReleaseRecord(record);
        throw;
    }
    PruneInstances();
    m_instances.push_back({instance, record});
    co_return engine::Ref<engine::GameObject>(instance);
}

// Returns false for null and for objects not tracked in m_instances, which are left alone.
bool ContentSystem::ReleaseInstance(engine::GameObject* instance)
{
    if (instance == nullptr) {
        return false;
    }
    auto it = std::find_if(m_instances.begin(), m_instances.end(),
                           [instance](const Instance& tracked) { return tracked.object.get() == instance; });
    if (it == m_instances.end()) {
        return false;
    }
    // Copied before the erase, which destroys the tracked entry.
    RecordPtr prefab = it->prefab;
    m_instances.erase(it);
    engine::Object::Destroy(instance);
    ReleaseRecord(prefab);
    return true;
}

int ContentSystem::InstanceCount(std::string_view key)
{
    // Instances destroyed elsewhere are dropped first, so they do not count.
    PruneInstances();
    return static_cast<int>(std::count_if(m_instances.begin(), m_instances.end(),
                                          [key](const Instance& tracked) { return tracked.prefab->key == key; }));
}

// Finds instances that were destroyed without ReleaseInstance and gives back the prefab references
// they held.
void ContentSystem::PruneInstances()
{
    // Collected first and released after the loop, so that no asset is destroyed while erase_if is
    // still moving entries.
    std::vector<RecordPtr> released;
    std::erase_if(m_instances, [&released](const Instance& tracked) {
        if (tracked.object.get() != nullptr) {
            return false;
        }
        released.push_back(tracked.prefab);
        return true;
    });
    for (const RecordPtr& record : released) {
        ReleaseRecord(record);
    }
}

tasks::Task<SceneInstance> ContentSystem::LoadSceneAsync(std::string key, engine::LoadSceneMode mode,
                                                         bool activateOnLoad, int priority, Progress progress)
{
    tasks::Task<SceneInstance> task =
        LoadSceneLater(std::move(key), mode, activateOnLoad, priority, std::move(progress));
    task.AttachTo(*this);
    return task;
}

tasks::Task<SceneInstance> ContentSystem::LoadSceneLater(std::string key, engine::LoadSceneMode mode,
                                                         bool activateOnLoad, int priority, Progress progress)
{
    tasks::Task<RecordPtr> loading = AcquireRecordLater(key, {AssetKind::Scene}, {});
    loading.AttachTo(*this);
    // Polled once per frame, rather than awaited directly, so that progress is reported during the
    // load; it stays at 0 until the document and its content are there.
    while (!loading.IsCompleted()) {
        if (progress) {
            progress(0.0f);
        }
        co_await tasks::NextFrame();
    }
    RecordPtr record = co_await std::move(loading);

    auto state = std::make_shared<SceneInstance::State>();
    state->key = key;
    state->name = SceneName(key);
    // Held as Refs because the scene may be built many frames later; the builder can then tell
    // when one of them has been destroyed.
    std::vector<engine::Ref<engine::Object>> content;
    for (const RecordPtr& dependency : record->dependencies) {
        content.emplace_back(dependency->asset);
    }
    std::shared_ptr<const Document> document = record->document;
    // Captures by value, since the scene manager keeps the builder for later. A failure is stored
    // in the state instead of leaving through the scene manager, and is rethrown further down.
    auto builder = [state, document, content](engine::Scene scene) {
        state->scene = scene;
        try {
            std::vector<engine::Object*> assets;
            for (std::size_t i = 0; i < content.size(); ++i) {
                if (content[i].get() == nullptr) {
                    throw ContentException(document->key, "Document '" + document->key + "': the content '" +
                                                              document->contentKeys[i] + "' it refers to is gone.");
                }
                assets.push_back(content[i].get());
            }
            DocumentBuilder::BuildScene(*document, assets);
        } catch (...) {
            state->failure = std::current_exception();
        }
    };
    state->operation = engine::SceneManager::LoadSceneAsync(state->name, builder, mode);
    state->operation->SetPriority(priority);
    state->operation->SetAllowSceneActivation(activateOnLoad);
    // The scene's reference to its record stays here until OnSceneUnloaded sees that scene.
    m_scenes.push_back({state, record});
    // Removing the handler before adding it keeps a single subscription, however many scenes are
    // loaded.
    engine::SceneManager::sceneUnloaded().Unsubscribe({this, &ContentSystem::OnSceneUnloaded});
    engine::SceneManager::sceneUnloaded().Subscribe({this, &ContentSystem::OnSceneUnloaded});

    const std::shared_ptr<engine::AsyncOperation> operation = state->operation;
    // With activateOnLoad false the operation is not done until the caller allows activation, so
    // 0.9 counts as ready; waiting for isDone would keep the caller from getting the SceneInstance
    // it needs for that.
    const auto ready = [&] { return operation->isDone() || (!activateOnLoad && operation->progress() >= 0.9f); };
    while (!ready()) {
        if (progress) {
            progress(operation->progress());
        }
        co_await tasks::NextFrame();
    }
    if (progress) {
        progress(operation->progress());
    }
    if (state->failure) {
        std::rethrow_exception(state->failure);
    }
    co_return SceneInstance(state);
}

// Problems found at once come back as a failed task, so a caller that awaits sees them in the same
// way as later ones. The record is not released here but in OnSceneUnloaded, which also covers
// scenes unloaded by other code.
tasks::Task<void> ContentSystem::UnloadSceneAsync(SceneInstance scene)
{
    if (!scene.IsValid() || !scene.scene().IsValid()) {
        return tasks::FromException(std::make_exception_ptr(
            ContentException(scene.key(), "Content scene '" + scene.key() + "' is not loaded.")));
    }
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::UnloadSceneAsync(scene.scene());
    if (!operation) {
        return tasks::FromException(std::make_exception_ptr(ContentException(
            scene.key(), "Content scene '" + scene.key() + "' cannot be unloaded (it is the last loaded scene).")));
    }
    return WaitUntilDone(std::move(operation));
}

// Called for scenes that were not loaded from content too; those match no entry and change
// nothing. The releases wait until erase_if has finished, as in PruneInstances.
void ContentSystem::OnSceneUnloaded(engine::Scene scene)
{
    std::vector<RecordPtr> released;
    std::erase_if(m_scenes, [&](const LoadedScene& loaded) {
        if (!(loaded.state->scene == scene)) {
            return false;
        }
        released.push_back(loaded.document);
        return true;
    });
    for (const RecordPtr& record : released) {
        ReleaseRecord(record);
    }
}

// Drops everything regardless of reference counts and leaves the system uninitialized: Current
// throws until the next Initialize. m_settings keeps its last value.
void ContentSystem::Reset()
{
    engine::SceneManager::sceneUnloaded().Unsubscribe({this, &ContentSystem::OnSceneUnloaded});
    m_instances.clear();
    m_scenes.clear();
    // The maps are moved into locals, so code that runs while assets are destroyed finds the
    // members empty, and the records live until the end of this method.
    std::map<RecordKey, RecordPtr> records = std::move(m_records);
    m_records.clear();
    std::map<const engine::Object*, RecordPtr> byAsset = std::move(m_byAsset);
    m_byAsset.clear();
    for (auto& [asset, record] : byAsset) {
        if (record->asset) {
            engine::Object::DestroyImmediate(record->asset);
            record->asset = nullptr;
            record->owned.reset();
        }
    }
    // The links are cut without ReleaseRecord, because counting down has no use when the records
    // go together.
    for (auto& [id, record] : records) {
        record->dependencies.clear();
        record->owned.reset();
    }
    m_sceneRecords = 0;
    m_pending.clear();
    m_faults.clear();
    m_addressTransform = {};
    m_current.reset();
    m_local.reset();
    m_cache.reset();
}

} // namespace content
