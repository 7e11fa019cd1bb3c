/*
 * Registers the component with the engine as a MonoBehaviour that a factory can create; binding
 * adds nothing to the script domain.
 */
#include "services/AdManager.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void AdManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AdManager>("BingoGame.AdManager", engine::TypeGroup::Game).Base<engine::MonoBehaviour>().Factory();
}

void AdManager::Bind(script::ScriptDomain& domain)
{
    (void)domain;
}

} // namespace BingoGame
