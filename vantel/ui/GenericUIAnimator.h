#pragma once

#include "platform/engine/Ref.h"
#include "vantel/ui/TriggerModes.h"
#include "vantel/ui/UIAnimation.h"

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::UI {

// An animation bound to the animator of its object. It plays nothing and registers with no view: Play
// runs the start and then the end actions at once, so a window step given it ends.
class GenericUIAnimator : public UIAnimation
{
public:
    GenericUIAnimator() = default;

    // Gives nothing back.
    UIAnimation* Play() override;

    TriggerModes Mode = TriggerModes::Trigger;

    static void RegisterType(engine::TypeRegistry& registry);

private:
    // The animator it is bound to (set on the template).
    engine::Ref<engine::Animator> m_BoundAnimator;
};

} // namespace QX::Vantel::UI
