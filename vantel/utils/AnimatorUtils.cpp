/*
 * Guards cross-fades by reading a layer's current and next animator states; nothing is stored
 * between calls.
 */
#include "vantel/utils/AnimatorUtils.h"

#include "platform/anim/Animator.h"
#include "platform/base/Exceptions.h"

#include <cmath>

namespace QX::Vantel::Runtime::Utils {

namespace {

engine::Animator& Require(engine::Animator* animator)
{
    if (animator == nullptr) {
        throw base::NullReferenceException();
    }
    return *animator;
}

} // namespace

void AnimatorUtils::CustomCrossFade(engine::Animator* animator, std::string_view stateName, int layer, float time)
{
    engine::Animator& target = Require(animator);
    // The next state counts too: during a fade the target is not yet current, and repeated calls
    // would restart it.
    if (target.GetCurrentAnimatorStateInfo(layer).IsName(stateName) ||
        target.GetNextAnimatorStateInfo(layer).IsName(stateName)) {
        return;
    }
    target.CrossFade(stateName, time, layer);
}

float AnimatorUtils::GetCrossFadeProgress(engine::Animator* animator, int layer)
{
    engine::Animator& target = Require(animator);
    if (target.GetNextAnimatorStateInfo(layer).shortNameHash == 0) {
        return 1.0f;
    }
    // Whole loops are dropped: 2.25 gives 0.25, and exactly 1.0 gives 0.
    return std::fmod(target.GetCurrentAnimatorStateInfo(layer).normalizedTime, 1.0f);
}

} // namespace QX::Vantel::Runtime::Utils
