/*
 * Registers the step with the type registry under its full type name, based on Feedback, with the
 * skeleton reference as its registered field.
 */
#include "vantel/ui/FeedbackSpineRePlay.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackSpineRePlay::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackSpineRePlay>("QX.Vantel.Runtime.Feedbacks.FeedbackSpineRePlay", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("m_skeleton", &FeedbackSpineRePlay::m_skeleton);
}

} // namespace QX::Vantel::Runtime::Feedbacks
