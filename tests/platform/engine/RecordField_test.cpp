/*
 * Tests that plain structs which describe their own members can serve as component fields, alone,
 * in lists and nested in themselves. Card and Pile name their members to a RecordBuilder, and
 * Table exposes them as fields once registered. The fixture registers Table before a test looks a
 * field up. The tests then read the descriptions, pass values from one Table to another through
 * get and set, and clone an object to see where its references end up.
 */
#include "EngineFixture.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Transform.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

enum class Suit
{
    Hearts,
    Spades
};

// Brace initialisers in the tests fill the members in declaration order, so reordering them means
// changing those lists too.
struct Card
{
    std::string name;
    int32_t rank = 1;
    Suit suit = Suit::Hearts;
    Ref<GameObject> holder;
    // Derived from the members, as a lookup would be; rebuilt after every set.
    std::string summary;

    void Summarise() { summary = name + "#" + std::to_string(rank); }

    static void DescribeFields(RecordBuilder<Card>& record)
    {
        // The summary is left out, so a field value doesn't carry it and the hook has to bring it
        // up to date after a set.
        record.Field("name", &Card::name)
            .Field("rank", &Card::rank)
            .Field("suit", &Card::suit)
            .Field("holder", &Card::holder)
            .AfterSet(&Card::Summarise);
    }
};

// A record holding a list of its own type.
struct Pile
{
    Card top;
    // A vector may be declared while Pile is still incomplete, which lets the type nest to any
    // depth; an empty list ends the nesting.
    std::vector<Pile> below;

    static void DescribeFields(RecordBuilder<Pile>& record)
    {
        record.Field("top", &Pile::top).Field("below", &Pile::below);
    }
};

class Table : public MonoBehaviour
{
public:
    Card featured;
    std::vector<Card> hand;
    Pile pile;

    static void Register(TypeRegistry& registry)
    {
        // SetUp calls this before each test on the same registry, so a repeated call must find the
        // type and leave it alone.
        if (registry.Find<Table>() != nullptr) {
            return;
        }
        registry.Type<Table>("Tests.Table", TypeGroup::Game)
            .Base<MonoBehaviour>()
            .Factory()
            .Field("featured", &Table::featured)
            .Field("hand", &Table::hand)
            .Field("pile", &Table::pile);
    }
};

class RecordFieldTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Table::Register(TypeRegistry::Main());
    }

    // Both lookups are dereferenced unchecked, so Table must be registered and the name must be
    // one of its fields.
    static const FieldInfo& FieldOf(const char* name) { return *TypeRegistry::Main().Find<Table>()->FindField(name); }
};

TEST_F(RecordFieldTest, Describe_RecordAndListOfRecords_GiveTheirKindsAndMembers)
{
    const FieldInfo& featured = FieldOf("featured");
    EXPECT_EQ(featured.kind, FieldKind::Record);
    ASSERT_NE(featured.record, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo& member : featured.record().fields()) {
        names.push_back(member.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"name", "rank", "suit", "holder"}));
    EXPECT_EQ(featured.record().FindField("suit")->enumType, std::type_index(typeid(Suit)));

    const FieldInfo& hand = FieldOf("hand");
    EXPECT_EQ(hand.kind, FieldKind::Array);
    EXPECT_EQ(hand.elementKind, FieldKind::Record);
    ASSERT_NE(hand.record, nullptr);
    EXPECT_EQ(&hand.record(), &featured.record()) << "one description per record type";

    const FieldInfo& below = *FieldOf("pile").record().FindField("below");
    EXPECT_EQ(below.elementKind, FieldKind::Record);
    // The list's element description is the very one that holds the list, so code walking
    // descriptions without data would go round for ever.
    EXPECT_EQ(&below.record(), &FieldOf("pile").record());
}

TEST_F(RecordFieldTest, Codec_RoundTrip_CopiesNestedRecordsAndListsAndRunsTheHook)
{
    Table source;
    source.featured = {"ace", 14, Suit::Spades, {}, ""};
    source.hand = {{"two", 2, Suit::Hearts, {}, ""}, {"king", 13, Suit::Spades, {}, ""}};
    source.pile.top = {"queen", 12, Suit::Hearts, {}, ""};
    source.pile.below.resize(1);
    source.pile.below[0].top = {"jack", 11, Suit::Spades, {}, ""};
    source.pile.below[0].below.resize(1);
    source.pile.below[0].below[0].top.name = "ten";

    Table copy;
    for (const char* name : {"featured", "hand", "pile"}) {
        SCOPED_TRACE(name);
        const FieldInfo& field = FieldOf(name);
        field.set(&copy, field.get(&source));
    }
    EXPECT_EQ(copy.featured.name, "ace");
    EXPECT_EQ(copy.featured.rank, 14);
    EXPECT_EQ(copy.featured.suit, Suit::Spades);
    EXPECT_EQ(copy.featured.summary, "ace#14") << "the hook runs after the members are set";
    ASSERT_EQ(copy.hand.size(), 2u);
    EXPECT_EQ(copy.hand[1].name, "king");
    EXPECT_EQ(copy.hand[1].summary, "king#13");
    ASSERT_EQ(copy.pile.below.size(), 1u);
    EXPECT_EQ(copy.pile.below[0].top.summary, "jack#11");
    ASSERT_EQ(copy.pile.below[0].below.size(), 1u);
    EXPECT_EQ(copy.pile.below[0].below[0].top.name, "ten");
    EXPECT_TRUE(copy.pile.below[0].below[0].below.empty());

    // A value naming some members only leaves the others as they are.
    FieldRecord partial;
    // The number is given as 64 bits although rank has 32, and the new summary joins the kept
    // "ace" with the 3.
    partial.members.push_back({"rank", FieldValue{int64_t{3}}});
    FieldOf("featured").set(&copy, FieldValue{partial});
    EXPECT_EQ(copy.featured.name, "ace");
    EXPECT_EQ(copy.featured.rank, 3);
    EXPECT_EQ(copy.featured.summary, "ace#3");
}

TEST_F(RecordFieldTest, Clone_RelinksReferencesInsideRecords)
{
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::Create("table");
    GameObject* seat = GameObject::Create("seat");
    // Parenting puts the seat inside the cloned tree while the other object stays out of it, so
    // both kinds of reference are covered.
    seat->transform()->SetParent(original->transform());
    auto* table = original->AddComponent<Table>();
    table->featured = {"ace", 14, Suit::Spades, seat, ""};
    table->hand = {{"two", 2, Suit::Hearts, outside, ""}, {"three", 3, Suit::Hearts, seat, ""}};

    // Passing a component clones its whole object with the child and returns the matching
    // component of the clone.
    Table* clone = Object::Instantiate(table);
    ASSERT_NE(clone, nullptr);
    GameObject* cloneSeat = clone->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(clone->featured.holder.get(), cloneSeat);
    EXPECT_EQ(clone->featured.summary, "ace#14");
    ASSERT_EQ(clone->hand.size(), 2u);
    EXPECT_EQ(clone->hand[0].holder.get(), outside) << "a reference outside the tree is kept";
    EXPECT_EQ(clone->hand[1].holder.get(), cloneSeat);
    EXPECT_EQ(table->featured.holder.get(), seat) << "the original is untouched";
}

} // namespace
} // namespace engine::testing
