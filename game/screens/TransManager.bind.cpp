/*
 * Registers the layer holder with the engine's type registry and exposes EffectsTrans as a named
 * field, so a layer can be assigned from data.
 */
#include "game/screens/TransManager.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace BingoGame {

void TransManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<TransManager>("BingoGame.TransManager", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("EffectsTrans", &TransManager::EffectsTrans);
}

} // namespace BingoGame
