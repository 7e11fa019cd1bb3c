/*
 * Registers value binders for three engine math types with a script domain, the static entry point
 * going through one shared instance.
 */
#include "vantel/hotupdate/RegisterValueTypeBinderHelper.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/script/ScriptDomain.h"

namespace QX::Vantel::ILRSolution {

RegisterValueTypeBinderHelper& RegisterValueTypeBinderHelper::Instance()
{
    // A function-local static is built during the first call, and the language guarantees one
    // construction even when several threads arrive together.
    static RegisterValueTypeBinderHelper instance;
    return instance;
}

void RegisterValueTypeBinderHelper::HelperRegister(script::ScriptDomain& domain)
{
    Instance().Register(domain);
}

void RegisterValueTypeBinderHelper::Register(script::ScriptDomain& domain)
{
    domain.RegisterValueTypeBinder<engine::Vector3>();
    domain.RegisterValueTypeBinder<engine::Quaternion>();
    domain.RegisterValueTypeBinder<engine::Vector2>();
}

} // namespace QX::Vantel::ILRSolution
