/*
 * Pins down how play rules are read from JSON and written back, both as a bare list and inside a
 * server reply. Two kinds of bad input are kept apart: a rule with an implausible id is dropped
 * and the others survive, while a member of the wrong type makes the whole parse return nothing.
 * Lists come back in ascending sort order, in the reply as well.
 */
#include "services/AdPlayRule.h"

#include "services/AdPlayRuleProto.h"
#include "tests/platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Harbinet {
namespace {

TEST(AdPlayRule, IsPlausibleId_TakesOnlyShortUnitIds)
{
    // The length limit is 64 characters: 64 pass and 65 fail. The last case ends in a two-byte
    // UTF-8 letter, so bytes outside ASCII are refused too.
    const struct
    {
        std::string id;
        bool plausible;
    } cases[] = {
        {"a1b2c3d4e5f6", true},        {"unit_primary-2", true}, {std::string(64, 'x'), true}, {"", false},
        {std::string(65, 'x'), false}, {"has space", false},     {"AdUnitShows:x", false},     {"semi;colon", false},
        {"caf\xc3\xa9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AdPlayRule::IsPlausibleId(c.id), c.plausible);
    }
}

TEST(AdPlayRule, ListFromText_SortsAscendingAndDropsImplausibleIds)
{
    engine::test::LogCapture log;
    const std::optional<std::vector<AdPlayRule>> rules = AdPlayRule::ListFromText(
        R"([{"id":"A","sort":2,"times":0},{"id":"USERTYPE;","sort":0,"times":1},{"id":"B","sort":1,"times":3},)"
        R"({"id":"C","sort":1,"extra":true}])");
    ASSERT_TRUE(rules.has_value());
    // B and C share sort 1 and keep their order from the text, while A with 2 moves from first to
    // last. C's missing times reads as 0 and its unknown member is ignored.
    const std::vector<AdPlayRule> expected = {{"B", 1, 3}, {"C", 1, 0}, {"A", 2, 0}};
    EXPECT_EQ(*rules, expected) << "ascending sort, equal sorts in their order, a missing member at its default";
    EXPECT_EQ(log.Of(engine::LogType::Warning).size(), 1u) << "the dropped rule is logged";
}

TEST(AdPlayRule, ListFromText_RefusesWhatIsNotAListOfRules)
{
    // Numbers are not coerced: 1.5 is not cut to 1, "3" in quotes is not converted, and
    // 4294967296, which is 2 to the 32nd, does not wrap to 0.
    for (const char* text : {"", "not json", "{}", R"([1])", R"([{"id":5}])", R"([{"id":"A","times":"3"}])",
                             R"([{"id":"A","sort":1.5}])", R"([{"id":"A","times":4294967296}])"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AdPlayRule::ListFromText(text).has_value());
    }
    // An empty array is a valid list without rules, which callers can tell from the nullopt of a
    // refused text.
    EXPECT_EQ(AdPlayRule::ListFromText("[]"), std::vector<AdPlayRule>{});
}

TEST(AdPlayRule, ListToText_ReadsBackTheSameRules)
{
    // The rules must already be in ascending order here, because reading sorts them and the last
    // comparison is order-sensitive.
    const std::vector<AdPlayRule> rules = {{"B", 1, 3}, {"A", 2, 0}};
    const std::string text = AdPlayRule::ListToText(rules);
    EXPECT_EQ(text, R"([{"id":"B","sort":1,"times":3},{"id":"A","sort":2,"times":0}])");
    EXPECT_EQ(AdPlayRule::ListFromText(text), rules);
}

TEST(AdPlayRuleProto, Parse_ReadsTheReplyOrNothing)
{
    const std::optional<AdPlayRuleProto> reply = AdPlayRuleProto::Parse(
        R"({"msg":"ok","code":200,"data":{"date":"2024-06-30","list":[{"id":"B","sort":2,"times":3},)"
        R"({"id":"A","sort":1,"times":0}]}})");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->msg, "ok");
    EXPECT_EQ(reply->code, 200);
    EXPECT_EQ(reply->data.date, "2024-06-30");
    EXPECT_EQ(reply->data.list, (std::vector<AdPlayRule>{{"A", 1, 0}, {"B", 2, 3}}));

    // The date must be a zero-padded year-month-day and a real day: 2024-02-30 has the right shape
    // but does not exist, so the whole reply is refused.
    const char* unreadable[] = {
        "<html>",
        R"({"code":200})",
        R"({"data":{"date":"2024-06-30"}})",
        R"({"data":{"list":[]}})",
        R"({"data":{"date":"30/06/2024","list":[]}})",
        R"({"data":{"date":"2024-6-30","list":[]}})",
        R"({"data":{"date":"2024-02-30","list":[]}})",
        R"({"data":{"date":"2024-06-30 10:00","list":[]}})",
        R"({"data":{"date":20240630,"list":[]}})",
        R"({"data":{"date":"2024-06-30","list":{}}})",
        R"({"code":"x","data":{"date":"2024-06-30","list":[]}})",
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AdPlayRuleProto::Parse(text).has_value());
    }
}

} // namespace
} // namespace Harbinet
