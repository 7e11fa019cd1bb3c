/*
 * Checks how GamePrefs turns booleans, text lists and times into PlayerPrefs entries and back. The
 * tests write through one layer and often read through the other, so they pin the stored form as
 * well as the returned value. A missing key and a stored value take different paths, which is why
 * the two read tables delete their key before each row. The fixture opens the store before a test
 * and closes it afterwards.
 */
#include "game/bingo/GamePrefs.h"
#include "platform/base/ClockScope.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/bingo/GamePrefsFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace BingoGame {
namespace {

using engine::PlayerPrefs;
using testing::GamePrefsTest;
using Texts = std::vector<std::string>;

TEST_F(GamePrefsTest, GetBool_IsTrueOnlyForAStoredOne)
{
    struct Case
    {
        const char* name;
        std::optional<int32_t> stored;
        bool defaultValue;
        bool result;
    };
    // The default counts only while the key is missing: a stored 2 or -1 gives false even when the
    // default is true.
    const Case cases[] = {
        {"missing, default false", std::nullopt, false, false},
        {"missing, default true", std::nullopt, true, true},
        {"one", 1, false, true},
        {"zero", 0, true, false},
        {"two", 2, true, false},
        {"minus one", -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row without a stored value must find no key, or the value left by the row before would
        // answer instead of the default.
        PlayerPrefs::DeleteKey("flag");
        if (c.stored) {
            PlayerPrefs::SetInt("flag", *c.stored);
        }
        EXPECT_EQ(GamePrefs::GetBool("flag", c.defaultValue), c.result);
    }
    // Text under the key counts as stored, so the default of true is not used, and the text is not
    // the integer 1.
    PlayerPrefs::SetString("flag", "True");
    EXPECT_FALSE(GamePrefs::GetBool("flag", true));
    GamePrefs::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    GamePrefs::SetBool("flag", false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 0);
}

TEST_F(GamePrefsTest, GetArray_ReadsTheBracketedListText)
{
    struct Case
    {
        std::optional<std::string> stored;
        Texts result;
    };
    const Texts fallback{"default"};
    // An outer pair of brackets is dropped where there is one, and the rest is split at each comma
    // with blanks and quotes kept. So [a,,b] gives three elements with an empty one in the middle,
    // [[x]] gives [x], and a lone bracket gives no elements. Only a missing key gives the
    // fallback.
    const Case cases[] = {
        {std::nullopt, fallback},
        {"[a,b]", {"a", "b"}},
        {"[]", {}},
        {"", {}},
        {"a,b", {"a", "b"}},
        {"[a,,b]", {"a", "", "b"}},
        {"[ a , \"b\" ]", {" a ", " \"b\" "}},
        {"[[x]]", {"[x]"}},
        {"[", {}},
        {",", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<missing>"));
        PlayerPrefs::DeleteKey("list");
        if (c.stored) {
            PlayerPrefs::SetString("list", *c.stored);
        }
        EXPECT_EQ(GamePrefs::GetArray("list", fallback), c.result);
    }
}

TEST_F(GamePrefsTest, SetArray_WritesWhatGetArrayReadsBack)
{
    // Empty elements survive the round trip because their commas are written: x between two empty
    // texts becomes [,x,] and splits into three again.
    const Texts cases[] = {{"a", "b"}, {}, {"one"}, {"", "x", ""}};
    const char* const texts[] = {"[a,b]", "[]", "[one]", "[,x,]"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(texts[i]);
        GamePrefs::SetArray("list", cases[i]);
        EXPECT_EQ(PlayerPrefs::GetString("list"), texts[i]);
        EXPECT_EQ(GamePrefs::GetArray("list", {"default"}), cases[i]);
    }
}

TEST_F(GamePrefsTest, Times_ReadBackWhateverTheCulture)
{
    const base::DateTime stored(2024, 3, 9, 17, 45, 30);
    {
        // The German culture holds only inside this block, so the read after it runs under another
        // culture than the write.
        base::CultureScope german(base::Culture::DeDE());
        GamePrefs::SetTime("when", stored);
    }
    EXPECT_EQ(GamePrefs::GetTime("when", base::DateTime()), stored);
    {
        base::CultureScope german(base::Culture::DeDE());
        EXPECT_EQ(GamePrefs::GetTime("when", base::DateTime()), stored);
    }

    const base::DateTime fallback(2000, 1, 1);
    EXPECT_EQ(GamePrefs::GetTime("missing", fallback), fallback);
    // Text that is not a date gives the fallback, just as a missing key does.
    PlayerPrefs::SetString("when", "not a date");
    EXPECT_EQ(GamePrefs::GetTime("when", fallback), fallback);
}

TEST_F(GamePrefsTest, CardRecoverTime_IsNowUntilStored)
{
    // The scope holds the clock still; otherwise the two readings of the current time compared
    // below could differ.
    base::ClockScope clock(base::DateTime(2024, 5, 1, 8, 0, 0, base::DateTimeKind::Utc));
    EXPECT_EQ(GamePrefs::GetCardRecoverTime(), base::DateTime::Now());
    const base::DateTime later = base::DateTime::Now().AddMinutes(90);
    GamePrefs::SetCardRecoverTime(later);
    EXPECT_TRUE(PlayerPrefs::HasKey("cardRecoverTime"));
    // Five hours on, the stored time of 90 minutes ahead has passed, yet it is still returned
    // instead of the current time.
    clock.Advance(base::TimeSpan::FromHours(5));
    EXPECT_EQ(GamePrefs::GetCardRecoverTime(), later);
}

} // namespace
} // namespace BingoGame
