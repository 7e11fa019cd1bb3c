#pragma once

#include "vantel/ui/IAnimation.h"
#include "vantel/ui/InterfaceRef.h"

namespace QX::Vantel::UI {

// A view's hold on one of its animations: an animation component is held weakly, a plain animation object
// handed over as a shared pointer is kept alive by the view.
class AnimationHandle : public InterfaceRef<IAnimation>
{
public:
    using InterfaceRef<IAnimation>::InterfaceRef;
};

} // namespace QX::Vantel::UI
