/*
 * Enters the particle system component and its two stop enums in the type registry under the names
 * given as strings. The pairs are listed by hand, so a new stop action needs an entry here too.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void ParticleSystem::RegisterType(TypeRegistry& registry)
{
    registry.Enum<ParticleSystemStopBehavior>(
        "engine.ParticleSystemStopBehavior", TypeGroup::EngineCore,
        {{"StopEmittingAndClear", ParticleSystemStopBehavior::StopEmittingAndClear},
         {"StopEmitting", ParticleSystemStopBehavior::StopEmitting}});
    registry.Enum<ParticleSystemStopAction>("engine.ParticleSystemStopAction", TypeGroup::EngineCore,
                                            {{"None", ParticleSystemStopAction::None},
                                             {"Disable", ParticleSystemStopAction::Disable},
                                             {"Destroy", ParticleSystemStopAction::Destroy},
                                             {"Callback", ParticleSystemStopAction::Callback}});
    // Component is the declared base, and Factory relies on the public default constructor.
    registry.Type<ParticleSystem>("engine.ParticleSystem", TypeGroup::EngineCore).Base<Component>().Factory();
}

} // namespace engine
