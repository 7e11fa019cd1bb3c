/*
 * Drives an animation component as a feedback step. A play assigns the clip, starts the component
 * and then waits for the same length that the duration query reports. Stop and reset act directly
 * on the component and do nothing without one.
 */
#include "vantel/ui/FeedbackAnimation.h"

#include "platform/engine/Debug.h"
#include "platform/tasks/Waits.h"

#include <string>

namespace QX::Vantel::Runtime::Feedbacks {

float FeedbackAnimation::FeedbackDuration() const
{
    // The step's own clip wins, because a play assigns it before starting.
    if (const engine::AnimationClip* clip = Clip.get()) {
        return clip->length();
    }
    const engine::Animation* animation = BoundAnimation.get();
    const engine::AnimationClip* own = animation != nullptr ? animation->clip() : nullptr;
    return own != nullptr ? own->length() : 0.0f;
}

bool FeedbackAnimation::FeedbackPlaying() const
{
    const engine::Animation* animation = BoundAnimation.get();
    return animation != nullptr && animation->isPlaying();
}

tasks::Task<void> FeedbackAnimation::OnPlayFeedback(engine::Vector3, float)
{
    engine::Animation* animation = BoundAnimation.get();
    if (animation == nullptr) {
        engine::Debug::LogWarning("No Animation was set for FeedbackAnimation");
        co_return;
    }
    // Without a clip here the component plays the one it already holds.
    if (engine::AnimationClip* clip = Clip.get()) {
        animation->SetClip(clip);
    }
    animation->Play();
    // The wait is a plain timer on the clip's length, not a watch on the component; with no clip
    // it is 0.
    auto wait = tasks::Delay(FeedbackDuration(), tasks::DelayType::Scaled);
    co_await wait;
}

void FeedbackAnimation::OnStopFeedback()
{
    if (engine::Animation* animation = BoundAnimation.get()) {
        animation->Stop();
    }
}

void FeedbackAnimation::OnResetFeedback()
{
    if (engine::Animation* animation = BoundAnimation.get()) {
        animation->Rewind();
    }
}

} // namespace QX::Vantel::Runtime::Feedbacks
