/*
 * Runs small scripted scenes through loading and unloading, and compares the order of the lines
 * they leave in a shared journal. The fixture registers two scenes whose build functions create
 * recording objects, and its event handlers write to the same journal, so component callbacks and
 * scene events form one sequence. Tests take the journal once before the action they examine, to
 * drop the lines of their own setup. A plain load has taken effect when the call returns, while
 * the asynchronous operations advance only as Step runs frames.
 */
#include "platform/engine/SceneManager.h"

#include "EngineFixture.h"
#include "platform/engine/Transform.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Finds, when it wakes, the object named "target" in its own scene.
class Seeker : public MonoBehaviour
{
public:
    bool foundTarget = false;

protected:
    void Awake() override
    {
        for (GameObject* root : gameObject()->scene().GetRootGameObjects()) {
            foundTarget = foundTarget || root->name() == "target";
        }
    }
};

class SceneManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Registration order gives the build index: Menu gets 0 and Level gets 1, which a test
        // below reads back.
        SceneManager::AddBuiltInScene("Menu", [](Scene) { AddRecorder(GameObject::Create("menu"), "Menu"); });
        SceneManager::AddBuiltInScene("Level", [](Scene) {
            // The seeker is created before its target, so it finds it only if Awake waits until
            // this whole function has run.
            GameObject::Create("seeker")->AddComponent<Seeker>();
            GameObject::Create("target");
            // This must stay the last root created here: the unload test picks it with back().
            AddRecorder(GameObject::Create("level"), "Level");
        });
        SceneManager::sceneLoaded().Subscribe([](Scene scene, LoadSceneMode mode) {
            Journal().push_back("loaded " + scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded().Subscribe([](Scene) { Journal().push_back("unloaded"); });
        // The second argument is the scene that becomes active, so the line names the new scene
        // and not the one left behind.
        SceneManager::activeSceneChanged().Subscribe(
            [](Scene, Scene next) { Journal().push_back("active " + next.name()); });
    }
};

TEST_F(SceneManagerTest, LoadScene_SingleReplacesScenesButNotPersistentObjects)
{
    SceneManager::LoadScene("Menu");
    // The scene becomes active before its objects wake, and the loaded event comes after their
    // OnEnable.
    EXPECT_EQ(TakeJournal(), (Lines{"active Menu", "Menu.Awake", "Menu.OnEnable", "loaded Menu single"}));
    GameObject* keeper = GameObject::Create("keeper");
    AddRecorder(keeper, "Keep");
    // Moves the keeper out of Menu, so that the single load below does not destroy it with that
    // scene.
    Object::DontDestroyOnLoad(keeper);
    const Ref<GameObject> menuObject(SceneManager::GetActiveScene().GetRootGameObjects().front());
    TakeJournal();

    SceneManager::LoadScene("Level");
    // Menu is torn down completely before Level becomes active. No "Keep" line may appear, since
    // the persistent object is neither disabled nor woken again.
    EXPECT_EQ(TakeJournal(), (Lines{"Menu.OnDisable", "Menu.OnDestroy", "unloaded", "active Level", "Level.Awake",
                                    "Level.OnEnable", "loaded Level single"}));
    EXPECT_FALSE(menuObject);
    ASSERT_TRUE(keeper->IsAlive());
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    // The scene that holds persistent objects is not counted, although the keeper reports it as
    // its own.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);

    Seeker* seeker = Object::FindObjectOfType<Seeker>();
    ASSERT_NE(seeker, nullptr);
    EXPECT_TRUE(seeker->foundTarget) << "a scene's objects wake only once all of them exist";
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 2u) << "persistent objects are found too";
}

TEST_F(SceneManagerTest, LoadScene_AdditiveKeepsTheActiveScene)
{
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_TRUE(SceneManager::GetSceneByName("Level").isLoaded());
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Level")));
    EXPECT_EQ(GameObject::Create("new")->scene().name(), "Level");

    // An unknown name logs one error and leaves the loaded scenes alone; the asynchronous form
    // signals it with a null operation.
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(CountLogs(LogType::Error), 1u);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneManagerTest, LoadSceneAsync_HoldsAt90PercentUntilActivationIsAllowed)
{
    SceneManager::LoadScene("Menu");
    TakeJournal();
    std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync("Level");
    ASSERT_NE(operation, nullptr);
    // This has to come before the frame that would activate the scene, or there is nothing left to
    // hold.
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    operation->completed.Subscribe([&completions](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
    });
    std::shared_ptr<AsyncOperation> behind = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);

    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Step();
        progress.push_back(operation->progress());
    }
    // Loading adds 0.3 a frame, so three frames reach 0.9, and the other three show it staying
    // there.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(behind->progress(), 0.0f) << "later operations wait behind a held one";
    EXPECT_FALSE(SceneManager::GetSceneByName("Level").IsValid());
    // "unloaded" contains "loaded" too, so this one search also proves that Menu has not been
    // unloaded yet.
    for (const std::string& line : TakeJournal()) {
        EXPECT_EQ(line.find("loaded"), std::string::npos) << line;
    }

    operation->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    // Four more frames let the queued Menu load finish. Level replaced the first Menu and the
    // second was added to it, which makes two scenes.
    Step(4);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(behind->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneManagerTest, UnloadSceneAsync_DestroysItsObjectsAndRefusesTheLastScene)
{
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    const Ref<GameObject> level(SceneManager::GetSceneByName("Level").GetRootGameObjects().back());
    TakeJournal();

    std::shared_ptr<AsyncOperation> unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_NE(unload, nullptr);
    // The call only queues the work: the object lives until the next frame runs.
    EXPECT_TRUE(level);
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(level);
    const Lines journal = TakeJournal();
    const auto destroyed = std::find(journal.begin(), journal.end(), "Level.OnDestroy");
    EXPECT_NE(destroyed, journal.end());
    // The search starts at the OnDestroy line, so an "unloaded" written earlier would not be
    // found.
    EXPECT_NE(std::find(destroyed, journal.end(), "unloaded"), journal.end()) << "the event follows the destruction";

    // Menu is now the last scene and Level is no longer loaded, so both calls are refused with an
    // error each.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Level"), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error), 2u);
}

} // namespace
} // namespace engine::testing
