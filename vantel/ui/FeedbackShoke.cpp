/*
 * Starts a shake tween on the target and then waits on a timer of the same length. The tween isn't
 * kept, so the step's end depends on the timer alone.
 */
#include "vantel/ui/FeedbackShoke.h"

#include "platform/tasks/Waits.h"
#include "platform/tween/TransformTweens.h"

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbackShoke::OnPlayFeedback(engine::Vector3, float)
{
    if (engine::Transform* target = Target.get()) {
        // One number serves all three axes: a Strength of 2 gives (2, 2, 2).
        const engine::Vector3 strength(Strength, Strength, Strength);
        switch (Mode) {
        case ShokeMode::Rotation:
            tween::TransformTweens::ShakeRotation(*target, Duration, strength, Vibrato, randomness, fadeOut);
            break;
        case ShokeMode::Position:
            tween::TransformTweens::ShakePosition(*target, Duration, strength, Vibrato, randomness, Snapping, fadeOut);
            break;
        case ShokeMode::Scale:
            tween::TransformTweens::ShakeScale(*target, Duration, strength, Vibrato, randomness, fadeOut);
            break;
        }
    }
    // Outside the target check, so a step without a target still takes its full Duration.
    auto wait = tasks::Delay(Duration, tasks::DelayType::Scaled);
    co_await wait;
}

} // namespace QX::Vantel::Runtime::Feedbacks
