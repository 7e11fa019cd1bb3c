/*
 * Runs short Lua bodies that call the engine's component functions and checks which adaptors and
 * script instances result. Values passed to Run appear in the body as a and b, and Notes gives the
 * calls noted since it was last read. The first tests add and look up components; those on
 * CloneTest build a small linked tree, instantiate it from script and compare the copy's fields
 * and placement with the original's.
 */
#include "vantel/hotupdate/ComponentRedirections.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "tests/vantel/hotupdate/RedirectionFixture.h"
#include "vantel/hotupdate/Tools.h"

#include <gtest/gtest.h>
#include <string>

namespace QX::Vantel::ILRSolution::testing {
namespace {

using script::ScriptObject;
using script::ScriptValue;

using ComponentRedirectionsTest = RedirectionTest;

TEST_F(ComponentRedirectionsTest, AddComponent_ScriptClass_HostsAWokenInstanceOnTheObject)
{
    engine::GameObject* go = engine::GameObject::Create("Hero");
    // The note starts with the default tag m although the body sets x, because that assignment
    // runs after AddComponent has already woken the instance.
    const ScriptValue added = Run("local m = a:AddComponent(QX.Test.Mover) m.tag = 'x' return m", go);
    ASSERT_EQ(added.kind(), script::ValueKind::Script);
    EXPECT_EQ(Notes(), "m.Awake:Hero") << "Awake ran before the call returned, on the new object";
    EXPECT_EQ(domain->HostOf(added.AsScript()), go->GetComponent<BehaviourAdapter::Adaptor>());
    EXPECT_EQ(Run("return a.gameObject == b", added, go), ScriptValue(true));

    // By full name as text, too; the class's constructor gives the declared defaults.
    EXPECT_EQ(Run("return a:AddComponent('QX.Test.Runner').tag", go), ScriptValue("m"));
    // Each script instance has an adaptor of its own, so the Mover and the Runner make two
    // components of the same engine type.
    EXPECT_EQ(go->GetComponents<BehaviourAdapter::Adaptor>().size(), 2u);
}

TEST_F(ComponentRedirectionsTest, AddComponent_UnknownType_RaisesAndAddsNothing)
{
    engine::GameObject* go = engine::GameObject::Create("Hero");
    // Both errors are matched by a part of their text. The empty component list afterwards shows
    // that a failed call leaves no half-made adaptor on the object.
    EXPECT_NE(ErrorOf("a:AddComponent('QX.Test.Missing')", go).find("'QX.Test.Missing' is neither"), std::string::npos);
    EXPECT_NE(
        ErrorOf("a:AddComponent(42)", go).find("bad argument #1 to 'AddComponent' (script class or type name expected"),
        std::string::npos);
    EXPECT_TRUE(go->GetComponents<BehaviourAdapter::Adaptor>().empty());
}

TEST_F(ComponentRedirectionsTest, GetComponent_FindsAssignableScriptInstancesAndEngineComponents)
{
    engine::GameObject* go = engine::GameObject::Create("Hero");
    // The order of these four calls is the order of the expected results: Runner derives from
    // Mover, so asking for all Movers gives first, runner, second and passes over other. Each call
    // adds one adaptor, which makes the 4 expected for engine.MonoBehaviour.
    Host(*go, "QX.Test.Mover", "first");
    Host(*go, "QX.Test.Other", "other");
    Host(*go, "QX.Test.Runner", "runner");
    const ScriptObject second = Host(*go, "QX.Test.Mover", "second");
    Notes();

    struct Case
    {
        const char* what;
        const char* body;
        ScriptValue expected;
    };
    const Case cases[] = {
        {"the first of two of a type", "return a:GetComponent(QX.Test.Mover).tag", ScriptValue("first")},
        {"all of a type, derived included",
         "local t = {} for _, m in ipairs(a:GetComponents(QX.Test.Mover)) do "
         "t[#t + 1] = m.tag end return table.concat(t, ',')",
         ScriptValue("first,runner,second")},
        {"a derived type", "return a:GetComponent('QX.Test.Runner').tag", ScriptValue("runner")},
        {"from a hosted instance as the target", "return b:GetComponent(QX.Test.Other).tag", ScriptValue("other")},
        {"none of a type", "return #a:GetComponents(QX.Vantel.HotUpdate.Plain)", ScriptValue(0)},
        {"an engine type", "return a:GetComponent('engine.Transform') ~= nil", ScriptValue(true)},
        {"all of an engine type: the adaptors", "return #a:GetComponents('engine.MonoBehaviour')", ScriptValue(4)},
    };
    // Each body gets both targets: a is the game object and b the script instance tagged second,
    // whose lookups search the object it is hosted on. The lookups change nothing, so the cases
    // can share one object.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(c.body, go, second), c.expected);
    }
}

TEST_F(ComponentRedirectionsTest, FindObjectOfType_LooksAtAdaptorsOfActiveObjects)
{
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    engine::GameObject* last = engine::GameObject::Create("Last");
    Host(*first, "QX.Test.Other", "other");
    Host(*hidden, "QX.Test.Mover", "hidden");
    Host(*last, "QX.Test.Runner", "runner");
    // Two instances are assignable to Mover, but hiding one leaves the Runner on Last as the sole
    // match. The engine lookup likewise counts 2 of the 3 objects, which relies on no other active
    // object being in the scene.
    hidden->SetActive(false);

    EXPECT_EQ(Run("return engine.Object.FindObjectOfType(QX.Test.Mover).tag"), ScriptValue("runner"));
    EXPECT_EQ(Run("return #engine.Object.FindObjectsOfType(QX.Test.Mover)"), ScriptValue(1));
    EXPECT_EQ(Run("return #engine.GameObject.FindObjectsOfType('engine.GameObject')"), ScriptValue(2))
        << "engine types keep the engine's own rule (active objects only)";
    EXPECT_TRUE(Run("return engine.Object.FindObjectOfType(QX.Vantel.HotUpdate.Plain)").IsNil());
}

// A prefab-like tree: Root (Mover "root", its target the child, its buddy the child's Mover) > Child (Mover
// "child", its target an object outside the tree).
class CloneTest : public ComponentRedirectionsTest
{
protected:
    // The links are set after both instances exist, as buddy needs the child's. Reading Notes at
    // the end drops the two Awake notes, so a test sees just what its copies do.
    void SetUp() override
    {
        ComponentRedirectionsTest::SetUp();
        root = engine::GameObject::Create("Root");
        child = engine::GameObject::Create("Child");
        outside = engine::GameObject::Create("Outside");
        child->transform()->SetParent(root->transform());
        rootMover = Host(*root, "QX.Test.Mover", "root");
        childMover = Host(*child, "QX.Test.Mover", "child");
        domain->SetField(rootMover, "target", ScriptValue(child));
        domain->SetField(rootMover, "buddy", ScriptValue(childMover));
        domain->SetField(childMover, "target", ScriptValue(outside));
        Notes();
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* child = nullptr;
    engine::GameObject* outside = nullptr;
    ScriptObject rootMover;
    ScriptObject childMover;
};

TEST_F(CloneTest, Instantiate_GivesTheCopyScriptInstancesOfItsOwn)
{
    const ScriptValue copy = Run("return engine.Object.Instantiate(a)", root);
    auto* copyRoot = dynamic_cast<engine::GameObject*>(copy.AsObject());
    ASSERT_NE(copyRoot, nullptr);
    ASSERT_EQ(copyRoot->transform()->childCount(), 1);
    engine::GameObject* copyChild = copyRoot->transform()->GetChild(0)->gameObject();
    // Only the copy's root gets the name suffix. The notes begin with root and child, not the
    // default m, so the fields were copied before Awake ran; an Awake that reads its fields
    // depends on that order.
    EXPECT_EQ(Notes(), "root.Awake:Root(Clone) child.Awake:Child") << "the copies woke on their own objects";

    // at(0) throws when the copy has no Mover, which fails the test here instead of reading from
    // an empty result.
    const ScriptObject copyMover = Tools::GetHotComponent(copyRoot, "QX.Test.Mover").at(0);
    const ScriptObject copyChildMover = Tools::GetHotComponent(copyChild, "QX.Test.Mover").at(0);
    EXPECT_FALSE(copyMover == rootMover);
    EXPECT_EQ(domain->GetField(copyMover, "tag"), ScriptValue("root"));
    // The root's target was Child and becomes the copied Child; its buddy moves to the instance on
    // that copy in the same way. Outside is not part of the cloned tree, so the child's reference
    // to it is kept.
    EXPECT_EQ(domain->GetField(copyMover, "target").AsObject(), copyChild) << "references into the tree follow";
    EXPECT_EQ(domain->GetField(copyMover, "buddy").AsScript(), copyChildMover);
    EXPECT_EQ(domain->GetField(copyChildMover, "target").AsObject(), outside) << "others stay";
    EXPECT_EQ(Run("return a.gameObject", copyChildMover).AsObject(), copyChild);

    // The original is untouched.
    EXPECT_EQ(domain->GetField(rootMover, "target").AsObject(), child);
    EXPECT_EQ(Run("return a.gameObject", rootMover).AsObject(), root);
}

TEST_F(CloneTest, Instantiate_AllShapes_PlaceTheCopyAndRelinkIt)
{
    // Two of the bodies make a Vector3 and a Quaternion in script, so the binders are registered
    // before those bodies run.
    domain->RegisterValueTypeBinder<engine::Vector3>();
    domain->RegisterValueTypeBinder<engine::Quaternion>();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The two positions tell the shapes apart. With a parent alone the local position is kept, so
    // (1, 2, 3) under (5, 0, 0) lands at (6, 2, 3); with true the world position is kept instead.
    // A position given along with a parent is in world space, so (0, 7, 0) does not become (5, 7,
    // 0).
    parent->transform()->SetPosition({5, 0, 0});
    root->transform()->SetPosition({1, 2, 3});
    struct Case
    {
        const char* what;
        const char* body;
        engine::Vector3 position;
        bool underParent;
    };
    const Case cases[] = {
        {"original", "return engine.Object.Instantiate(a)", {1, 2, 3}, false},
        {"original, parent", "return engine.Object.Instantiate(a, b)", {6, 2, 3}, true},
        {"original, parent, world stays", "return engine.Object.Instantiate(a, b, true)", {1, 2, 3}, true},
        {"original, position, rotation",
         "return engine.Object.Instantiate(a, engine.Vector3.new(0, 7, 0), engine.Quaternion.identity)",
         {0, 7, 0},
         false},
        {"original, position, rotation, parent",
         "return engine.Object.Instantiate(a, engine.Vector3.new(0, 7, 0), engine.Quaternion.identity, b)",
         {0, 7, 0},
         true},
    };
    // Earlier copies stay in the scene, so each case looks only at the object its own body
    // returned.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* copy = dynamic_cast<engine::GameObject*>(Run(c.body, root, parent->transform()).AsObject());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform()->position(), c.position);
        // Comparing two truth values checks both directions: a copy made without a parent argument
        // must not end up under Parent.
        EXPECT_EQ(copy->transform()->parent() == parent->transform(), c.underParent);
        // One instance, not two: the lookup stays on the copy itself and leaves out the Mover on
        // its child, and the root was not given a second adaptor.
        EXPECT_EQ(Tools::GetHotComponent(copy, "QX.Test.Mover").size(), 1u);
        Notes();
    }
}

TEST_F(CloneTest, Instantiate_HostedScriptInstance_GivesTheCopysInstance)
{
    // A script instance goes in and a script instance comes out, though what gets cloned is the
    // game object hosting it. Child sits under Root, yet its copy has no parent because none was
    // passed.
    const ScriptValue copy = Run("return engine.Object.Instantiate(a)", childMover);
    ASSERT_EQ(copy.kind(), script::ValueKind::Script);
    EXPECT_FALSE(copy.AsScript() == childMover);
    EXPECT_EQ(Run("return a.gameObject.name", copy), ScriptValue("Child(Clone)"));
    auto* copyObject = dynamic_cast<engine::GameObject*>(Run("return a.gameObject", copy).AsObject());
    ASSERT_NE(copyObject, nullptr);
    EXPECT_EQ(copyObject->transform()->parent(), nullptr) << "the component's object alone is cloned";
}

} // namespace
} // namespace QX::Vantel::ILRSolution::testing
