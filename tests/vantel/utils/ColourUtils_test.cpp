/*
 * Checks colour parsing, HSL conversion, per-channel adjustment, palette matching and the theme
 * table. Most tests run a table of inputs against values worked out by hand, with byte channels
 * written as n / 255 to match the float colours. Palette matching returns an index into the list
 * it is given, so ties and empty lists have rules of their own. The theme test compares the getter
 * with the table behind it.
 */
#include "vantel/utils/ColourUtils.h"

#include "platform/base/Exceptions.h"
#include "vantel/utils/ColorTheme.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel {
namespace {

using engine::Color;
using engine::Color32;

// The default tolerance suits values that come from one division or subtraction; the HSL test
// passes a wider one because its conversion takes more steps.
void ExpectColour(Color actual, Color expected, float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(ColourUtilsTest, Parse_ReadsSixOrEightHexDigits_OtherLengthsGiveClear)
{
    struct Case
    {
        std::string text;
        Color expected;
    };
    // Six digits give alpha 1, while eight supply it: 80 is 128 / 255. The leading # is optional.
    // In the last row the text has eight characters without a #, so its pairs are space-F, 00, FF
    // and 00. The space before a digit is accepted, which gives 15, 0, 255 and 0.
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"#9f251a", {159.0f / 255.0f, 37.0f / 255.0f, 26.0f / 255.0f, 1}},
        {"#FFF", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"#", {0, 0, 0, 0}},
        {"#FF00000", {0, 0, 0, 0}},
        {"#FF00FF001", {0, 0, 0, 0}},
        {"#FF00FF0011", {0, 0, 0, 0}},
        {" F00FF00", {15.0f / 255.0f, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectColour(ColourUtils::Parse(c.text), c.expected);
    }
    // These have a valid length but a pair that is not a number, so they throw where a wrong
    // length would give the clear colour. A pair of two spaces fails, although a single space
    // before a digit passes.
    for (const char* bad : {"#GG0000", "12345z", "#  0000", "#FF00\xC3\xA9\xC3\xA9"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ColourUtils::Parse(bad), base::FormatException);
    }
    // Characters are counted as the text's units, not its bytes: six accented letters are no colour.
    EXPECT_THROW(ColourUtils::Parse("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"), base::FormatException);
}

TEST(ColourUtilsTest, ColorFromHSL_GivesOpaqueColours)
{
    struct Case
    {
        float h, s, l;
        Color expected;
    };
    // With saturation 0 the hue has no effect, so the first two rows agree, and lightness 0 is
    // black whatever the rest. In the last row the channel spread is (1 - |2 * 0.75 - 1|) * 0.5 =
    // 0.25, centred on 0.75: red is 0.875 and the others are 0.625.
    const Case cases[] = {
        {0.7f, 0.0f, 0.3f, {0.3f, 0.3f, 0.3f, 1}},
        {0.2f, 0.0f, 0.3f, {0.3f, 0.3f, 0.3f, 1}},
        {0.5f, 0.8f, 0.0f, {0, 0, 0, 1}},
        {0.0f, 1.0f, 0.5f, {1, 0, 0, 1}},
        {1.0f / 3.0f, 1.0f, 0.5f, {0, 1, 0, 1}},
        {2.0f / 3.0f, 1.0f, 0.5f, {0, 0, 1, 1}},
        {0.0f, 0.5f, 0.75f, {0.875f, 0.625f, 0.625f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.s << " " << c.l);
        ExpectColour(ColourUtils::ColorFromHSL(c.h, c.s, c.l), c.expected, 1e-5f);
    }
}

TEST(ColourUtilsTest, DarkenLightenAndComponents)
{
    // The amount is subtracted from each colour channel and stops at 0, so 0.1 - 0.2 gives 0.
    // Alpha is left alone. Lighten mirrors this with a stop at 1.
    ExpectColour(ColourUtils::Darken(Color(0.5f, 0.1f, 1.0f, 0.4f), 0.2f), Color(0.3f, 0.0f, 0.8f, 0.4f));
    ExpectColour(ColourUtils::Lighten(Color(0.5f, 0.1f, 0.9f, 0.4f), 0.2f), Color(0.7f, 0.3f, 1.0f, 0.4f));
    const Color32 orange(255, 128, 0, 255);
    // Hue is a fraction of a full turn. Red is the largest channel and blue the smallest, so it is
    // (128 - 0) / 255 / 6, about 0.084.
    EXPECT_NEAR(ColourUtils::GetHue(orange), 128.0f / 255.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(ColourUtils::GetSaturation(orange), 1.0f, 1e-6f);
    // The value is the largest channel, here green.
    EXPECT_NEAR(ColourUtils::GetValue(Color(0.2f, 0.6f, 0.4f, 1.0f)), 0.6f, 1e-6f);
    EXPECT_TRUE(ColourUtils::IsEqualTo(Color(0.5f, 0.5f, 0.5f, 1.0f), Color(0.5f + 1e-8f, 0.5f, 0.5f, 1.0f)));
    // Alpha counts for equality, unlike in the palette search below.
    EXPECT_FALSE(ColourUtils::IsEqualTo(Color(0.5f, 0.5f, 0.5f, 1.0f), Color(0.5f, 0.5f, 0.5f, 0.99f)));
    EXPECT_TRUE(ColourUtils::IsEqualTo(Color32(1, 2, 3, 4), Color32(1, 2, 3, 4)));
    EXPECT_FALSE(ColourUtils::IsEqualTo(Color32(1, 2, 3, 4), Color32(1, 2, 3, 5)));
}

TEST(ColourUtilsTest, ClosestColours_TakeTheFirstOfEqualScores_AndNeedAColour)
{
    // The last entry is fully transparent white. The near-white opaque target still picks it, and
    // the target with alpha 0 still picks green.
    const std::vector<Color32> palette{{200, 0, 0, 255}, {0, 0, 200, 255}, {0, 200, 0, 255}, {255, 255, 255, 0}};
    struct Case
    {
        Color32 target;
        int32_t rgb;
        int32_t weighted;
    };
    const Case cases[] = {
        {{190, 20, 10, 255}, 0, 0},
        {{0, 10, 220, 255}, 1, 1},
        {{240, 250, 245, 255}, 3, 3}, // alpha does not count
        {{20, 180, 30, 0}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.target.r) << "," << int(c.target.g) << "," << int(c.target.b));
        EXPECT_EQ(ColourUtils::GetClosestColourFromRGB(palette, c.target), c.rgb);
        EXPECT_EQ(ColourUtils::GetClosestWeightedColour(palette, c.target), c.weighted);
    }
    // As far from red as from green: the lower index.
    const std::vector<Color32> pair{{200, 0, 0, 255}, {0, 200, 0, 255}};
    EXPECT_EQ(ColourUtils::GetClosestColourFromRGB(pair, Color32(100, 100, 0, 255)), 0);
    EXPECT_EQ(ColourUtils::GetClosestColourFromRGB(pair, Color32(0, 0, 0, 255)), 0);
    // Weighted matching favours saturation and value over the RGB distance.
    const std::vector<Color32> shades{{128, 0, 0, 255}, {255, 150, 150, 255}};
    // The channel differences are 72, 100 and 100 to the first shade but only 55, 50 and 50 to the
    // second, so index 1 is nearer.
    EXPECT_EQ(ColourUtils::GetClosestColourFromRGB(shades, Color32(200, 100, 100, 255)), 1);
    EXPECT_EQ(ColourUtils::GetClosestWeightedColour(shades, Color32(255, 0, 0, 255)), 0);

    const std::vector<Color32> empty;
    // An empty palette has no index to return, so both searches throw instead of giving a marker
    // such as -1.
    EXPECT_THROW(ColourUtils::GetClosestColourFromRGB(empty, Color32()), base::InvalidOperationException);
    EXPECT_THROW(ColourUtils::GetClosestWeightedColour(empty, Color32()), base::InvalidOperationException);
}

TEST(ColorThemeTest, Get_GivesTheLightColourOfEveryType_AndRejectsOthers)
{
    ExpectColour(ColorTheme::Get(ColorTheme::Type::Red), Color(159.0f / 255.0f, 37.0f / 255.0f, 26.0f / 255.0f, 1));
    ExpectColour(ColorTheme::Get(ColorTheme::Type::TextNormal), Color(9.0f / 255.0f, 9.0f / 255.0f, 9.0f / 255.0f, 1));
    ASSERT_EQ(ColorTheme::Data().size(), 15u);
    // With the size fixed at 15, finding each number from 0 to 14 as a key shows that the types
    // are numbered without gaps. A new type has to extend both the table and these counts.
    for (int type = 0; type < 15; ++type) {
        SCOPED_TRACE(type);
        const ColorTheme::Colors& row = ColorTheme::Data().at(static_cast<ColorTheme::Type>(type));
        ExpectColour(ColorTheme::Get(static_cast<ColorTheme::Type>(type)), row.m_Light);
        EXPECT_EQ(row.m_Light.a, 1.0f);
        EXPECT_EQ(row.m_Dark.a, 1.0f);
    }
    ExpectColour(ColorTheme::Data().at(ColorTheme::Type::Teal).m_Dark,
                 Color(162.0f / 255.0f, 247.0f / 255.0f, 228.0f / 255.0f, 1));
    // The number 15 is the first one past the table, and the lookup throws for it instead of
    // falling back to a default colour.
    EXPECT_THROW(ColorTheme::Get(static_cast<ColorTheme::Type>(15)), base::KeyNotFoundException);
}

} // namespace
} // namespace QX::Vantel
