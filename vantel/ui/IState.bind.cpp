/*
 * Registers IState under one shared name with the type registry and the script domain, each time
 * based on engine::Object, and lets scripts call Run and Stop.
 */
#include "vantel/ui/IState.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace QX::Vantel::UI {

namespace {
constexpr const char* kTypeName = "QX.Vantel.UI.IState";
}

void IState::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<IState>(kTypeName, engine::TypeGroup::Framework).Base<engine::Object>();
}

void IState::Bind(script::ScriptDomain& domain)
{
    domain.Bind<IState>(kTypeName).Base<engine::Object>().Method("Run", &IState::Run).Method("Stop", &IState::Stop);
}

} // namespace QX::Vantel::UI
