/*
 * Registers the shake step with the type registry. The entries are the inputs of the shake tweens;
 * Snapping is used by the position mode alone, while Duration also sets how long the step waits.
 */
#include "vantel/ui/FeedbackShoke.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackShoke::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackShoke>("QX.Vantel.Runtime.Feedbacks.FeedbackShoke", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("Mode", &FeedbackShoke::Mode)
        .Field("Target", &FeedbackShoke::Target)
        .Field("Duration", &FeedbackShoke::Duration)
        .Field("Strength", &FeedbackShoke::Strength)
        .Field("Vibrato", &FeedbackShoke::Vibrato)
        .Field("randomness", &FeedbackShoke::randomness)
        .Field("Snapping", &FeedbackShoke::Snapping)
        .Field("fadeOut", &FeedbackShoke::fadeOut);
}

} // namespace QX::Vantel::Runtime::Feedbacks
