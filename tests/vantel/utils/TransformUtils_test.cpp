/*
 * Each case builds a small hierarchy in the engine fixture, calls a TransformUtils helper on it
 * and reads the outcome back through names, parents, positions, rotations or scales. Node makes
 * the hierarchy and ChildNames turns a child list into strings, so order and membership are
 * compared in one check. Deferred destruction shows up after Step, which is why the destroying
 * cases look at the tree both before and after it. The placement fixture records world positions
 * in SetUp, and its cases compare against that record to tell moved nodes from unmoved ones.
 */
#include "vantel/utils/TransformUtils.h"

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/platform/engine/EngineFixture.h"

#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares axis by axis, so a failure says which coordinate is off. Callers pass 1e-3 where a
// value has gone through several rotations and the rounding error has grown.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Adds nothing to its base, so its presence on a node is the whole of what a case can look for.
class Marker : public engine::MonoBehaviour
{
};

class TransformUtilsTest : public engine::testing::EngineTest
{
protected:
    // With no parent given the node stays at the top. Children line up in the order of the calls,
    // and the expected name lists below depend on that.
    static Transform* Node(const std::string& name, Transform* parent = nullptr)
    {
        GameObject* go = GameObject::Create(name);
        if (parent != nullptr) {
            go->transform()->SetParent(parent, false);
        }
        return go->transform();
    }

    // Gives the direct children in sibling order, inactive ones included; grandchildren do not
    // appear.
    static std::vector<std::string> ChildNames(const Transform* node)
    {
        std::vector<std::string> names;
        for (const Transform* child : TransformUtils::GetAllChildrenTF(node)) {
            names.push_back(child->name());
        }
        return names;
    }
};

TEST_F(TransformUtilsTest, ToPath_JoinsTheNamesDownFromTheTopOrFromARoot)
{
    // A chain three deep plus a separate top node, which serves as a root that is not above C.
    Transform* a = Node("A");
    Transform* b = Node("B", a);
    Transform* c = Node("C", b);
    Transform* other = Node("Other");
    struct Case
    {
        std::string actual;
        std::string expected;
    };
    // A given root is left out of its own path, so C from A is "B/C" and A from A is empty. A root
    // that is no ancestor does not stop the climb, and the full "A/B/C" comes back. The casts on
    // the null pointers choose between the transform and the component overload.
    const Case cases[] = {
        {TransformUtils::ToPath(c), "A/B/C"},
        {TransformUtils::ToPath(c, "."), "A.B.C"},
        {TransformUtils::ToPath(a), "A"},
        {TransformUtils::ToPath(static_cast<const Transform*>(nullptr)), ""},
        {TransformUtils::ToPath(c, a), "B/C"},
        {TransformUtils::ToPath(c, b, "."), "C"},
        {TransformUtils::ToPath(a, a), ""},
        {TransformUtils::ToPath(c, other), "A/B/C"},
        {TransformUtils::ToPath(c->gameObject()->AddComponent<Marker>()), "A/B/C"},
        {TransformUtils::ToPath(static_cast<const Marker*>(nullptr)), ""},
    };
    // This c hides the node c above, which the table has already used.
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST_F(TransformUtilsTest, GetTransformByPath_FindsNodesByNameOrPath)
{
    Transform* a = Node("A");
    Transform* b = Node("B", a);
    Transform* c = Node("C", b);
    Transform* hidden = Node("Hidden", b);
    // The node is switched off to show that the lookup reaches inactive nodes as well.
    hidden->gameObject()->SetActive(false);
    struct Case
    {
        const char* path;
        const char* separator;
        Transform* expected;
    };
    // A path need not start at the top: "C" and "B/C" lead to the same node as "A/B/C". Trailing
    // blanks are ignored. A path that matches in part, such as "A/Z", gives null and not the last
    // node that did match.
    const Case cases[] = {
        {"A/B/C", "/", c},           {"C", "/", c}, {"B/C", "/", c},    {"A.B.C", ".", c},     {"A/B/C  ", "/", c},
        {"A/B/Hidden", "/", hidden}, {"A", "/", a}, {"", "/", nullptr}, {"Z/B", "/", nullptr}, {"A/Z", "/", nullptr},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.path);
        EXPECT_EQ(TransformUtils::GetTransformByPath(t.path, t.separator), t.expected);
    }
    // Here the path is relative to the given node, whose own name is not part of it. An empty path
    // gives null, not the starting node.
    EXPECT_EQ(TransformUtils::GetTransformByPath(a, "B/C"), c);
    EXPECT_EQ(TransformUtils::GetTransformByPath(a, ""), nullptr);
    EXPECT_EQ(TransformUtils::GetTransformByPath(static_cast<const Transform*>(nullptr), "B"), nullptr);
    c->gameObject()->AddComponent<Marker>();
    // The path must lead to a node that carries the component. A/B exists but has no Marker, so
    // the second lookup gives null.
    EXPECT_NE(TransformUtils::GetComponentByPath<Marker>("A/B/C"), nullptr);
    EXPECT_EQ(TransformUtils::GetComponentByPath<Marker>("A/B"), nullptr);
}

