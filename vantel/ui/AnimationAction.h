#pragma once

#include "platform/base/Delegate.h"

namespace QX::Vantel::UI {

// An animation written as a function of its view: it must call startCallback when the animation begins
// and endCallback when it ends.
template <class T> using AnimationAction = base::Action<T*, base::Action<>, base::Action<>>;

} // namespace QX::Vantel::UI
