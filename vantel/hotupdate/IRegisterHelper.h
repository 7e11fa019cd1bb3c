#pragma once

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::ILRSolution {

// One group of the registrations through which script and native code meet, made on a freshly loaded
// domain. Each helper is a singleton reached through its static Instance(); its static
// HelperRegister(domain) calls Instance().Register(domain).
class IRegisterHelper
{
public:
    virtual ~IRegisterHelper() = default;

    // Makes this group's registrations on domain. A failure throws, and fails the bridge's loading.
    virtual void Register(script::ScriptDomain& domain) = 0;
};

} // namespace QX::Vantel::ILRSolution
