/*
 * Checks the progress values GamePrefs keeps outside the balances: completed rounds, hints, the
 * tutorial flag, the user type and the box reward counters. Each test drives GamePrefs and then
 * reads the raw PlayerPrefs key or the matching getter, so key names are part of what is pinned.
 * The user type is covered twice, set directly and taken from a JSON object, because the two ways
 * report bad input differently: a warning for an unknown number, an exception for a value that
 * cannot be read as one.
 */
#include "game/bingo/GamePrefs.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/bingo/GamePrefsFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>

namespace BingoGame {
namespace {

using engine::PlayerPrefs;
using testing::GamePrefsTest;

TEST_F(GamePrefsTest, CardCompleteCounters_CountRoundsPerCardCount)
{
    EXPECT_EQ(GamePrefs::AddOneCardCompleteAmount(), 1);
    EXPECT_EQ(GamePrefs::AddOneCardCompleteAmount(), 2);
    GamePrefs::AddCardCompleteAmount(CardNumber::two);
    GamePrefs::AddCardCompleteAmount(CardNumber::four);
    // Card counts without a counter of their own are ignored: after 3 and 0 the counters still
    // hold 2, 1 and 1, which gives the sum of 4 below.
    GamePrefs::AddCardCompleteAmount(CardNumber{3});
    GamePrefs::AddCardCompleteAmount(CardNumber{0});
    EXPECT_EQ(PlayerPrefs::GetInt("oneCardCompleteAmount"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("twoCardCompleteAmount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("fourCardCompleteAmount"), 1);
    EXPECT_EQ(GamePrefs::AllCardCompleteAmount(), 4);
    EXPECT_EQ(GamePrefs::AddTwoCardCompleteAmount(), 2);
    EXPECT_EQ(GamePrefs::AddFourCardCompleteAmount(), 2);

    // With one counter at the maximum and the others at 2 each, a plain sum would overflow; both
    // the sum and the next increment stay at the maximum.
    PlayerPrefs::SetInt("oneCardCompleteAmount", std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GamePrefs::AllCardCompleteAmount(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GamePrefs::AddOneCardCompleteAmount(), std::numeric_limits<int32_t>::max());
}

TEST_F(GamePrefsTest, Hints_StartAtTheConfiguredValueAndSetHintNumAdds)
{
    EXPECT_EQ(GamePrefs::HintNums(), 0); // no hint settings in the content
    PutContent({{"Config/HintConfig.config", R"({"startValue": 3, "adGetValue": 1})"}});
    EXPECT_EQ(GamePrefs::HintNums(), 3);
    // Reading the start value does not store it, so a changed setting still reaches a player whose
    // hints were never changed.
    EXPECT_FALSE(PlayerPrefs::HasKey("HINTNUMS"));
    // The first change starts from the configured 3, not from 0, so 3 + 2 = 5 is what gets stored.
    GamePrefs::SetHintNum(2);
    EXPECT_EQ(PlayerPrefs::GetInt("HINTNUMS"), 5);
    // A stored 0 is kept as a real count; the start value of 3 does not come back once the key
    // exists.
    GamePrefs::SetHintNum(-5);
    EXPECT_EQ(GamePrefs::HintNums(), 0);
}

TEST_F(GamePrefsTest, TutorialSession_EndsOnce)
{
    EXPECT_TRUE(GamePrefs::IsGuidesession());
    GamePrefs::OnGuidesession();
    EXPECT_FALSE(GamePrefs::IsGuidesession());
    // The default of -1 shows that a 0 was really written and that the key is not just missing.
    EXPECT_EQ(PlayerPrefs::GetInt("isGuidesession", -1), 0);
}

TEST_F(GamePrefsTest, SetUserType_KeepsOnlyTheKnownTypes)
{
    struct Case
    {
        int32_t type;
        bool stored;
    };
    // Only -1, 0 and 1 are accepted. For type 0 the value read back is the same whether or not it
    // was stored, so the warning count is what tells the two apart.
    const Case cases[] = {{1, true}, {0, true}, {-1, true}, {2, false}, {-2, false}, {600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PlayerPrefs::SetInt("USERTYPE", 0);
        // The log keeps growing over the rows, so each row compares with the count taken just
        // before its own call.
        const std::size_t warnings = Messages(engine::LogType::Warning).size();
        GamePrefs::SetUserType(c.type);
        EXPECT_EQ(GamePrefs::UserType(), c.stored ? c.type : 0);
        EXPECT_EQ(Messages(engine::LogType::Warning).size(), warnings + (c.stored ? 0 : 1));
    }
    GamePrefs::SetUserType(1);
    EXPECT_TRUE(GamePrefs::IsWzType());
    EXPECT_EQ(GamePrefs::greenTexIcon(), "$");
}

TEST_F(GamePrefsTest, SetGameData_URL_StoresTheUserTypeOrFailsStoringNothing)
{
    struct Case
    {
        const char* data;
        int32_t stored;                // the user type afterwards (stored before: -1, unset)
        const std::type_info* failure; // null when the call succeeds
    };
    // Numbers may come as JSON integers or as text with blanks around them. A fraction, null or a
    // word is a format failure, a number beyond 32 bits is an overflow, and an array fails like an
    // object without the key.
    const Case cases[] = {
        {R"({"userType": 1, "other": "x"})", 1, nullptr},
        {R"({"userType": "0"})", 0, nullptr},
        {R"({"userType": " 1 "})", 1, nullptr},
        {R"({"userType": 5})", -1, nullptr}, // refused: not a user type
        {R"({"other": 1})", -1, &typeid(base::KeyNotFoundException)},
        {R"([1])", -1, &typeid(base::KeyNotFoundException)},
        {R"({"userType": "camp"})", -1, &typeid(base::FormatException)},
        {R"({"userType": 1.5})", -1, &typeid(base::FormatException)},
        {R"({"userType": null})", -1, &typeid(base::FormatException)},
        {R"({"userType": "99999999999"})", -1, &typeid(base::OverflowException)},
        {R"({"userType": 99999999999})", -1, &typeid(base::OverflowException)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // With the store emptied, the user type reads -1, so a failing row that had stored
        // something would show.
        PlayerPrefs::DeleteAll();
        const nlohmann::json data = nlohmann::json::parse(c.data);
        if (c.failure == nullptr) {
            GamePrefs::SetGameData_URL(data);
        } else {
            try {
                GamePrefs::SetGameData_URL(data);
                // This records a failure without leaving the loop, so the stored type is still
                // checked for the row.
                ADD_FAILURE() << "no failure";
            } catch (const std::exception& failure) {
                // typeid of the reference gives the thrown object's own class, so an exception of
                // a derived class would not match.
                EXPECT_EQ(typeid(failure), *c.failure) << failure.what();
            }
        }
        EXPECT_EQ(GamePrefs::UserType(), c.stored);
    }
}

TEST_F(GamePrefsTest, BoxRewardCounters_AreKeptUnderTheSourceName)
{
    struct Case
    {
        BoxRewardType type;
        const char* key;
    };
    // The key is the prefix plus the enumerator's name; a value without a name, such as 5, uses
    // its number. The rows use different keys, so each counter starts at 0 without clearing the
    // store.
    const Case cases[] = {
        {BoxRewardType::click, "BoxReward_click"},   {BoxRewardType::energy, "BoxReward_energy"},
        {BoxRewardType::task, "BoxReward_task"},     {BoxRewardType::CountBox, "BoxReward_CountBox"},
        {BoxRewardType::FlyBox, "BoxReward_FlyBox"}, {BoxRewardType::CashBubbleBox, "BoxReward_CashBubbleBox"},
        {BoxRewardType{5}, "BoxReward_5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GamePrefs::GetBoxRewardIndexStr(c.type), c.key);
        EXPECT_EQ(GamePrefs::GetBoxRewardIndex(c.type), 0);
        GamePrefs::AddBoxRewardIndex(c.type);
        GamePrefs::AddBoxRewardIndex(c.type);
        EXPECT_EQ(GamePrefs::GetBoxRewardIndex(c.type), 2);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 2);
    }
}

} // namespace
} // namespace BingoGame
