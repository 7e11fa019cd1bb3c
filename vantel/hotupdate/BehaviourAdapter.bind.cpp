/*
 * Registers the adaptor with the engine's type registry as a framework component based on
 * MonoBehaviour, with a factory; BehaviourAdapter itself only passes the registry on.
 */
#include "vantel/hotupdate/BehaviourAdapter.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::ILRSolution {

void BehaviourAdapter::RegisterType(engine::TypeRegistry& registry)
{
    Adaptor::RegisterType(registry);
}

void BehaviourAdapter::Adaptor::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Adaptor>("QX.Vantel.ILRSolution.BehaviourAdapter.Adaptor", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace QX::Vantel::ILRSolution
