/*
 * Registers the scale step with the type registry. AnimateScaleCurve has no entry: the registered
 * fields can turn the curve on or off, while its keys stay those that the constructor adds unless
 * code changes them.
 */
#include "vantel/ui/FeedbackScale.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackScale::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackScale>("QX.Vantel.Runtime.Feedbacks.FeedbackScale", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("Mode", &FeedbackScale::Mode)
        .Field("Target", &FeedbackScale::Target)
        .Field("ScaleDuration", &FeedbackScale::ScaleDuration)
        .Field("TargetScale", &FeedbackScale::TargetScale)
        .Field("UseAnimateScaleCurve", &FeedbackScale::UseAnimateScaleCurve)
        .Field("ResetScaleOnPlay", &FeedbackScale::ResetScaleOnPlay);
}

} // namespace QX::Vantel::Runtime::Feedbacks
