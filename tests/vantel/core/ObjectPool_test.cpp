/*
 * Drives ObjectPool through its static calls: a template is registered under a key, copies are
 * spawned and given back, and one pool or the whole set is dropped. A template is either a live
 * object or one loaded from the content system, and a content pool also answers to its template's
 * name. The tests judge the outcome by the pool's root, its idle count and the content system's
 * instance count. Pools are process-wide state, so the fixture disposes of them after each test.
 */
#include "vantel/core/ObjectPool.h"

#include "CoreFixture.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using engine::GameObject;
using engine::Ref;

class ObjectPoolTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The scenes are empty: "Main" is where each test starts, and "Other" exists to be loaded
        // over it when persistence is checked.
        engine::SceneManager::AddBuiltInScene("Main", [](engine::Scene) {});
        engine::SceneManager::AddBuiltInScene("Other", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
    }
    void TearDown() override
    {
        // Goes before the base teardown, the reverse of the order in SetUp, so no pool is carried
        // into the next test.
        ObjectPool::Dispose();
        CoreTest::TearDown();
    }

    static content::ContentSystem& Content() { return content::ContentSystem::Main(); }
    // A prefab document whose root object carries name.
    static std::string PrefabNamed(const std::string& name)
    {
        // The name is pasted in unescaped, so it must not contain quotes or backslashes. "Star"
        // gives a root of {"name": "Star"}; the content key is not part of the document.
        return R"({"format": 1, "kind": "prefab", "root": {"name": ")" + name + R"("}})";
    }
    // Steps one frame so that destruction put off to the end of a frame has happened before a test
    // looks at its Ref handles.
    static void EndFrame() { engine::Loop::Step(0.02); }
};

TEST_F(ObjectPoolTest, AddPool_WithPrewarm_QueuesInactiveCopiesUnderAPersistentRoot)
{
    GameObject* coin = GameObject::Create("Coin");
    // Without a key of its own the pool takes the object's name, here "Coin". The count of 3 below
    // shows that the later call asking for 5 neither adds to the pool nor replaces it.
    ObjectPool::AddPool(coin, 3);
    ObjectPool::AddPool(coin, 5);              // same key: nothing
    ObjectPool::AddPool(coin, "OtherCoin", 2); // pooled template under a new key: nothing

    // Registering a live object as a template also deactivates it.
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(ObjectPool::FindPool("OtherCoin"), nullptr);
    const ObjectPool::Pool* pool = ObjectPool::FindPool("Coin");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count(), 3);
    engine::Transform* root = pool->root();
    EXPECT_EQ(root->gameObject()->name(), "Pool [Coin]");
    ASSERT_EQ(root->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(root->GetChild(i)->gameObject()->activeSelf());

    // Root and idle copies survive a scene load.
    engine::SceneManager::LoadScene("Other");
    EndFrame();
    ASSERT_NE(pool->root(), nullptr);
    EXPECT_EQ(pool->root()->childCount(), 3);
    EXPECT_EQ(pool->Count(), 3);
}

TEST_F(ObjectPoolTest, SpawnDespawn_HandOutIdleCopiesFirstInFirstOut)
{
    GameObject* coin = GameObject::Create("Coin");
    ObjectPool::AddPool(coin, "coins", 0);
    const ObjectPool::Pool* pool = ObjectPool::FindPool("coins");

    // An empty pool makes new copies, active, under the root.
    GameObject* a = ObjectPool::Spawn("coins");
    GameObject* b = ObjectPool::Spawn("coins");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->root());

    ObjectPool::Despawn(a);
    ObjectPool::Despawn(b);
    // If this call queued a again, the count would be 3 and the same object could be handed to two
    // callers.
    ObjectPool::Despawn(a); // given back already: nothing
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_FALSE(a->activeSelf());

    // Copies come back in the order they were given back: a was queued before b, so it is the
    // first to leave.
    EXPECT_EQ(ObjectPool::Spawn("coins"), a);
    EXPECT_EQ(ObjectPool::Spawn("coins"), b);
    EXPECT_EQ(pool->Count(), 0);

    // An object no pool gave out stays active and where it is.
    GameObject* stranger = GameObject::Create("Stranger");
    GameObject* holder = GameObject::Create("Holder");
    stranger->transform()->SetParent(holder->transform());
    ObjectPool::Despawn(stranger);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform()->parent(), holder->transform());
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(ObjectPoolTest, SpawnUnderParent_KeepsWorldPlacement_NothingMovedWhenNoCopy)
{
    GameObject* coin = GameObject::Create("Coin");
    // Set before AddPool, so that the prewarmed copy is made from a template already at this
    // position.
    coin->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    ObjectPool::AddPool(coin, "coins", 1);
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetPosition({10.0f, 0.0f, 0.0f});

    GameObject* copy = ObjectPool::Spawn("coins", panel->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), panel->transform());
    // World placement is kept, not local: under a panel at x = 10 the copy's local x has to become
    // 1 - 10 = -9 for its world x to stay 1.
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));

    // An unknown key gives null even with a parent, and the panel still has just the one child
    // from before.
    EXPECT_EQ(ObjectPool::Spawn("missing", panel->transform()), nullptr);
    EXPECT_EQ(panel->transform()->childCount(), 1);
}

