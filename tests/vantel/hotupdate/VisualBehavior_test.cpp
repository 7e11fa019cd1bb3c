/*
 * A component that binds a script class to a game object is tested through its whole life: create
 * the instance, host it on an adaptor, fill its members from serialized entries, activate it and
 * remove itself. Most tests load the script classes directly into a new domain and keep the
 * component disabled, so that each stage can be called by hand. Binding has to come before filling
 * or activating, since both work on the hosted instance. The last test lets the component start by
 * itself and wait until the script content has been loaded.
 */
#include "vantel/hotupdate/VisualBehavior.h"

#include "platform/content/ContentException.h"
#include "platform/content/DocumentBuilder.h"
#include "platform/content/DocumentReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/script/ScriptDomain.h"
#include "tests/vantel/hotupdate/HotUpdateFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QX::Vantel::ILRSolution::testing {
namespace {

using script::ScriptObject;
using script::ScriptValue;
using FieldType = ClassField::FieldType;

// The counter is local to the chunk, so ids restart at "id1" in each new domain. The id is set in
// the constructor, so an instance made without it has none.
constexpr char kBehaviour[] = R"(
    local Behaviour = Class("QX.Vantel.HotUpdate.Behaviour", nil, {
        fields = { { "mGameObject", "engine.GameObject" }, { "mInstanceID", "string", private = true } } })
    local made = 0
    function Behaviour:ctor() made = made + 1 self.mInstanceID = "id" .. made end
)";

// Panel has one member for each way of filling: plain fields, a static field, a default that must
// survive, and a property whose setter raises an error for "boom". Its Awake counts calls in a
// global that tests can read. Mover derives from the engine's behaviour and Plain from nothing,
// which gives Bind three kinds of class to tell apart.
constexpr char kClasses[] = R"(
    local Panel = Class("QX.Vantel.HotUpdate.Panel", "QX.Vantel.HotUpdate.Behaviour", {
        fields = {
            { "gold", "int32" }, { "scale", "float" }, { "title", "string" }, { "shown", "bool" },
            { "target", "engine.GameObject" }, { "partner", "QX.Vantel.HotUpdate.Panel" },
            { "place", "QX.Vantel.ILRSolution.VisualBehavior" }, { "untouched", "string", default = "keep" },
            { "level", "int32", static = true },
        },
        properties = { { "Label", "string" } },
    })
    function Panel:Awake() woke = (woke or 0) + 1 end
    function Panel:set_Label(value) if value == "boom" then error("no such label") end self.label = value end
    local Mover = Class("QX.Test.Mover", "engine.MonoBehaviour")
    function Mover:Awake() moverWoke = self.gameObject.name end
    local Plain = Class("Plain")
)";

class VisualBehaviorTest : public HotUpdateTest
{
protected:
    void SetUp() override
    {
        HotUpdateTest::SetUp();
        UseDomain(true);
    }

    // Replaces the manager's domain with a new one, with or without the script base class. A test
    // may call it again after SetUp, and script objects taken from the earlier domain must not be
    // used after that.
    void UseDomain(bool withBehaviourBase)
    {
        auto domain = std::make_unique<script::ScriptDomain>();
        // The runtime is initialized on the domain before any chunk is loaded, because the classes
        // name engine types as bases and field types.
        ILRuntimeManager::InitializeILRuntime(*domain);
        std::vector<script::ScriptChunk> chunks;
        if (withBehaviourBase) {
            // The base chunk goes first because Panel names this class as its base.
            chunks.push_back({"QX.Vantel.HotUpdate.Behaviour", kBehaviour});
        }
        chunks.push_back({"QX.Test.Classes", kClasses});
        ASSERT_TRUE(domain->LoadChunks(chunks));
        // Ownership moves to the manager here and the local pointer is empty afterwards, so later
        // code goes through Domain().
        ILRuntimeManager::SetAppdomain(std::move(domain));
    }

    script::ScriptDomain& Domain() { return ILRuntimeManager::appdomain(); }

