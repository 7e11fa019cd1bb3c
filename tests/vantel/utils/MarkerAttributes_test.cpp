/*
 * Checks that marker attributes keep their constructor arguments in the right fields. Where an
 * attribute has several constructor forms, the fields belonging to the other form must stay empty,
 * false or null.
 */
#include "ReflectionTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/AssetCreatePathAtrribute.h"
#include "vantel/utils/ClearOnReloadAttribute.h"
#include "vantel/utils/CustomIconAttribute.h"
#include "vantel/utils/ModuleMemberTooltipAttribute.h"

#include <any>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(MarkerAttributesTests, ClearOnReload_ConstructorForms_FillTheirOwnField)
{
    // Without arguments neither the value nor the flag is set.
    const ClearOnReloadAttribute plain;
    EXPECT_FALSE(plain.valueToAssign.has_value());
    EXPECT_FALSE(plain.assignNewTypeInstance);

    // Any value but a bool is the value to assign; an int does not turn into the flag.
    const ClearOnReloadAttribute withValue(5);
    ASSERT_TRUE(withValue.valueToAssign.has_value());
    EXPECT_EQ(std::any_cast<int>(withValue.valueToAssign), 5);
    EXPECT_FALSE(withValue.assignNewTypeInstance);

    // A bool argument selects the flag and is not also stored as a value, so valueToAssign stays
    // empty.
    const ClearOnReloadAttribute withFlag(true);
    EXPECT_TRUE(withFlag.assignNewTypeInstance);
    EXPECT_FALSE(withFlag.valueToAssign.has_value());
}

TEST(MarkerAttributesTests, TextAndTypeForms_KeepTheirArguments)
{
    // The test types have to be registered before the lookup by name on the next line.
    reflection_test::RegisterReflectionTestTypes();
    const engine::TypeInfo* type = engine::TypeRegistry::Main().Find("QX.Tests.Widget");
    const CustomIconAttribute byType(type);
    EXPECT_EQ(byType.IconRefType, type);
    EXPECT_TRUE(byType.Icon.empty());
    // The text form leaves the type pointer null, the mirror image of the type form above.
    const CustomIconAttribute byName("gear");
    EXPECT_EQ(byName.Icon, "gear");
    EXPECT_EQ(byName.IconRefType, nullptr);

    EXPECT_EQ(AssetCreatePathAtrribute("Assets/Config").Path, "Assets/Config");
    EXPECT_EQ(ModuleMemberTooltipAttribute("Seconds between calls").summary, "Seconds between calls");
}

} // namespace
