/*
 * Tests the runtime type registry and the engine features that rest on it. The first half fills
 * local registries with small classes and checks lookup by name, refused registrations, interface
 * casts and enums. The second half registers two listener components in the main registry, then
 * sends messages and adds or finds components by name over a small object tree. A base or
 * interface has to be registered before the type that refers to it, which fixes the order of calls
 * throughout.
 */
#include "EngineFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

// The virtual Id lets a test tell through a base pointer which class the registry really built.
class Module
{
public:
    virtual ~Module() = default;
    virtual std::string Id() const { return "module"; }
};

class HiddenModule : public Module
{
public:
    std::string Id() const override { return "hidden"; }
    // The constructor is private, so this is the only way for a factory outside the class to build
    // one.
    static HiddenModule* Make() { return new HiddenModule(); }

private:
    HiddenModule() = default;
};

class PlainModule : public Module
{
public:
    std::string Id() const override { return "plain"; }
};

TEST(TypeRegistryTest, Lookup_WalksGroupsInOrderAndFollowsRegisteredBases)
{
    TypeRegistry registry;
    registry.Type<Module>("QX.Vantel.Module", TypeGroup::Framework);
    // The custom factory makes the type creatable although it has no public constructor; the
    // registry reports those two facts separately.
    registry.Type<HiddenModule>("Game.Modules.Shared", TypeGroup::Game).Base<Module>().Factory([] {
        return HiddenModule::Make();
    });
    registry.Type<PlainModule>("Engine.Shared", TypeGroup::EngineCore).Base<Module>().Factory();

    struct Case
    {
        const char* name;
        const char* expected; // full name, or null for none
    };
    // A name matches either in full or by its last part after the dot, and case matters. "Shared"
    // fits two types, so the order of the groups decides.
    const Case cases[] = {
        {"QX.Vantel.Module", "QX.Vantel.Module"},
        {"Module", "QX.Vantel.Module"},
        {"Shared", "Game.Modules.Shared"}, // the game group comes before the engine core
        {"Engine.Shared", "Engine.Shared"},
        {"shared", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TypeInfo* found = registry.FindByName(c.name);
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->fullName(), c.expected);
        }
    }
    // A caller can pass its own group order for one lookup, which turns the answer for "Shared"
    // around.
    const TypeGroup engineFirst[] = {TypeGroup::EngineCore, TypeGroup::Game};
    EXPECT_EQ(registry.FindByName("Shared", engineFirst)->fullName(), "Engine.Shared");

    const TypeInfo& hidden = *registry.Find<HiddenModule>();
    EXPECT_TRUE(hidden.IsA(*registry.Find<Module>()));
    EXPECT_FALSE(registry.Find<Module>()->IsA(hidden));
    EXPECT_TRUE(hidden.CanCreate());
    EXPECT_FALSE(hidden.HasPublicConstructor());
    EXPECT_TRUE(registry.Find<PlainModule>()->HasPublicConstructor());
    // Module has a public constructor but was registered without a factory, so it can't be
    // created.
    EXPECT_FALSE(registry.Find<Module>()->CanCreate());

    std::unique_ptr<Module> created = registry.Create<Module>(hidden);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Id(), "hidden");
    // Asking for a type that the created object does not derive from yields an empty pointer, not
    // an exception.
    EXPECT_FALSE(registry.Create<PlainModule>(hidden)) << "not a PlainModule";
}

TEST(TypeRegistryTest, Registration_RejectsDuplicatesAndUnknownBases)
{
    TypeRegistry registry;
    registry.Type<Module>("QX.Vantel.Module", TypeGroup::Framework);
    // Both the C++ type and the full name must be unique. The first call repeats the type under a
    // new name, the second repeats the name for a new type, and a different group excuses neither.
    EXPECT_THROW(registry.Type<Module>("Other.Name", TypeGroup::Game), base::InvalidOperationException);
    EXPECT_THROW(registry.Type<PlainModule>("QX.Vantel.Module", TypeGroup::Game), base::InvalidOperationException);
    TypeRegistry empty;
    // The empty registry does not know Module, so naming it as a base throws.
    EXPECT_THROW(empty.Type<HiddenModule>("Game.Hidden", TypeGroup::Game).Base<Module>(),
                 base::InvalidOperationException);
}