TEST_F(TransformUtilsTest, GetOrAddChildByPath_CreatesMissingNodesAtTheirParentsOrigin_AndFindsThemLater)
{
    // A null parent means that the path begins at the top of the scene, so Root itself is created
    // too.
    Transform* item = TransformUtils::GetOrAddChildByPath(nullptr, "Root/Panel/Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(TransformUtils::ToPath(item), "Root/Panel/Item");
    EXPECT_EQ(item->root()->parent(), nullptr);
    // Climbs from the item to the top, so the intermediate nodes Panel and Root are checked as
    // well as the last one.
    for (const Transform* node = item; node != nullptr; node = node->parent()) {
        ExpectNear(node->localPosition(), Vector3::zero());
        ExpectNear(node->localScale(), Vector3::one());
    }
    // The same pointer must come back, since existing nodes are looked up before new ones are
    // made. In the second call the path starts below Root and uses another separator.
    EXPECT_EQ(TransformUtils::GetOrAddChildByPath(nullptr, "Root/Panel/Item"), item);
    EXPECT_EQ(TransformUtils::GetOrAddChildByPath(item->root(), "Panel.Item", nullptr, "."), item);
    EXPECT_EQ(TransformUtils::GetOrAddChildByPath(nullptr, "   "), nullptr);

    GameObject* templateObject = GameObject::Create("Template");
    templateObject->AddComponent<Marker>();
    // The offset makes the check at the end meaningful: a copy that kept its template's place
    // would sit at (5, 5, 5) and not at its parent's origin.
    templateObject->transform()->SetLocalPosition(Vector3(5, 5, 5));
    Transform* copy = TransformUtils::GetOrAddChildByPath(item, "Copy", templateObject);
    // The new node is named after the path part, not after the template it was copied from.
    EXPECT_EQ(copy->name(), "Copy");
    EXPECT_EQ(copy->parent(), item);
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    ExpectNear(copy->localPosition(), Vector3::zero());
}

TEST_F(TransformUtilsTest, GetYoungestSharedParent_IsTheDeepestCommonNode)
{
    // Two nodes are called X and two are called C, in different branches, so a comparison by name
    // instead of by node would give wrong answers.
    Transform* a = Node("A");
    Transform* b = Node("B", a);
    Transform* c = Node("C", a);
    Transform* bx = Node("X", b);
    Transform* cx = Node("X", c);
    Transform* bc = Node("C", b);
    Transform* other = Node("Other");
    struct Case
    {
        const char* name;
        Transform* first;
        Transform* second;
        Transform* expected;
    };
    // A node counts as its own ancestor here: B and its child C share B, and X with itself gives
    // X. The two X nodes meet only at A. Separate trees and a null node have no shared parent.
    const Case cases[] = {
        {"cousins", bx, cx, a},           {"ancestor", b, bc, b},
        {"itself", bx, bx, bx},           {"different tops", b, other, nullptr},
        {"missing", nullptr, b, nullptr},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(TransformUtils::GetYoungestSharedParent(t.first, t.second), t.expected);
    }
}

TEST_F(TransformUtilsTest, Ancestry_TestsAndDepth)
{
    Transform* a = Node("A");
    Transform* b = Node("B", a);
    Transform* c = Node("C", b);
    Transform* sibling = Node("S", a);
    // The first argument is the ancestor and the second the node below it, at whatever depth. A
    // node is not a child of itself, and a null ancestor gives false.
    EXPECT_TRUE(TransformUtils::IsChildOfTransform(a, c));
    EXPECT_TRUE(TransformUtils::IsChildOfTransform(b, c));
    EXPECT_FALSE(TransformUtils::IsChildOfTransform(c, a));
    EXPECT_FALSE(TransformUtils::IsChildOfTransform(c, c));
    EXPECT_FALSE(TransformUtils::IsChildOfTransform(nullptr, c));
    // Either order of the two nodes will do, but one must lie above the other; sharing the parent
    // A is not enough.
    EXPECT_TRUE(TransformUtils::IsEitherChildOfTransform(c, a));
    EXPECT_TRUE(TransformUtils::IsEitherChildOfTransform(a, c));
    EXPECT_FALSE(TransformUtils::IsEitherChildOfTransform(b, sibling));
    EXPECT_FALSE(TransformUtils::IsEitherChildOfTransform(c, sibling));
    EXPECT_FALSE(TransformUtils::IsEitherChildOfTransform(c, nullptr));
    // Depth counts the ancestors: A has none, and C has B and A, which makes 2.
    EXPECT_EQ(TransformUtils::GetDepth(a), 0);
    EXPECT_EQ(TransformUtils::GetDepth(c), 2);
}

TEST_F(TransformUtilsTest, RemovingChildrenByName_TakesThemOutOfTheListAtOnce_AndDestroysThemAtFrameEnd)
{
    // The lambdas capture nothing, so they convert to the plain function pointer stored in each
    // case.
    struct Case
    {
        const char* name;
        void (*remove)(Transform*);
        std::vector<std::string> kept;
    };
    // Names match by substring and by case: "Item" is found in "Item 1" and "MyItem" but not in
    // "item 2". In the last case GetChild(1) is "MyItem", the one child to be spared.
    const Case cases[] = {
        {"containing Item", [](Transform* n) { TransformUtils::DestroyChildren(n, "Item"); }, {"item 2", "Other"}},
        {"not containing Item",
         [](Transform* n) { TransformUtils::DestroyChildrenExclude(n, std::string_view("Item")); },
         {"Item 1", "MyItem"}},
        {"all but one", [](Transform* n) { TransformUtils::DestroyChildrenExclude(n, n->GetChild(1)); }, {"MyItem"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = Node("parent");
        // A Ref turns false once its object is destroyed, so survivors can be counted after the
        // frame without touching dead pointers.
        std::vector<engine::Ref<GameObject>> children;
        for (const char* name : {"Item 1", "MyItem", "item 2", "Other"}) {
            children.emplace_back(Node(name, parent)->gameObject());
        }
        c.remove(parent);
        // Read before Step on purpose: the removed children must have left the list although their
        // objects still wait for the end of the frame.
        EXPECT_EQ(ChildNames(parent), c.kept);
        Step();
        std::size_t alive = 0;
        for (const auto& child : children) {
            alive += child ? 1 : 0;
        }
        // With the frame over, the objects still alive must be as many as the names that were
        // kept.
        EXPECT_EQ(alive, c.kept.size());
        // Takes the kept children along with the parent, so the next case starts without
        // leftovers.
        engine::Object::DestroyImmediate(parent->gameObject());
    }
}

TEST_F(TransformUtilsTest, DestroyAllChildren_AtFrameEnd_OrImmediately)
{
    Transform* parent = Node("parent");
    engine::Ref<GameObject> first = Node("one", parent)->gameObject();
    Node("two", parent);
    TransformUtils::DestroyAllChildren(parent);
    // The object outlives the call and goes with the frame that Step completes.
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(parent->childCount(), 0);

    Node("three", parent);
    Node("four", parent);
    TransformUtils::DestroyAllChildrenImmediate(parent);
    // No Step comes in between, because this variant has to finish before it returns.
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(TransformUtilsTest, ChildrenLists_RenameAndToggle)
{
    Transform* parent = Node("parent");
    Node("a", parent);
    // One inactive child separates the lists: ChildNames still shows three, while the scene object
    // list has two unless its flag asks for inactive ones.
    Node("b", parent)->gameObject()->SetActive(false);
    Node("c", parent);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(TransformUtils::GetSceneObjectsInChildren(parent).size(), 2u);
    EXPECT_EQ(TransformUtils::GetSceneObjectsInChildren(parent, true).size(), 3u);

    TransformUtils::DisableChildren(parent);
    EXPECT_TRUE(TransformUtils::GetSceneObjectsInChildren(parent).empty());
    // All three children are off at this point, so toggling brings every one of them back,
    // including b, which began inactive.
    TransformUtils::ToggleChildren(parent);
    EXPECT_EQ(TransformUtils::GetSceneObjectsInChildren(parent).size(), 3u);
    TransformUtils::RenameChildren(parent, "same");
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"same", "same", "same"}));
}

TEST_F(TransformUtilsTest, Components_GetOrAddAndSearchAmongSiblingsAndChildren)
{
    Transform* parent = Node("parent");
    Transform* first = Node("first", parent);
    Transform* second = Node("second", parent);
    // Nothing carries a Marker yet, so a search among the siblings comes back empty.
    EXPECT_EQ(TransformUtils::GetComponentInSiblings<Marker>(first), nullptr);
    Marker* marker = TransformUtils::GetOrAddComponent<Marker>(second);
    ASSERT_NE(marker, nullptr);
    // The second call must return the component that is already there instead of adding another; a
    // null node gives null.
    EXPECT_EQ(TransformUtils::GetOrAddComponent<Marker>(second), marker);
    EXPECT_EQ(TransformUtils::GetOrAddComponent<Marker>(nullptr), nullptr);
    EXPECT_EQ(TransformUtils::GetComponentInSiblings<Marker>(first), marker);
    EXPECT_EQ(TransformUtils::GetComponentInTopLevelChildren<Marker>(parent), marker);
    // The parent is a top node without siblings. The Marker below it does not count.
    EXPECT_EQ(TransformUtils::GetComponentInSiblings<Marker>(parent), nullptr);

    // A second Marker one level deeper tells the two removal helpers apart: the first takes
    // components from direct children, so one is left, and the second also reaches grandchildren.
    Node("grandchild", first)->gameObject()->AddComponent<Marker>();
    TransformUtils::DestroyChildrenComponents<Marker>(parent);
    Step();
    EXPECT_EQ(second->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(parent->GetComponentsInChildren<Marker>().size(), 1u);
    TransformUtils::DestroyAllChildrenComponents<Marker>(parent, false);
    Step();
    EXPECT_TRUE(parent->GetComponentsInChildren<Marker>(true).empty());
}

TEST_F(TransformUtilsTest, SetScale_ReachesDescendantsOnlyWithRecursion)
{
    Transform* root = Node("root");
    Transform* child = Node("child", root);
    Transform* grandchild = Node("grandchild", child);
    // Without recursion the child keeps its own local scale of 1; its size in the world still
    // doubles through the root.
    TransformUtils::SetScale(root, Vector3(2, 2, 2), false);
    ExpectNear(child->localScale(), Vector3::one());
    // Recursion is the default. The same local value is written at each level, so the world scales
    // multiply: 3 at the root, 9 at the child and 27 at the grandchild.
    TransformUtils::SetScale(root, Vector3(3, 3, 3));
    ExpectNear(child->localScale(), Vector3(3, 3, 3));
    ExpectNear(grandchild->localScale(), Vector3(3, 3, 3));
}

// A chain root -> a -> b -> c, each a few units off its parent and turned, so that placements show.
class TransformUtilsPlacementTest : public TransformUtilsTest
{
protected:
    // The base must be set up first, since Node creates engine objects.
    void SetUp() override
    {
        TransformUtilsTest::SetUp();
        root = Node("root");
        root->SetPosition(Vector3(1, 2, 3));
        a = Node("a", root);
        a->SetLocalPosition(Vector3(4, 0, 0));
        a->SetLocalEulerAngles(Vector3(0, 30, 0));
        b = Node("b", a);
        b->SetLocalPosition(Vector3(0, 5, 1));
        b->SetLocalEulerAngles(Vector3(10, 0, 20));
        c = Node("c", b);
        c->SetLocalPosition(Vector3(2, 2, 0));
        d = Node("d", a);
        d->SetLocalPosition(Vector3(0, 0, -3));
        // Recorded once the whole chain is placed, because each turn or offset of a parent shifts
        // the nodes below it. The root is not turned, so a, for example, is stored as (5, 2, 3).
        for (Transform* t : {root, a, b, c, d}) {
            before.push_back(t->position());
        }
    }

    // The node list must follow the order in which SetUp filled the record, as the two are matched
    // by index. The child order is checked too, since a helper that detaches children and attaches
    // them again could swap b and d.
    void ExpectPositionsKept()
    {
        const Transform* nodes[] = {root, a, b, c, d};
        for (std::size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(nodes[i]->name());
            ExpectNear(nodes[i]->position(), before[i], 1e-3f);
        }
        EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"b", "d"}));
    }

    Transform* root = nullptr;
    Transform* a = nullptr;
    Transform* b = nullptr;
    Transform* c = nullptr;
    Transform* d = nullptr;
    // World positions from before the call under test, indexed as 0 root, 1 a, 2 b, 3 c, 4 d.
    std::vector<Vector3> before;
};

