#pragma once
// The interface fixture with drawing: a clean engine per test, and helpers that make the pictures a scene
// shows and read what a frame holds. Windows open on the display when there is one (under Xvfb, say)
// and otherwise on SDL's dummy video driver, so the tests need no display.

#include "platform/engine/math/Color32.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/render/Rasterizer.h"
#include "tests/platform/render/SdlEvents.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace render::testing {

class RenderTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        UseDummyVideoWithoutDisplay();
        UiTest::SetUp();
    }

    // A texture of one colour with a border of another, `border` pixels wide, sampled by nearest texel.
    static engine::Texture2D* FramedTexture(int size, int border, engine::Color frame, engine::Color fill)
    {
        engine::Texture2D* texture = engine::Texture2D::Create(size, size, engine::TextureFormat::RGBA32, false);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool edge = x < border || y < border || x >= size - border || y >= size - border;
                texture->SetPixel(x, y, edge ? frame : fill);
            }
        }
        texture->Apply();
        texture->SetFilterMode(engine::FilterMode::Point);
        texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        return texture;
    }

    static engine::Color32 At(const Rasterizer& frame, int x, int y) { return engine::Color32(frame.PixelAt(x, y)); }

    // Pixels in the box (from the bottom left) whose colour is within 40 of `color` on every channel.
    static int CountNear(const Rasterizer& frame, int x0, int y0, int x1, int y1, engine::Color32 color)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Color32 c = At(frame, x, y);
                n += std::abs(c.r - color.r) < 40 && std::abs(c.g - color.g) < 40 && std::abs(c.b - color.b) < 40;
            }
        }
        return n;
    }
};

inline void ExpectColor(engine::Color32 actual, engine::Color32 expected, int tolerance = 2)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

} // namespace render::testing
