/*
 * Puts small scene documents under content keys, loads them through the content system and checks
 * what SceneManager then holds. A load is a task that Finish runs to its end; its result is a
 * SceneInstance, either activated already or held until ActivateAsync. The success tests also
 * follow LoadedAssetCount, because a scene's document and the content it refers to must stay
 * loaded as long as the scene and go with it.
 */
#include "ContentFixture.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

using engine::LoadSceneMode;
using engine::SceneManager;

// The reference to "caller" points forward, to a root that comes later in the list, so ids have to
// be resolved across the whole scene and not root by root. The "$content" field makes loading this
// scene load a second asset.
constexpr const char* kLevel = R"({"format": 1, "kind": "scene", "roots": [
    {"name": "Board", "id": "board", "components": [{"type": "Tests.Content.Probe", "fields": {
        "label": "board", "target": {"$ref": "caller"}, "note": {"$content": "Texts/Rules.txt"}}}]},
    {"name": "Caller", "id": "caller", "children": [{"name": "Ball"}]}
]})";

class ContentSceneTest : public ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        Put("Level01.scene", kLevel);
        Put("Lobby.scene", R"({"format": 1, "kind": "scene", "roots": [{"name": "Lobby"}]})");
        // The id "b" exists, so the reference can be resolved, but B carries no component that the
        // field "peer" could hold. The load therefore fails over the type and not over a missing
        // id.
        Put("Broken.scene", R"({"format": 1, "kind": "scene", "roots": [{"name": "A", "components": [
            {"type": "Tests.Content.Probe", "fields": {"peer": {"$ref": "b"}}}]}, {"name": "B", "id": "b"}]})");
        Put("Texts/Rules.txt", "five in a row");
        BuildCatalog();
        engine::GameObject::Create("Shell"); // the scene that stays loaded
    }
};

TEST_F(ContentSceneTest, LoadHeld_NothingWakesUntilActivated_ThenTheWholeSceneArrives)
{
    std::vector<float> reports;
    // The false keeps the loaded scene from activating, and 100 is the priority read back from the
    // operation below. The callback writes to a local vector, which has to outlive the load.
    tasks::Task<SceneInstance> loading = system->LoadSceneAsync("Level01.scene", LoadSceneMode::Additive, false, 100,
                                                                [&reports](float value) { reports.push_back(value); });
    Finish(loading);
    ASSERT_TRUE(loading.IsSucceeded()) << FailureOf(loading);
    SceneInstance instance = loading.Result();
    EXPECT_EQ(instance.name(), "Level01");
    EXPECT_FALSE(instance.isActivated());
    EXPECT_EQ(instance.state()->operation->priority(), 100);
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 0.9f) << "a held load waits at 0.9";
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));

    Step(5);
    EXPECT_FALSE(SceneManager::GetSceneByName("Level01").IsValid()) << "held: not loaded yet";
    EXPECT_EQ(engine::Object::FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(system->LoadedAssetCount(), 2u) << "the document and the text it refers to";

    tasks::Task<void> activating = instance.ActivateAsync();
    Finish(activating);
    ASSERT_TRUE(activating.IsSucceeded()) << FailureOf(activating);
    const engine::Scene scene = instance.scene();
    ASSERT_TRUE(scene.IsValid());
    EXPECT_EQ(scene, SceneManager::GetSceneByName("Level01"));
    EXPECT_EQ(scene.buildIndex(), -1);
    // Board and Caller are the roots; Ball is a child of Caller and does not count.
    ASSERT_EQ(scene.rootCount(), 2);
    auto* probe = engine::Object::FindObjectOfType<Probe>();
    ASSERT_NE(probe, nullptr);
    // The label was copied during Awake, so this shows that the fields were filled in before the
    // object woke.
    EXPECT_EQ(probe->labelAtAwake, "board");
    EXPECT_EQ(probe->target.get(), scene.GetRootGameObjects()[1]);
    ASSERT_TRUE(probe->note);
    EXPECT_EQ(probe->note->text(), "five in a row");

    tasks::Task<void> unloading = system->UnloadSceneAsync(instance);
    Finish(unloading);
    ASSERT_TRUE(unloading.IsSucceeded()) << FailureOf(unloading);
    EXPECT_FALSE(SceneManager::GetSceneByName("Level01").IsValid());
    EXPECT_EQ(system->LoadedAssetCount(), 0u) << "the document goes with its scene";
}

TEST_F(ContentSceneTest, LoadSingle_ReplacesTheOpenScenes_AndReleasesTheirDocuments)
{
    tasks::Task<SceneInstance> lobby = system->LoadSceneAsync("Lobby.scene", LoadSceneMode::Additive);
    Finish(lobby);
    ASSERT_TRUE(lobby.IsSucceeded()) << FailureOf(lobby);
    EXPECT_TRUE(lobby.Result().isActivated());
    // The lobby refers to no content, so its document is the one asset loaded.
    EXPECT_EQ(system->LoadedAssetCount(), 1u);

    tasks::Task<SceneInstance> level = system->LoadSceneAsync("Level01.scene", LoadSceneMode::Single);
    Finish(level);
    ASSERT_TRUE(level.IsSucceeded()) << FailureOf(level);
    // Single mode closes both the shell's scene and the lobby, leaving one. The asset count goes
    // from 1 to 2: the lobby's document leaves, the level's document and its text arrive.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), level.Result().scene());
    EXPECT_FALSE(lobby.Result().scene().IsValid());
    EXPECT_EQ(system->LoadedAssetCount(), 2u) << "the lobby's document is gone, the level's two remain";
}

TEST_F(ContentSceneTest, Load_Failures_NameTheSceneKey)
{
    tasks::Task<SceneInstance> broken = system->LoadSceneAsync("Broken.scene", LoadSceneMode::Additive);
    Finish(broken);
    // The message gives the target's name, 'B', and not the id 'b' written in the document.
    EXPECT_EQ(FailureOf(broken), "Document 'Broken.scene', object 'A', component 'Tests.Content.Probe', field 'peer': "
                                 "the reference to 'B' does not fit the field's type.")
        << "nothing fits: B has no Probe";

    tasks::Task<SceneInstance> notScene = system->LoadSceneAsync("Texts/Rules.txt", LoadSceneMode::Additive);
    Finish(notScene);
    EXPECT_EQ(FailureOf(notScene), "Content 'Texts/Rules.txt' is a TextAsset, not a Scene.");

    // The 3 is a delay in frames: after two steps the load is still pending, and only then does it
    // fail with the given message.
    system->SetFault("Lobby.scene", {"injected: no lobby today", 3});
    tasks::Task<SceneInstance> faulted = system->LoadSceneAsync("Lobby.scene");
    Step(2);
    EXPECT_FALSE(faulted.IsCompleted());
    Finish(faulted);
    EXPECT_EQ(FailureOf(faulted), "injected: no lobby today");
    EXPECT_EQ(SceneManager::sceneCount(), 2) << "the shell and the (empty) broken scene";
}

} // namespace
} // namespace content::testing
