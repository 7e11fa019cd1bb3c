/*
 * Registers the action step with the engine's type registry, as a Feedback that the registry can
 * create by name.
 */
#include "vantel/ui/FeedbackAction.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackAction::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackAction>("QX.Vantel.Runtime.Feedbacks.FeedbackAction", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory();
}

} // namespace QX::Vantel::Runtime::Feedbacks
