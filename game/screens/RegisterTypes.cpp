/*
 * Gathers the screens' registrations: analytics providers and engine types in one function, script
 * bindings in the other.
 */
#include "game/screens/RegisterTypes.h"

#include "game/screens/ABTest.h"
#include "game/screens/DotManager.h"
#include "game/screens/GuidePanelObj.h"
#include "game/screens/InGamePanelObj.h"
#include "game/screens/MorvoFixedDatas.h"
#include "game/screens/PoolManager.h"
#include "game/screens/PosDataObj.h"
#include "game/screens/TransManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

#include <cstdint>

namespace BingoGame::Screens {

void RegisterTypes(engine::TypeRegistry& registry)
{
    MorvoFixedDatas::RegisterProviders();
    // PosDataObj stands for the whole group: it is registered first below, so finding it means an
    // earlier call came this far. It must stay in the list, or repeated calls would register the
    // types again. The providers above are registered on each call.
    if (registry.Find<PosDataObj>() != nullptr) {
        return;
    }
    PosDataObj::RegisterType(registry);
    GuidePanelObj::RegisterType(registry);
    InGamePanelObj::RegisterType(registry);
    ABTest::RegisterType(registry);
    PoolManager::RegisterType(registry);
    TransManager::RegisterType(registry);
}

void Bind(script::ScriptDomain& domain)
{
    domain.RegisterFunctionDelegate<bool, PosDataObj*>();
    domain.RegisterFunctionDelegate<int32_t, PosDataObj*>();
    GuidePanelObj::Bind(domain);
    InGamePanelObj::Bind(domain);
    DotManager::Bind(domain);
}

} // namespace BingoGame::Screens
