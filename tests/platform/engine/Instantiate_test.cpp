/*
 * Checks cloning of object trees: which fields are copied, where references point afterwards, when
 * the copy wakes and where it is placed. Holder supplies registered fields of many kinds, and
 * unregistered ones that show what is left out or what Awake saw. The fixture registers it on top
 * of the engine's types, since the copy depends on that registration. Waking is followed through
 * the Recorder's journal.
 */
#include "EngineFixture.h"
#include "platform/engine/Transform.h"

namespace engine::testing {
namespace {

enum class Mood
{
    Calm,
    Angry
};

class Holder : public MonoBehaviour
{
public:
    int count = 0;
    float speed = 0.0f;
    std::string title;
    Mood mood = Mood::Calm;
    Vector3 offset;
    Color tint;
    Ref<GameObject> inside;
    Ref<Component> insideComponent;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> path;
    std::vector<int> values;
    // Not serialized: must not be copied.
    int scratch = 0;
    // What Awake saw, to show fields are in place before the clone wakes.
    int countAtAwake = -1;
    // A plain pointer used only for comparison. Like scratch and countAtAwake it is not
    // registered, so a value in the clone comes from the clone's own Awake.
    GameObject* insideAtAwake = nullptr;

    // Does nothing when Holder is already known, because SetUp calls this for every test on the
    // same main registry. A field that should be copied must be listed here.
    static void Register(TypeRegistry& registry)
    {
        if (registry.Find<Holder>() != nullptr) {
            return;
        }
        registry.Enum<Mood>("Tests.Mood", TypeGroup::Game, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        registry.Type<Holder>("Tests.Holder", TypeGroup::Game)
            .Base<MonoBehaviour>()
            .Factory()
            .Field("count", &Holder::count)
            .Field("speed", &Holder::speed)
            .Field("title", &Holder::title)
            .Field("mood", &Holder::mood)
            .Field("offset", &Holder::offset)
            .Field("tint", &Holder::tint)
            .Field("inside", &Holder::inside)
            .Field("insideComponent", &Holder::insideComponent)
            .Field("outside", &Holder::outside)
            .Field("path", &Holder::path)
            .Field("values", &Holder::values);
    }

protected:
    void Awake() override
    {
        countAtAwake = count;
        insideAtAwake = inside.get();
    }
};

class InstantiateTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // Goes first, as it registers the engine's types, among them the MonoBehaviour that Holder
        // names as its base.
        EngineTest::SetUp();
        Holder::Register(TypeRegistry::Main());
    }
};

TEST_F(InstantiateTest, Clone_CopiesFieldsAndRelinksReferencesInsideTheTree)
{
    // Left outside the tree of "enemy", to tell references that must be kept from those that must
    // be moved to the copy.
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::Create("enemy");
    GameObject* child = GameObject::Create("gun");
    child->transform()->SetParent(original->transform());
    child->SetLayer(5);
    child->SetTag("Weapon");
    GameObject* inactive = GameObject::Create("spare");
    inactive->transform()->SetParent(original->transform());
    inactive->SetActive(false);

    auto* holder = original->AddComponent<Holder>();
    holder->count = 7;
    holder->speed = 2.5f;
    holder->title = "boss";
    holder->mood = Mood::Angry;
    holder->offset = {1.0f, 2.0f, 3.0f};
    holder->tint = {0.5f, 0.25f, 1.0f, 1.0f};
    holder->inside = child;
    holder->insideComponent = child->transform();
    holder->outside = outside;
    // Mixes the root, a child and an outside object, so each element of the list has to be
    // resolved by itself.
    holder->path = {original->transform(), child->transform(), outside->transform()};
    holder->values = {3, 1, 4};
    holder->scratch = 99;
    holder->SetEnabled(false);

    // Cloning a component copies its whole GameObject with all children, and returns the matching
    // component on the copy.
    Holder* cloneHolder = Object::Instantiate(holder);
    ASSERT_NE(cloneHolder, nullptr);
    GameObject* clone = cloneHolder->gameObject();
    ASSERT_NE(clone, original);
    // Only the root's name gets the suffix; the child below is still "gun".
    EXPECT_EQ(clone->name(), "enemy(Clone)");
    ASSERT_EQ(clone->transform()->childCount(), 2);
    GameObject* cloneChild = clone->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(cloneChild->name(), "gun");
    EXPECT_EQ(cloneChild->layer(), 5);
    EXPECT_EQ(cloneChild->tag(), "Weapon");
    // Children keep their order, so index 1 is the copy of "spare", still inactive.
    EXPECT_FALSE(clone->transform()->GetChild(1)->gameObject()->activeSelf());

    EXPECT_EQ(cloneHolder->count, 7);
    EXPECT_EQ(cloneHolder->speed, 2.5f);
    EXPECT_EQ(cloneHolder->title, "boss");
    EXPECT_EQ(cloneHolder->mood, Mood::Angry);
    EXPECT_EQ(cloneHolder->offset, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(cloneHolder->tint, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(cloneHolder->values, (std::vector<int>{3, 1, 4}));
    // The original holds 99, but scratch is not registered, so the clone keeps its initial 0.
    EXPECT_EQ(cloneHolder->scratch, 0);
    EXPECT_FALSE(cloneHolder->enabled());

    EXPECT_EQ(cloneHolder->inside.get(), cloneChild) << "a reference inside the tree goes to the copy";
    EXPECT_EQ(cloneHolder->insideComponent.get(), cloneChild->transform());
    EXPECT_EQ(cloneHolder->outside.get(), outside) << "a reference outside the tree is kept";
    ASSERT_EQ(cloneHolder->path.size(), 3u);
    EXPECT_EQ(cloneHolder->path[0].get(), clone->transform());
    EXPECT_EQ(cloneHolder->path[1].get(), cloneChild->transform());
    EXPECT_EQ(cloneHolder->path[2].get(), outside->transform());

    // The clone is disabled, and Awake has run all the same.
    EXPECT_EQ(cloneHolder->countAtAwake, 7) << "Awake runs once every field is in place";
    EXPECT_EQ(cloneHolder->insideAtAwake, cloneChild);
    EXPECT_EQ(holder->inside.get(), child) << "the original is untouched";
}

TEST_F(InstantiateTest, Clone_OfAnInactiveTemplateStaysAsleep)
{
    GameObject* prefab = GameObject::Create("prefab");
    // Switched off before the Recorder is added, so that the template itself never wakes.
    prefab->SetActive(false);
    AddRecorder(prefab, "P");
    // Drops whatever the set-up journaled, leaving only entries caused by the clone.
    TakeJournal();

    Recorder* copy = Object::Instantiate(prefab->GetComponent<Recorder>());
    EXPECT_TRUE(TakeJournal().empty());
    // Set before activation, because Note reads the label at the moment each callback runs.
    copy->label = "Copy";
    copy->gameObject()->SetActive(true);
    // Activation alone brings both callbacks at once; no frame is stepped here, and Start is not
    // among them.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Copy.Awake", "Copy.OnEnable"}));
}

TEST_F(InstantiateTest, Clone_UnderAParentKeepsLocalOrWorldPlacement)
{
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    GameObject* prefab = GameObject::Create("prefab");
    prefab->transform()->SetPosition({1.0f, 0.0f, 0.0f});

    // With false the prefab's position counts as local, giving 10 + 1 = 11 in the world. With true
    // the world position 1 is kept, which puts the copy at -9 relative to the parent.
    GameObject* local = Object::Instantiate(prefab, parent, false);
    GameObject* world = Object::Instantiate(prefab, parent, true);
    // An explicit position is taken in world space even with a parent, so the parent's 10 is not
    // added.
    GameObject* placed = Object::Instantiate(prefab, Vector3{0.0f, 5.0f, 0.0f}, Quaternion::identity(), parent);
    EXPECT_EQ(local->transform()->parent(), parent);
    EXPECT_EQ(local->transform()->position(), (Vector3{11.0f, 0.0f, 0.0f}));
    EXPECT_EQ(world->transform()->position(), (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(placed->transform()->position(), (Vector3{0.0f, 5.0f, 0.0f}));
    EXPECT_EQ(parent->childCount(), 3);
    // Cloning null gives null instead of failing.
    EXPECT_EQ(Object::Instantiate<GameObject>(nullptr), nullptr);
}

} // namespace
} // namespace engine::testing
