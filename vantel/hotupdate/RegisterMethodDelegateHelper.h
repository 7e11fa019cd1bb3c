#pragma once

#include "vantel/hotupdate/IRegisterHelper.h"

namespace QX::Vantel::ILRSolution {

// Registers the method delegates (script functions given where a native callback without result is expected), with a
// few function delegates and convertors among them.
class RegisterMethodDelegateHelper final : public IRegisterHelper
{
public:
    // The one instance, made on first use.
    static RegisterMethodDelegateHelper& Instance();
    // Instance().Register(domain).
    static void HelperRegister(script::ScriptDomain& domain);

    void Register(script::ScriptDomain& domain) override;
};

} // namespace QX::Vantel::ILRSolution
