#pragma once
// Starts a skeletal animation again by re-initialising its player.

#include "platform/anim/SkeletalPlayer.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/Feedback.h"

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackSpineRePlay : public Feedback
{
public:
    FeedbackSpineRePlay() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<engine::SkeletalPlayer> m_skeleton;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
