#pragma once

#include "vantel/hotupdate/IRegisterHelper.h"

namespace QX::Vantel::ILRSolution {

// Registers the value binders of the 3D vector, the rotation and the 2D vector, in that order.
class RegisterValueTypeBinderHelper final : public IRegisterHelper
{
public:
    // The one instance, made on first use.
    static RegisterValueTypeBinderHelper& Instance();
    // Instance().Register(domain).
    static void HelperRegister(script::ScriptDomain& domain);

    void Register(script::ScriptDomain& domain) override;
};

} // namespace QX::Vantel::ILRSolution
