#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"

#include <chrono>
#include <optional>

namespace QX::Vantel::APIService {

// Arms one time-out at a time on scaled frame time (it stands still while the time scale is 0) and says
// whether it fired.
class TimeoutController
{
public:
    // Arms a new time-out of `limit`, replacing any armed one; the token is cancelled when it fires.
    tasks::CancellationToken Timeout(std::chrono::milliseconds limit);
    // Whether the armed time-out has fired; false once reset.
    bool IsTimeout() const noexcept;
    // Stops the armed time-out.
    void Reset() noexcept;

private:
    std::optional<tasks::CancellationTokenSource> m_source;
};

} // namespace QX::Vantel::APIService
