/*
 * Checks which types may be given details and how attributes are looked up along the base chain.
 * The shared test types are registered before each case; the first case also builds its own
 * registry to show that details are bound to one registry.
 */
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

// The result is dereferenced at once, so the short name must belong to a registered test type.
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

TEST_F(TypeDetailsTest, Describe_UnregisteredOrTwice_Throws)
{
    struct Unregistered
    {
    };
    TypeDetails& main = TypeDetails::Main();
    EXPECT_THROW(main.Describe<Unregistered>(), base::InvalidOperationException);
    // The registration in SetUp has already described this type, so a second description is
    // refused.
    EXPECT_THROW(main.Describe<SecondPage>(), base::InvalidOperationException);

    // Knows NamedWidget and nothing else. FirstPage is registered in the main registry, which does
    // not help here.
    engine::TypeRegistry registry;
    registry.Type<NamedWidget>("Local.NamedWidget", engine::TypeGroup::Game);
    TypeDetails local(registry);
    EXPECT_THROW(local.Describe<FirstPage>(), base::InvalidOperationException) << "registered elsewhere only";
    local.Describe<NamedWidget>().WithAttribute(TitleAttribute("Local"));
    EXPECT_TRUE(local.IsDescribed(*registry.Find<NamedWidget>()));
    EXPECT_EQ(local.Types().size(), 1u);
}

TEST_F(TypeDetailsTest, GetAttribute_InheritFlag_DecidesWhetherBasesCount)
{
    // The title "Audio" comes from a base. With the flag off, only the type's own attributes count
    // and nothing is found.
    const TitleAttribute* inherited = details.GetAttribute<TitleAttribute>(T("DerivedSettings"));
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->Title, "Audio");
    EXPECT_EQ(details.GetAttribute<TitleAttribute>(T("DerivedSettings"), false), nullptr);
    EXPECT_EQ(details.GetAttribute<TitleAttribute>(T("Widget")), nullptr) << "a type without details";
}

} // namespace