TEST_F(TransformUtilsPlacementTest, LookAtParentRecursively_TurnsEachNodeToItsParent_MovingNone)
{
    TransformUtils::LookAtParentRecursively(root);
    ExpectPositionsKept();
    for (Transform* t : {a, b, c, d}) {
        SCOPED_TRACE(t->name());
        // No node moves, so the direction can be worked out afterwards. Each node stands away from
        // its parent, which keeps the vector from having zero length.
        const Vector3 toParent = (t->parent()->position() - t->position()).normalized();
        ExpectNear(t->rotation() * Vector3::forward(), toParent, 1e-3f);
    }
    // The root has no parent to face, so its rotation stays as it was.
    EXPECT_EQ(root->rotation(), Quaternion::identity());
}

TEST_F(TransformUtilsPlacementTest, SetRotationRecursively_GivesEveryNodeBelowTheRotation_MovingNone)
{
    const Quaternion turn = Quaternion::Euler(Vector3(0, 0, 90));
    // The angles are a world rotation. Each node from a downwards ends with the same one, so b, c
    // and d are no longer turned relative to their parents, while the root above a is left alone.
    TransformUtils::SetRotationRecursively(a, Vector3(0, 0, 90));
    ExpectPositionsKept();
    for (Transform* t : {a, b, c, d}) {
        SCOPED_TRACE(t->name());
        EXPECT_EQ(t->rotation(), turn);
    }
    EXPECT_EQ(root->rotation(), Quaternion::identity());
}

