/*
 * Enters the animation kind in the type registry under its bare name, without a namespace, with
 * UIAnimation as its base.
 */
#include "vantel/ui/DissloveUIAnimation.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void DissloveUIAnimation::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DissloveUIAnimation>("DissloveUIAnimation", engine::TypeGroup::Framework)
        .Base<UIAnimation>()
        .Factory();
}

} // namespace QX::Vantel::UI
