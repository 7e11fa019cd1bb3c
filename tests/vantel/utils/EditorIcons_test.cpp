/*
 * Exercises the icon getters in two ways: a table calls getters through function pointers and
 * inspects the decoded pixels, and a second test follows one texture through reuse, destruction
 * and re-creation. A getter keeps its texture between calls, so destroying that texture changes
 * what the next call returns.
 */
#include "vantel/utils/EditorIcons.h"

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "tests/platform/graphics/RenderTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::Texture2D;
using QX::Vantel::Runtime::Utils::EditorIcons;

class EditorIconsTest : public engine::testing::RenderTest
{
};

TEST_F(EditorIconsTest, Properties_EveryIcon_DecodesToItsSize)
{
    struct Case
    {
        Texture2D* (*get)();
        int width;
        int height;
    } cases[] = {
        {&EditorIcons::TreeMapCurrent, 14, 16}, {&EditorIcons::TreeMapLast, 14, 16},
        {&EditorIcons::TreeMapLevel, 14, 16},   {&EditorIcons::TreeMapLine, 14, 16},
        {&EditorIcons::DefaultType, 50, 50},
    };
    for (const Case& c : cases) {
        Texture2D* icon = Own(c.get());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->width(), c.width);
        EXPECT_EQ(icon->height(), c.height);
        // The count must lie strictly between 0 and width * height, 224 for a 14 by 16 icon, which
        // rules out both a blank image and a solid block.
        int opaque = 0;
        for (const engine::Color& pixel : icon->GetPixels()) {
            opaque += pixel.a > 0.5f ? 1 : 0;
        }
        EXPECT_GT(opaque, 0) << "a glyph on a clear ground";
        EXPECT_LT(opaque, c.width * c.height);
    }
}

TEST_F(EditorIconsTest, Property_KeptTexture_ReusedUntilDestroyed)
{
    Texture2D* first = EditorIcons::TreeMapLine();
    EXPECT_EQ(EditorIcons::TreeMapLine(), first);
    // Taken while the texture is alive, so that the loss can be seen afterwards without touching
    // the dangling raw pointer.
    const Ref<Texture2D> firstRef(first);
    engine::Object::DestroyImmediate(first);
    ASSERT_FALSE(firstRef);
    Texture2D* second = Own(EditorIcons::TreeMapLine());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->width(), 14);

    // The conversion itself always makes a new texture.
    Texture2D* converted = Own(EditorIcons::ConverBaseToTexture(EditorIcons::IconTexture::TreeMapLine));
    EXPECT_NE(converted, second);
}

} // namespace
