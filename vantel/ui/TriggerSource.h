#pragma once

#include <cstdint>

namespace QX::Vantel::Runtime::Feedbacks {

// What starts a feedback player, as flags: All is Manual and Event together.
enum class TriggerSource : int32_t
{
    Manual = 2,
    Event = 4,
    All = 6,
};

constexpr bool HasFlag(TriggerSource set, TriggerSource flag) noexcept
{
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

} // namespace QX::Vantel::Runtime::Feedbacks
