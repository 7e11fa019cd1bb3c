/*
 * Registers the placement step's settings with the type registry. The underscored working lists
 * have no entries: they are filled from TargetToSet, Destination and position at initialisation,
 * whereas the three flags are read directly when the step plays or resets.
 */
#include "vantel/ui/FeedbackPosition.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackPosition::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackPosition>("QX.Vantel.Runtime.Feedbacks.FeedbackPosition", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("AutoResetPosition", &FeedbackPosition::AutoResetPosition)
        .Field("IsLocationPosition", &FeedbackPosition::IsLocationPosition)
        .Field("TargetToSet", &FeedbackPosition::TargetToSet)
        .Field("Destination", &FeedbackPosition::Destination)
        .Field("UsePosition", &FeedbackPosition::UsePosition)
        .Field("position", &FeedbackPosition::position);
}

} // namespace QX::Vantel::Runtime::Feedbacks
