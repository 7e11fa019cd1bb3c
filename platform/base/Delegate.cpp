#include "platform/base/Delegate.h"

#include <atomic>

namespace base::detail {

std::uint64_t NextDelegateSerial() noexcept
{
    // Relaxed is enough: only uniqueness matters, not order.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void ThrowEmptyDelegate()
{
    throw NullReferenceException();
}

} // namespace base::detail
