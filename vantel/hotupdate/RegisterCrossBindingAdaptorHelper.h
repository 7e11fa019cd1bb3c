#pragma once

#include "vantel/hotupdate/IRegisterHelper.h"

namespace QX::Vantel::ILRSolution {

// Registers the six cross-binding adaptors: component, routine, asynchronous state machine, error, extensible protobuf
// message and recycling-list data source, in that order.
class RegisterCrossBindingAdaptorHelper final : public IRegisterHelper
{
public:
    // The one instance, made on first use.
    static RegisterCrossBindingAdaptorHelper& Instance();
    // Instance().Register(domain).
    static void HelperRegister(script::ScriptDomain& domain);

    void Register(script::ScriptDomain& domain) override;
};

} // namespace QX::Vantel::ILRSolution
