/*
 * Joins the separately built layers into one game by calling each layer's own registration or
 * binding function in a fixed order. Install carries out the registrations at once on the main
 * registry, while Bind is handed over as a function pointer and runs later, when the script bridge
 * calls it with its domain. Install also supplies the start-up announcer and the advert screens,
 * after the types are registered.
 */
#include "app/bingo/Layers.h"

#include "game/bingo/RegisterTypes.h"
#include "game/screens/AdScreens.h"
#include "game/screens/RegisterTypes.h"
#include "platform/anim/RegisterTypes.h"
#include "platform/audio/RegisterTypes.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/RegisterTypes.h"
#include "platform/sdk/RegisterTypes.h"
#include "platform/tween/RegisterTypes.h"
#include "platform/ui/RegisterTypes.h"
#include "services/AdManager.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/Misc.h"
#include "services/RegisterTypes.h"
#include "services/RuntimeManager.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/hotupdate/CLRBindings.h"
#include "vantel/hotupdate/RegisterTypes.h"
#include "vantel/ui/RegisterTypes.h"
#include "vantel/utils/RegisterTypes.h"

#include <memory>

namespace app {

void RegisterTypes(engine::TypeRegistry& registry)
{
    engine::RegisterTypes(registry);
    engine::RegisterGraphicsTypes(registry);
    engine::RegisterAnimTypes(registry);
    engine::RegisterAudioTypes(registry);
    ui::RegisterTypes(registry);
    tween::RegisterTypes(registry);
    sdk::RegisterTypes(registry);
    QX::Vantel::Utils::RegisterTypes(registry);
    QX::Vantel::RegisterTypes(registry);
    QX::Vantel::UI::RegisterTypes(registry);
    QX::Vantel::ILRSolution::RegisterTypes(registry);
    BingoGame::RegisterTypes(registry);
    Harbinet::RegisterTypes(registry);
    BingoGame::Screens::RegisterTypes(registry);
}

void Bind(script::ScriptDomain& domain)
{
    BingoGame::Bind(domain);
    Harbinet::Bind(domain);
    BingoGame::Screens::Bind(domain);
}

void Install()
{
    app::RegisterTypes(engine::TypeRegistry::Main());
    QX::Vantel::ILRSolution::CLRBindings::SetGameBindings(&Bind);
    // The lambda puts off the call to CustomABTestingClient until an announcer is asked for, and
    // returns the client's address as the interface pointer.
    Harbinet::RuntimeManager::SetABTestingAnnouncer(
        []() -> Harbinet::IStartupAnnouncer* { return &Harbinet::Misc::CustomABTestingClient(); });
    // No copy of the pointer is kept here, so the screens live on through whatever SetScreens
    // holds.
    BingoGame::AdManager::SetScreens(std::make_shared<BingoGame::AdScreens>());
}

} // namespace app
