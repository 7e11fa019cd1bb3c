/*
 * Makes the animator step and its mode enum known to the type registry. The enum is registered
 * first, then the type with the fields that configure it.
 */
#include "vantel/ui/FeedbackAnimator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackAnimator::RegisterType(engine::TypeRegistry& registry)
{
    // Each mode is listed by hand as a name and value pair, so a new mode needs an entry here as
    // well as a case in the play's switch.
    registry.Enum<TriggerModes>(
        "QX.Vantel.Runtime.Feedbacks.FeedbackAnimator.TriggerModes", engine::TypeGroup::Framework,
        {{"Trigger", TriggerModes::Trigger}, {"SetInt", TriggerModes::SetInt}, {"SetBool", TriggerModes::SetBool}});
    // The private _lastStateName is not registered; initialisation fills it from LastStateName.
    registry.Type<FeedbackAnimator>("QX.Vantel.Runtime.Feedbacks.FeedbackAnimator", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("BoundAnimator", &FeedbackAnimator::BoundAnimator)
        .Field("Duration", &FeedbackAnimator::Duration)
        .Field("TriggerParameterName", &FeedbackAnimator::TriggerParameterName)
        .Field("LastStateName", &FeedbackAnimator::LastStateName)
        .Field("TriggerMode", &FeedbackAnimator::TriggerMode)
        .Field("TriggerParameterValueInt", &FeedbackAnimator::TriggerParameterValueInt)
        .Field("TriggerParameterValueBool", &FeedbackAnimator::TriggerParameterValueBool);
}

} // namespace QX::Vantel::Runtime::Feedbacks
