/*
 * Forwards the advert service's requests to the screens' own statics and singletons, and keeps no
 * state itself.
 */
#include "game/screens/AdScreens.h"

#include "game/screens/DotManager.h"
#include "game/screens/PoolManager.h"
#include "game/screens/TestManager.h"
#include "game/screens/TransManager.h"
#include "platform/ui/RectTransform.h"

namespace BingoGame {

bool AdScreens::DontLookAd() const
{
    return TestManager::DontLookAd();
}

void AdScreens::ShowRewardUnavailableTip()
{
    TransManager* layers = TransManager::Instance();
    // Either the manager or its layer can be missing; the tip is then dropped silently, as there
    // is no parent to spawn it under.
    if (layers == nullptr || !layers->EffectsTrans) {
        return;
    }
    PoolManager::Spawn(PoolType::Popup_RewordUnAvailableTip, false, layers->EffectsTrans.get());
}

void AdScreens::SendEvent(const std::string& eventName, std::vector<std::string>& values)
{
    DotManager::SendEvent(eventName, values);
}

} // namespace BingoGame
