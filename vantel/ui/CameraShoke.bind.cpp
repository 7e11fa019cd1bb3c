/*
 * Describes the shake component to the type registry, with a factory and its public data fields.
 * These include n_shake, which is both the starting budget and the value counted down during a
 * shake.
 */
#include "vantel/ui/CameraShoke.h"

#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

void CameraShoke::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CameraShoke>("CameraShoke", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("camTransform", &CameraShoke::camTransform)
        .Field("n_shake", &CameraShoke::n_shake)
        .Field("n_shakeAmount", &CameraShoke::n_shakeAmount)
        .Field("n_decreaseFactor", &CameraShoke::n_decreaseFactor)
        .Field("m_v3_randomOffest", &CameraShoke::m_v3_randomOffest)
        .Field("m_v3_weight", &CameraShoke::m_v3_weight);
}
