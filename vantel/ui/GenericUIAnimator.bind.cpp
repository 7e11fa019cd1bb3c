/*
 * Makes the animation and its trigger modes known to the type registry, with the two values a
 * template can set on it.
 */
#include "vantel/ui/GenericUIAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void GenericUIAnimator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Enum<TriggerModes>(
        "QX.Vantel.UI.TriggerModes", engine::TypeGroup::Framework,
        {{"Trigger", TriggerModes::Trigger}, {"SetInt", TriggerModes::SetInt}, {"SetBool", TriggerModes::SetBool}});
    // m_BoundAnimator is private; its address can be taken here because RegisterType is a member.
    registry.Type<GenericUIAnimator>("QX.Vantel.UI.GenericUIAnimator", engine::TypeGroup::Framework)
        .Base<UIAnimation>()
        .Factory()
        .Field("Mode", &GenericUIAnimator::Mode)
        .Field("m_BoundAnimator", &GenericUIAnimator::m_BoundAnimator);
}

} // namespace QX::Vantel::UI
