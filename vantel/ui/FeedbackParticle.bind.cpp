/*
 * Registers the particle step and its mode enum with the type registry under their full names.
 * Each text name is paired by hand with an enum value or a member pointer.
 */
#include "vantel/ui/FeedbackParticle.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackParticle::RegisterType(engine::TypeRegistry& registry)
{
    registry.Enum<Modes>("QX.Vantel.Runtime.Feedbacks.FeedbackParticle.Modes", engine::TypeGroup::Framework,
                         {{"Play", Modes::Play}, {"Stop", Modes::Stop}, {"Pause", Modes::Pause}});
    // The strings are independent of the C++ identifiers: renaming a member leaves its registered
    // name as it was until the string is edited too.
    registry.Type<FeedbackParticle>("QX.Vantel.Runtime.Feedbacks.FeedbackParticle", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("Mode", &FeedbackParticle::Mode)
        .Field("MoveToPosition", &FeedbackParticle::MoveToPosition)
        .Field("BoundParticleSystem", &FeedbackParticle::BoundParticleSystem)
        .Field("RandomParticleSystems", &FeedbackParticle::RandomParticleSystems);
}

} // namespace QX::Vantel::Runtime::Feedbacks
