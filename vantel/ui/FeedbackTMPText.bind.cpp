/*
 * Registers the text step with the type registry, exposing the target and the stored text, the
 * same string that SetText replaces from code.
 */
#include "vantel/ui/FeedbackTMPText.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackTMPText::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackTMPText>("QX.Vantel.Runtime.Feedbacks.FeedbackTMPText", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("m_TargetTMPText", &FeedbackTMPText::m_TargetTMPText)
        .Field("m_NewText", &FeedbackTMPText::m_NewText);
}

} // namespace QX::Vantel::Runtime::Feedbacks
