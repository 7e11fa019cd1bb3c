/*
 * Checks that adding a Transform subclass to an object swaps its transform in place, and that the
 * hooks and the change counter of the transform tree report the right changes. Plate is the
 * subclass put in, Frame a kind that cannot take its place, and TreeWatcher writes the messages
 * that behaviours hear to the journal. Later tests cover creation with a given transform type,
 * cloning, the order of parent messages, and which writes count as changes. Several tables of
 * cases run on one shared tree, so their rows depend on the order they stand in.
 */
#include "EngineFixture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace engine::testing {
namespace {

// A Transform subclass with a serialized value and a reference, counting the hooks it hears.
class Plate : public Transform
{
public:
    float width = 1.0f;
    Ref<GameObject> target;
    int localPositionChanges = 0;
    // One entry for each call, holding the parent that was left; null means there was none.
    std::vector<Transform*> parentChanges;

    // Opens the protected setter to the tests: it changes the position without calling the hook
    // below.
    void Store(Vector3 value) { StoreLocalPosition(value); }

protected:
    void OnLocalPositionChanged() override { ++localPositionChanges; }
    void OnParentChanged(Transform* previous) override { parentChanges.push_back(previous); }
};

// Another kind, which cannot replace a Plate.
class Frame : public Transform
{
};

class TreeWatcher : public MonoBehaviour
{
public:
    std::string label;
    std::function<void()> onParentChanged;

protected:
    void OnTransformParentChanged() override
    {
        Journal().push_back(label + ".ParentChanged");
        // The line is written before the callback runs, so it is in the journal even when the
        // callback destroys part of the tree.
        if (onParentChanged) {
            onParentChanged();
        }
    }
    void OnTransformChildrenChanged() override { Journal().push_back(label + ".ChildrenChanged"); }
};

class TransformReplaceTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TypeRegistry& registry = TypeRegistry::Main();
        // The type may still be registered from an earlier test in the same process, so it is
        // added only when absent.
        if (registry.Find<Plate>() == nullptr) {
            registry.Type<Plate>("Tests.Plate", TypeGroup::Game)
                .Base<Transform>()
                .Factory()
                .Field("width", &Plate::width)
                .Field("target", &Plate::target);
        }
    }

    // Passing false keeps the local values, so a new child sits at its parent's origin. Children
    // are appended, so call order is sibling order.
    static GameObject* Child(const std::string& name, GameObject* parent)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    static TreeWatcher* Watch(GameObject* go, const std::string& label)
    {
        auto* watcher = go->AddComponent<TreeWatcher>();
        watcher->label = label;
        return watcher;
    }
};

