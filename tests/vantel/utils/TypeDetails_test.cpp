#include "vantel/utils/TypeDetails.h"

#include "ReflectionTypes.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/TitleAttribute.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace reflection_test;
using engine::TypeInfo;
using QX::Vantel::Utils::TitleAttribute;
using QX::Vantel::Utils::TypeDetails;

const TypeInfo& T(const char* shortName)
{
    return *engine::TypeRegistry::Main().Find(std::string("QX.Tests.") + shortName);
}

class TypeDetailsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterReflectionTestTypes(); }
    const TypeDetails& details = TypeDetails::Main();
};

TEST_F(TypeDetailsTest, GetInterfaces_ThroughBasesAndInterfaces_NearestFirstOnce)
{
    std::vector<std::string> names;
    for (const TypeInfo* type : details.GetInterfaces(T("NamedWidget"))) {
        names.push_back(type->shortName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"INamedDetailed", "INamed"}));
    EXPECT_TRUE(details.GetInterfaces(T("FirstPage")).empty());
    // A registered base that is an interface counts.
    ASSERT_EQ(details.GetInterfaces(T("ConcretePage")).size(), 1u);
    EXPECT_EQ(details.GetInterfaces(T("ConcretePage"))[0], &T("IAbstractPage"));

    EXPECT_TRUE(details.IsAssignableFrom(T("INamed"), T("NamedWidget")));
    EXPECT_TRUE(details.IsAssignableFrom(T("Widget"), T("NamedWidget")));
    EXPECT_FALSE(details.IsAssignableFrom(T("NamedWidget"), T("INamed")));
}

TEST_F(TypeDetailsTest, CastTo_InterfaceBehindAnotherBase_AdjustsThePointer)
{
    NamedWidget widget;
    void* asNamed = details.CastTo(T("NamedWidget"), &widget, T("INamed"));
    ASSERT_EQ(asNamed, static_cast<INamed*>(&widget));
    EXPECT_EQ(static_cast<INamed*>(asNamed)->Name(), "named");
    EXPECT_EQ(details.CastTo(T("NamedWidget"), &widget, T("Widget")), static_cast<Widget*>(&widget));
    EXPECT_EQ(details.CastTo(T("NamedWidget"), &widget, T("IDebugPage")), nullptr);
}

TEST_F(TypeDetailsTest, Describe_UnregisteredOrTwice_Throws)
{
    struct Unregistered
    {
    };
    TypeDetails& main = TypeDetails::Main();
    EXPECT_THROW(main.Describe<Unregistered>(), base::InvalidOperationException);
    EXPECT_THROW(main.Describe<FirstPage>(), base::InvalidOperationException);

    engine::TypeRegistry registry;
    registry.Type<NamedWidget>("Local.NamedWidget", engine::TypeGroup::Game);
    TypeDetails local(registry);
    // The interface named must be registered in the same registry.
    EXPECT_THROW(local.Describe<NamedWidget>().Interface<INamedDetailed>(), base::InvalidOperationException);
    EXPECT_TRUE(local.IsDescribed(*registry.Find<NamedWidget>()));
    EXPECT_EQ(local.Types().size(), 1u);
}

TEST_F(TypeDetailsTest, GetAttribute_InheritFlag_DecidesWhetherBasesCount)
{
    const TitleAttribute* inherited = details.GetAttribute<TitleAttribute>(T("DerivedSettings"));
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->Title, "Audio");
    EXPECT_EQ(details.GetAttribute<TitleAttribute>(T("DerivedSettings"), false), nullptr);
    EXPECT_EQ(details.GetAttribute<TitleAttribute>(T("Widget")), nullptr) << "a type without details";
}

} // namespace
