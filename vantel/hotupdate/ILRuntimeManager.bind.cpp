/*
 * Makes the manager known to the engine's type registry as a module, and exposes to scripts the
 * two objects that ExecuteMethod can hand them. A script can call Invoke on a callback and Report
 * on a progress sink.
 */
#include "vantel/hotupdate/ILRuntimeManager.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/core/IModule.h"
#include "vantel/hotupdate/NativeCallback.h"
#include "vantel/hotupdate/NativeProgress.h"

namespace QX::Vantel::ILRSolution {

void ILRuntimeManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ILRuntimeManager>("QX.Vantel.ILRSolution.ILRuntimeManager", engine::TypeGroup::Framework)
        .Base<IModule>()
        .Factory();
}

void ILRuntimeManager::Bind(script::ScriptDomain& domain)
{
    domain.Bind<NativeCallback>("QX.Vantel.ILRSolution.NativeCallback").Method("Invoke", &NativeCallback::Invoke);
    domain.Bind<NativeProgress>("QX.Vantel.ILRSolution.NativeProgress").Method("Report", &NativeProgress::Report);
}

} // namespace QX::Vantel::ILRSolution
