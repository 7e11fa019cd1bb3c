#pragma once
// The game's date utility: the date of the last game (preference "LastGameDate"), a network-or-device
// "now", day changes, intervals and a one-shot fetch of the network time. Every date text it writes or
// reads is in the invariant culture's general format, so a stored date survives a change of the
// device's language; the zero date and time is 0001-01-01 00:00:00 and its text "0".

#include "platform/base/DateTime.h"
#include "platform/tasks/Task.h"
#include "vantel/core/tools/DateLayout.h"
#include "vantel/core/tools/DateType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tools {

class DateTools
{
public:
    DateTools() = delete;

    static constexpr const char* dateSaveKey = "LastGameDate";

    // Once: fetches the network time, reads the stored last game date into lastDate and stores today's
    // currentDate in its place. A failed fetch ends the task with its error, before the preference is
    // read or written; then it may run again.
    [[nodiscard]] static tasks::Task<void> OnInit(DateLayout dateLayout);
    // One fetch of the network time; a failed request or an unreadable answer ends the task with an
    // error and stores nothing.
    [[nodiscard]] static tasks::Task<void> GetRealDateTimeFromAPI();

    // Stores currentDate (nothing when it is not set) under "LastGameDate".
    static void SetLastGameDate();
    // The stored last game date ("0" when none), also kept in lastDate.
    static std::string GetLastGameDate();
    // Whether lastDate lies before today's midnight; false while lastDate is not set.
    static bool GetIsNewDay();
    // Today at 00:00 as text.
    static std::string GetTodayStartTime();
    // currentDate minus lastDate in the unit of type (MILLISECOND to DAY; 0 for others); 0 when lastDate
    // is unset, empty or "0" or currentDate is "0". Throws FormatException for a text that is not a date,
    // ArgumentNullException for an unset currentDate.
    static float GetDateInterval(const std::optional<std::string>& lastDate,
                                 const std::optional<std::string>& currentDate, DateType type);
    static float GetLastGameToCurrentGameDate(DateType type);
    // Seconds from the midnight of currentDate's own day to currentDate (device or network, whichever it
    // came from).
    static float GetCurrentTimeToTodayStartDate();
    // Seconds left of the day: 86400 minus GetCurrentTimeToTodayStartDate().
    static float GetTodayResidueDate();
    // The device's local now in the RFC 1123 form.
    static std::string GetTimeZone();
    // A part of the device's local now: second, minute, hour, day of the year, day of the week (Sunday 0),
    // month or year; 0 for MILLISECOND.
    static int32_t GetCurrentAssignDateByDateType(DateType type);

    // The network time as text when the layout is NETWORk and local is false; the device's time otherwise.
    static std::string GetCurrentDateTime(bool local);
    // The network time (whatever the layout) when local is false; the device's time otherwise.
    static base::DateTime GetNowDateTime(bool local);
    // The held network time as text, or "0" when there is none or no internet.
    static std::string GetStringNetDateTime();
    // The held network time, not advanced, or the zero date and time when there is none or no internet.
    static base::DateTime GetNetDateTime();
    // Whole seconds, cut toward zero, from the Unix epoch in local time to nowDate.
    static int64_t GetUnix(base::DateTime nowDate);
    // The held network time advanced by the real time elapsed since it was fetched.
    static base::DateTime GetCurrentDateTime();

    static const std::optional<std::string>& lastDate();
    static const std::optional<std::string>& currentDate();
    static bool isGetNetTime();
    static bool isInit();

    // The world-time service's address.
    static std::string API_URL();

    // Back to the state of first use (tests).
    static void Reset();

private:
    struct State;
    static State& Statics();
    static base::DateTime LocalNow();
    static base::DateTime LocalTimeRequest();
    static void SetCurrentDateTime(base::DateTime value);
};

} // namespace Tools
