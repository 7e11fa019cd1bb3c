/*
 * Registers the settings shared by all feedback steps: timing, looping, cooldown, clock, chance
 * and the active flag. There is no factory, as the class is abstract, and play state such as the
 * repeat count and the last play time is not listed.
 */
#include "vantel/ui/Feedback.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void Feedback::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Feedback>("QX.Vantel.Runtime.Feedbacks.Feedback", engine::TypeGroup::Framework)
        .Field("m_Delay", &Feedback::m_Delay)
        .Field("m_IgroreSequence", &Feedback::m_IgroreSequence)
        .Field("m_LoopCount", &Feedback::m_LoopCount)
        .Field("m_ResetEveryLoop", &Feedback::m_ResetEveryLoop)
        .Field("m_DelayBetweenRepeats", &Feedback::m_DelayBetweenRepeats)
        .Field("m_CooldownDuration", &Feedback::m_CooldownDuration)
        .Field("m_TimescaleMode", &Feedback::m_TimescaleMode)
        .Field("m_Chance", &Feedback::m_Chance)
        .Field("IsActive", &Feedback::IsActive);
}

} // namespace QX::Vantel::Runtime::Feedbacks
