#pragma once

#include "vantel/hotupdate/IRegisterHelper.h"

namespace QX::Vantel::ILRSolution {

// Registers the convertors that turn script functions into specific native delegate types; a later one for a type
// replaces the earlier.
class RegisterDelegateConvertorHelper final : public IRegisterHelper
{
public:
    // The one instance, made on first use.
    static RegisterDelegateConvertorHelper& Instance();
    // Instance().Register(domain).
    static void HelperRegister(script::ScriptDomain& domain);

    void Register(script::ScriptDomain& domain) override;
};

} // namespace QX::Vantel::ILRSolution