TEST(TypeRegistryTest, Types_ListEveryRegistrationInOrder_WithoutRejectedOnesOrEnums)
{
    TypeRegistry registry;
    registry.Type<PlainModule>("Engine.Plain", TypeGroup::EngineCore);
    registry.Type<Module>("QX.Vantel.Module", TypeGroup::Framework);
    // The name is taken, so this is refused. The same class registers under its own name two
    // statements later, which shows that the refused call left no trace of the type.
    EXPECT_THROW(registry.Type<HiddenModule>("Engine.Plain", TypeGroup::Game), base::InvalidOperationException);
    registry.Enum<TypeGroup>("Engine.Group", TypeGroup::EngineCore, {{"Game", TypeGroup::Game}});
    registry.Type<HiddenModule>("Game.Hidden", TypeGroup::Game).Base<Module>();

    std::vector<std::string> names;
    for (const TypeInfo* type : registry.Types()) {
        names.push_back(type->fullName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Engine.Plain", "QX.Vantel.Module", "Game.Hidden"}));
    // The enum takes no slot in the list, so the third registered class sits at index 2.
    EXPECT_EQ(registry.Types()[2], registry.Find<HiddenModule>());
}

// The gap between 1 and 4 gives the enum test a value, 2, that has no name.
enum class Suit
{
    Hearts = 1,
    Spades = 4
};

// A widget that implements a named face through another base, so the interface sits at an offset.
struct Widget
{
    virtual ~Widget() = default;
    int size = 1;
};
struct INamed
{
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};
// Puts a step between the widget and INamed, so that INamed can be reached only through another
// interface.
struct INamedDetailed : INamed
{
};
struct NamedWidget : Widget, INamedDetailed
{
    std::string Name() const override { return "named"; }
};

// NamedWidget names only INamedDetailed as its interface; INamed has to be found through that
// interface's registered base. The info references are kept while further types are registered,
// and the lists are compared by address, so an entry must not move when the registry grows.
TEST(TypeRegistryTest, Interfaces_ThroughBasesAndInterfaces_NearestFirstOnce_AndCastAdjustsThePointer)
{
    TypeRegistry registry;
    const TypeInfo& named = registry.Type<INamed>("T.INamed", TypeGroup::Game).AsInterface().info();
    const TypeInfo& detailed =
        registry.Type<INamedDetailed>("T.INamedDetailed", TypeGroup::Game).Base<INamed>().AsInterface().info();
    const TypeInfo& widget = registry.Type<Widget>("T.Widget", TypeGroup::Game).Factory().info();
    const TypeInfo& namedWidget =
        registry.Type<NamedWidget>("T.NamedWidget", TypeGroup::Game).Base<Widget>().Interface<INamedDetailed>().info();

    EXPECT_EQ(namedWidget.GetInterfaces(), (std::vector<const TypeInfo*>{&detailed, &named}));
    EXPECT_EQ(detailed.GetInterfaces(), (std::vector<const TypeInfo*>{&named})) << "a registered base counts";
    EXPECT_TRUE(widget.GetInterfaces().empty());
    EXPECT_TRUE(named.IsAssignableFrom(namedWidget));
    EXPECT_TRUE(widget.IsAssignableFrom(namedWidget));
    EXPECT_FALSE(namedWidget.IsAssignableFrom(named));
    EXPECT_TRUE(named.isAbstract()) << "an interface is abstract";
    EXPECT_FALSE(namedWidget.isAbstract());

    NamedWidget instance;
    // The Widget part comes first in the object, so the INamed part has another address. The cast
    // must return that address, or the virtual call to Name below would go through the wrong part.
    void* asNamed = namedWidget.CastTo(&instance, named);
    ASSERT_EQ(asNamed, static_cast<INamed*>(&instance));
    EXPECT_EQ(static_cast<INamed*>(asNamed)->Name(), "named");
    EXPECT_EQ(namedWidget.CastTo(&instance, widget), static_cast<Widget*>(&instance));
    // The answer follows the registered type that is asked, not the object behind the pointer: the
    // instance does implement INamed, but Widget is not registered with it.
    EXPECT_EQ(widget.CastTo(&instance, named), nullptr);

    TypeRegistry other;
    EXPECT_THROW(other.Type<NamedWidget>("T.NamedWidget", TypeGroup::Game).Interface<INamedDetailed>(),
                 base::InvalidOperationException)
        << "the interface must be registered first";
}

TEST(TypeRegistryTest, Enums_MapNamesAndValues)
{
    TypeRegistry registry;
    const EnumInfo& suit =
        registry.Enum<Suit>("Cards.Suit", TypeGroup::Game, {{"Hearts", Suit::Hearts}, {"Spades", Suit::Spades}});
    EXPECT_EQ(registry.FindEnum(typeid(Suit)), &suit);
    EXPECT_EQ(*suit.NameOf(4), "Spades");
    // NameOf returns a pointer so that a value without a name can be told apart, as null, from one
    // that has a name.
    EXPECT_EQ(suit.NameOf(2), nullptr);
    int64_t value = 0;
    EXPECT_TRUE(suit.TryGetValue("Hearts", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(suit.TryGetValue("hearts", value));
}

// A component with message handlers and one field, registered in the main registry.
class Listener : public MonoBehaviour
{
public:
    // Filled by Ping only, so the fixture can see who received that message.
    std::vector<std::string> heard;
    int hits = 0;

    void Ping() { heard.push_back("Ping"); }
    void Hit(int amount) { hits += amount; }
    // Throws on purpose, to show that one failing handler does not stop the delivery to others.
    void Fail() { throw base::InvalidOperationException("handler failed"); }

    static void Register(TypeRegistry& registry)
    {
        // The main registry outlives a single test while the fixture registers before each one.
        // Without this check the second test would throw on the duplicate type.
        if (registry.Find<Listener>() != nullptr) {
            return;
        }
        registry.Type<Listener>("Tests.Messages.Listener", TypeGroup::Game)
            .Base<MonoBehaviour>()
            .Factory()
            .Field("hits", &Listener::hits)
            .Message("Ping", &Listener::Ping)
            .Message("Hit", &Listener::Hit)
            .Message("Fail", &Listener::Fail);
    }
};

// Declares no message of its own. Whatever it answers to comes from the Base<Listener> link, so
// Listener must be registered first.
class ListenerDerived : public Listener
{
public:
    static void Register(TypeRegistry& registry)
    {
        if (registry.Find<ListenerDerived>() == nullptr) {
            registry.Type<ListenerDerived>("Tests.Messages.ListenerDerived", TypeGroup::Game)
                .Base<Listener>()
                .Factory();
        }
    }
};

class MessageTest : public EngineTest
{
protected:
    // Builds root, with middle below it, and leaf and sleeping below middle. One object is
    // inactive and one component is disabled, because messages and searches treat these two states
    // differently.
    void SetUp() override
    {
        EngineTest::SetUp();
        Listener::Register(TypeRegistry::Main());
        ListenerDerived::Register(TypeRegistry::Main());
        root = GameObject::Create("root");
        middle = GameObject::Create("middle");
        leaf = GameObject::Create("leaf");
        sleeping = GameObject::Create("sleeping");
        middle->transform()->SetParent(root->transform());
        leaf->transform()->SetParent(middle->transform());
        sleeping->transform()->SetParent(middle->transform());
        sleeping->SetActive(false);
        for (GameObject* go : {root, middle, leaf, sleeping}) {
            listeners[go->name()] = go->AddComponent<Listener>();
        }
        // A second, derived listener on the middle object: handlers are inherited through the registry.
        listeners["middle2"] = middle->AddComponent<ListenerDerived>();
        listeners["middle2"]->SetEnabled(false);
    }

    // Returns the names of those that heard a Ping since the last call, joined by commas, and
    // clears their records so the next case starts empty. The names follow the fixed list here,
    // not the order of delivery.
    std::string Heard()
    {
        std::string who;
        for (const char* name : {"root", "middle", "middle2", "leaf", "sleeping"}) {
            if (!listeners[name]->heard.empty()) {
                who += std::string(who.empty() ? "" : ",") + name;
            }
            listeners[name]->heard.clear();
        }
        return who;
    }

    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* sleeping = nullptr;
    // Keyed by object name, except "middle2", which is the second listener on the middle object.
    std::map<std::string, Listener*> listeners;
};

TEST_F(MessageTest, Messages_ReachTheirTargetsByName)
{
    struct Case
    {
        const char* name;
        std::function<void()> send;
        const char* heard;
    };
    // A disabled component still gets messages, but an inactive object gets none. The inactive
    // case passes DontRequireReceiver because a missing receiver would otherwise log an error and
    // spoil the count of zero at the end.
    const Case cases[] = {
        {"SendMessage: the object's components, disabled ones too", [&] { middle->SendMessage("Ping"); },
         "middle,middle2"},
        {"SendMessageUpwards: the object and its ancestors", [&] { leaf->SendMessageUpwards("Ping"); },
         "root,middle,middle2,leaf"},
        {"BroadcastMessage: active descendants only", [&] { middle->BroadcastMessage("Ping"); }, "middle,middle2,leaf"},
        {"inactive object: nothing", [&] { sleeping->SendMessage("Ping", SendMessageOptions::DontRequireReceiver); },
         ""},
        {"from a component", [&] { listeners["leaf"]->SendMessageUpwards("Ping"); }, "root,middle,middle2,leaf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        EXPECT_EQ(Heard(), c.heard);
    }
    EXPECT_EQ(CountLogs(LogType::Error), 0u);
}

TEST_F(MessageTest, Messages_PassValuesAndReportMissingReceivers)
{
    leaf->SendMessage("Hit", 5);
    // The handler runs with 0 for the missing int, so the total stays at 5.
    leaf->SendMessage("Hit");
    EXPECT_EQ(listeners["leaf"]->hits, 5) << "no value gives the handler a default one";

    leaf->SendMessage("Hit", std::string("five"));
    EXPECT_EQ(CountLogs(LogType::Exception), 1u) << "a value of another type is logged";

    leaf->SendMessage("Nobody");
    EXPECT_EQ(CountLogs(LogType::Error), 1u);
    EXPECT_EQ(logs.back().message, "SendMessage Nobody has no receiver!");
    // The count stays at 1 because this option silences the report for a missing receiver.
    leaf->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(CountLogs(LogType::Error), 1u);

    // The handlers on middle, middle2 and leaf throw, which adds three to the one exception
    // already logged; the sleeping object is passed over.
    middle->BroadcastMessage("Fail");
    EXPECT_EQ(CountLogs(LogType::Exception), 4u) << "each failing handler is logged; the others still run";
}

TEST_F(MessageTest, AddComponentByName_UsesTheRegistry)
{
    GameObject* go = GameObject::Create("go");
    Component* byShort = go->AddComponent("Listener");
    Component* byFull = go->AddComponent("Tests.Messages.ListenerDerived");
    EXPECT_NE(dynamic_cast<Listener*>(byShort), nullptr);
    EXPECT_NE(dynamic_cast<ListenerDerived*>(byFull), nullptr);
    // The derived component is a Listener too, but the one added first is returned.
    EXPECT_EQ(go->GetComponent("Tests.Messages.Listener"), byShort);
    EXPECT_EQ(go->GetComponent("ListenerDerived"), byFull);
    // The plain transform every object starts with is found by name, and asking for one gives it.
    EXPECT_EQ(go->GetComponent("engine.Transform"), go->transform());
    EXPECT_EQ(go->AddComponent("engine.Transform"), go->transform());

    EXPECT_EQ(go->AddComponent("NoSuchType"), nullptr);
    EXPECT_EQ(go->AddComponent("engine.MonoBehaviour"), nullptr) << "no factory";
    // One error comes from the unknown name and one from the type without a factory; both calls
    // return null.
    EXPECT_EQ(CountLogs(LogType::Error), 2u);
}

TEST_F(MessageTest, GetComponentVariants_RespectIncludeInactive)
{
    // These searches count the disabled middle2. The flag concerns inactive objects: from middle
    // downwards there are middle, middle2 and leaf, and sleeping joins as the fourth only with
    // true.
    EXPECT_EQ(middle->GetComponents<Listener>().size(), 2u);
    EXPECT_EQ(middle->GetComponentsInChildren<Listener>().size(), 3u);
    EXPECT_EQ(middle->GetComponentsInChildren<Listener>(true).size(), 4u);
    // The search starts at the object itself, which is inactive and so skipped unless the flag is
    // set.
    EXPECT_EQ(sleeping->GetComponentInParent<Listener>(), listeners["middle"]);
    EXPECT_EQ(sleeping->GetComponentInParent<Listener>(true), listeners["sleeping"]);
    EXPECT_EQ(leaf->GetComponentsInParent<Listener>().size(), 4u);
    EXPECT_EQ(root->GetComponentInChildren<Transform>(), root->transform());

    EXPECT_EQ(Object::FindObjectOfType<ListenerDerived>(), nullptr) << "disabled behaviours are not found";
    EXPECT_EQ(Object::FindObjectOfType<ListenerDerived>(true), listeners["middle2"]);
    // Scene-wide searches are stricter and leave out disabled behaviours as well: root, middle and
    // leaf make three, and the flag adds middle2 and sleeping.
    EXPECT_EQ(Object::FindObjectsOfType<Listener>().size(), 3u);
    EXPECT_EQ(Object::FindObjectsOfType<Listener>(true).size(), 5u);
    EXPECT_EQ(Object::FindObjectOfType<Listener>(), listeners["root"]);
}

} // namespace
} // namespace engine::testing
