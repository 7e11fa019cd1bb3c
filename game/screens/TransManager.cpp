/*
 * Makes sure an effects layer exists once the manager has awoken, keeping one that was already
 * assigned.
 */
#include "game/screens/TransManager.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace BingoGame {

void TransManager::Awake()
{
    if (!EffectsTrans) {
        engine::GameObject* layer = engine::GameObject::Create<ui::RectTransform>("EffectsTrans");
        layer->transform()->SetParent(transform(), false);
        // The cast holds because the object was created with a RectTransform.
        EffectsTrans = static_cast<ui::RectTransform*>(layer->transform());
    }
}

} // namespace BingoGame