TEST_F(ObjectPoolTest, Spawn_DestroyedIdleCopyOrTemplate_IsSkippedNotHandedOut)
{
    GameObject* coin = GameObject::Create("Coin");
    ObjectPool::AddPool(coin, "coins", 2);
    const ObjectPool::Pool* pool = ObjectPool::FindPool("coins");
    // Child order under the root matches queue order here, so first is the copy the next Spawn
    // would hand out.
    GameObject* first = pool->root()->GetChild(0)->gameObject();
    GameObject* second = pool->root()->GetChild(1)->gameObject();

    engine::Object::DestroyImmediate(first);
    // The count falls from 2 to 1 at once, before any Spawn comes across the destroyed copy.
    EXPECT_EQ(pool->Count(), 1);
    // This takes the last idle copy, so the next Spawn would have to make one from the template.
    EXPECT_EQ(ObjectPool::Spawn("coins"), second);

    // Without an idle copy and without its template, nothing can be made.
    engine::Object::DestroyImmediate(coin);
    EXPECT_EQ(ObjectPool::Spawn("coins"), nullptr);
}

TEST_F(ObjectPoolTest, RemovePool_KeyedTemplate_OutCopyGoesBackUnusedAndKeyWorksAgain)
{
    GameObject* coin = GameObject::Create("Coin");
    ObjectPool::AddPool(coin, "coins", 1);
    Ref<engine::Transform> oldRoot = ObjectPool::FindPool("coins")->root();
    Ref<GameObject> out = ObjectPool::Spawn("coins");
    // The single prewarmed copy is already out, so this one is newly made. Giving it back leaves
    // one copy out and one idle, the two states RemovePool treats differently.
    Ref<GameObject> idle = ObjectPool::Spawn("coins");
    ObjectPool::Despawn(idle.get());

    ObjectPool::RemovePool("coins");
    EndFrame();
    EXPECT_FALSE(idle) << "idle copies are destroyed";
    EXPECT_TRUE(oldRoot) << "the root stays";
    ASSERT_TRUE(coin != nullptr);
    EXPECT_EQ(ObjectPool::FindPool("coins"), nullptr);
    EXPECT_EQ(ObjectPool::Spawn("coins"), nullptr); // not a remote-content key either

    // The copy that was out still goes back, to the old root, and is never handed out again.
    ObjectPool::Despawn(out.get());
    EXPECT_FALSE(out->activeSelf());
    EXPECT_EQ(out->transform()->parent(), oldRoot.get());

    // The template outlived its pool and can be registered again. With no prewarm the next Spawn
    // must make a copy, so receiving the old one would mean that the pools were mixed up.
    ObjectPool::AddPool(coin, "coins", 0);
    const ObjectPool::Pool* pool = ObjectPool::FindPool("coins");
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->root(), oldRoot.get());
    GameObject* fresh = ObjectPool::Spawn("coins");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, out.get());
}

TEST_F(ObjectPoolTest, AddPool_ContentKey_TemplateReachedByKeyAndByName)
{
    PutContent({{"Effects/Star.prefab", PrefabNamed("Star")}});
    ObjectPool::AddPool("Effects/Star.prefab", 2);
    // A repeated key must not load a second template or add copies: the instance count stays 1 and
    // the idle count 2.
    ObjectPool::AddPool("Effects/Star.prefab", 2);

    // Only the template counts as an instance of the content; the two pooled copies do not add to
    // it.
    EXPECT_EQ(Content().InstanceCount("Effects/Star.prefab"), 1);
    const ObjectPool::Pool* pool = ObjectPool::FindPool("Effects/Star.prefab");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count(), 2);
    GameObject* templateObject = pool->poolTemplate();
    ASSERT_NE(templateObject, nullptr);
    EXPECT_FALSE(templateObject->activeSelf());
    // The name is read from the template rather than assumed to equal the one in the prefab.
    EXPECT_EQ(ObjectPool::FindPool(templateObject->name()), pool);
}

TEST_F(ObjectPoolTest, Spawn_UnregisteredContentKey_RegistersOnceOrGivesNothing)
{
    // No content yet: nothing, and nothing registered, so a later call tries again.
    EXPECT_EQ(ObjectPool::Spawn("Effects/Star.prefab"), nullptr);
    EXPECT_EQ(ObjectPool::FindPool("Effects/Star.prefab"), nullptr);

    PutContent({{"Effects/Star.prefab", PrefabNamed("Star")}});
    // Content is now in place but lacks this key, so the call gives null and must not leave an
    // empty pool behind.
    EXPECT_EQ(ObjectPool::Spawn("Nope.prefab"), nullptr);
    EXPECT_EQ(ObjectPool::FindPool("Nope.prefab"), nullptr);

    GameObject* copy = ObjectPool::Spawn("Effects/Star.prefab");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    // The pool registered on demand has no spare copies: the only one made went straight to the
    // caller.
    EXPECT_EQ(ObjectPool::FindPool("Effects/Star.prefab")->Count(), 0);
    EXPECT_EQ(Content().InstanceCount("Effects/Star.prefab"), 1);
}

