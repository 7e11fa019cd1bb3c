#pragma once
// Plays, stops or pauses a particle system (a random one of a list when the list has entries), waking its
// parent object first when a play needs it and optionally moving it to the play position.

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>
#include <vector>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackParticle : public Feedback
{
public:
    enum class Modes : int32_t
    {
        Play = 0,
        Stop = 1,
        Pause = 2,
    };

    FeedbackParticle() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    Modes Mode = Modes::Play;
    bool MoveToPosition = false;
    engine::Ref<engine::ParticleSystem> BoundParticleSystem;
    std::vector<engine::Ref<engine::ParticleSystem>> RandomParticleSystems;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
