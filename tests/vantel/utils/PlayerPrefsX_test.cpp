/*
 * Checks how arrays, lists, grids, dictionaries and vectors are stored as single preference
 * strings and parsed back. Writers are compared with their exact text, then readers are tried on
 * written values, missing keys, hand-made texts and malformed pieces. The exact text matters
 * because stored preferences outlive the program run that wrote them. Each test opens its own
 * store in a scratch folder, so keys don't carry over between tests.
 */
#include "vantel/utils/PlayerPrefsX.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/platform/engine/ScratchDirectory.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

using engine::PlayerPrefs;

// A scratch preference store, and a comma-decimal current culture so that any text written or read in the
// current culture instead of the invariant one shows.
class PlayerPrefsXTest : public ::testing::Test
{
protected:
    void SetUp() override { PlayerPrefs::Open(m_dir.File("prefs.sqlite")); }
    // Runs before the members are destroyed, so the store is closed while its scratch directory
    // object still exists.
    void TearDown() override { PlayerPrefs::Close(); }

    engine::test::ScratchDirectory m_dir;
    // German writes 0.5 as "0,5", so a writer that followed the current culture would miss
    // expected texts such as "0.5|2|0.25".
    base::CultureScope m_culture{base::Culture::DeDE()};
};

// Builds a grid from nested lists. The first row sets the column count, so later rows must be at
// least as long, because their elements are read without a bounds check. No rows give a 0 by 0
// grid.
Array2D<int32_t> Rows(const std::vector<std::vector<int32_t>>& rows)
{
    Array2D<int32_t> array(static_cast<int32_t>(rows.size()), rows.empty() ? 0 : static_cast<int32_t>(rows[0].size()));
    for (int32_t r = 0; r < array.Rows(); ++r) {
        for (int32_t c = 0; c < array.Columns(); ++c)
            array(r, c) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    return array;
}

TEST_F(PlayerPrefsXTest, Writers_Collections_StoreTheirTextForms)
{
    base::OrderedMap<int32_t, int32_t> reordered{{1, 10}, {2, 20}, {3, 30}};
    reordered.Remove(2);
    reordered.Set(4, 40); // takes the freed place: enumerates 1, 4, 3
    struct Case
    {
        const char* name;
        // Deferred as a function so that the write happens inside the loop, after the store has
        // been emptied; the cases share the key "k".
        std::function<bool()> write;
        std::string text;
    };
    // In a grid each value ends with a comma and each row with a bar, so {{1}, {2}, {3}} becomes
    // "1,|2,|3,|", while the other forms put separators only between items. Floats keep seven
    // significant digits, and negative zero loses its sign. The smallest int is written as a
    // subtraction because 2147483648 doesn't fit an int literal. The separator U+3001 is stored as
    // its three UTF-8 bytes.
    const Case cases[] = {
        {"ints",
         [] {
             return PlayerPrefsX::SetIntArray("k", std::vector<int32_t>{3, -1, 20});
         },
         "3|-1|20"},
        {"one int", [] { return PlayerPrefsX::SetIntArray("k", std::vector<int32_t>{7}); }, "7"},
        {"int list",
         [] {
             return PlayerPrefsX::SetIntList("k", {-2147483647 - 1, 0});
         },
         "-2147483648|0"},
        {"floats",
         [] {
             return PlayerPrefsX::SetFloatArray("k", std::vector<float>{0.5f, 2.0f, 0.25f});
         },
         "0.5|2|0.25"},
        {"float digits",
         [] {
             return PlayerPrefsX::SetFloatArray("k", std::vector<float>{1.0f / 3.0f, 1e-5f, -0.0f});
         },
         "0.3333333|1E-05|0"},
        {"bools",
         [] {
             return PlayerPrefsX::SetBoolArray("k", {true, false});
         },
         "True|False"},
        {"bool list", [] { return PlayerPrefsX::SetBoolList("k", {false}); }, "False"},
        {"vector",
         [] {
             return PlayerPrefsX::SetVector3("k", {1.0f, 2.5f, 0.0f});
         },
         "1|2.5|0"},
        {"texts",
         [] {
             return PlayerPrefsX::SetStringArray("k", std::vector<std::string>{"a", "", "c d"});
         },
         "a\n\nc d"},
        {"texts, own separator",
         [] {
             return PlayerPrefsX::SetStringArray("k", u'\u3001', std::vector<std::string>{"x", "y"});
         },
         "x\xE3\x80\x81y"},
        {"text list",
         [] {
             return PlayerPrefsX::SetStringList("k", {"p", "q"});
         },
         "p\nq"},
        {"2 by 3",
         [] {
             return PlayerPrefsX::Set2DIntArray("k", Rows({{1, 2, 3}, {4, 5, 6}}));
         },
         "1,2,3,|4,5,6,|"},
        {"3 by 1",
         [] {
             return PlayerPrefsX::Set2DIntArray("k", Rows({{1}, {2}, {3}}));
         },
         "1,|2,|3,|"},
        {"int dictionary",
         [] {
             return PlayerPrefsX::SetIntDictionary("k", {{1, 10}, {2, 20}});
         },
         "1,10|2,20"},
        {"dictionary order", [&] { return PlayerPrefsX::SetIntDictionary("k", reordered); }, "1,10|4,40|3,30"},
        {"text dictionary",
         [] {
             return PlayerPrefsX::SetStringDictionary("k", {{7, "abc"}, {-1, ""}});
         },
         "7,abc|-1,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case that wrote nothing could pass or fail on the text of the case
        // before it.
        PlayerPrefs::DeleteAll();
        EXPECT_TRUE(c.write());
        EXPECT_EQ(PlayerPrefs::GetString("k", "<missing>"), c.text);
    }
}

TEST_F(PlayerPrefsXTest, Writers_EmptyCollection_DeleteKeyAndReturnFalse)
{
    struct Case
    {
        const char* name;
        std::function<bool()> write;
    };
    // A grid of three rows without columns counts as empty too, although it has rows.
    const Case cases[] = {
        {"ints", [] { return PlayerPrefsX::SetIntArray("k", std::vector<int32_t>{}); }},
        {"floats", [] { return PlayerPrefsX::SetFloatArray("k", std::vector<float>{}); }},
        {"bools", [] { return PlayerPrefsX::SetBoolList("k", {}); }},
        {"texts", [] { return PlayerPrefsX::SetStringArray("k", u',', std::vector<std::string>{}); }},
        {"2D without rows", [] { return PlayerPrefsX::Set2DIntArray("k", Array2D<int32_t>()); }},
        {"2D of empty rows", [] { return PlayerPrefsX::Set2DIntArray("k", Array2D<int32_t>(3, 0)); }},
        {"dictionary", [] { return PlayerPrefsX::SetStringDictionary("k", {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An old value is stored first, so that the deletion can be seen.
        PlayerPrefs::SetString("k", "old");
        EXPECT_FALSE(c.write());
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    }
    EXPECT_TRUE(PlayerPrefsX::GetIntArray("k").empty());
    // The last case removed the key, so the default applies: the value 5, repeated three times.
    EXPECT_EQ(PlayerPrefsX::GetIntArray("k", 5, 3), (std::vector<int32_t>{5, 5, 5}));
}

TEST_F(PlayerPrefsXTest, Readers_WrittenCollections_ReadBackEqual)
{
    const std::vector<int32_t> ints{3, -1, 20, 2147483647};
    PlayerPrefsX::SetIntArray("ints", ints);
    // Written as an array and read as a list: both use the same text form, so they are
    // interchangeable.
    EXPECT_EQ(PlayerPrefsX::GetIntList("ints"), ints);

    // These finite values need at most seven significant digits, so they come back exactly and can
    // be compared with plain equality.
    const std::vector<float> floats{0.5f, -1234.5f, 1e-5f, std::numeric_limits<float>::infinity()};
    PlayerPrefsX::SetFloatArray("floats", floats);
    EXPECT_EQ(PlayerPrefsX::GetFloatArray("floats"), floats);

    // Seven significant digits are kept, no more.
    PlayerPrefsX::SetFloatArray("pi", std::vector<float>{3.14159265f});
    // 3.14159265 is stored as "3.141593", whose nearest float differs from the original, so this
    // equality shows that digits were dropped.
    EXPECT_EQ(PlayerPrefsX::GetFloatArray("pi"), std::vector<float>{3.141593f});

    PlayerPrefsX::SetFloatArray("nan", std::vector<float>{std::numeric_limits<float>::quiet_NaN()});
    // The size is asserted first because the next line indexes element 0, and NaN needs isnan
    // since it doesn't equal itself.
    ASSERT_EQ(PlayerPrefsX::GetFloatArray("nan").size(), 1u);
    EXPECT_TRUE(std::isnan(PlayerPrefsX::GetFloatArray("nan")[0]));

    PlayerPrefsX::SetBoolArray("bools", {true, false, true});
    EXPECT_EQ(PlayerPrefsX::GetBoolList("bools"), (std::vector<bool>{true, false, true}));

    const std::vector<std::string> texts{"a", "", "naïve 文字"};
    PlayerPrefsX::SetStringList("texts", texts);
    EXPECT_EQ(PlayerPrefsX::GetStringArray("texts"), texts);
    PlayerPrefsX::SetStringArray("bars", u'|', texts);
    // The separator isn't stored with the text, so the reader must be given the one used for
    // writing.
    EXPECT_EQ(PlayerPrefsX::GetStringArray("bars", u'|'), texts);

    const Array2D<int32_t> grid = Rows({{1, 2, 3}, {4, 5, -6}});
    PlayerPrefsX::Set2DIntArray("grid", grid);
    EXPECT_EQ(PlayerPrefsX::Get2DIntArray("grid"), grid);
    // The comma and bar that end the stored rows must not add an empty column or row.
    EXPECT_EQ(PlayerPrefsX::Get2DIntArray("grid").Rows(), 2);
    EXPECT_EQ(PlayerPrefsX::Get2DIntArray("grid").Columns(), 3);

    const base::OrderedMap<int32_t, std::string> names{{3, "c"}, {1, "a"}};
    PlayerPrefsX::SetStringDictionary("names", names);
    const auto readNames = PlayerPrefsX::GetStringDictionary("names");
    // Compared as vectors so that the order counts too: key 3 was inserted before key 1 and must
    // stay first.
    EXPECT_EQ(std::vector(readNames.begin(), readNames.end()), std::vector(names.begin(), names.end()));

    PlayerPrefsX::SetVector3("v", {-1.5f, 0.25f, 1e6f});
    const engine::Vector3 v = PlayerPrefsX::GetVector3("v");
    EXPECT_EQ(v.x, -1.5f);
    EXPECT_EQ(v.y, 0.25f);
    EXPECT_EQ(v.z, 1e6f);
}

TEST_F(PlayerPrefsXTest, Readers_MissingKey_GiveEmptyOrDefaults)
{
    EXPECT_TRUE(PlayerPrefsX::GetFloatArray("none").empty());
    EXPECT_TRUE(PlayerPrefsX::GetStringList("none").empty());
    // A missing grid reads as 0 by 0, not as an error.
    EXPECT_EQ(PlayerPrefsX::Get2DIntArray("none").Rows(), 0);
    EXPECT_EQ(PlayerPrefsX::Get2DIntArray("none").Columns(), 0);
    EXPECT_TRUE(PlayerPrefsX::GetIntDictionary("none").Empty());
    const engine::Vector3 zero = PlayerPrefsX::GetVector3("none");
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);

    EXPECT_EQ(PlayerPrefsX::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(PlayerPrefsX::GetFloatArray("none", 0.5f, 1), std::vector<float>{0.5f});
    EXPECT_EQ(PlayerPrefsX::GetStringList("none", "d", 2), (std::vector<std::string>{"d", "d"}));
    EXPECT_EQ(PlayerPrefsX::GetStringArray("none", u',', "e", 1), std::vector<std::string>{"e"});
    // A count of zero is valid and gives an empty list, while the negative count below throws.
    EXPECT_EQ(PlayerPrefsX::GetIntList("none", 1, 0), std::vector<int32_t>{});
    // The arguments after the key are the fill value 9, then 2 rows and 3 columns.
    EXPECT_EQ(PlayerPrefsX::Get2DIntArray("none", 9, 2, 3), Array2D<int32_t>(2, 3, 9));
    EXPECT_THROW(PlayerPrefsX::GetIntArray("none", 0, -1), base::OverflowException);
}

TEST_F(PlayerPrefsXTest, ReadersWithDefaults_StoredKey_IgnoreDefaults)
{
    PlayerPrefs::SetString("k", "4");
    // The count of 5 applies only to a missing key; the stored text holds one number, so one
    // element comes back.
    EXPECT_EQ(PlayerPrefsX::GetIntArray("k", 0, 5), std::vector<int32_t>{4});
    // A row ends with a bar and "4" has none, so no row is read, and the 2 by 2 default is not
    // used either.
    EXPECT_EQ(PlayerPrefsX::Get2DIntArray("k", 1, 2, 2).Length(), 0u);
    PlayerPrefs::SetString("k", "");
    // An empty stored text isn't a missing key: it splits into one empty piece. That is a valid
    // string but not a number, so the int reader below throws.
    EXPECT_EQ(PlayerPrefsX::GetStringList("k", "d", 3), std::vector<std::string>{""});
    EXPECT_THROW(PlayerPrefsX::GetIntList("k", 0, 3), base::FormatException);
}

TEST_F(PlayerPrefsXTest, Readers_StoredTexts_ParseAsStored)
{
    PlayerPrefs::SetString("bools", "true| FALSE ");
    // Letter case and surrounding spaces don't matter when a bool is read.
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("bools"), (std::vector<bool>{true, false}));

    PlayerPrefs::SetString("ints", " -5 |+6");
    EXPECT_EQ(PlayerPrefsX::GetIntArray("ints"), (std::vector<int32_t>{-5, 6}));

    PlayerPrefs::SetString("dict", "1,10|x|2,20,30");
    const auto dict = PlayerPrefsX::GetIntDictionary("dict");
    // "x" has no comma and is skipped, and the third field of "2,20,30" is ignored.
    EXPECT_EQ(std::vector(dict.begin(), dict.end()),
              (std::vector<std::pair<const int32_t, int32_t>>{{1, 10}, {2, 20}}));
    PlayerPrefs::SetString("dict", "1,1|2,2|1,3");
    // A repeated key doesn't throw; the later value replaces the earlier one, so 1 maps to 3.
    EXPECT_EQ(PlayerPrefsX::GetIntDictionary("dict").At(1), 3);

    // Extra values of a row are ignored; the first row sets the columns.
    PlayerPrefs::SetString("grid", "1,2,|3,4,5,|");
    EXPECT_EQ(PlayerPrefsX::Get2DIntArray("grid"), Rows({{1, 2}, {3, 4}}));

    PlayerPrefs::SetString("v", "1|2");
    // Fewer than three parts give the zero vector, not a partly filled one: x is 0 although the
    // text starts with 1.
    EXPECT_EQ(PlayerPrefsX::GetVector3("v").x, 0.0f);
    PlayerPrefs::SetString("v", "1|2|3|4");
    const engine::Vector3 v = PlayerPrefsX::GetVector3("v");
    // A fourth part is ignored.
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 3.0f);
}

// The format has no escapes: these values change on the way through, as stored texts written earlier rely on.
TEST_F(PlayerPrefsXTest, Readers_ValuesHoldingSeparators_ReadBackCut)
{
    PlayerPrefsX::SetStringDictionary("dict", {{7, "a,b"}, {8, "c|d"}});
    const auto dict = PlayerPrefsX::GetStringDictionary("dict");
    // The stored text is "7,a,b|8,c|d". The first piece loses its third field, and the lone "d"
    // has no comma and is skipped, which leaves two entries.
    EXPECT_EQ(dict.Count(), 2u);
    EXPECT_EQ(dict.At(7), "a");
    EXPECT_EQ(dict.At(8), "c");

    PlayerPrefsX::SetStringArray("texts", std::vector<std::string>{"one\ntwo", "three"});
    // The line feed inside the first text is also the default separator, so two stored elements
    // come back as three.
    EXPECT_EQ(PlayerPrefsX::GetStringArray("texts"), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(PlayerPrefsXTest, Readers_RejectedPiece_Throws)
{
    struct Case
    {
        const char* text;
        std::function<void()> read;
        const char* expected;
    };
    // "1||2" fails on its empty middle piece, and 2147483648 is one above the largest int. In
    // "1,2,|3|" the first row sets two columns but the second has one value, so reading its second
    // column is an index error.
    const Case cases[] = {
        {"1||2", [] { PlayerPrefsX::GetIntArray("k"); }, "format"},
        {"2147483648", [] { PlayerPrefsX::GetIntList("k"); }, "overflow"},
        {"True|yes", [] { PlayerPrefsX::GetBoolArray("k"); }, "format"},
        {"0.5|x", [] { PlayerPrefsX::GetFloatArray("k"); }, "format"},
        {"1,2,|3|", [] { PlayerPrefsX::Get2DIntArray("k"); }, "index"},
        {"1,a,|", [] { PlayerPrefsX::Get2DIntArray("k"); }, "format"},
        {"x,1", [] { PlayerPrefsX::GetStringDictionary("k"); }, "format"},
        {"1,y", [] { PlayerPrefsX::GetIntDictionary("k"); }, "format"},
        {"1|2|z", [] { PlayerPrefsX::GetVector3("k"); }, "format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::SetString("k", c.text);
        // Held as a string so that the comparisons below test the text and not the pointer.
        const std::string expected = c.expected;
        // EXPECT_THROW takes its exception type at compile time, so each kind needs its own
        // branch.
        if (expected == "format")
            EXPECT_THROW(c.read(), base::FormatException);
        else if (expected == "overflow")
            EXPECT_THROW(c.read(), base::OverflowException);
        else
            EXPECT_THROW(c.read(), base::IndexOutOfRangeException);
    }
}

} // namespace
} // namespace QX::Vantel::Utils