TEST_F(ObjectPoolTest, RemovePool_ContentKey_ReleasesTemplateAndCanBeAddedAgain)
{
    PutContent({{"Effects/Star.prefab", PrefabNamed("Star")}});
    ObjectPool::AddPool("Effects/Star.prefab", 1);
    Ref<GameObject> oldTemplate = ObjectPool::FindPool("Effects/Star.prefab")->poolTemplate();
    // Saved now because the template is destroyed with its pool, and the name key is still needed
    // afterwards.
    const std::string nameKey = oldTemplate->name();

    ObjectPool::RemovePool("Effects/Star.prefab");
    EndFrame();
    EXPECT_FALSE(oldTemplate);
    // Removing a content pool releases its template, whereas a template passed in as a live object
    // is left to its owner.
    EXPECT_EQ(Content().InstanceCount("Effects/Star.prefab"), 0);
    EXPECT_EQ(ObjectPool::FindPool(nameKey), nullptr);

    ObjectPool::AddPool("Effects/Star.prefab", 0);
    ASSERT_NE(ObjectPool::FindPool("Effects/Star.prefab"), nullptr);
    EXPECT_NE(ObjectPool::Spawn("Effects/Star.prefab"), nullptr);
    // Adding the pool again restores the name key along with the content key.
    EXPECT_NE(ObjectPool::Spawn(nameKey), nullptr);
}

TEST_F(ObjectPoolTest, AddPool_ContentKeysWhoseObjectsShareAName_BothSpawn)
{
    // The two keys differ but both root objects are called "Star", so the pools compete for one
    // name key. A is added first and keeps it.
    PutContent({{"A/Star.prefab", PrefabNamed("Star")}, {"B/Star.prefab", PrefabNamed("Star")}});
    ObjectPool::AddPool("A/Star.prefab", 0);
    ObjectPool::AddPool("B/Star.prefab", 0);

    const ObjectPool::Pool* first = ObjectPool::FindPool("A/Star.prefab");
    const ObjectPool::Pool* second = ObjectPool::FindPool("B/Star.prefab");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The name key stays with the first template.
    EXPECT_EQ(ObjectPool::FindPool(first->poolTemplate()->name()), first);
    // Losing the name key does not affect the second pool's own content key.
    EXPECT_NE(ObjectPool::Spawn("B/Star.prefab"), nullptr);
}

TEST_F(ObjectPoolTest, Dispose_DestroysIdleCopiesAndForgetsEverything)
{
    GameObject* coin = GameObject::Create("Coin");
    ObjectPool::AddPool(coin, "coins", 2);
    Ref<engine::Transform> root = ObjectPool::FindPool("coins")->root();
    // Of the two prewarmed copies one is now out and one idle. Spawned without a parent, the first
    // stays under the root, which is why the root has one child after Dispose.
    Ref<GameObject> out = ObjectPool::Spawn("coins");

    ObjectPool::Dispose();
    EndFrame();
    EXPECT_EQ(ObjectPool::FindPool("coins"), nullptr);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->childCount(), 1); // only the copy that was out
    ObjectPool::Despawn(out.get());
    EXPECT_TRUE(out->activeSelf()) << "no longer recorded, so left alone";
}

TEST_F(ObjectPoolTest, Scripts_AddSpawnAndDespawnByKey)
{
    PutContent({{"Effects/Star.prefab", PrefabNamed("Star")}});
    auto domain = std::make_unique<script::ScriptDomain>();
    // The script reads activeSelf on a spawned object, so it needs the engine types bound as well
    // as the pool.
    script::BindEngineTypes(*domain);
    ObjectPool::Bind(*domain);
    // The one prewarmed copy goes out as a, comes back and goes out again as b, so a == b and b is
    // active. The unknown key "none" gives nil, and the joined result is "true,true,true".
    const script::ScriptChunk probe{"Probe", R"(
        local Probe = Class("Probe")
        function Probe.Run()
            local pool = QX.Vantel.ObjectPool
            pool.AddPool("Effects/Star.prefab", 1)
            local a = pool.Spawn("Effects/Star.prefab")
            pool.Despawn(a)
            local b = pool.Spawn("Effects/Star.prefab")
            return tostring(a == b) .. "," .. tostring(b.activeSelf) .. "," .. tostring(pool.Spawn("none") == nil)
        end
    )"};
    ASSERT_TRUE(domain->LoadChunks(std::span(&probe, 1)));
    EXPECT_EQ(domain->InvokeStatic("Probe", "Run", {}), script::ScriptValue("true,true,true"));
}

} // namespace
} // namespace QX::Vantel::testing
