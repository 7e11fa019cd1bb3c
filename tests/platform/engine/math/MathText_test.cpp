// How the value types print: fixed decimals per type, invariant culture unless one is given.

#include "platform/base/Culture.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The number of decimals belongs to the type: two for float vectors, boxes and rectangles, three
// for float colours, five for quaternions and none for the integer types.
TEST(MathText, ToString_DefaultDecimalsPerType)
{
    struct Case
    {
        std::string actual;
        std::string expected;
    };
    // A box is built from its full size but prints its extents, which are half of that: a size of
    // (2, 4, 1) appears as (1.00, 2.00, 0.50).
    const Case cases[] = {
        {Vector2(-0.5f, 1.234f).ToString(), "(-0.50, 1.23)"},
        {Vector3(1.0f, 2.0f, 3.0f).ToString(), "(1.00, 2.00, 3.00)"},
        {Vector4(1.0f, 2.0f, 3.0f, 4.5f).ToString(), "(1.00, 2.00, 3.00, 4.50)"},
        {Vector2Int(1, 2).ToString(), "(1, 2)"},
        {Vector3Int(-1, 0, 70000).ToString(), "(-1, 0, 70000)"},
        {Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)"},
        {Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)"},
        {Color32(255, 0, 16, 255).ToString(), "RGBA(255, 0, 16, 255)"},
        {Bounds({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 1.0f}).ToString(),
         "Center: (1.00, 2.00, 3.00), Extents: (1.00, 2.00, 0.50)"},
        {Rect(1.0f, 2.0f, 3.0f, 4.25f).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.25)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(MathText, CurrentCulture_DoesNotLeakIntoPlainToString)
{
    // The scope object has a name so that it lives to the end of the test. An unnamed one would be
    // gone after this statement, and the checks below would prove nothing.
    const base::CultureScope german(base::Culture::DeDE());
    EXPECT_EQ(Vector3(1.5f, 0.0f, -2.0f).ToString(), "(1.50, 0.00, -2.00)");
    // Giving a format changes the decimals but still does not bring in the current culture.
    EXPECT_EQ(Color::gray().ToString("F1"), "RGBA(0.5, 0.5, 0.5, 1.0)");
}

TEST(MathText, FormatValue_EmptySpecIsToStringOtherwiseSpecAndCulture)
{
    const base::Culture& german = base::Culture::DeDE();
    const Vector3 v(1.5f, 0.0f, -2.0f);
    // An empty spec falls back to plain ToString, so the German culture passed along has no effect
    // and the point stays.
    EXPECT_EQ(FormatValue(v, "", german), "(1.50, 0.00, -2.00)");
    // The culture changes the decimal sign inside each number only; the comma and space between
    // components are fixed.
    EXPECT_EQ(FormatValue(v, "F1", german), "(1,5, 0,0, -2,0)");
    // The half in 0.25 is rounded away from zero to 0.3, where rounding to even would print 0.2.
    EXPECT_EQ(FormatValue(Vector2(0.25f, 1.0f), "F1", base::Culture::Invariant()), "(0.3, 1.0)");
    // Integer vectors take integer specs, and D2 pads each component to two digits.
    EXPECT_EQ(FormatValue(Vector2Int(3, 4), "D2", german), "(03, 04)");
    EXPECT_EQ(FormatValue(Quaternion::identity(), "F1", german), "(0,0, 0,0, 0,0, 1,0)");
    EXPECT_EQ(FormatValue(Color32(1, 2, 3, 4), "", german), "RGBA(1, 2, 3, 4)");
    EXPECT_EQ(FormatValue(Bounds(), "F0", german), "Center: (0, 0, 0), Extents: (0, 0, 0)");
    EXPECT_EQ(FormatValue(Rect(0.5f, 0.0f, 1.0f, 1.0f), "F1", german), "(x:0,5, y:0,0, width:1,0, height:1,0)");
}

} // namespace
} // namespace engine