TEST_F(TransformReplaceTest, AddComponent_ReplacesAPlainTransformInPlace_AndOldHandlesReadEmpty)
{
    // The three roots take the indices 0, 1 and 2 in this order, which the cases below rely on.
    GameObject* first = GameObject::Create("first");
    GameObject* root = GameObject::Create("root");
    GameObject::Create("last");
    GameObject* a = Child("a", root);
    GameObject* b = Child("b", root);
    Child("c", root);
    GameObject* b1 = Child("b1", b);
    b->transform()->SetLocalPosition({1, 2, 3});
    b->transform()->SetLocalEulerAngles({0, 0, 90});
    b->transform()->SetLocalScale({2, 2, 2});
    root->transform()->SetPosition({10, 0, 0});
    // The root is at (10, 0, 0) and b at (1, 2, 3) in it, so b1, at b's origin, is at (11, 2, 3).
    // Replacing both of its ancestors must not move it.
    const Vector3 b1World = b1->transform()->position();
    auto* watcher = Watch(b, "b");

    struct Case
    {
        GameObject* go;
        int siblingIndex;
    };
    // These are a middle child with a child of its own, a middle root with three children, and a
    // root with none. As b goes first, the root's turn also covers a parent whose child has
    // already been replaced.
    const Case cases[] = {{b, 1}, {root, 1}, {first, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.go->name());
        // Taken before the replacement, this handle has to read empty afterwards and must not
        // follow to the new transform.
        const Ref<Transform> old(c.go->transform());
        Transform* oldParent = old->parent();
        const Vector3 localPosition = old->localPosition();
        // The children are copied out now, because the old transform cannot be asked once it has
        // been replaced.
        const std::vector<Transform*> children = [&] {
            std::vector<Transform*> list;
            for (int i = 0; i < old->childCount(); ++i) {
                list.push_back(old->GetChild(i));
            }
            return list;
        }();

        Plate* plate = c.go->AddComponent<Plate>();

        ASSERT_NE(plate, nullptr);
        EXPECT_FALSE(old);
        // The object's own accessor, the lookup by base type and the front of the component list
        // must all give the new transform; one left behind would hand out a destroyed object.
        EXPECT_EQ(c.go->transform(), plate);
        EXPECT_EQ(c.go->GetComponent<Transform>(), plate);
        EXPECT_EQ(c.go->components().front(), plate);
        EXPECT_EQ(plate->gameObject(), c.go);
        EXPECT_EQ(plate->parent(), oldParent);
        EXPECT_EQ(plate->GetSiblingIndex(), c.siblingIndex);
        EXPECT_EQ(plate->localPosition(), localPosition);
        ASSERT_EQ(plate->childCount(), static_cast<int>(children.size()));
        for (int i = 0; i < plate->childCount(); ++i) {
            // The children are the same objects as before, in the same order, and each must point
            // back to the new parent.
            EXPECT_EQ(plate->GetChild(i), children[static_cast<std::size_t>(i)]);
            EXPECT_EQ(plate->GetChild(i)->parent(), plate);
        }
        // Adding it again finds the one there.
        EXPECT_EQ(c.go->AddComponent<Plate>(), plate);
        EXPECT_EQ(c.go->AddComponent("Tests.Plate"), plate);
    }
    // Links are checked again once all replacements are done, from the child's side, by path and
    // from a component that was there before. The root count shows that no replacement added or
    // dropped a root.
    EXPECT_EQ(a->transform()->parent(), root->transform());
    EXPECT_EQ(root->transform()->Find("b/b1"), b1->transform());
    EXPECT_EQ(watcher->transform(), b->transform());
    EXPECT_EQ(b1->transform()->position(), b1World);
    EXPECT_EQ(b->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(b->scene().rootCount(), 3);
    EXPECT_EQ(CountLogs(LogType::Error), 0u);
}

TEST_F(TransformReplaceTest, AddComponent_OfAnotherTransformKind_IsRefused)
{
    GameObject* go = GameObject::Create("go");
    Plate* plate = go->AddComponent<Plate>();

    // Frame is a Transform but not a Plate, so it can neither count as already present nor take
    // the Plate's place.
    EXPECT_EQ(go->AddComponent<Frame>(), nullptr);
    EXPECT_EQ(go->transform(), plate);
    EXPECT_EQ(CountLogs(LogType::Error), 1u);

    // By name, on a plain one, it replaces as the template does.
    GameObject* named = GameObject::Create("named");
    Component* added = named->AddComponent("Tests.Plate");
    EXPECT_EQ(added, named->transform());
    EXPECT_NE(dynamic_cast<Plate*>(added), nullptr);
}

TEST_F(TransformReplaceTest, AddComponent_WhileTheObjectIsBeingDestroyed_IsRefused)
{
    GameObject* go = GameObject::Create("go");
    bool tried = false;
    // It is null from the start, so only the flag above proves that the attempt was made at all.
    Plate* during = nullptr;
    Recorder* recorder = AddRecorder(go, "r");
    // The callback runs in the middle of the destruction, when the object can still be reached but
    // may not get a new transform.
    recorder->Set("OnDestroy", [&](Recorder& r) {
        tried = true;
        during = r.gameObject()->AddComponent<Plate>();
    });

    Object::DestroyImmediate(go);

    EXPECT_TRUE(tried);
    EXPECT_EQ(during, nullptr);
    EXPECT_EQ(CountLogs(LogType::Error), 1u);
}

TEST_F(TransformReplaceTest, Create_WithATransformType_StartsWithIt)
{
    GameObject* typed = GameObject::Create<Plate>("typed");
    const TypeInfo* plateType = TypeRegistry::Main().Find("Tests.Plate");
    ASSERT_NE(plateType, nullptr);
    GameObject* named = GameObject::Create("named", *plateType);

    for (GameObject* go : {typed, named}) {
        SCOPED_TRACE(go->name());
        ASSERT_NE(go, nullptr);
        EXPECT_NE(dynamic_cast<Plate*>(go->transform()), nullptr);
        EXPECT_TRUE(go->activeInHierarchy());
        EXPECT_EQ(go->transform()->parent(), nullptr);
        EXPECT_TRUE(go->scene().IsValid());
    }
    // Two roots for two objects: no spare plain transform was left in the scene on the way.
    EXPECT_EQ(typed->scene().rootCount(), 2);

    const TypeInfo* notATransform = TypeRegistry::Main().Find("engine.Component");
    ASSERT_NE(notATransform, nullptr);
    // A type that is not a transform gives null and one error, and the unchanged root count shows
    // that no half-made object stays behind.
    EXPECT_EQ(GameObject::Create("bad", *notATransform), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error), 1u);
    EXPECT_EQ(typed->scene().rootCount(), 2);
}

