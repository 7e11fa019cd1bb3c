#pragma once
// The world-time service. Its answer is a JSON object whose text member "datetime" starts with a date
// and holds a time of day; what it states is kept process-wide, for every instance of the service.

#include "platform/base/DateTime.h"
#include "vantel/core/apiservice/AbstractAPIService.h"

#include <optional>
#include <string>
#include <string_view>

namespace QX::Vantel::APIService {

class WorldTimeService final : public AbstractAPIService
{
public:
    // The record read from an answer; members other than "datetime" are ignored.
    struct TimeData
    {
        std::optional<std::string> datetime;
    };

    static constexpr const char* kPath = "/api/ip";

    WorldTimeService() = default;

    bool IsAvailable() const override { return s_IsTimeLodaed; }

    // The minimum date and time before an answer was read; afterwards what the answer stated, advanced by
    // the real time elapsed since it was read (whatever the time scale).
    static base::DateTime GetCurrentRealDateTime();

    // The service's address: the settings' world-time address followed by kPath.
    static std::string Address();
    // The answer's record. Throws FormatException for a text that is not a JSON object.
    static TimeData ReadTimeData(std::string_view msg);
    // The date at the very start of text joined with the first time of day in it, as a wall-clock value
    // without time zone (fractions of a second and offsets dropped). Throws FormatException when either
    // is missing.
    static base::DateTime ParseDateTime(std::string_view text);

    // Forgets the answer (tests and engine restarts).
    static void ResetTime() noexcept;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    std::string API_URL() const override { return Address(); }
    // An answer that cannot be read is a failed request, so the retry loop goes on.
    bool ProcessData(const std::string& msg) override;

private:
    static inline bool s_IsTimeLodaed = false;
    static inline base::DateTime s_CurrentDateTime{};
    static inline float s_RealtimeTimeLodaed = 0.0f;
};

} // namespace QX::Vantel::APIService