    // A binding component that never starts by itself (its start waits for the bridge module).
    VisualBehavior* Component(engine::GameObject& go)
    {
        auto* visual = go.AddComponent<VisualBehavior>();
        // Disabling happens right after adding, before any loop step could start the component.
        visual->SetEnabled(false);
        return visual;
    }

    ScriptValue Field(const ScriptObject& instance, const char* name) { return Domain().GetField(instance, name); }
    // Runs code as a chunk of its own and gives what it returns.
    ScriptValue Eval(const std::string& code)
    {
        // The counter gives each chunk its own name, such as "Probe1". The value comes back
        // through a field on Plain's class table, so Plain must be loaded, and code that returns
        // nothing leaves nil there.
        const script::ScriptChunk chunk{"Probe" + std::to_string(++m_probes),
                                        "Plain.result = (function() " + code + " end)()"};
        EXPECT_TRUE(Domain().LoadChunks(std::span(&chunk, 1)));
        return Domain().GetField(Domain().GetType("Plain")->table(), "result");
    }
    ScriptValue Global(const char* name) { return Eval(std::string("return ") + name); }

private:
    int m_probes = 0;
};

TEST_F(VisualBehaviorTest, Bind_HostsTheClassOnADisabledAdaptor_AndTellsAScriptBehavioursId)
{
    // An id is returned for the script behaviour alone. Plain and Mover are bound too but give an
    // empty optional, just like the missing class, so an empty result does not mean that binding
    // failed. The adaptor column tells the two apart.
    const struct
    {
        const char* className;
        const char* namespaceName;
        std::optional<std::string> result;
        bool adaptor;
        bool scriptBehaviour;
        bool engineComponent;
    } cases[] = {
        {"Panel", "QX.Vantel.HotUpdate", "id1", true, true, false},
        {"Plain", "", std::nullopt, true, false, false},
        {"Mover", "QX.Test", std::nullopt, true, false, true},
        {"Missing", "QX.Test", std::nullopt, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        engine::GameObject* go = engine::GameObject::Create(c.className);
        VisualBehavior* visual = Component(*go);
        EXPECT_EQ(visual->Bind(c.className, c.namespaceName), c.result);
        // The component counts as bound even when the class was not found, so the second Bind
        // below does nothing in that case either.
        EXPECT_TRUE(visual->isBind());
        auto* adaptor = go->GetComponent<BehaviourAdapter::Adaptor>();
        ASSERT_EQ(adaptor != nullptr, c.adaptor);
        EXPECT_EQ(visual->Bind(c.className, c.namespaceName), std::nullopt) << "bound already";
        if (adaptor == nullptr) {
            EXPECT_EQ(visual->ILType(), nullptr);
            continue;
        }
        // Binding leaves the adaptor disabled, and activation is a separate step.
        EXPECT_FALSE(adaptor->enabled());
        EXPECT_EQ(adaptor->isScriptBehaviour, c.scriptBehaviour);
        EXPECT_EQ(adaptor->isEngineComponent, c.engineComponent);
        // The domain knows a host only for instances of engine behaviours. A script behaviour is
        // given its game object through mGameObject instead, as the next check shows.
        EXPECT_EQ(Domain().HostOf(adaptor->ILInstance()), c.engineComponent ? adaptor : nullptr);
        EXPECT_EQ(Field(adaptor->ILInstance(), "mGameObject").AsObject(), c.scriptBehaviour ? go : nullptr);
        EXPECT_EQ(visual->ILType(), Domain().TypeOf(adaptor->ILInstance()));
    }
}

TEST_F(VisualBehaviorTest, WithoutConstructor_FieldsHoldZerosAndNoIdIsGiven)
{
    engine::GameObject* go = engine::GameObject::Create("Bare");
    VisualBehavior* visual = Component(*go);
    // This must be set before Bind, which is where the instance is made.
    visual->UseConstructor = false;
    EXPECT_EQ(visual->Bind("Panel", "QX.Vantel.HotUpdate"), std::nullopt);
    auto* adaptor = go->GetComponent<BehaviourAdapter::Adaptor>();
    ASSERT_NE(adaptor, nullptr);
    EXPECT_EQ(Field(adaptor->ILInstance(), "untouched"), ScriptValue()) << "no declared default without it";
    // The game object is still assigned, because Bind does that itself and not the script
    // constructor.
    EXPECT_EQ(Field(adaptor->ILInstance(), "mGameObject").AsObject(), go);
}

TEST_F(VisualBehaviorTest, Bind_WithoutTheScriptBase_Fails)
{
    // This replaces the domain that SetUp installed. Plain does not derive from the missing base,
    // yet binding it still throws, so Bind needs the base class whatever it binds.
    UseDomain(false);
    engine::GameObject* go = engine::GameObject::Create("NoBase");
    VisualBehavior* visual = Component(*go);
    EXPECT_THROW(visual->Bind("Plain", ""), base::InvalidOperationException);
}

TEST_F(VisualBehaviorTest, InitBindDatas_FillsEachEntryByItsKind)
{
    engine::GameObject* go = engine::GameObject::Create("Panel");
    engine::GameObject* board = engine::GameObject::Create("Board");
    engine::GameObject* other = engine::GameObject::Create("Other");
    VisualBehavior* partnerVisual = Component(*other);
    // The partner is bound first because the entry "Other.Panel" below looks for an instance that
    // is already hosted on that object.
    ASSERT_TRUE(partnerVisual->Bind("Panel", "QX.Vantel.HotUpdate"));

    VisualBehavior* visual = Component(*go);
    visual->AutoBindData = true;
    auto entry = [](FieldType type, const char* name, const char* value) {
        ClassField field;
        field.fieldType = type;
        field.fieldName = name;
        field.value = value;
        return field;
    };
    // Number text may have spaces around it, so " 250 " gives 250. A component entry is written as
    // object name, dot, class name, while "${this}" stands for the object that holds the
    // component. An entry of the unsupported kind and one that names no member are both passed
    // over without an error.
    visual->ClassFields = {
        entry(FieldType::Number, "gold", " 250 "),
        entry(FieldType::Number, "scale", "1.5"),
        entry(FieldType::Number, "level", "7"),
        entry(FieldType::String, "title", "Daily bingo"),
        entry(FieldType::Bool, "shown", ""),
        entry(FieldType::SceneObject, "target", "Board"),
        entry(FieldType::SceneComponent, "partner", "Other.Panel"),
        entry(FieldType::SceneComponent, "place", "${this}"),
        entry(FieldType::NotSupported, "untouched", "changed"),
        entry(FieldType::String, "Label", "Gold rush"),
        entry(FieldType::String, "nothing", "ignored"),
    };
    // Index 4 is the "shown" entry. Its text is empty, so the true seen below comes from
    // boolValue.
    visual->ClassFields[4].boolValue = true;
    // Bind creates the instance and InitBindDatas then fills it, so the entries must be in place
    // before the second call and the order of the two calls matters.
    ASSERT_TRUE(visual->Bind("Panel", "QX.Vantel.HotUpdate"));
    visual->InitBindDatas();

    const ScriptObject panel = go->GetComponents<BehaviourAdapter::Adaptor>().back()->ILInstance();
    const ScriptObject partner = other->GetComponent<BehaviourAdapter::Adaptor>()->ILInstance();
    EXPECT_EQ(Field(panel, "gold"), ScriptValue(250));
    EXPECT_EQ(Field(panel, "scale"), ScriptValue(1.5));
    // The value is read from the class table because a static field belongs to the class, not to
    // one panel.
    EXPECT_EQ(Domain().GetField(visual->ILType()->table(), "level"), ScriptValue(7)) << "a static field";
    EXPECT_EQ(Field(panel, "title"), ScriptValue("Daily bingo"));
    EXPECT_EQ(Field(panel, "shown"), ScriptValue(true));
    EXPECT_EQ(Field(panel, "target").AsObject(), board);
    EXPECT_EQ(Field(panel, "partner"), ScriptValue(partner));
    // Filling changes the entry itself: "Other.Panel" at index 6 has become "Other".
    EXPECT_EQ(visual->ClassFields[6].value, "Other") << "the name alone is written back";
    EXPECT_EQ(Field(panel, "place").AsObject(), visual) << "an engine component found by its type's name";
    EXPECT_EQ(Field(panel, "untouched"), ScriptValue("keep"));
    EXPECT_EQ(Field(panel, "label"), ScriptValue("Gold rush")) << "a property is set through its setter";
    EXPECT_TRUE(Field(panel, "nothing").IsNil());
}

TEST_F(VisualBehaviorTest, ClassFields_FromAPrefabDocument_FillTheBoundInstance)
{
    // The third entry has both a name, "Elsewhere", and a reference to the child with id "board".
    // No object has that name, so the target checked below must come from the reference. The last
    // entry leaves out fieldType to test the default.
    const content::Document document = content::DocumentReader::Read(R"({"format": 1, "kind": "prefab", "root": {
        "name": "Panel", "components": [{"type": "QX.Vantel.ILRSolution.VisualBehavior", "enabled": false,
          "fields": {"Class": "Panel", "AutoBindData": true, "ClassFields": [
            {"fieldType": "Number", "fieldName": "gold", "value": "250"},
            {"fieldType": "Bool", "fieldName": "shown", "boolValue": true},
            {"fieldType": "SceneObject", "fieldName": "target", "value": "Elsewhere", "targetObject": {"$ref": "board"}},
            {"fieldName": "scale", "value": "2"}]}}],
        "children": [{"name": "Board", "id": "board"}]}})",
                                                                      "Panel.prefab", content::DocumentKind::Prefab,
                                                                      engine::TypeRegistry::Main());
    // The document disables the component, so nothing starts before the explicit Bind below.
    engine::GameObject* go = content::DocumentBuilder::Instantiate(document, nullptr, {});
    auto* visual = go->GetComponent<VisualBehavior>();
    ASSERT_NE(visual, nullptr);
    ASSERT_EQ(visual->ClassFields.size(), 4u);
    EXPECT_EQ(visual->ClassFields[1].fieldType, FieldType::Bool);
    EXPECT_EQ(visual->ClassFields[2].targetObject.get(), go->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(visual->ClassFields[3].fieldType, FieldType::Number) << "a missing member keeps its default";

    // Without arguments, Bind uses the component's own Class and namespace. The document gives no
    // namespace, so the default must lead to the one that holds Panel.
    ASSERT_TRUE(visual->Bind());
    visual->InitBindDatas();
    const ScriptObject panel = go->GetComponents<BehaviourAdapter::Adaptor>().back()->ILInstance();
    EXPECT_EQ(Field(panel, "gold"), ScriptValue(250));
    EXPECT_EQ(Field(panel, "shown"), ScriptValue(true));
    EXPECT_EQ(Field(panel, "target").AsObject(), go->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(Field(panel, "scale"), ScriptValue(2.0));

    // An unknown enum name must fail while the document is read, before any object is built.
    const std::string wrong = R"({"format": 1, "kind": "prefab", "root": {"name": "P", "components": [
        {"type": "QX.Vantel.ILRSolution.VisualBehavior", "fields": {"ClassFields": [{"fieldType": "Colour"}]}}]}})";
    try {
        content::DocumentReader::Read(wrong, "P.prefab", content::DocumentKind::Prefab, engine::TypeRegistry::Main());
        // Without this line the test would pass when nothing is thrown. The catch is written out
        // because the message is checked as well, down to the field, item and member.
        ADD_FAILURE() << "no failure";
    } catch (const content::ContentException& e) {
        EXPECT_NE(std::string(e.what()).find("field 'ClassFields', item 0, member 'fieldType': 'Colour' is not a "
                                             "value of QX.Vantel.ILRSolution.ClassField.FieldType"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(VisualBehaviorTest, InitBindDatas_BadNumberSetsNothing_ButAFailingSetterEndsTheFilling)
{
    engine::GameObject* go = engine::GameObject::Create("Panel");
    VisualBehavior* visual = Component(*go);
    visual->AutoBindData = true;
    // The order of the entries is what is tested: a number that does not parse, then a setter that
    // raises an error, then a valid title that must not be reached.
    ClassField gold{FieldType::Number, "gold", "lots"};
    ClassField label{FieldType::String, "Label", "boom"};
    ClassField title{FieldType::String, "title", "never"};
    visual->ClassFields = {gold, label, title};
    ASSERT_TRUE(visual->Bind("Panel", "QX.Vantel.HotUpdate"));
    const ScriptObject panel = go->GetComponent<BehaviourAdapter::Adaptor>()->ILInstance();
    // Starting from 5 shows that the bad text overwrites the field with nil. Without it, a field
    // that was never touched would look the same.
    Domain().SetField(panel, "gold", ScriptValue(5));
    EXPECT_THROW(visual->InitBindDatas(), base::InvalidOperationException);
    EXPECT_TRUE(Field(panel, "gold").IsNil()) << "text that does not parse sets the member to nothing";
    EXPECT_TRUE(Field(panel, "title").IsNil()) << "the filling ended at the failing setter";
}

TEST_F(VisualBehaviorTest, UnloadedClass_LeavesNoAdaptor_SoFillingAndActivatingFail)
{
    engine::GameObject* go = engine::GameObject::Create("Lost");
    VisualBehavior* visual = Component(*go);
    visual->AutoBindData = true;
    visual->Class = "Missing";
    // Bind finds no class and makes no adaptor. With AutoBindData on, the filling that follows has
    // no instance to work on and throws.
    EXPECT_THROW(visual->AutoBind(), base::InvalidOperationException);
    EXPECT_EQ(go->GetComponent<VisualBehavior>(), visual) << "the component stays";
    // Activation needs the adaptor too, so it fails for the same reason.
    EXPECT_THROW(visual->Active(), base::InvalidOperationException);
}

TEST_F(VisualBehaviorTest, AutoBind_ActivatesTheInstanceAndRemovesItself_UnlessActiveAfterIsOff)
{
    engine::GameObject* go = engine::GameObject::Create("Auto");
    VisualBehavior* visual = Component(*go);
    visual->Class = "Panel";
    visual->AutoBind();
    auto* adaptor = go->GetComponent<BehaviourAdapter::Adaptor>();
    ASSERT_NE(adaptor, nullptr);
    // Activation enables the adaptor and runs Awake within the call, before any loop step, and the
    // counter shows that it ran once.
    EXPECT_TRUE(adaptor->enabled());
    EXPECT_TRUE(adaptor->awaked());
    EXPECT_EQ(Global("woke"), ScriptValue(1));
    // The component's removal is looked for after a step, when a delayed destruction has been
    // carried out.
    engine::Loop::Step(0.01);
    EXPECT_EQ(go->GetComponent<VisualBehavior>(), nullptr);

    engine::GameObject* held = engine::GameObject::Create("Held");
    VisualBehavior* later = Component(*held);
    later->Class = "Panel";
    // With ActiveAfter off, AutoBind stops after binding: the adaptor stays disabled and the
    // component remains, so that it can be activated later.
    later->ActiveAfter = false;
    later->AutoBind();
    engine::Loop::Step(0.01);
    EXPECT_FALSE(held->GetComponent<BehaviourAdapter::Adaptor>()->enabled());
    EXPECT_EQ(held->GetComponent<VisualBehavior>(), later);

    // Already bound: it removes itself, and binds nothing more.
    later->AutoBind();
    engine::Loop::Step(0.01);
    EXPECT_EQ(held->GetComponent<VisualBehavior>(), nullptr);
    // A count of one proves that the second AutoBind did not host another instance.
    EXPECT_EQ(held->GetComponents<BehaviourAdapter::Adaptor>().size(), 1u);
}

TEST_F(VisualBehaviorTest, Scripts_BindAndActivateThroughTheComponent)
{
    engine::GameObject* go = engine::GameObject::Create("Scripted");
    VisualBehavior* visual = Component(*go);
    ASSERT_NE(visual, nullptr);
    // The component is stored as an engine object in Plain's class table, where the script chunk
    // below can reach it by name.
    Domain().SetField(Domain().GetType("Plain")->table(), "target", ScriptValue(static_cast<engine::Object*>(visual)));
    EXPECT_EQ(Eval("local id = Plain.target:Bind('Panel', 'QX.Vantel.HotUpdate') Plain.target:Active() return id"),
              ScriptValue("id1"));
    // Awake has run although the loop was never stepped, so Active works at once when called from
    // script as well.
    EXPECT_TRUE(go->GetComponent<BehaviourAdapter::Adaptor>()->awaked());
}

TEST_F(VisualBehaviorTest, FindSubObject_FollowsThePathBelowANamedObject)
{
    engine::GameObject* root = engine::GameObject::Create("Lobby");
    engine::GameObject* child = engine::GameObject::Create("Buttons");
    child->transform()->SetParent(root->transform());
    // The first part of the path is the name of an object and the rest leads down from it, so
    // "Lobby/Buttons" finds the child. "Lobby" alone gives null although such an object exists,
    // because no path follows the name.
    const struct
    {
        const char* value;
        engine::GameObject* expected;
    } cases[] = {
        {"Lobby/Buttons", child}, {"Lobby", nullptr}, {"Lobby/Missing", nullptr}, {"Nowhere/Buttons", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ClassField field;
        field.value = c.value;
        EXPECT_EQ(VisualBehavior::FindSubObject(field), c.expected);
    }
}

// This fixture installs no domain of its own, so the scripts have to arrive through the manager's
// normal loading.
class VisualBehaviorStartTest : public HotUpdateTest
{
};

TEST_F(VisualBehaviorStartTest, Start_WaitsForTheBridgeModule_ThenBindsAndActivatesTheClass)
{
    Trust();
    PutBuiltIn("CryptoConfig", R"({"mEncryptAssets": 0, "mKey": ""})");
    // The image packs the same two chunks that UseDomain loads directly, with the base class first
    // again. It is put in place before the first loop step, so it is there when loading begins.
    PutContent({{"HotUpdateProject.bytes",
                 Text(Image({{"QX.Vantel.HotUpdate.Behaviour", kBehaviour}, {"QX.Test.Classes", kClasses}}))}});
    engine::GameObject* go = engine::GameObject::Create("Started");
    // The component stays enabled here, unlike in the other tests, so its own start does the
    // binding.
    auto* visual = go->AddComponent<VisualBehavior>();
    visual->Class = "Panel";
    engine::Loop::Step(0.01);
    EXPECT_EQ(go->GetComponent<BehaviourAdapter::Adaptor>(), nullptr) << "the script is not loaded yet";
    // Each round advances the loop by 0.01 seconds and sleeps for a millisecond, which gives real
    // time to work done outside the loop. The wait ends as soon as the adaptor appears. The limit
    // of 2000 rounds turns a load that never finishes into a failed check instead of a hang.
    for (int i = 0; i < 2000 && go->GetComponent<BehaviourAdapter::Adaptor>() == nullptr; ++i) {
        engine::Loop::Step(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ILRuntimeManager::Get()->IsInited());
    auto* adaptor = go->GetComponent<BehaviourAdapter::Adaptor>();
    ASSERT_NE(adaptor, nullptr);
    EXPECT_TRUE(adaptor->awaked());
    // One more step lets the component's removal of itself take effect.
    engine::Loop::Step(0.01);
    EXPECT_EQ(go->GetComponent<VisualBehavior>(), nullptr);
}

} // namespace
} // namespace QX::Vantel::ILRSolution::testing
