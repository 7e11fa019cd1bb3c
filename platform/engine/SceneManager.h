#pragma once
// Scenes and their loading. Built-in scenes are registered by name with a builder that creates their
// objects; the builder runs with the new scene not yet loaded, so its objects stay dormant until the whole
// scene exists and then get Awake and OnEnable in hierarchy order. Besides the loaded scenes there is one
// persistent scene ("DontDestroyOnLoad") that no load replaces and sceneCount does not count.

#include "platform/base/Event.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

enum class LoadSceneMode
{
    Single,
    Additive
};

class SceneManager
{
public:
    using Builder = std::function<void(Scene)>;

    SceneManager() = delete;

    // Adds a scene to the built-in list; its build index is its position there. A second scene of the same
    // name throws ArgumentException.
    static void AddBuiltInScene(std::string name, Builder builder);
    static int sceneCountInBuildSettings();

    // Loaded scenes, the persistent one not counted.
    static int sceneCount();
    // Throws ArgumentOutOfRangeException outside [0, sceneCount).
    static Scene GetSceneAt(int index);
    // The scene new objects go to; invalid when none is loaded.
    static Scene GetActiveScene();
    // Makes a loaded scene active; false (and no change) for an invalid, unloaded or persistent one.
    static bool SetActiveScene(Scene scene);
    // The first loaded scene of that name; invalid when there is none.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);

    // Loads a built-in scene now. Single first unloads every loaded scene (their objects are destroyed,
    // persistent ones survive) and makes the new one active; Additive adds it. An unknown name logs an
    // error and loads nothing.
    static void LoadScene(std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the next frames (see AsyncOperation); null, with an error logged, for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene from outside the built-in list (a scene read from content): named name, built by
    // builder as a built-in scene is, over the next frames as above; its build index is -1.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, Builder builder, LoadSceneMode mode);
    // Unloads on the next frame, destroying the scene's objects. Null, with an error logged, for a scene
    // that is not loaded and for the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view sceneName);
    // Moves a root object (and its tree) to another loaded scene.
    static void MoveGameObjectToScene(GameObject* go, Scene scene);

    // (scene, mode) after a scene's objects had Awake and OnEnable.
    static base::Event<Scene, LoadSceneMode>& sceneLoaded();
    // After a scene's objects were destroyed; the scene is no longer valid.
    static base::Event<Scene>& sceneUnloaded();
    // (previous, new) whenever the active scene changes.
    static base::Event<Scene, Scene>& activeSceneChanged();

private:
    friend class Scene;
    friend class GameObject;
    friend class Transform;
    friend class Object;
    friend class ObjectCloner;
    friend class Loop;

    struct SceneRecord
    {
        int handle = 0;
        std::string name;
        int buildIndex = -1;
        bool loaded = false;
        std::vector<Transform*> roots;
    };
    struct State;
    static State& Data();

    // The record of a valid scene (the persistent one included); null otherwise.
    static SceneRecord* Record(int handle);

    // Builds a scene (dormant until it is complete), loads it in mode and raises the events.
    static void LoadBuilt(std::string name, int buildIndex, Builder builder, LoadSceneMode mode);
    // Destroys a loaded scene's objects, removes it and raises the events.
    static void UnloadSceneNow(int handle);
    // The loop advances pending operations once per frame.
    static void UpdateOperations();
    // Destroys every scene and object without callbacks, forgets the built-in list, operations and events.
    static void Reset();

    // The scene a new object joins: the one being built, else the active one (made when none exists).
    static int HandleForNewObjects();
    static bool IsLoaded(int handle);
    static int PersistentHandle();
    static std::vector<Transform*>* Roots(int handle);
    static void AddRoot(int handle, Transform* root);
    static void RemoveRoot(int handle, Transform* root);
    // Every loaded scene's roots, in load order, the persistent scene last.
    static std::vector<std::vector<Transform*>*> LoadedRootLists();
};

} // namespace engine