TEST_F(TransformReplaceTest, Clone_MakesEachTransformOfItsOriginalsType_WithFieldsRelinked)
{
    GameObject* root = GameObject::Create<Plate>("root");
    GameObject* plain = Child("plain", root);
    GameObject* leaf = Child("leaf", plain);
    Plate* leafPlate = leaf->AddComponent<Plate>();
    auto* rootPlate = static_cast<Plate*>(root->transform());
    rootPlate->width = 3.5f;
    // One reference points inside the tree being cloned and the other, set below, outside it;
    // cloning treats the two differently.
    rootPlate->target = leaf;
    leafPlate->width = 7.0f;
    GameObject* outside = GameObject::Create("outside");
    leafPlate->target = outside;
    leaf->transform()->SetLocalPosition({4, 5, 6});

    GameObject* clone = Object::Instantiate(root);

    auto* cloneRoot = dynamic_cast<Plate*>(clone->transform());
    ASSERT_NE(cloneRoot, nullptr);
    Transform* clonePlain = cloneRoot->Find("plain");
    ASSERT_NE(clonePlain, nullptr);
    const Transform& original = *plain->transform();
    // typeid compares the exact types. A dynamic_cast to Transform would also succeed if the plain
    // child had become a Plate.
    EXPECT_EQ(typeid(*clonePlain), typeid(original));
    auto* cloneLeaf = dynamic_cast<Plate*>(cloneRoot->Find("plain/leaf"));
    ASSERT_NE(cloneLeaf, nullptr);
    EXPECT_EQ(cloneRoot->width, 3.5f);
    // A reference into the cloned tree is turned to the matching object of the clone, while the
    // one to an outside object is kept as it is.
    EXPECT_EQ(cloneRoot->target.get(), cloneLeaf->gameObject());
    EXPECT_EQ(cloneLeaf->width, 7.0f);
    EXPECT_EQ(cloneLeaf->target.get(), outside);
    EXPECT_EQ(cloneLeaf->localPosition(), Vector3(4, 5, 6));
    // The clone's root hears that it was placed; the originals hear nothing.
    EXPECT_EQ(cloneRoot->parentChanges, std::vector<Transform*>{nullptr});
    EXPECT_TRUE(rootPlate->parentChanges.empty());

    // Instantiate of the transform itself gives the clone's transform.
    Plate* again = Object::Instantiate(rootPlate, outside->transform());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->parent(), outside->transform());
    // The clone is placed under its parent in one move: a first stop at the scene root would have
    // left a second entry.
    EXPECT_EQ(again->parentChanges, std::vector<Transform*>{nullptr});
}

TEST_F(TransformReplaceTest, SetParent_TellsTheTransformThenBehaviours_TopDownThenOldAndNewParent)
{
    GameObject* oldParent = GameObject::Create("old");
    GameObject* newParent = GameObject::Create("new");
    GameObject* moved = GameObject::Create<Plate>("moved");
    moved->transform()->SetParent(oldParent->transform());
    GameObject* child = Child("child", moved);
    GameObject* sleeper = Child("sleeper", moved);
    sleeper->SetActive(false);
    auto* plate = static_cast<Plate*>(moved->transform());
    // Drops the entry of the first SetParent above, so that only the move under test is counted.
    plate->parentChanges.clear();
    Watch(oldParent, "old");
    Watch(newParent, "new");
    Watch(moved, "moved");
    Watch(child, "child");
    // A second watcher on the same child, disabled, so the object is active but this behaviour
    // must stay silent.
    Watch(child, "disabled")->SetEnabled(false);
    Watch(sleeper, "sleeper");
    TakeJournal();

    moved->transform()->SetParent(newParent->transform());

    // The hook is given the parent that was left; the new one can already be read from the
    // transform.
    EXPECT_EQ(plate->parentChanges, std::vector<Transform*>{oldParent->transform()});
    // The moved object comes before its child, then the old parent and the new one. The inactive
    // object and the disabled behaviour are missing from the list.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"moved.ParentChanged", "child.ParentChanged",
                                                       "old.ChildrenChanged", "new.ChildrenChanged"}));

    // A behaviour that destroys the next one's object mid-way: the destroyed one hears nothing.
    TreeWatcher* first = Watch(moved, "first");
    // This watcher is on the moved object, so it runs before the child is reached, and the child
    // is gone when its turn comes.
    first->onParentChanged = [child] { Object::DestroyImmediate(child); };
    // Moving to the scene root leaves no new parent to tell, so only the parent that was left
    // hears about its children.
    moved->transform()->SetParent(nullptr);
    const std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.ParentChanged"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "new.ChildrenChanged"), 1);
    EXPECT_EQ(plate->parentChanges.back(), newParent->transform());
}

