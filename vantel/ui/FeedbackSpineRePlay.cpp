/*
 * Re-initialises the referenced skeleton on play and completes without waiting for its animation;
 * an empty reference makes the play do nothing.
 */
#include "vantel/ui/FeedbackSpineRePlay.h"

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbackSpineRePlay::OnPlayFeedback(engine::Vector3, float)
{
    if (engine::SkeletalPlayer* skeleton = m_skeleton.get()) {
        skeleton->Initialize(true);
    }
    return tasks::CompletedTask();
}

} // namespace QX::Vantel::Runtime::Feedbacks
