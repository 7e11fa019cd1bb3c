// Callbacks whose native parameter types this engine does not have are not registered: the timer-elapsed
// and unhandled-error details, dictionaries (no script form), the remote-content load handle, the reactive
// library's empty value, the tweening library, and the pointer and UI event data and event-trigger entries
// (plain native records that do not cross to scripts). A callback taking a native callback cannot be given a
// script function either, since native callbacks do not cross to scripts. Callbacks over the game's own types
// are registered by the game's layers in their Bind, which the bridge runs through CLRBindings.

#include "vantel/hotupdate/RegisterMethodDelegateHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/script/ScriptDomain.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace QX::Vantel::ILRSolution {

RegisterMethodDelegateHelper& RegisterMethodDelegateHelper::Instance()
{
    static RegisterMethodDelegateHelper instance;
    return instance;
}

void RegisterMethodDelegateHelper::HelperRegister(script::ScriptDomain& domain)
{
    Instance().Register(domain);
}

void RegisterMethodDelegateHelper::Register(script::ScriptDomain& domain)
{
    using script::ScriptObject;
    using script::ScriptValue;

    domain.RegisterMethodDelegate<std::vector<ScriptValue>>();
    domain.RegisterMethodDelegate<engine::Object*>();
    domain.RegisterMethodDelegate<ScriptValue>();
    domain.RegisterMethodDelegate<std::vector<engine::Object*>>();
    domain.RegisterMethodDelegate<bool>();
    domain.RegisterMethodDelegate<float>();
    domain.RegisterMethodDelegate<bool>();
    domain.RegisterMethodDelegate<bool, engine::GameObject*>();
    domain.RegisterMethodDelegate<int32_t, int32_t>();
    domain.RegisterMethodDelegate<std::string>();
    domain.RegisterMethodDelegate<ScriptObject>();
    domain.RegisterMethodDelegate<engine::GameObject*>();
    domain.RegisterMethodDelegate<ui::UIBehaviour*, engine::Object*>();
    domain.RegisterMethodDelegate<engine::Transform*, engine::Object*>();
    domain.RegisterMethodDelegate<engine::GameObject*>();
    domain.RegisterMethodDelegate<int32_t>();
    domain.RegisterMethodDelegate<int64_t>();

    domain.RegisterFunctionDelegate<bool, ScriptObject>();
    domain.RegisterFunctionDelegate<engine::Vector2>();

    domain.RegisterFunctionDelegate<bool, int32_t>();
    domain.RegisterDelegateConvertor<std::function<bool(int32_t)>>(
        [](base::Func<bool, int32_t> function) { return std::function<bool(int32_t)>(std::move(function)); });

    domain.RegisterMethodDelegate<engine::Vector2>();
    domain.RegisterMethodDelegate<std::string, int32_t>();

    domain.RegisterFunctionDelegate<bool, int64_t>();

    domain.RegisterMethodDelegate<engine::Transform*>();
}

} // namespace QX::Vantel::ILRSolution
