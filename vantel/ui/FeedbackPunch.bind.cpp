/*
 * Registers the punch step with the type registry. Vibrato and elasticity have no entries because
 * they are constants in the play code, not members of the step.
 */
#include "vantel/ui/FeedbackPunch.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackPunch::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackPunch>("QX.Vantel.Runtime.Feedbacks.FeedbackPunch", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("Mode", &FeedbackPunch::Mode)
        .Field("Punch", &FeedbackPunch::Punch)
        .Field("Duration", &FeedbackPunch::Duration)
        .Field("TargetJump", &FeedbackPunch::TargetJump);
}

} // namespace QX::Vantel::Runtime::Feedbacks
