#pragma once

#include <string_view>

namespace engine {
class Animator;
} // namespace engine

namespace QX::Vantel::Runtime::Utils {

// Cross-fades that do not restart a state already playing. Each expects a live animator: null throws
// base::NullReferenceException.
class AnimatorUtils
{
public:
    AnimatorUtils() = delete;

    // Starts a cross-fade on layer to stateName lasting time as a share of the state's length, unless the
    // layer is in that state already or crossing to it.
    static void CustomCrossFade(engine::Animator* animator, std::string_view stateName, int layer = 0,
                                float time = 0.5f);
    // 1 while the layer crosses to no other state; otherwise the fractional part of the current state's
    // normalised time.
    static float GetCrossFadeProgress(engine::Animator* animator, int layer = 0);
};

} // namespace QX::Vantel::Runtime::Utils
