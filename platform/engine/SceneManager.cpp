/*
 * Keeps the records of all scenes, builds and unloads them, and tells listeners about it.
 * Immediate and asynchronous loads both end in LoadBuilt, which collects a scene's objects in a
 * record under construction before the scene counts as loaded. Asynchronous requests only join a
 * queue, and UpdateOperations, called once per frame, advances the one at its head. One shared
 * State holds everything, and objects find their scene by an integer handle.
 */
#include "platform/engine/SceneManager.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <deque>

namespace engine {

namespace {

// Handle 0 means no scene and 1 the persistent one; other scenes count up from 2, and a number is
// not given out again.
constexpr int kPersistentHandle = 1;
// An asynchronous load climbs by this much per frame until it reaches the held point.
constexpr float kProgressPerFrame = 0.3f;
// With steps of 0.3 the progress reads 0.3, 0.6 and 0.9 after three updates, and the fourth may
// activate the scene.
constexpr float kHeldProgress = 0.9f;

struct BuiltInScene
{
    std::string name;
    SceneManager::Builder builder;
};

// One queue entry for three kinds of work: an unload uses handle, a load from the built-in list
// uses buildIndex, and any other load uses name and builder.
struct PendingOperation
{
    std::shared_ptr<AsyncOperation> operation;
    bool unload = false;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    int handle = 0;
    // A scene from outside the built-in list: its name and builder.
    std::string name;
    SceneManager::Builder builder;
};

} // namespace

// Records are held through unique_ptr so that their addresses, and those of their root lists, stay
// the same while the vectors grow or a record moves from building to scenes.
struct SceneManager::State
{
    std::vector<BuiltInScene> builtIns;
    std::vector<std::unique_ptr<SceneRecord>> scenes;
    std::vector<std::unique_ptr<SceneRecord>> building;
    SceneRecord persistent{kPersistentHandle, "DontDestroyOnLoad", -1, true, {}};
    std::deque<PendingOperation> operations;
    int activeHandle = 0;
    int nextHandle = kPersistentHandle + 1;
    base::Event<Scene, LoadSceneMode> sceneLoaded;
    base::Event<Scene> sceneUnloaded;
    base::Event<Scene, Scene> activeSceneChanged;
};

SceneManager::State& SceneManager::Data()
{
    static State state;
    return state;
}

namespace {

// Builders and event listeners run through this, so an exception from one is logged and the load
// or unload around it still finishes its bookkeeping.
template <class F> void Guarded(F&& f)
{
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

int FindBuiltIn(const std::vector<BuiltInScene>& builtIns, std::string_view name)
{
    for (std::size_t i = 0; i < builtIns.size(); ++i) {
        if (builtIns[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LogUnknownScene(std::string_view name)
{
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it is not in the built-in scene list.");
}

} // namespace

// Scenes under construction are found too, so a builder can use the Scene it is given. Handle 0
// matches no record and gives null.
SceneManager::SceneRecord* SceneManager::Record(int handle)
{
    State& state = Data();
    if (handle == kPersistentHandle) {
        return &state.persistent;
    }
    for (auto& record : state.scenes) {
        if (record->handle == handle) {
            return record.get();
        }
    }
    for (auto& record : state.building) {
        if (record->handle == handle) {
            return record.get();
        }
    }
    return nullptr;
}

void SceneManager::AddBuiltInScene(std::string name, Builder builder)
{
    // Names must be unique because loading by name takes the first match.
    if (FindBuiltIn(Data().builtIns, name) >= 0) {
        throw base::ArgumentException("A built-in scene named '" + name + "' already exists.", "name");
    }
    Data().builtIns.push_back({std::move(name), std::move(builder)});
}

int SceneManager::sceneCountInBuildSettings()
{
    return static_cast<int>(Data().builtIns.size());
}

int SceneManager::sceneCount()
{
    // Neither the persistent scene nor scenes still being built are counted.
    return static_cast<int>(Data().scenes.size());
}

Scene SceneManager::GetSceneAt(int index)
{
    const auto& scenes = Data().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        throw base::ArgumentOutOfRangeException("index");
    }
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetActiveScene()
{
    return Scene(Data().activeHandle);
}

bool SceneManager::SetActiveScene(Scene scene)
{
    State& state = Data();
    const SceneRecord* record = Record(scene.handle());
    // A scene cannot become active while it is being built, and the persistent scene cannot at
    // all.
    if (record == nullptr || !record->loaded || record->handle == kPersistentHandle) {
        return false;
    }
    // Choosing the scene that is already active succeeds without raising the event.
    if (state.activeHandle != record->handle) {
        const Scene previous(state.activeHandle);
        state.activeHandle = record->handle;
        Guarded([&] { state.activeSceneChanged.Invoke(previous, scene); });
    }
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name)
{
    for (const auto& record : Data().scenes) {
        if (record->name == name) {
            return Scene(record->handle);
        }
    }
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex)
{
    for (const auto& record : Data().scenes) {
        // Scenes from outside the list carry -1, so without the second test a query for -1 would
        // return one of them.
        if (record->buildIndex == buildIndex && buildIndex >= 0) {
            return Scene(record->handle);
        }
    }
    return Scene();
}

void SceneManager::LoadScene(std::string_view sceneName, LoadSceneMode mode)
{
    const int index = FindBuiltIn(Data().builtIns, sceneName);
    if (index < 0) {
        LogUnknownScene(sceneName);
        return;
    }
    LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    State& state = Data();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(state.builtIns.size())) {
        std::string name = "#";
        name += std::to_string(buildIndex);
        LogUnknownScene(name);
        return;
    }
    const BuiltInScene& builtIn = state.builtIns[static_cast<std::size_t>(buildIndex)];
    // The name and builder are passed by value, so a builder that adds built-in scenes, and so
    // reallocates the list, does not disturb the running load.
    LoadBuilt(builtIn.name, buildIndex, builtIn.builder, mode);
}

// A single load replacing A with B normally raises sceneUnloaded(A), then activeSceneChanged(A,
// B), then sceneLoaded(B). The new scene is built before the old ones go, so for a while the
// objects of both exist.
void SceneManager::LoadBuilt(std::string name, int buildIndex, Builder builder, LoadSceneMode mode)
{
    State& state = Data();
    auto fresh = std::make_unique<SceneRecord>();
    fresh->handle = state.nextHandle++;
    fresh->name = std::move(name);
    fresh->buildIndex = buildIndex;
    const int handle = fresh->handle;

    // Build while the scene is not loaded: its objects stay dormant until all of them exist.
    state.building.push_back(std::move(fresh));
    if (builder) {
        Guarded([&] { builder(Scene(handle)); });
    }
    // Searched by handle because the builder may itself have loaded scenes, which adds and removes
    // entries in this list.
    auto buildingIt = std::find_if(state.building.begin(), state.building.end(),
                                   [handle](const auto& record) { return record->handle == handle; });
    std::unique_ptr<SceneRecord> built = std::move(*buildingIt);
    state.building.erase(buildingIt);

    const Scene previousActive(state.activeHandle);
    if (mode == LoadSceneMode::Single) {
        // Cleared first so that UnloadSceneNow does not promote each remaining old scene in turn
        // and announce it as active; previousActive keeps the old handle for the event below.
        state.activeHandle = 0;
        // UnloadSceneNow erases from state.scenes, so the loop walks a copy of the handles.
        std::vector<int> handles;
        for (const auto& record : state.scenes) {
            handles.push_back(record->handle);
        }
        for (int old : handles) {
            UnloadSceneNow(old);
        }
    }
    SceneRecord* record = built.get();
    record->loaded = true;
    state.scenes.push_back(std::move(built));
    const Scene scene(handle);
    // An additive load takes over as active scene only when there is none, as with the very first
    // load.
    if (mode == LoadSceneMode::Single || state.activeHandle == 0) {
        state.activeHandle = handle;
        Guarded([&] { state.activeSceneChanged.Invoke(previousActive, scene); });
    }
    // Waking an object may create, move or destroy roots, so the loop walks a copy and skips those
    // that have died or left for another scene.
    const std::vector<Transform*> roots = record->roots;
    for (Transform* root : roots) {
        if (root->IsAlive() && root->gameObject()->m_sceneHandle == handle) {
            root->gameObject()->RefreshActive();
        }
    }
    Guarded([&] { state.sceneLoaded.Invoke(scene, mode); });
}

// Destroys the scene's objects while its record still exists, then drops the record, picks a new
// active scene if needed and raises the events. A handle that is not among the loaded scenes is
// ignored.
void SceneManager::UnloadSceneNow(int handle)
{
    State& state = Data();
    SceneRecord* record = nullptr;
    for (auto& candidate : state.scenes) {
        if (candidate->handle == handle) {
            record = candidate.get();
        }
    }
    if (record == nullptr) {
        return;
    }
    // OnDestroy may create objects in the dying scene; sweep until it is empty (bounded).
    for (int round = 0; round < 16 && !record->roots.empty(); ++round) {
        // Destroying a root changes the record's list, hence the copy; the IsAlive test skips
        // roots that an earlier one took with it.
        const std::vector<Transform*> roots = record->roots;
        for (Transform* root : roots) {
            if (root->IsAlive()) {
                root->gameObject()->DestroyNow();
            }
        }
    }
    auto it = std::find_if(state.scenes.begin(), state.scenes.end(),
                           [handle](const auto& candidate) { return candidate->handle == handle; });
    state.scenes.erase(it);
    const Scene unloaded(handle);
    if (state.activeHandle == handle) {
        // The scene loaded longest ago takes over; when none is left there is no active scene and
        // no activeSceneChanged.
        state.activeHandle = state.scenes.empty() ? 0 : state.scenes.front()->handle;
        if (state.activeHandle != 0) {
            Guarded([&] { state.activeSceneChanged.Invoke(unloaded, Scene(state.activeHandle)); });
        }
    }
    // The record is gone by now, so listeners get a Scene that is no longer valid: they can
    // compare its handle, but its name reads empty.
    Guarded([&] { state.sceneUnloaded.Invoke(unloaded); });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode)
{
    const int index = FindBuiltIn(Data().builtIns, sceneName);
    if (index < 0) {
        LogUnknownScene(sceneName);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // Nothing is built here; UpdateOperations does the work on later frames, in the order of the
    // requests.
    Data().operations.push_back({operation, false, index, mode, 0});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, Builder builder, LoadSceneMode mode)
{
    auto operation = std::make_shared<AsyncOperation>();
    Data().operations.push_back({operation, false, -1, mode, 0, std::move(name), std::move(builder)});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene)
{
    State& state = Data();
    const SceneRecord* record = Record(scene.handle());
    if (record == nullptr || !record->loaded || record->handle == kPersistentHandle) {
        Debug::LogError("UnloadSceneAsync: the scene is not loaded.");
        return nullptr;
    }
    // Checked when the request is made, against the scenes loaded at that moment.
    if (state.scenes.size() <= 1) {
        Debug::LogError("UnloadSceneAsync: unloading the last loaded scene is not supported.");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    state.operations.push_back({operation, true, -1, LoadSceneMode::Single, record->handle});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view sceneName)
{
    // An unknown name gives a default Scene, which the other overload rejects with a log entry and
    // null.
    return UnloadSceneAsync(GetSceneByName(sceneName));
}

// The persistent scene counts as loaded, so it is a valid target, and an object moved there
// survives single loads.
void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene)
{
    const SceneRecord* record = Record(scene.handle());
    if (go == nullptr || !go->IsAlive() || record == nullptr || !record->loaded) {
        Debug::LogError("MoveGameObjectToScene: the object or the scene is not valid.");
        return;
    }
    if (go->transform()->parent() != nullptr) {
        Debug::LogError("MoveGameObjectToScene: only root objects can be moved to another scene.");
        return;
    }
    if (go->m_sceneHandle == record->handle) {
        return;
    }
    // The root must leave the old list before m_sceneHandle changes, since that handle is what
    // finds the list.
    RemoveRoot(go->m_sceneHandle, go->transform());
    go->m_sceneHandle = record->handle;
    AddRoot(record->handle, go->transform());
    go->RefreshActive();
}

// Each call takes one step: it raises the progress of the first load, finds it held, or completes
// one operation. Unloads have no progress phase and complete on the first call that finds them at
// the head.
void SceneManager::UpdateOperations()
{
    State& state = Data();
    while (!state.operations.empty()) {
        // A copy, whose shared_ptr keeps the operation alive after the entry is popped, even if
        // the caller has dropped its own.
        PendingOperation pending = state.operations.front();
        AsyncOperation& operation = *pending.operation;
        if (!pending.unload && operation.m_progress < kHeldProgress) {
            operation.m_progress = std::min(kHeldProgress, operation.m_progress + kProgressPerFrame);
            return;
        }
        if (!pending.unload && !operation.m_allowSceneActivation) {
            return; // held: later operations wait behind it
        }
        // Removed before it runs, so that listeners and builders can queue new operations or call
        // Reset without touching this one.
        state.operations.pop_front();
        if (pending.unload) {
            UnloadSceneNow(pending.handle);
        } else if (pending.builder) {
            LoadBuilt(pending.name, -1, pending.builder, pending.mode);
        } else {
            LoadScene(pending.buildIndex, pending.mode);
        }
        // Set even if the builder threw, so code waiting for isDone does not wait forever;
        // completed follows the scene events.
        operation.m_progress = 1.0f;
        operation.m_isDone = true;
        Guarded([&] { operation.completed.Invoke(operation); });
        return; // one completion per frame
    }
}

base::Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded()
{
    return Data().sceneLoaded;
}

base::Event<Scene>& SceneManager::sceneUnloaded()
{
    return Data().sceneUnloaded;
}

base::Event<Scene, Scene>& SceneManager::activeSceneChanged()
{
    return Data().activeSceneChanged;
}

// New objects go to the innermost scene being built, otherwise to the active one. With neither, an
// empty loaded scene is created and made active without raising any event.
int SceneManager::HandleForNewObjects()
{
    State& state = Data();
    if (!state.building.empty()) {
        return state.building.back()->handle;
    }
    if (state.activeHandle == 0) {
        auto untitled = std::make_unique<SceneRecord>();
        untitled->handle = state.nextHandle++;
        untitled->name = "Untitled";
        untitled->loaded = true;
        state.activeHandle = untitled->handle;
        state.scenes.push_back(std::move(untitled));
    }
    return state.activeHandle;
}

bool SceneManager::IsLoaded(int handle)
{
    const SceneRecord* record = handle == 0 ? nullptr : Record(handle);
    return record != nullptr && record->loaded;
}

int SceneManager::PersistentHandle()
{
    return kPersistentHandle;
}

// Gives the live list, not a copy; the pointer is good only until the scene is unloaded.
std::vector<Transform*>* SceneManager::Roots(int handle)
{
    SceneRecord* record = handle == 0 ? nullptr : Record(handle);
    return record ? &record->roots : nullptr;
}

void SceneManager::AddRoot(int handle, Transform* root)
{
    if (std::vector<Transform*>* roots = Roots(handle)) {
        roots->push_back(root);
    }
}

void SceneManager::RemoveRoot(int handle, Transform* root)
{
    if (std::vector<Transform*>* roots = Roots(handle)) {
        roots->erase(std::remove(roots->begin(), roots->end(), root), roots->end());
    }
}

// Scenes under construction are left out, which keeps their objects from being visited early; the
// persistent scene comes last.
std::vector<std::vector<Transform*>*> SceneManager::LoadedRootLists()
{
    State& state = Data();
    std::vector<std::vector<Transform*>*> lists;
    for (auto& record : state.scenes) {
        if (record->loaded) {
            lists.push_back(&record->roots);
        }
    }
    lists.push_back(&state.persistent.roots);
    return lists;
}

// Drops the records without destroying their objects or raising events, and queued operations
// never complete. nextHandle keeps counting, so a Scene kept from before cannot match a later one.
void SceneManager::Reset()
{
    State& state = Data();
    state.builtIns.clear();
    state.scenes.clear();
    state.building.clear();
    state.persistent.roots.clear();
    state.operations.clear();
    state.activeHandle = 0;
    state.sceneLoaded.Clear();
    state.sceneUnloaded.Clear();
    state.activeSceneChanged.Clear();
}

} // namespace engine
