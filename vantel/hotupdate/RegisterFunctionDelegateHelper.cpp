// Functions whose native types this engine does not have are not registered: awaitable tasks as results
// (a script function cannot give a native task), the reflection descriptions of parameters and types, and
// pairs of a text and a script instance (no script form).

#include "vantel/hotupdate/RegisterFunctionDelegateHelper.h"

#include "platform/engine/Object.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/hotupdate/BehaviourAdapter.h"
#include "vantel/hotupdate/CoroutineAdapter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel::ILRSolution {

RegisterFunctionDelegateHelper& RegisterFunctionDelegateHelper::Instance()
{
    static RegisterFunctionDelegateHelper instance;
    return instance;
}

void RegisterFunctionDelegateHelper::HelperRegister(script::ScriptDomain& domain)
{
    Instance().Register(domain);
}

void RegisterFunctionDelegateHelper::Register(script::ScriptDomain& domain)
{
    using script::ScriptObject;
    using script::ScriptValue;
    using RoutineAdaptor = std::shared_ptr<CoroutineAdapter::Adaptor>;

    domain.RegisterFunctionDelegate<bool, engine::Object*>();
    domain.RegisterFunctionDelegate<bool>();
    domain.RegisterFunctionDelegate<ScriptValue>();
    domain.RegisterFunctionDelegate<bool, std::vector<ScriptObject>>();
    domain.RegisterFunctionDelegate<std::vector<ScriptObject>, std::vector<ScriptObject>>();
    domain.RegisterFunctionDelegate<float>();
    domain.RegisterFunctionDelegate<int32_t>();
    domain.RegisterFunctionDelegate<bool, RoutineAdaptor>();
    domain.RegisterFunctionDelegate<std::string, RoutineAdaptor>();
    domain.RegisterFunctionDelegate<bool, BehaviourAdapter::Adaptor*>();
    domain.RegisterFunctionDelegate<std::string, ScriptObject>();
}

} // namespace QX::Vantel::ILRSolution
