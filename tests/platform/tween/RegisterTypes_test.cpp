/*
 * Registers the tween enums twice in a fresh registry and checks that they can be looked up by
 * type or by name and that Ease values convert to names and back.
 */
#include "platform/engine/EnumInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/RegisterTypes.h"

#include <gtest/gtest.h>

namespace tween::testing {

TEST(TweenRegisterTypes, Enums_ReadAndWriteByName_AndRegisterOnce)
{
    engine::TypeRegistry registry;
    RegisterTypes(registry);
    RegisterTypes(registry);
    const engine::EnumInfo* ease = registry.FindEnum(typeid(Ease));
    ASSERT_NE(ease, nullptr);
    int64_t value = 0;
    ASSERT_TRUE(ease->TryGetValue("Flash", value));
    EXPECT_EQ(value, static_cast<int64_t>(Ease::Flash));
    EXPECT_EQ(*ease->NameOf(static_cast<int64_t>(Ease::InOutBounce)), "InOutBounce");
    // A second registration that added the names again would raise this count.
    EXPECT_EQ(ease->entries().size(), 36u);
    EXPECT_NE(registry.FindEnum("tween.LoopType"), nullptr);
}

} // namespace tween::testing
