/*
 * Registers the dispatched component type with a factory and its priority field, which lets scene
 * data set the call order.
 */
#include "vantel/core/BehaviourExtend.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel {

void BehaviourExtend::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<BehaviourExtend>("QX.Vantel.BehaviourExtend", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("priority", &BehaviourExtend::priority);
}

} // namespace QX::Vantel
