/*
 * Describes Rigidbody to the type registry, with the mass as its one field; velocities and pending
 * pushes stay out.
 */
#include "platform/engine/Rigidbody.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Rigidbody::RegisterType(TypeRegistry& registry)
{
    registry.Type<Rigidbody>("engine.Rigidbody", TypeGroup::EngineCore)
        .Base<MonoBehaviour>()
        .Factory()
        .Field("mass", &Rigidbody::m_mass);
}

} // namespace engine
