#pragma once
// The states of a window. The numbers are not in the order of occurrence, which is: CREATE_BEGIN,
// CREATE_END once; then per show VISIBLE (ENTER_ANIMATION_BEGIN, ENTER_ANIMATION_END), per activation
// (ACTIVATION_ANIMATION_BEGIN, ACTIVATION_ANIMATION_END) ACTIVATED, per passivation PASSIVATED
// (PASSIVATION_ANIMATION_BEGIN, PASSIVATION_ANIMATION_END), per hide (EXIT_ANIMATION_BEGIN,
// EXIT_ANIMATION_END) INVISIBLE; DISMISS_BEGIN, DISMISS_END once. The bracketed ones come only when the
// step plays its animation.

#include <cstdint>

namespace QX::Vantel::UI {

enum class WindowState : int32_t
{
    NONE = 0,
    CREATE_BEGIN = 1,
    CREATE_END = 2,
    ENTER_ANIMATION_BEGIN = 3,
    VISIBLE = 4,
    ENTER_ANIMATION_END = 5,
    ACTIVATION_ANIMATION_BEGIN = 6,
    ACTIVATED = 7,
    ACTIVATION_ANIMATION_END = 8,
    PASSIVATION_ANIMATION_BEGIN = 9,
    PASSIVATED = 10,
    PASSIVATION_ANIMATION_END = 11,
    EXIT_ANIMATION_BEGIN = 12,
    INVISIBLE = 13,
    EXIT_ANIMATION_END = 14,
    DISMISS_BEGIN = 15,
    DISMISS_END = 16
};

} // namespace QX::Vantel::UI
