/*
 * Checks the screen values a program starts with, and that a change of resolution makes the safe
 * area the whole screen again.
 */
#include "platform/engine/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ScreenTest : public ::testing::Test
{
protected:
    // Screen keeps its state in statics, so it is reset on both sides of a test to keep one from
    // seeing another's resolution.
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, Defaults_ArePortraitPhone_WithWholeScreenSafeArea)
{
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    const Rect area = Screen::safeArea();
    EXPECT_EQ(area.x(), 0.0f);
    EXPECT_EQ(area.y(), 0.0f);
    EXPECT_EQ(area.width(), 1080.0f);
    EXPECT_EQ(area.height(), 1920.0f);
}

TEST_F(ScreenTest, SetResolution_ReplacesAnEarlierSafeArea)
{
    // Leaves 80 units free at both ends of the 1920 high screen; none of that may survive the
    // resize.
    Screen::SetSafeArea(Rect(0.0f, 80.0f, 1080.0f, 1760.0f));
    Screen::SetResolution(1920, 1080);
    const Rect area = Screen::safeArea();
    EXPECT_EQ(area.y(), 0.0f);
    EXPECT_EQ(area.width(), 1920.0f);
    EXPECT_EQ(area.height(), 1080.0f);
}

} // namespace
} // namespace engine
