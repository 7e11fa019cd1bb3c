/*
 * Registers the nested-player step with the type registry. Its one field is the player to run; the
 * step's duration is computed from that player and so has no entry.
 */
#include "vantel/ui/FeedbackPlayFeedbacks.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackPlayFeedbacks::RegisterType(engine::TypeRegistry& registry)
{
    registry
        .Type<FeedbackPlayFeedbacks>("QX.Vantel.Runtime.Feedbacks.FeedbackPlayFeedbacks", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("FeedbacksToPlay", &FeedbackPlayFeedbacks::FeedbacksToPlay);
}

} // namespace QX::Vantel::Runtime::Feedbacks
