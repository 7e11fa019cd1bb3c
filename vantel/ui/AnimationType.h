#pragma once

#include <cstdint>

namespace QX::Vantel::UI {

// The role of an animation component on its view: which of the view's animations it registers as.
enum class AnimationType : int32_t
{
    EnterAnimation = 0,
    ExitAnimation = 1,
    ActivationAnimation = 2,
    PassivationAnimation = 3
};

} // namespace QX::Vantel::UI
