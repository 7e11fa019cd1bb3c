/*
 * Exposes the application host to the type registry and to the script layer. Scripts reach the
 * quit event through a pair of static add and remove methods, which forward to the host's own
 * event, and read the step rate as a static property.
 */
#include "vantel/core/ApplicationManager.h"

#include "platform/base/Delegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

#include <utility>

namespace QX::Vantel {

namespace {

void SubscribeQuit(base::Action<> handler)
{
    ApplicationManager::OnQuit().Subscribe(std::move(handler));
}

void UnsubscribeQuit(base::Action<> handler)
{
    ApplicationManager::OnQuit().Unsubscribe(handler);
}

} // namespace

void ApplicationManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ApplicationManager>("QX.Vantel.ApplicationManager", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

void ApplicationManager::Bind(script::ScriptDomain& domain)
{
    // The empty argument list matches base::Action<>, the handler type that both event methods
    // take.
    domain.RegisterMethodDelegate<>();
    domain.Bind<ApplicationManager>()
        .StaticMethod("add_OnQuit", &SubscribeQuit)
        .StaticMethod("remove_OnQuit", &UnsubscribeQuit)
        .StaticProperty("FPS", &ApplicationManager::FPS);
}

} // namespace QX::Vantel
