/*
 * Picks one particle system per play and applies the mode to it. The task returned is already
 * complete, so the step doesn't wait for the particles to finish.
 */
#include "vantel/ui/FeedbackParticle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "vantel/utils/RandomUtils.h"

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbackParticle::OnPlayFeedback(engine::Vector3 position, float)
{
    // One entry is enough for the list to win, even an empty reference: a null pick ends the play
    // below, without falling back to BoundParticleSystem.
    engine::ParticleSystem* system = RandomParticleSystems.empty()
                                         ? BoundParticleSystem.get()
                                         : Utils::RandomUtils::GetRandom(RandomParticleSystems).get();
    if (system == nullptr) {
        return tasks::CompletedTask();
    }
    switch (Mode) {
    case Modes::Play: {
        engine::Transform* parent = system->transform()->parent();
        // The test reads the parent's state in the hierarchy, but the call goes to the direct
        // parent alone; objects further up aren't changed here.
        if (parent != nullptr && !parent->gameObject()->activeInHierarchy()) {
            parent->gameObject()->SetActive(true);
        }
        if (MoveToPosition) {
            // Moved before Play, so the system starts at the play position.
            system->transform()->SetPosition(position);
        }
        system->Play();
        break;
    }
    case Modes::Stop:
        system->Stop();
        break;
    case Modes::Pause:
        system->Pause();
        break;
    }
    return tasks::CompletedTask();
}

} // namespace QX::Vantel::Runtime::Feedbacks
