/*
 * Helpers that search game objects for hosted script instances, trace a value back to its scene
 * object and convert values to named types are tested here. Script instances live in adaptor
 * components, so the lookup tests first host instances on objects and then compare what is found
 * by type, by activity and by owner. The conversion tests check the logged failures along with the
 * result, because a conversion that fails still returns a value.
 */
#include "vantel/hotupdate/Tools.h"

#include "platform/base/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "tests/vantel/hotupdate/RedirectionFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace QX::Vantel::ILRSolution::testing {
namespace {

using script::ScriptObject;
using script::ScriptValue;

using ToolsTest = RedirectionTest;

TEST_F(ToolsTest, Lookups_MatchHostedInstancesByAssignableType)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    const ScriptObject mover = Host(*root, "QX.Test.Mover", "mover");
    const ScriptObject runner = Host(*child, "QX.Test.Runner", "runner");
    // This adaptor holds no script instance. It is left out of lookups by type but still counts as
    // an adaptor below.
    BehaviourAdapter::Adaptor::AddTo(*root, domain->Instantiate("QX.Test.Mover"), true)->SetILInstance({});
    child->SetActive(false);

    // A Runner can stand in for a Mover but not the reverse, and an unknown type name gives false
    // instead of an error.
    EXPECT_TRUE(Tools::CanAssignTo(runner, "QX.Test.Mover"));
    EXPECT_FALSE(Tools::CanAssignTo(mover, "QX.Test.Runner"));
    EXPECT_FALSE(Tools::CanAssignTo(mover, "QX.Test.Missing"));

    EXPECT_EQ(Tools::GetHotComponent(root, "QX.Test.Mover"), std::vector<ScriptObject>{mover})
        << "an adaptor without an instance is never matched";
    EXPECT_EQ(Tools::GetHotComponentInChildren(root, "QX.Test.Mover"), (std::vector<ScriptObject>{mover, runner}))
        << "inactive descendants are included";
    EXPECT_TRUE(Tools::GetHotComponent(nullptr, "QX.Test.Mover").empty());

    // The three are the mover, the empty adaptor and the runner. The runner sits on the
    // deactivated child, so the active count is 2.
    const std::vector<BehaviourAdapter::Adaptor*> all = Tools::FindObjectsOfTypeAll<BehaviourAdapter::Adaptor>();
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(Tools::GetAllMonoAdapters().size(), 2u) << "only those of active objects";
}

TEST_F(ToolsTest, SceneObjectOf_ResolvesObjectsComponentsAndHostedInstances)
{
    engine::GameObject* go = engine::GameObject::Create("Hero");
    const ScriptObject mover = Host(*go, "QX.Test.Mover");
    const ScriptObject plain = domain->Instantiate("QX.Vantel.HotUpdate.Plain");
    // Plain is hosted on the same object as the mover, so the null result for it below comes from
    // its kind and not from a lack of a host.
    ASSERT_NE(BehaviourAdapter::Adaptor::AddTo(*go, plain, true), nullptr);

    EXPECT_EQ(Tools::GetSceneObject(ScriptValue(go)), go);
    EXPECT_EQ(Tools::GetSceneObject(ScriptValue(go->transform())), go);
    EXPECT_EQ(Tools::GetSceneObject(ScriptValue(mover)), go);
    EXPECT_EQ(Tools::GetSceneObject(ScriptValue(plain)), nullptr) << "a script behaviour is no engine component";
    EXPECT_EQ(Tools::GetSceneObject(ScriptValue("Hero")), nullptr);

    Tools::DestroyHotComponent(go, mover);
    // The step lets a destruction that waits for the end of the frame finish before counting. The
    // adaptor that remains is the one holding Plain.
    engine::Loop::Step(0.02);
    EXPECT_EQ(go->GetComponents<BehaviourAdapter::Adaptor>().size(), 1u);
    EXPECT_EQ(Tools::FindGOForHotClass(mover), nullptr);
}

