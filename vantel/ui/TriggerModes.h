#pragma once

#include <cstdint>

namespace QX::Vantel::UI {

// How an animator-bound animation would drive its animator.
enum class TriggerModes : int32_t
{
    Trigger = 0,
    SetInt = 1,
    SetBool = 2
};

} // namespace QX::Vantel::UI
