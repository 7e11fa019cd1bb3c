#pragma once
// Runs an awaitable action with the player's current run source, so that cancelling the run cancels the
// action; the action's failure ends the play with that failure.

#include "vantel/core/actions/IAction.h"
#include "vantel/ui/Feedback.h"

#include <memory>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackAction : public Feedback
{
public:
    FeedbackAction() = default;

    // The action's own estimate when it offers one, else 0.
    float FeedbackDuration() const override;

    static void RegisterType(engine::TypeRegistry& registry);

    std::shared_ptr<IAction> TargetAction;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