TEST_F(ToolsTest, ConvertSimpleType_ConvertsAsTheTypeConvertersDo)
{
    // German number format uses a decimal comma, so "1,5" reads as 1.5 and 1.25 is written as
    // "1,25". The scope must stay alive through the whole loop.
    const base::CultureScope culture(base::Culture::DeDE());
    // The errors member is the number of failures logged for that one conversion.
    struct Case
    {
        ScriptValue value;
        const char* kind;
        ScriptValue expected;
        int errors;
    };
    // Empty text gives the zero value of a number or vector but nil for a script class. 2.5
    // becomes 2, so the half is not rounded up. 300 is above the uint8 maximum of 255 and gives 0
    // with one failure, while a pair of types with no conversion, such as bool to int32, logs two.
    const Case cases[] = {
        {ScriptValue(), "int32", ScriptValue(), 0},
        {ScriptValue("text"), "string", ScriptValue("text"), 0},
        {ScriptValue(""), "int32", ScriptValue(0), 0},
        {ScriptValue(""), "engine.Vector3", ScriptValue(engine::Vector3{}), 0},
        {ScriptValue(""), "QX.Test.Mover", ScriptValue(), 0},
        {ScriptValue("42"), "int32", ScriptValue(42), 0},
        {ScriptValue("1,5"), "double", ScriptValue(1.5), 0},
        {ScriptValue("true"), "bool", ScriptValue(true), 0},
        {ScriptValue(int64_t{7}), "float", ScriptValue(7.0), 0},
        {ScriptValue(2.5), "int32", ScriptValue(2), 0},
        {ScriptValue(int64_t{3}), "bool", ScriptValue(true), 0},
        {ScriptValue(1.25), "string", ScriptValue("1,25"), 0},
        {ScriptValue(true), "string", ScriptValue("True"), 0},
        {ScriptValue("abc"), "int32", ScriptValue(0), 1},
        {ScriptValue(int64_t{300}), "uint8", ScriptValue(0), 1},
        {ScriptValue(true), "int32", ScriptValue(0), 2},
        {ScriptValue("x"), "engine.Vector2", ScriptValue(engine::Vector2{}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " from " +
                     (c.value.kind() == script::ValueKind::String ? c.value.AsString()
                                                                  : std::to_string(static_cast<int>(c.value.kind()))));
        // The failure count is compared as a total, so each case relies on starting without the
        // failures of the case before.
        Reload();
        EXPECT_EQ(Tools::ConvertSimpleType(c.value, c.kind), c.expected);
        EXPECT_EQ(static_cast<int>(Failures().size()), c.errors);
    }
}

TEST_F(ToolsTest, ConvertSimpleType_FailureTexts)
{
    Tools::ConvertSimpleType(ScriptValue(true), "int32");
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].condition, std::string(Logger::TAG) + "无法转换成类型：'True' ==> int32");
    // Searching backwards from position 0 makes this a test of the beginning alone, as more text
    // follows the line break.
    EXPECT_EQ(failures[1].condition.rfind(std::string(Logger::TAG) + "类型转换出错：'True' ==> int32\n", 0), 0u)
        << failures[1].condition;
}

TEST_F(ToolsTest, ConvertSimpleType_InstanceOrObjectOfTheType_IsGivenBack)
{
    engine::GameObject* go = engine::GameObject::Create("Hero");
    const ScriptObject runner = Host(*go, "QX.Test.Runner");
    // A Runner asked for as a Mover comes back as the same instance, without a copy or a logged
    // failure.
    EXPECT_EQ(Tools::ConvertSimpleType(ScriptValue(runner), "QX.Test.Mover"), ScriptValue(runner));
    EXPECT_EQ(Tools::ConvertSimpleType(ScriptValue(go->transform()), "engine.Component"), ScriptValue(go->transform()));
    EXPECT_TRUE(Failures().empty());
}

} // namespace
} // namespace QX::Vantel::ILRSolution::testing
