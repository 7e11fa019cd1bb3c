/*
 * Registers the in-game panel with the engine's type registry and gives scripts access to its
 * singleton.
 */
#include "game/screens/InGamePanelObj.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void InGamePanelObj::RegisterType(engine::TypeRegistry& registry)
{
    // The base is named as MonoBehaviour directly; the singleton template between them is not
    // mentioned.
    registry.Type<InGamePanelObj>("BingoGame.InGamePanelObj", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

void InGamePanelObj::Bind(script::ScriptDomain& domain)
{
    domain.Bind<InGamePanelObj>()
        .StaticProperty("Instance", &MonoSingleton<InGamePanelObj>::Instance);
}

} // namespace BingoGame
