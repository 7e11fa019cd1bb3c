/*
 * Makes the state known to the type registry and lets scripts create it through "new".
 */
#include "vantel/ui/GameInState.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/ui/ScriptStates.h"

namespace QX::Vantel::UI {

namespace {
constexpr const char* kTypeName = "QX.Vantel.UI.GameInState";
}

void GameInState::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<GameInState>(kTypeName, engine::TypeGroup::Framework).Base<BaseState>();
}

void GameInState::Bind(script::ScriptDomain& domain)
{
    // One ScriptStates is made per Bind call and handed to the factory, with a lambda that builds
    // a new GameInState each time it is called.
    domain.Bind<GameInState>(kTypeName).Base<BaseState>().Raw(
        "new", script::detail::MemberKind::StaticMethod,
        ScriptStateFactory<GameInState>(std::make_shared<ScriptStates>(),
                                        [] { return std::make_shared<GameInState>(); }));
}

} // namespace QX::Vantel::UI
