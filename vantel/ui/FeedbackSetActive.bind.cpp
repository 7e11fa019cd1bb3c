/*
 * Registers the activation step and its state enum with the type registry.
 */
#include "vantel/ui/FeedbackSetActive.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackSetActive::RegisterType(engine::TypeRegistry& registry)
{
    // The names are matched to the values as spelled, so the last one is registered with a small
    // first letter, unlike the other three. StateToSet, registered below, holds one of these
    // values.
    registry.Enum<State>("QX.Vantel.Runtime.Feedbacks.FeedbackSetActive.State", engine::TypeGroup::Framework,
                         {{"Active", State::Active},
                          {"Inactive", State::Inactive},
                          {"Toggle", State::Toggle},
                          {"inversion", State::inversion}});
    registry.Type<FeedbackSetActive>("QX.Vantel.Runtime.Feedbacks.FeedbackSetActive", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("TargetObject", &FeedbackSetActive::TargetObject)
        .Field("StateToSet", &FeedbackSetActive::StateToSet);
}

} // namespace QX::Vantel::Runtime::Feedbacks
