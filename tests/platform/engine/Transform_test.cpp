/*
 * Checks how a transform keeps its place in the object tree: re-parenting, refusal of cycles,
 * order among siblings and lookup by path. The tests create real game objects through the fixture
 * and read the result back from both ends of a link, parent and child. Several walk a table of
 * cases, and in the sibling test each case starts from the order the previous one left.
 */
#include "platform/engine/Transform.h"

#include "EngineFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/SceneManager.h"

namespace engine::testing {
namespace {

class TransformTest : public EngineTest
{
protected:
    // A parent at (10, 0, 0), turned 90 degrees about y, scaled 2.
    Transform* MakeParent()
    {
        // The parent's turn sends local (x, y, z) to (z, y, -x), so an error in the order of
        // scaling, turning and moving shows up in the expected numbers.
        Transform* parent = GameObject::Create("parent")->transform();
        parent->SetPosition({10.0f, 0.0f, 0.0f});
        parent->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        parent->SetLocalScale({2.0f, 2.0f, 2.0f});
        return parent;
    }
};

// Turning by a quaternion leaves small rounding errors, so the components are compared within 1e-4
// instead of exactly.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, SetParent_KeepsWorldOrLocalPlacement)
{
    // When the world position stays, (1, 2, 3) less (10, 0, 0) is (-9, 2, 3); turned back it is
    // (-3, 2, -9), and halved (-1.5, 1, -4.5). When the local one stays, (1, 2, 3) doubles to (2,
    // 4, 6), turns to (6, 4, -2) and moves to (16, 4, -2).
    struct Case
    {
        bool worldPositionStays;
        Vector3 worldPosition;
        Vector3 localPosition;
        Vector3 localScale;
    };
    // The child starts as a root at (1, 2, 3): local == world.
    const Case cases[] = {
        {true, {1.0f, 2.0f, 3.0f}, {-1.5f, 1.0f, -4.5f}, {0.5f, 0.5f, 0.5f}},
        {false, {16.0f, 4.0f, -2.0f}, {1.0f, 2.0f, 3.0f}, {1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldPositionStays ? "world position stays" : "local position stays");
        Transform* parent = MakeParent();
        Transform* child = GameObject::Create("child")->transform();
        child->SetPosition({1.0f, 2.0f, 3.0f});
        child->SetParent(parent, c.worldPositionStays);
        EXPECT_EQ(child->parent(), parent);
        ExpectNear(child->position(), c.worldPosition);
        ExpectNear(child->localPosition(), c.localPosition);
        ExpectNear(child->localScale(), c.localScale);
        ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition());
        ExpectNear(parent->TransformPoint(child->localPosition()), child->position());

        // Detaching with the world position kept must undo the parent's influence and put the
        // child last among the scene's roots.
        child->SetParent(nullptr, true);
        ExpectNear(child->position(), c.worldPosition);
        EXPECT_EQ(child->GetSiblingIndex(), SceneManager::GetActiveScene().rootCount() - 1);
        Object::DestroyImmediate(parent->gameObject());
        // The child is a root again by now, so destroying the parent does not take it along.
        Object::DestroyImmediate(child->gameObject());
    }
}

TEST_F(TransformTest, SetParent_IntoOwnSubtree_IsRejected)
{
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    b->SetParent(a);
    // With b already under a, this would close a loop. Like the self-parenting below, it logs one
    // error and leaves both links as they were.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(CountLogs(LogType::Error), 2u);
}

TEST_F(TransformTest, SiblingIndex_MovesWithinTheParentsOrder)
{
    Transform* parent = GameObject::Create("parent")->transform();
    std::vector<Transform*> kids;
    for (const char* name : {"a", "b", "c", "d"}) {
        kids.push_back(GameObject::Create(name)->transform());
        kids.back()->SetParent(parent);
    }
    auto order = [parent] {
        std::string names;
        for (int i = 0; i < parent->childCount(); ++i) {
            names += parent->GetChild(i)->name();
        }
        return names;
    };
    struct Case
    {
        const char* name;
        std::function<void()> move;
        const char* expected;
    };
    // The index counts places after the moved child is taken out: "a to 2" turns abcd into bcd,
    // then bcad. Reordering these rows changes the expected strings.
    const Case cases[] = {
        {"d first", [&] { kids[3]->SetAsFirstSibling(); }, "dabc"},
        {"d last", [&] { kids[3]->SetAsLastSibling(); }, "abcd"},
        {"a to 2", [&] { kids[0]->SetSiblingIndex(2); }, "bcad"},
        {"clamped above", [&] { kids[1]->SetSiblingIndex(99); }, "cadb"},
        {"clamped below", [&] { kids[1]->SetSiblingIndex(-5); }, "bcad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.move();
        EXPECT_EQ(order(), c.expected);
    }
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 2);
    EXPECT_THROW(parent->GetChild(4), base::ArgumentOutOfRangeException);
}

TEST_F(TransformTest, Find_WalksPathsOfChildNames)
{
    Transform* root = GameObject::Create("root")->transform();
    auto add = [](Transform* parent, const char* name) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetParent(parent);
        return t;
    };
    Transform* a1 = add(root, "a");
    Transform* a2 = add(root, "a");
    Transform* b = add(a2, "b");
    Transform* c = add(b, "c");
    (void)a1;
    struct Case
    {
        const char* path;
        Transform* expected;
    };
    // The first "a" has no children, so "a/b" is found only if the search goes on to the second
    // one. A bare "b" fails because a path starts at direct children.
    const Case cases[] = {{"a", a1}, {"a/b", b}, {"a/b/c", c}, {"b", nullptr}, {"a/x", nullptr}, {"", nullptr}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.path);
        EXPECT_EQ(root->Find(cs.path), cs.expected);
    }
    EXPECT_TRUE(c->IsChildOf(root));
    EXPECT_TRUE(c->IsChildOf(c));
    EXPECT_FALSE(root->IsChildOf(c));
    EXPECT_EQ(c->root(), root);
}

} // namespace
} // namespace engine::testing
