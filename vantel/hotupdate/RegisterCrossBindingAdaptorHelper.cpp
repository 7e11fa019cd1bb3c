/*
 * Gives a script domain its cross-binding adaptors through one shared object that keeps no state
 * of its own.
 */
#include "vantel/hotupdate/RegisterCrossBindingAdaptorHelper.h"

#include "platform/script/ScriptDomain.h"
#include "vantel/hotupdate/BehaviourAdapter.h"
#include "vantel/hotupdate/CoroutineAdapter.h"
#include "vantel/hotupdate/ExceptionAdapter.h"
#include "vantel/hotupdate/IAsyncStateMachineClassInheritanceAdaptor.h"
#include "vantel/hotupdate/IExtensibleAdapter.h"
#include "vantel/hotupdate/IRecyclableScrollRectDataSourceAdapter.h"

#include <memory>

namespace QX::Vantel::ILRSolution {

RegisterCrossBindingAdaptorHelper& RegisterCrossBindingAdaptorHelper::Instance()
{
    // Built on the first call; the language guarantees a single construction even when first calls
    // overlap.
    static RegisterCrossBindingAdaptorHelper instance;
    return instance;
}

void RegisterCrossBindingAdaptorHelper::HelperRegister(script::ScriptDomain& domain)
{
    Instance().Register(domain);
}

void RegisterCrossBindingAdaptorHelper::Register(script::ScriptDomain& domain)
{
    // Each call of Register makes new adaptor objects, so two domains registered here do not share
    // any. They are handed over as shared pointers and this class keeps no reference, which leaves
    // their lifetime to the domain.
    domain.RegisterCrossBindingAdaptor(std::make_shared<BehaviourAdapter>());
    domain.RegisterCrossBindingAdaptor(std::make_shared<CoroutineAdapter>());
    domain.RegisterCrossBindingAdaptor(std::make_shared<IAsyncStateMachineClassInheritanceAdaptor>());
    domain.RegisterCrossBindingAdaptor(std::make_shared<ExceptionAdapter>());
    domain.RegisterCrossBindingAdaptor(std::make_shared<ProtoBuf::IExtensibleAdapter>());
    domain.RegisterCrossBindingAdaptor(std::make_shared<IRecyclableScrollRectDataSourceAdapter>());
}

} // namespace QX::Vantel::ILRSolution
