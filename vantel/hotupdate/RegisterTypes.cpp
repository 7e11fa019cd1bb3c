/*
 * Puts the bridge's engine types into the type registry and its script-visible members into a
 * script domain, by calling each class's own registration function.
 */
#include "vantel/hotupdate/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/hotupdate/BehaviourAdapter.h"
#include "vantel/hotupdate/HotUpdateSignatureConfig.h"
#include "vantel/hotupdate/ILRuntimeManager.h"
#include "vantel/hotupdate/PType.h"
#include "vantel/hotupdate/ProtoSchema.h"
#include "vantel/hotupdate/Serializer.h"
#include "vantel/hotupdate/VisualBehavior.h"

namespace QX::Vantel::ILRSolution {

void RegisterTypes(engine::TypeRegistry& registry)
{
    // ILRuntimeManager is registered last below, so finding it marks a finished earlier run, and
    // registering the four types twice is avoided.
    if (registry.Find<ILRuntimeManager>() != nullptr) {
        return;
    }
    BehaviourAdapter::RegisterType(registry);
    VisualBehavior::RegisterType(registry);
    HotUpdateSignatureConfig::RegisterType(registry);
    ILRuntimeManager::RegisterType(registry);
}

void Bind(script::ScriptDomain& domain)
{
    ILRuntimeManager::Bind(domain);
    VisualBehavior::Bind(domain);
    ProtoBuf::PType::Bind(domain);
    ProtoBuf::ProtoSchema::Bind(domain);
    ProtoBuf::Serializer::Bind(domain);
}

} // namespace QX::Vantel::ILRSolution