TEST_F(TransformReplaceTest, LocalPositionHook_HearsOutsideWrites_NotStoredOnes)
{
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({100, 0, 0});
    GameObject* go = GameObject::Create<Plate>("go");
    auto* plate = static_cast<Plate*>(go->transform());

    struct Case
    {
        const char* name;
        std::function<void()> change;
        int heard;
    };
    // The rows run in order on one plate. It stands at (5, 5, 5) when it goes under the parent at
    // x = 100, so keeping the world position makes its local one (-95, 5, 5) and the hook is
    // called. Leaving with the local values kept changes nothing the hook reports.
    const Case cases[] = {
        {"local",
         [plate] {
             plate->SetLocalPosition({1, 2, 3});
         },
         1},
        {"same local",
         [plate] {
             plate->SetLocalPosition({1, 2, 3});
         },
         0},
        {"world",
         [plate] {
             plate->SetPosition({5, 5, 5});
         },
         1},
        {"parent keeping world", [plate, parent] { plate->SetParent(parent->transform(), true); }, 1},
        {"parent keeping local", [plate] { plate->SetParent(nullptr, false); }, 0},
        {"stored",
         [plate] {
             plate->Store({9, 9, 9});
         },
         0},
        {"rotation",
         [plate] {
             plate->SetLocalEulerAngles({0, 0, 45});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is never cleared, so each row is judged by the difference it makes.
        const int before = plate->localPositionChanges;
        c.change();
        EXPECT_EQ(plate->localPositionChanges - before, c.heard);
    }
    // The stored value did arrive, although the hook heard nothing of it, and the rotation after
    // it left it alone.
    EXPECT_EQ(plate->localPosition(), Vector3(9, 9, 9));
}

TEST_F(TransformReplaceTest, ChangeVersion_MovesOnEveryTreeChange_AndOnlyThen)
{
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child("a", root);
    GameObject* b = Child("b", root);
    // Filled by one row and destroyed by a later one, so both lambdas capture it by reference.
    Recorder* recorder = nullptr;

    struct Case
    {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // Each "same" row repeats the write before it and must not count. The order matters: b starts
    // second and so can move to the front once, a goes under b after that, and destroying b comes
    // last because it takes a with it.
    const Case cases[] = {
        {"local position",
         [a] {
             a->transform()->SetLocalPosition({1, 0, 0});
         },
         true},
        {"same local position",
         [a] {
             a->transform()->SetLocalPosition({1, 0, 0});
         },
         false},
        {"local rotation",
         [a] {
             a->transform()->SetLocalEulerAngles({0, 0, 10});
         },
         true},
        {"local scale",
         [a] {
             a->transform()->SetLocalScale({2, 1, 1});
         },
         true},
        {"same local scale",
         [a] {
             a->transform()->SetLocalScale({2, 1, 1});
         },
         false},
        {"sibling order", [b] { b->transform()->SetAsFirstSibling(); }, true},
        {"same sibling order", [b] { b->transform()->SetAsFirstSibling(); }, false},
        {"parent", [a, b] { a->transform()->SetParent(b->transform(), false); }, true},
        {"deactivate", [a] { a->SetActive(false); }, true},
        {"add component", [b, &recorder] { recorder = AddRecorder(b, "r"); }, true},
        {"destroy component", [&recorder] { Object::DestroyImmediate(recorder); }, true},
        {"replace transform", [b] { b->AddComponent<Plate>(); }, true},
        {"destroy object", [b] { Object::DestroyImmediate(b); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = Transform::changeVersion();
        c.change();
        // Only whether the version differs is checked, not by how much: one change may move it by
        // several steps.
        EXPECT_EQ(Transform::changeVersion() != before, c.moves);
    }
}

} // namespace
} // namespace engine::testing
