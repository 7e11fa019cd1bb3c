/*
 * Collects an animation's start and end callbacks; both methods return the component so that calls
 * can be chained.
 */
#include "vantel/ui/UIAnimation.h"

#include <utility>

namespace QX::Vantel::UI {

UIAnimation* UIAnimation::OnStart(base::Action<> onStart)
{
    m_onStart.Add(std::move(onStart));
    return this;
}

UIAnimation* UIAnimation::OnEnd(base::Action<> onEnd)
{
    m_onEnd.Add(std::move(onEnd));
    return this;
}

} // namespace QX::Vantel::UI
