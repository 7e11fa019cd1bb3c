/*
 * Registers the guide panel with the engine's type registry and gives scripts access to its
 * singleton.
 */
#include "game/screens/GuidePanelObj.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void GuidePanelObj::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<GuidePanelObj>("BingoGame.GuidePanelObj", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

void GuidePanelObj::Bind(script::ScriptDomain& domain)
{
    // The accessor function is bound, not an object, so no panel has to exist yet.
    domain.Bind<GuidePanelObj>()
        .StaticProperty("Instance", &MonoSingleton<GuidePanelObj>::Instance);
}

} // namespace BingoGame