TEST_F(TransformUtilsPlacementTest, SetTransformWithoutAffectingChildren_MovesOnlyTheNode)
{
    // A second child of the root, so that losing the first place among the siblings would show.
    Node("e", root);
    const Quaternion turn = Quaternion::Euler(Vector3(0, 45, 0));
    TransformUtils::SetTransformWithoutAffectingChildren(a, Vector3(9, 9, 9), turn, Vector3(2, 2, 2));
    // The node keeps its place among its siblings, and its children theirs.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"b", "d"}));
    // The arguments are world values: the position is (9, 9, 9) itself, not an offset from the
    // root at (1, 2, 3).
    ExpectNear(a->position(), Vector3(9, 9, 9));
    EXPECT_EQ(a->rotation(), turn);
    ExpectNear(a->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(a->parent(), root);
    // Indices 2 to 4 are b, c and d. The node a is skipped because it was meant to move.
    for (std::size_t i : {2u, 3u, 4u}) {
        ExpectNear(std::vector<Transform*>{root, a, b, c, d}[i]->position(), before[i], 1e-3f);
    }
}

TEST_F(TransformUtilsPlacementTest, DestroyTransformWithoutAffectingChildren_HandsTheChildrenToTheParent)
{
    engine::Ref<GameObject> gone = a->gameObject();
    // The flag asks for immediate destruction, so the reference is empty without a Step.
    TransformUtils::DestroyTransformWithoutAffectingChildren(a, true);
    EXPECT_FALSE(gone);
    // b and d become children of the root in their former order. c stays below b and keeps its
    // world position with it.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"b", "d"}));
    ExpectNear(b->position(), before[2], 1e-3f);
    ExpectNear(c->position(), before[3], 1e-3f);
    ExpectNear(d->position(), before[4], 1e-3f);
}

TEST_F(TransformUtilsTest, SetLossyScale_AndResetGlobalTransform_SetTheWorldScale)
{
    Transform* parent = Node("parent");
    // Uneven scales give each axis its own divisor.
    parent->SetLocalScale(Vector3(2, 4, 0.5f));
    parent->SetPosition(Vector3(3, 3, 3));
    Transform* child = Node("child", parent);
    child->SetLocalPosition(Vector3(1, 1, 1));
    TransformUtils::SetLossyScale(child, Vector3(1, 2, 3), true);
    // The local scale is the wanted world scale divided by the parent's: 1 / 2 = 0.5, 2 / 4 = 0.5
    // and 3 / 0.5 = 6.
    ExpectNear(child->localScale(), Vector3(0.5f, 0.5f, 6.0f));
    ExpectNear(child->lossyScale(), Vector3(1, 2, 3));

    // After a quarter turn the child's world x axis runs along the parent's y axis, whose scale is
    // 4. A unit world scale therefore needs 0.25 on the child's x and 0.5 on its y, and dividing
    // axis by axis as above would mix them up.
    parent->SetLocalEulerAngles(Vector3(0, 0, 90));
    TransformUtils::ResetGlobalTransform(child);
    ExpectNear(child->position(), Vector3::zero(), 1e-3f);
    EXPECT_EQ(child->rotation(), Quaternion::identity());
    // Along the world axes the scale is 1 again, although the parent turns its axes.
    const engine::Matrix4x4 world = child->localToWorldMatrix();
    // The length of a column in the world matrix is the scale along that axis, whatever the
    // rotation.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(world.GetColumn(axis).magnitude(), 1.0f, 1e-4f);
    }

    // This reset works on local values, so the parent's place, turn and scale apply to the child
    // again.
    TransformUtils::ResetTransform(child);
    ExpectNear(child->localPosition(), Vector3::zero());
    ExpectNear(child->localScale(), Vector3::one());
}

} // namespace
} // namespace QX::Vantel::Utils
