#pragma once
// The back-off of one reload timer: an index into a table of waits that grows with each failed load and
// comes back to the start after a closed advert, a restart or a unit change. Successive failures wait 2, 4,
// 8, 16, 32 and 64 seconds, then 0 (an immediate retry), then 2 again.

#include <array>
#include <cstdint>
#include <string>

namespace Harbinet {

class ADLoadRetry
{
public:
    // Seconds of real time to wait, by index.
    static constexpr std::array<float, 7> delayTime{0.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f};

    // A reason of 1 (advert closed or failed to display) or above 100 (first load, restart, unit change)
    // starts over at index 0; any other reason moves one step on, wrapping to 0 past the table's end.
    // Answers the new index.
    int32_t retryOnce(int32_t reason);
    // The wait at the current index; the wait at index 1 (2 s) for an index outside the table.
    float getTime() const;
    int32_t retryTimes() const noexcept { return m_retryTimes; }

    // "ADLoadRetry[Debug][<index>/<seconds>]".
    std::string ToString() const;

private:
    int32_t m_retryTimes = 0;
};

} // namespace Harbinet
