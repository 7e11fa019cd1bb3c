#pragma once

#include "vantel/hotupdate/IRegisterHelper.h"

namespace QX::Vantel::ILRSolution {

// Registers the function delegates (script functions given where a native function with a result is expected).
class RegisterFunctionDelegateHelper final : public IRegisterHelper
{
public:
    // The one instance, made on first use.
    static RegisterFunctionDelegateHelper& Instance();
    // Instance().Register(domain).
    static void HelperRegister(script::ScriptDomain& domain);

    void Register(script::ScriptDomain& domain) override;
};

} // namespace QX::Vantel::ILRSolution
