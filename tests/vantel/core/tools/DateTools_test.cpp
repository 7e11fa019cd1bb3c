/*
 * Tests date handling that combines a network time, the device clock and a date saved in the
 * player preferences. OnInit fetches the time, moves the saved date into lastDate and stores the
 * current one in its place; the intervals, countdowns and new-day check then work from those two.
 * The state is static, so a successful OnInit runs once until Reset. A local server stands in for
 * the time service, ClockScope fixes the device clock, and tasks advance only while the frame loop
 * is pumped.
 */
#include "vantel/core/tools/DateTools.h"

#include "tests/vantel/core/WebServiceFixture.h"
#include "platform/base/ClockScope.h"
#include "platform/base/Culture.h"
#include "platform/engine/Application.h"
#include "vantel/core/apiservice/WorldTimeService.h"

#include <algorithm>

namespace QX::Vantel::testing {
namespace {

using Tools::DateLayout;
using Tools::DateTools;
using Tools::DateType;
using Reply = support::LocalHttpServer::Reply;

class DateToolsTest : public WebServiceTest
{
protected:
    // Makes the local server answer the time request with a JSON object holding only the given
    // datetime text.
    void RouteTime(std::string datetime, int status = 200)
    {
        server.Route("GET", APIService::WorldTimeService::kPath,
                     Reply{status, R"({"datetime":")" + datetime + "\"}", "application/json"});
    }

    // Runs `task` to its end through the frame loop.
    template <class T> bool Finish(tasks::Task<T>& task)
    {
        // Completion includes failure, so a true result says only that the task has ended; tests
        // check separately whether it succeeded.
        return PumpUntil([&] { return task.IsCompleted(); });
    }

