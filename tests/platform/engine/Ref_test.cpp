/*
 * Checks when a Ref stops pointing at its object. Handles are taken to a live object and its
 * component, the object is destroyed in one of several ways, and the handles are read before and
 * after Step, which completes a frame. Further tests create new objects after destruction and
 * compare handles of different types.
 */
#include "EngineFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace engine::testing {
namespace {

class RefTest : public EngineTest
{
};

class Marker : public MonoBehaviour
{
};

TEST_F(RefTest, Handles_ReadEmptyOnceTheTargetIsDestroyed)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObject*)> destroy;
        // False for Destroy, which leaves the object readable until the frame ends; the other
        // cases empty the handle at once.
        bool emptyBeforeFrameEnd;
    };
    const Case cases[] = {
        {"DestroyImmediate of the object", [](GameObject* go) { Object::DestroyImmediate(go); }, true},
        {"DestroyImmediate of the parent",
         [](GameObject* go) { Object::DestroyImmediate(go->transform()->parent()->gameObject()); }, true},
        {"Destroy of the object", [](GameObject* go) { Object::Destroy(go); }, false},
        {"unload of its scene", [](GameObject*) { SceneManager::LoadScene("Other"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop::Reset();
        SceneManager::AddBuiltInScene("Other", nullptr);
        GameObject* parent = GameObject::Create("parent");
        GameObject* go = GameObject::Create("go");
        // The second case destroys the object through its parent, so the link must exist first.
        go->transform()->SetParent(parent->transform());
        const Ref<GameObject> object(go);
        const Ref<Marker> component(go->AddComponent<Marker>());
        const Ref<Component> asBase = component;
        ASSERT_TRUE(object && component && asBase);

        c.destroy(go);
        EXPECT_EQ(!object, c.emptyBeforeFrameEnd);
        Step();
        EXPECT_FALSE(object);
        EXPECT_FALSE(component);
        EXPECT_FALSE(asBase);
        EXPECT_TRUE(object == nullptr);
        // The arrow on an empty handle throws rather than reaching freed memory.
        EXPECT_THROW((void)object->name(), base::NullReferenceException);
    }
}

TEST_F(RefTest, ReusedSlot_DoesNotReviveAnOldHandle)
{
    std::vector<Ref<GameObject>> old;
    for (int i = 0; i < 8; ++i) {
        GameObject* go = GameObject::Create("old");
        old.emplace_back(go);
        Object::DestroyImmediate(go);
    }
    Step(); // frees the memory, so new objects may take the same slots and addresses
    std::vector<Ref<GameObject>> fresh;
    for (int i = 0; i < 8; ++i) {
        fresh.emplace_back(GameObject::Create("fresh"));
    }
    // The old handles are read only after the new objects exist, since a reused slot is what could
    // make them look alive.
    for (const Ref<GameObject>& ref : old) {
        EXPECT_FALSE(ref);
    }
    for (const Ref<GameObject>& ref : fresh) {
        EXPECT_TRUE(ref);
    }
}

TEST_F(RefTest, As_CastsToTheTargetsTypeAndEqualityFollowsTheTarget)
{
    GameObject* go = GameObject::Create("go");
    Marker* marker = go->AddComponent<Marker>();
    const Ref<Component> component(marker);
    EXPECT_EQ(component.As<Marker>().get(), marker);
    // A cast to a type the target doesn't have gives an empty handle, not an error.
    EXPECT_FALSE(component.As<Transform>());
    EXPECT_TRUE(component == Ref<Marker>(marker));
    // Both components sit on the same object, yet handles to them differ.
    EXPECT_FALSE(component == Ref<Component>(go->transform()));
    EXPECT_TRUE(Ref<Marker>() == Ref<Transform>()) << "empty handles are equal";
    EXPECT_FALSE(Ref<GameObject>(static_cast<GameObject*>(nullptr)));
}

} // namespace
} // namespace engine::testing
