/*
 * Registers the move step with the type registry, as a Feedback with a factory. Its named fields
 * cover the easing and duration, the choice and shape of a curved path, and the target with its
 * destination.
 */
#include "vantel/ui/FeedbackMove.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackMove::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackMove>("QX.Vantel.Runtime.Feedbacks.FeedbackMove", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("SpeedEase", &FeedbackMove::SpeedEase)
        .Field("Duration", &FeedbackMove::Duration)
        .Field("UseBeizerCurveMode", &FeedbackMove::UseBeizerCurveMode)
        .Field("ControlMode", &FeedbackMove::ControlMode)
        .Field("Offset", &FeedbackMove::Offset)
        .Field("Control", &FeedbackMove::Control)
        .Field("TargetToMove", &FeedbackMove::TargetToMove)
        .Field("Destination", &FeedbackMove::Destination);
}

} // namespace QX::Vantel::Runtime::Feedbacks