    bool Logged(const std::string& message) const
    {
        // Looks for a whole message among plain log entries; warnings, errors and partial matches
        // do not count.
        const std::vector<std::string> lines = Messages(engine::LogType::Log);
        return std::find(lines.begin(), lines.end(), message) != lines.end();
    }
};

TEST_F(DateToolsTest, GetDateInterval_GivesTheDifferenceInTheUnitAndZeroForUnsetDatesOrOtherUnits)
{
    // The month comes first, so these are 6 and 7 May, 25.5 hours apart: 91800 seconds, 1530
    // minutes or 1.0625 days.
    const std::string last = "05/06/2024 07:00:00";
    const std::string current = "05/07/2024 08:30:00";
    struct Case
    {
        std::optional<std::string> last;
        std::optional<std::string> current;
        DateType type;
        float expected;
    };
    // The result is current minus last, so swapping the dates makes it negative. WEEK and YEAR are
    // not converted and give 0, which cannot be told from equal dates. An empty text, "0" or a
    // missing last date counts as unset and also gives 0.
    const Case cases[] = {
        {last, current, DateType::MILLISECOND, 91800000.0f},
        {last, current, DateType::SECONDS, 91800.0f},
        {last, current, DateType::MINUTES, 1530.0f},
        {last, current, DateType::HOUSE, 25.5f},
        {last, current, DateType::DAY, 1.0625f},
        {current, last, DateType::HOUSE, -25.5f},
        {last, current, DateType::WEEK, 0.0f},
        {last, current, DateType::YEAR, 0.0f},
        {"0", current, DateType::SECONDS, 0.0f},
        {"", current, DateType::SECONDS, 0.0f},
        {std::nullopt, current, DateType::SECONDS, 0.0f},
        {last, "0", DateType::SECONDS, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last.value_or("(unset)") + " -> " + c.current.value_or("(unset)"));
        EXPECT_FLOAT_EQ(DateTools::GetDateInterval(c.last, c.current, c.type), c.expected);
    }
    // The two dates are not treated alike: a missing last date means no earlier game and gives 0,
    // but a missing current date is an error.
    EXPECT_THROW(DateTools::GetDateInterval(last, std::nullopt, DateType::SECONDS), base::ArgumentNullException);
    EXPECT_THROW(DateTools::GetDateInterval("yesterday", current, DateType::SECONDS), base::FormatException);
}

TEST_F(DateToolsTest, GetNowDateTime_WithoutANetworkTime_GivesZeroAndADeviceRequestDoesNotStandIn)
{
    // Freezing the clock lets the later comparison with Now hold exactly.
    const base::ClockScope clock(base::DateTime(2024, 5, 8, 12, 0, 0, base::DateTimeKind::Utc));
    // The argument asks for device time; false asks for network time, which does not exist before
    // a fetch and is reported as MinValue.
    EXPECT_EQ(DateTools::GetNowDateTime(false), base::DateTime::MinValue);
    EXPECT_TRUE(Logged("获取网络时间失败 >>> "));
    // "0" is the text for no date, and GetDateInterval treats it as unset.
    EXPECT_EQ(DateTools::GetStringNetDateTime(), "0");

    EXPECT_EQ(DateTools::GetNowDateTime(true), base::DateTime::Now());
    EXPECT_TRUE(Logged("GetCurrentDateTime is local"));
    EXPECT_EQ(DateTools::GetNowDateTime(false), base::DateTime::MinValue) << "the device's time is no network time";

    // Clears the messages logged so far, so the empty check below covers only the call made
    // without a network.
    logs.clear();
    // Without a network the result is the same MinValue, but no failure message is logged.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(DateTools::GetNowDateTime(false), base::DateTime::MinValue);
    EXPECT_TRUE(Messages(engine::LogType::Log).empty());
}

TEST_F(DateToolsTest, OnInit_StoresTodayInTheInvariantFormAndRemembersThePreviousGame)
{
    // A device-formatted date would start with the day and use points, and could not be read back
    // in the month-first form.
    const base::CultureScope german(base::Culture::DeDE());
    const base::ClockScope clock(base::DateTime(2024, 5, 8, 12, 0, 0, base::DateTimeKind::Utc));
    // Must be saved before OnInit, which reads this as the last game and then overwrites it with
    // the current date.
    engine::PlayerPrefs::SetString(DateTools::dateSaveKey, "05/07/2024 22:15:00");
    // The clock time is kept as written: 09:30 is expected below, without applying the +02:00
    // offset.
    RouteTime("2024-05-08T09:30:00+02:00");

    EXPECT_FALSE(DateTools::GetIsNewDay()) << "nothing read yet";
    tasks::Task<void> init = DateTools::OnInit(DateLayout::NETWORk);
    ASSERT_TRUE(Finish(init));
    init.Result();

    EXPECT_TRUE(DateTools::isInit());
    EXPECT_EQ(DateTools::lastDate(), "05/07/2024 22:15:00");
    EXPECT_EQ(DateTools::currentDate(), "05/08/2024 09:30:00");
    EXPECT_EQ(engine::PlayerPrefs::GetString(DateTools::dateSaveKey), "05/08/2024 09:30:00");
    EXPECT_EQ(DateTools::GetNowDateTime(false), base::DateTime(2024, 5, 8, 9, 30, 0));
    // From 22:15 to midnight is 1 h 45 min, and 9 h 30 min more to 09:30, together 11 h 15 min or
    // 675 minutes.
    EXPECT_FLOAT_EQ(DateTools::GetLastGameToCurrentGameDate(DateType::MINUTES), 675.0f);
    // 9.5 hours are 34200 seconds since midnight, which leaves 52200 of the day's 86400.
    EXPECT_FLOAT_EQ(DateTools::GetCurrentTimeToTodayStartDate(), 9.5f * 3600.0f);
    EXPECT_FLOAT_EQ(DateTools::GetTodayResidueDate(), 86400.0f - 9.5f * 3600.0f);

    tasks::Task<void> second = DateTools::OnInit(DateLayout::NETWORk);
    // Not pumped, since a repeated call must finish at once; the request count below confirms that
    // it did not fetch again.
    EXPECT_TRUE(second.IsSucceeded()) << "runs once";
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(DateToolsTest, DailyCountDowns_DeviceClockOffByDays_CountFromTheMidnightOfTheDateInUse)
{
    RouteTime("2024-05-08T09:30:00");
    struct Case
    {
        const char* name;
        DateLayout layout;
        base::DateTime device;
        float sinceMidnight;
    };
    // The first two cases would go wrong if the network date were measured against the device's
    // midnight: the result would be off by whole days. With the device layout, 23:00 gives 82800
    // seconds gone and 3600 left.
    const Case cases[] = {
        {"network date, device two years ahead", DateLayout::NETWORk,
         base::DateTime(2026, 3, 1, 23, 0, 0, base::DateTimeKind::Local), 9.5f * 3600.0f},
        {"network date, device a day behind", DateLayout::NETWORk,
         base::DateTime(2024, 5, 7, 1, 0, 0, base::DateTimeKind::Local), 9.5f * 3600.0f},
        {"network date, device on the same day", DateLayout::NETWORk,
         base::DateTime(2024, 5, 8, 12, 0, 0, base::DateTimeKind::Local), 9.5f * 3600.0f},
        {"device date", DateLayout::LOCAL, base::DateTime(2026, 3, 1, 23, 0, 0, base::DateTimeKind::Local),
         23.0f * 3600.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OnInit does its work once, so without this the later cases would keep the first case's
        // dates.
        DateTools::Reset();
        const base::ClockScope clock(c.device);
        tasks::Task<void> init = DateTools::OnInit(c.layout);
        ASSERT_TRUE(Finish(init));
        ASSERT_TRUE(init.IsSucceeded());
        EXPECT_FLOAT_EQ(DateTools::GetCurrentTimeToTodayStartDate(), c.sinceMidnight);
        EXPECT_FLOAT_EQ(DateTools::GetTodayResidueDate(), 86400.0f - c.sinceMidnight);
    }
}

TEST_F(DateToolsTest, OnInit_FailedFetch_LeavesThePreferenceAndMayRunAgain)
{
    struct Case
    {
        const char* name;
        int status;
        const char* body;
    };
    // The three answers fail at different stages: the HTTP status, the JSON, and a date text that
    // cannot be parsed inside valid JSON.
    const Case failures[] = {
        {"an HTTP error", 500, "{}"},
        {"an unreadable answer", 200, "<html>"},
        {"no date in the answer", 200, R"({"datetime":"soon"})"},
    };
    engine::PlayerPrefs::SetString(DateTools::dateSaveKey, "05/07/2024 22:15:00");
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        server.Route("GET", APIService::WorldTimeService::kPath, Reply{c.status, c.body, "application/json"});
        // Even the LOCAL layout depends on the fetch, so a failed request faults the start
        // although the device date would do.
        tasks::Task<void> init = DateTools::OnInit(DateLayout::LOCAL);
        ASSERT_TRUE(Finish(init));
        EXPECT_TRUE(init.IsFaulted());
        EXPECT_FALSE(DateTools::isInit());
        // A failed start must leave no half-set state: lastDate stays unset and the saved date is
        // untouched, so the next attempt still sees the previous game.
        EXPECT_FALSE(DateTools::lastDate().has_value());
        EXPECT_EQ(engine::PlayerPrefs::GetString(DateTools::dateSaveKey), "05/07/2024 22:15:00");
    }
    // No Reset here: a failed start does not count as done, so simply calling OnInit again must
    // work.
    RouteTime("2024-05-08T09:30:00");
    tasks::Task<void> init = DateTools::OnInit(DateLayout::LOCAL);
    ASSERT_TRUE(Finish(init));
    EXPECT_TRUE(init.IsSucceeded());
    EXPECT_TRUE(DateTools::isInit());
}

TEST_F(DateToolsTest, GetIsNewDay_ComparesTheLastGameWithTodaysMidnight)
{
    const base::ClockScope clock(base::DateTime(2024, 5, 8, 12, 0, 0, base::DateTimeKind::Local));
    struct Case
    {
        const char* stored;
        bool newDay;
    };
    // Midnight itself belongs to today, while one second earlier makes it a new day. "0", the text
    // for no date, is not a new day, so a first game does not count as one.
    const Case cases[] = {
        {"05/07/2024 23:59:59", true},
        {"05/08/2024 00:00:00", false},
        {"05/08/2024 11:00:00", false},
        {"0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::SetString(DateTools::dateSaveKey, c.stored);
        // Called for its effect: it loads the saved date that GetIsNewDay compares. Without it the
        // check would not see this case's stored text.
        DateTools::GetLastGameDate();
        EXPECT_EQ(DateTools::GetIsNewDay(), c.newDay);
    }
}

TEST_F(DateToolsTest, DeviceDateParts_FollowTheDeviceClock)
{
    const base::ClockScope clock(base::DateTime(2024, 5, 8, 13, 14, 15, base::DateTimeKind::Local));
    struct Case
    {
        DateType type;
        int32_t expected;
    };
    // DAY is the day of the year, 31 + 29 + 31 + 30 + 8 = 129 in the leap year 2024, not the day
    // of the month. WEEK is the day of the week counted from Sunday as 0, so this Wednesday is 3.
    const Case cases[] = {
        {DateType::MILLISECOND, 0}, {DateType::SECONDS, 15}, {DateType::MINUTES, 14}, {DateType::HOUSE, 13},
        {DateType::DAY, 129},       {DateType::WEEK, 3},     {DateType::MONTH, 5},    {DateType::YEAR, 2024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(DateTools::GetCurrentAssignDateByDateType(c.type), c.expected);
    }
    EXPECT_EQ(DateTools::GetTodayStartTime(), "05/08/2024 00:00:00");
    const base::DateTime local = base::DateTime(2024, 5, 8, 13, 14, 15, base::DateTimeKind::Local);
    // The expected number comes from the same local date, so the test does not depend on the time
    // zone of the machine it runs on.
    EXPECT_EQ(DateTools::GetUnix(local), local.ToUnixTimeSeconds());
}

} // namespace
} // namespace QX::Vantel::testing
