#pragma once
// Plays another feedback player. Inside a sequence, a player that plays its steps together is started
// without waiting and the step lasts its TotalDuration; otherwise the step awaits the nested run (which
// ends at once when the nested player refuses the start).

#include "platform/engine/Ref.h"
#include "vantel/ui/Feedback.h"
#include "vantel/ui/Feedbacks.h"

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackPlayFeedbacks : public Feedback
{
public:
    FeedbackPlayFeedbacks() = default;

    // The nested player's TotalDuration; 0 without one.
    float FeedbackDuration() const override;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<Feedbacks> FeedbacksToPlay;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
