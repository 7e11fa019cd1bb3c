/*
 * Makes MyThreadState known to the engine's type registry and to game scripts under one shared
 * name. The registry entry gets no factory; scripts create states through the bound "new", whose
 * three optional arguments go through create to a MyThreadState constructor.
 */
#include "vantel/ui/MyThreadState.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/ui/ScriptStates.h"

#include <optional>

namespace QX::Vantel::UI {

namespace {
constexpr const char* kTypeName = "QX.Vantel.UI.MyThreadState";
}

void MyThreadState::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MyThreadState>(kTypeName, engine::TypeGroup::Framework).Base<BaseState>();
}

void MyThreadState::Bind(script::ScriptDomain& domain)
{
    // Without arguments, the parameterless creation; otherwise type, auto-stop (false when nil) and the list
    // of extra lanes (none when nil).
    auto create = [](std::optional<StateType> type, std::optional<bool> autoStop,
                     std::optional<std::vector<StateThread>> threads) {
        if (!type && !autoStop && !threads) {
            return std::make_shared<MyThreadState>();
        }
        // Each missing argument gets its own default, so new(nil, true) makes an auto-stop
        // ThreadEffect state with just the lanes Main and Thread.
        return std::make_shared<MyThreadState>(type.value_or(StateType::ThreadEffect), autoStop.value_or(false),
                                               threads.value_or(std::vector<StateThread>{}));
    };
    domain.Bind<MyThreadState>(kTypeName).Base<BaseState>().Raw(
        "new", script::detail::MemberKind::StaticMethod,
        ScriptStateFactory<MyThreadState, std::optional<StateType>, std::optional<bool>,
                           std::optional<std::vector<StateThread>>>(std::make_shared<ScriptStates>(), create));
}

} // namespace QX::Vantel::UI
