/*
 * Registers the number text step with the type registry, with the text it writes to, the duration
 * and both ends of the count as named fields. The running value is not a field; it lives only
 * within a play.
 */
#include "vantel/ui/FeedbackITMPNumberText.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackITMPNumberText::RegisterType(engine::TypeRegistry& registry)
{
    registry
        .Type<FeedbackITMPNumberText>("QX.Vantel.Runtime.Feedbacks.FeedbackITMPNumberText",
                                      engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("TargetText", &FeedbackITMPNumberText::TargetText)
        .Field("Duration", &FeedbackITMPNumberText::Duration)
        .Field("TargetNumber", &FeedbackITMPNumberText::TargetNumber)
        .Field("m_CurrentNumber", &FeedbackITMPNumberText::m_CurrentNumber);
}

} // namespace QX::Vantel::Runtime::Feedbacks
