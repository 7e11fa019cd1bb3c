/*
 * Reads the world-time answer and keeps it as a time base shared by the whole process. ProcessData
 * runs ReadTimeData and then ParseDateTime, and stores the result with a real-time mark only when
 * both succeed; GetCurrentRealDateTime adds the seconds passed since that mark. The two readers
 * touch no shared state and report unreadable text by exception, so WorldTimeAPI can use them for
 * a clock of its own.
 */
#include "vantel/core/apiservice/WorldTimeService.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Regex.h"
#include "platform/engine/Time.h"
#include "vantel/core/config/APIServiceConfig.h"

#include <nlohmann/json.hpp>

namespace QX::Vantel::APIService {

base::DateTime WorldTimeService::GetCurrentRealDateTime()
{
    if (!s_IsTimeLodaed) {
        return base::DateTime::MinValue;
    }
    const float elapsed = engine::Time::realtimeSinceStartup() - s_RealtimeTimeLodaed;
    return s_CurrentDateTime.AddSeconds(elapsed);
}

std::string WorldTimeService::Address()
{
    return Config::APIServiceConfig::ServiceUrl(Config::APIServiceConfig::WorldTimeAddress(), kPath);
}

WorldTimeService::TimeData WorldTimeService::ReadTimeData(std::string_view msg)
{
    const nlohmann::json answer = nlohmann::json::parse(msg, nullptr, false);
    if (!answer.is_object()) {
        throw base::FormatException("The world-time answer is not a JSON object.");
    }
    TimeData data;
    // A "datetime" that is not text is treated like a missing one: the record comes back without
    // it and nothing is thrown.
    if (auto it = answer.find("datetime"); it != answer.end() && it->is_string()) {
        data.datetime = it->get<std::string>();
    }
    return data;
}

base::DateTime WorldTimeService::ParseDateTime(std::string_view text)
{
    static const base::Regex kDate(R"(^\d{4}-\d{2}-\d{2})");
    static const base::Regex kTime(R"(\d{2}:\d{2}:\d{2})");
    const base::RegexMatch date = kDate.Match(text);
    const base::RegexMatch time = kTime.Match(text);
    // For "2024-05-06T07:08:09.123+02:00" this is "2024-05-06 07:08:09"; the offset cannot match
    // as a time because it has only two groups of digits.
    const std::string joined = date.Value() + " " + time.Value();
    if (!date.Success() || !time.Success()) {
        throw base::FormatException("String '" + joined + "' was not recognized as a valid DateTime.");
    }
    // The patterns check digits, not ranges, so a text such as "2024-13-40 07:08:09" gets this far
    // and is left to ParseExact.
    return base::DateTime::ParseExact(joined, "yyyy-MM-dd HH:mm:ss", base::Culture::Invariant());
}

void WorldTimeService::ResetTime() noexcept
{
    s_IsTimeLodaed = false;
    s_CurrentDateTime = base::DateTime::MinValue;
    s_RealtimeTimeLodaed = 0.0f;
}

bool WorldTimeService::ProcessData(const std::string& msg)
{
    base::DateTime stated;
    try {
        const TimeData data = ReadTimeData(msg);
        if (!data.datetime) {
            return false;
        }
        stated = ParseDateTime(*data.datetime);
    } catch (const base::Exception&) {
        return false;
    }
    s_RealtimeTimeLodaed = engine::Time::realtimeSinceStartup();
    s_CurrentDateTime = stated;
    s_IsTimeLodaed = true;
    // Raised last, so that handlers asking for the time already get the new one.
    RaiseOnServiceAvailable();
    return true;
}

} // namespace QX::Vantel::APIService
