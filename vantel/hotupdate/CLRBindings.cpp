#include "vantel/hotupdate/CLRBindings.h"

#include "platform/script/BindEngineTypes.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/hotupdate/RegisterTypes.h"
#include "vantel/ui/RegisterTypes.h"
#include "vantel/utils/RegisterTypes.h"

namespace QX::Vantel::ILRSolution {

namespace {

CLRBindings::Binding s_gameBindings = nullptr;

} // namespace

void CLRBindings::Initialize(script::ScriptDomain& domain)
{
    script::BindEngineTypes(domain);
    Utils::Bind(domain);
    Vantel::Bind(domain);
    UI::Bind(domain);
    ILRSolution::Bind(domain);
    if (s_gameBindings != nullptr) {
        s_gameBindings(domain);
    }
}

void CLRBindings::SetGameBindings(Binding binding) noexcept
{
    s_gameBindings = binding;
}

} // namespace QX::Vantel::ILRSolution
