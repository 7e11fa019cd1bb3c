/*
 * Registers the animation step with the type registry, with a factory and its two references as
 * named fields, so both can be reached by name.
 */
#include "vantel/ui/FeedbackAnimation.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackAnimation::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackAnimation>("QX.Vantel.Runtime.Feedbacks.FeedbackAnimation", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("BoundAnimation", &FeedbackAnimation::BoundAnimation)
        .Field("Clip", &FeedbackAnimation::Clip);
}

} // namespace QX::Vantel::Runtime::Feedbacks
