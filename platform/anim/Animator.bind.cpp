/*
 * Describes the Animator component and its update modes to the type registry. The fields point
 * straight at the members, so a controller written through them bypasses
 * SetRuntimeAnimatorController; EnsureBound then notices the changed pointer and rebinds on the
 * next call that needs bound state.
 */
#include "platform/anim/Animator.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Animator::RegisterType(TypeRegistry& registry)
{
    registry.Enum<AnimatorUpdateMode>("engine.AnimatorUpdateMode", TypeGroup::EngineCore,
                                      {{"Normal", AnimatorUpdateMode::Normal},
                                       {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics},
                                       {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    registry.Type<Animator>("engine.Animator", TypeGroup::EngineCore)
        .Base<Behaviour>()
        .Factory()
        .Field("runtimeAnimatorController", &Animator::m_controller)
        .Field("speed", &Animator::m_speed)
        .Field("updateMode", &Animator::m_updateMode)
        .Field("keepAnimatorStateOnDisable", &Animator::m_keepStateOnDisable)
        .Field("fireEvents", &Animator::m_fireEvents);
}

} // namespace engine
