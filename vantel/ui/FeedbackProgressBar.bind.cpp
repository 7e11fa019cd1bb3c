/*
 * Registers the progress bar step with the type registry. Duration is a single entry that serves
 * as both the bar's animation time and the length of the step.
 */
#include "vantel/ui/FeedbackProgressBar.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackProgressBar::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackProgressBar>("QX.Vantel.Runtime.Feedbacks.FeedbackProgressBar", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("Duration", &FeedbackProgressBar::Duration)
        .Field("TargetValue", &FeedbackProgressBar::TargetValue)
        .Field("TargetProgressBar", &FeedbackProgressBar::TargetProgressBar);
}

} // namespace QX::Vantel::Runtime::Feedbacks
