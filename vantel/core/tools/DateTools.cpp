/*
 * Keeps the game's notion of the current date and the date of the last session. OnInit fetches the
 * network time, reads the date saved by the previous session and then saves the new one; the
 * interval and new-day queries work on those texts afterwards. Everything lives in one static
 * State, whose dates are texts in the invariant culture, with "0" standing for no date. The held
 * network time is a reading paired with the engine clock at that moment, from which
 * GetCurrentDateTime() works out the time now.
 */
#include "vantel/core/tools/DateTools.h"

#include "platform/base/CompositeFormat.h"
#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/web/WebRequest.h"
#include "vantel/core/apiservice/WorldTimeService.h"

#include <memory>

namespace Tools {

// currentDateTime and realtimeMark belong together: the mark is the engine time at which the date
// was right. Until a fetch succeeds, the pair holds the device's time from when the State was
// made.
struct DateTools::State
{
    std::optional<std::string> lastDate;
    std::optional<std::string> currentDate;
    base::DateTime currentDateTime = base::DateTime::Now();
    float realtimeMark = engine::Time::realtimeSinceStartup();
    bool isGetNetTime = false;
    bool isInit = false;
    DateLayout dateLayout = DateLayout::LOCAL;
};

namespace {

// Text and ReadDate must use the same culture, so that a date saved under one device language
// still reads back under another.
std::string Text(const base::DateTime& value)
{
    return value.ToString("G", base::Culture::Invariant());
}

base::DateTime ReadDate(const std::string& text)
{
    return base::DateTime::Parse(text, base::Culture::Invariant());
}

bool InternetReachable()
{
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

} // namespace

DateTools::State& DateTools::Statics()
{
    static State state;
    return state;
}

void DateTools::Reset()
{
    // A fresh State runs the member initializers again, so the clock pair is taken anew. The date
    // saved in PlayerPrefs stays.
    Statics() = State{};
}

const std::optional<std::string>& DateTools::lastDate()
{
    return Statics().lastDate;
}

const std::optional<std::string>& DateTools::currentDate()
{
    return Statics().currentDate;
}

bool DateTools::isGetNetTime()
{
    return Statics().isGetNetTime;
}

bool DateTools::isInit()
{
    return Statics().isInit;
}

std::string DateTools::API_URL()
{
    return QX::Vantel::APIService::WorldTimeService::Address();
}

// Fetches in either layout; dateLayout decides only which clock currentDate is taken from. isInit
// is set last, so a fetch that throws leaves it false and a later call tries again.
tasks::Task<void> DateTools::OnInit(DateLayout dateLayout)
{
    if (Statics().isInit) {
        co_return;
    }
    Statics().dateLayout = dateLayout;
    tasks::Task<void> fetching = GetRealDateTimeFromAPI();
    co_await std::move(fetching);
    // Must come before SetLastGameDate, which overwrites the same saved entry; the other way
    // round, the last session's date would be lost and the interval since then would be zero.
    Statics().lastDate = GetLastGameDate();
    SetLastGameDate();
    Statics().isInit = true;
    engine::Debug::Log("Init GameDate Module  >>> ---");
}

// State is changed only after the reply has been read and parsed, so a failed request or a bad
// reply leaves the earlier time and flags as they were.
tasks::Task<void> DateTools::GetRealDateTimeFromAPI()
{
    engine::Debug::Log("getting real datetime...");
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Get(API_URL());
    tasks::Task<void> sending = request->SendWebRequest();
    co_await std::move(sending);
    const web::WebRequest::Result result = request->result();
    if (result == web::WebRequest::Result::ConnectionError || result == web::WebRequest::Result::ProtocolError) {
        throw base::InvalidOperationException(request->error());
    }
    const QX::Vantel::APIService::WorldTimeService::TimeData data =
        QX::Vantel::APIService::WorldTimeService::ReadTimeData(request->text());
    SetCurrentDateTime(QX::Vantel::APIService::WorldTimeService::ParseDateTime(data.datetime.value_or("")));
    engine::Debug::Log(base::Format("当前获得的网络时间为 >>> --- {0}", Text(Statics().currentDateTime)));
    // Set before GetCurrentDateTime(false), which in the network layout gives "0" as long as this
    // flag is false.
    Statics().isGetNetTime = true;
    Statics().currentDate = GetCurrentDateTime(false);
    engine::Debug::Log("Success.");
}

// Without a currentDate nothing is written, and the date saved earlier stays.
void DateTools::SetLastGameDate()
{
    if (const std::optional<std::string>& today = Statics().currentDate) {
        engine::PlayerPrefs::SetString(dateSaveKey, *today);
    }
}

// Also sets the held lastDate, so calling it after SetLastGameDate replaces the previous session's
// date with the current one. When nothing was saved, the result is "0".
std::string DateTools::GetLastGameDate()
{
    std::string stored = engine::PlayerPrefs::GetString(dateSaveKey, "0");
    Statics().lastDate = stored;
    engine::Debug::Log("LastGameDate >>> = " + stored);
    return stored;
}

// Measures from the last date to the device's midnight today. Last played yesterday at 22:00 gives
// 7200 and true; today at 08:00 gives -28800 and false. With no last date the interval is 0, so a
// first run does not count as a new day.
bool DateTools::GetIsNewDay()
{
    const float seconds = GetDateInterval(Statics().lastDate, GetTodayStartTime(), DateType::SECONDS);
    engine::Debug::Log(base::Format("GetIsNewDay >>> ---{0}", seconds));
    return seconds > 0.0f;
}

std::string DateTools::GetTodayStartTime()
{
    return Text(LocalNow().Date());
}

// The result is signed, negative when currentDate is the earlier one, and keeps fractions: 90
// minutes give 1.5 for HOUSE. WEEK, MONTH and YEAR have no case here and give 0.
float DateTools::GetDateInterval(const std::optional<std::string>& lastDate,
                                 const std::optional<std::string>& currentDate, DateType type)
{
    // Missing dates are settled before the null check, so a null currentDate throws only when
    // lastDate holds a real date. "0" must be caught here because it is a marker and not a date to
    // parse.
    if (!lastDate || lastDate->empty() || *lastDate == "0" || (currentDate && *currentDate == "0")) {
        return 0.0f;
    }
    if (!currentDate) {
        throw base::ArgumentNullException("currentDate");
    }
    const base::TimeSpan span = ReadDate(*currentDate) - ReadDate(*lastDate);
    switch (type) {
    case DateType::MILLISECOND:
        return static_cast<float>(span.TotalMilliseconds());
    case DateType::SECONDS:
        return static_cast<float>(span.TotalSeconds());
    case DateType::MINUTES:
        return static_cast<float>(span.TotalMinutes());
    case DateType::HOUSE:
        return static_cast<float>(span.TotalHours());
    case DateType::DAY:
        return static_cast<float>(span.TotalDays());
    default:
        return 0.0f;
    }
}

float DateTools::GetLastGameToCurrentGameDate(DateType type)
{
    const float interval = GetDateInterval(Statics().lastDate, Statics().currentDate, type);
    engine::Debug::Log(base::Format("GetLastGameToCurrentGameDate >>> --- {0}", interval));
    return interval;
}

// Seconds passed since midnight: a currentDate at 18:00:00 gives 64800. A currentDate of "0" gives
// 0, and one that was never set throws ArgumentNullException from GetDateInterval.
float DateTools::GetCurrentTimeToTodayStartDate()
{
    // Both ends from the same clock: the midnight of currentDate itself, so that a device clock that is off
    // by days does not turn a network date into a count-down of years.
    const std::optional<std::string>& current = Statics().currentDate;
    const bool dated = current && !current->empty() && *current != "0";
    const std::string midnight = dated ? Text(ReadDate(*current).Date()) : GetTodayStartTime();
    const float seconds = GetDateInterval(midnight, current, DateType::SECONDS);
    engine::Debug::Log(base::Format("GetCurrentTimeToTodayStartDate >>> --- {0}", seconds));
    return seconds;
}

// Seconds left of a day of 86400: at 18:00:00 that is 86400 - 64800 = 21600. It rests on the held
// currentDate, so it does not count down between fetches.
float DateTools::GetTodayResidueDate()
{
    const float seconds = 86400.0f - GetCurrentTimeToTodayStartDate();
    engine::Debug::Log(base::Format("GetTodayResidueDate >>> --- {0}", seconds));
    return seconds;
}

std::string DateTools::GetTimeZone()
{
    return LocalNow().ToString("r", base::Culture::Invariant());
}

// Reads one part of the device's date, whatever the layout. DAY is the day of the year and WEEK
// the day of the week as a number; MILLISECOND falls to the default and gives 0.
int32_t DateTools::GetCurrentAssignDateByDateType(DateType type)
{
    const base::DateTime now = LocalNow();
    switch (type) {
    case DateType::SECONDS:
        return now.Second();
    case DateType::MINUTES:
        return now.Minute();
    case DateType::HOUSE:
        return now.Hour();
    case DateType::DAY:
        return now.DayOfYear();
    case DateType::WEEK:
        return static_cast<int32_t>(now.DayOfWeek());
    case DateType::MONTH:
        return now.Month();
    case DateType::YEAR:
        return now.Year();
    default:
        return 0;
    }
}

// Network time is used only when the layout asks for it and local is false; GetNowDateTime, in
// contrast, looks at local alone.
std::string DateTools::GetCurrentDateTime(bool local)
{
    if (Statics().dateLayout == DateLayout::NETWORk && !local) {
        return GetStringNetDateTime();
    }
    return Text(LocalTimeRequest());
}

base::DateTime DateTools::GetNowDateTime(bool local)
{
    if (!local) {
        return GetNetDateTime();
    }
    return LocalTimeRequest();
}

std::string DateTools::GetStringNetDateTime()
{
    const base::DateTime value = GetNetDateTime();
    // MinValue is how GetNetDateTime reports no time; it becomes "0" here, the marker
    // GetDateInterval understands.
    return value == base::DateTime::MinValue ? std::string("0") : Text(value);
}

// Gives the time as it was fetched, without the seconds passed since. Losing the connection clears
// the flag, and only a new fetch sets it again, so going back online does not by itself bring the
// time back.
base::DateTime DateTools::GetNetDateTime()
{
    State& state = Statics();
    if (!InternetReachable()) {
        state.isGetNetTime = false;
        return base::DateTime::MinValue;
    }
    if (state.isGetNetTime) {
        engine::Debug::Log(base::Format("当前的网络时间为 >>> --- {0}", Text(state.currentDateTime)));
        return state.currentDateTime;
    }
    engine::Debug::Log("获取网络时间失败 >>> ");
    return base::DateTime::MinValue;
}

// The epoch is converted to local time, so nowDate is expected to be local as well. Dividing whole
// ticks drops the fraction: 1.9 seconds after the epoch gives 1.
int64_t DateTools::GetUnix(base::DateTime nowDate)
{
    const base::DateTime epoch = base::DateTime(1970, 1, 1, base::DateTimeKind::Utc).ToLocalTime();
    const int64_t seconds = (nowDate - epoch).Ticks() / base::TimeSpan::TicksPerSecond;
    engine::Debug::Log(base::Format("获取时间戳 >>> ---{0}", seconds));
    return seconds;
}

base::DateTime DateTools::GetCurrentDateTime()
{
    const State& state = Statics();
    // With a mark of 10 and an engine clock now at 25, the result is the held date plus 15
    // seconds. Changing the device's clock after the fetch does not move it.
    return state.currentDateTime.AddSeconds(engine::Time::realtimeSinceStartup() - state.realtimeMark);
}

base::DateTime DateTools::LocalNow()
{
    return base::DateTime::Now();
}

base::DateTime DateTools::LocalTimeRequest()
{
    // The device's time is only read: it never takes the place of the held network time.
    engine::Debug::Log("GetCurrentDateTime is local");
    return LocalNow();
}

// The way to change the held time: setting the date without a new mark would make
// GetCurrentDateTime() add the seconds since the old one too.
void DateTools::SetCurrentDateTime(base::DateTime value)
{
    Statics().currentDateTime = value;
    Statics().realtimeMark = engine::Time::realtimeSinceStartup();
}

} // namespace Tools
