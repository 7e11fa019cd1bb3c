/*
 * Makes the services' types known to the engine and passes script binding on to the ad manager.
 * RegisterTypes looks each type up before registering it, so it can be called again on the same
 * registry.
 */
#include "services/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "services/AdManager.h"
#include "services/Advertising.h"
#include "services/AppLifecycleManager.h"
#include "services/EventTracking.h"
#include "services/FlurryFixedDatas.h"
#include "services/HB_GlobalSettings.h"
#include "services/HB_Settings.h"
#include "services/Login.h"
#include "services/MVLoggerSdkEditor.h"
#include "services/Misc.h"
#include "services/PBANetworkSettings.h"
#include "services/PeopleBasedAttribution.h"
#include "services/RuntimeHelper.h"

namespace Harbinet {

namespace {

template <class T> void RegisterOnce(engine::TypeRegistry& registry)
{
    // T needs a static RegisterType that registers T itself; otherwise Find would stay null and
    // the next call would register it again.
    if (registry.Find<T>() == nullptr) {
        T::RegisterType(registry);
    }
}

} // namespace

void RegisterTypes(engine::TypeRegistry& registry)
{
    RegisterOnce<HB_GlobalSettings>(registry);
    RegisterOnce<HB_Settings>(registry);
    RegisterOnce<RuntimeHelper>(registry);
    RegisterOnce<AppLifecycleManager>(registry);
    RegisterOnce<Advertising>(registry);
    RegisterOnce<PeopleBasedAttribution>(registry);
    RegisterOnce<EventTracking>(registry);
    RegisterOnce<Login>(registry);
    RegisterOnce<Misc>(registry);
    RegisterOnce<MVLogger::MVLoggerSdkEditor>(registry);
    RegisterOnce<BingoGame::AdManager>(registry);
    // An enum has no RegisterType of its own, so the same lookup is written out here with the
    // member names and values.
    if (registry.FindEnum(typeid(SDKSource)) == nullptr) {
        registry.Enum<SDKSource>("Harbinet.SDKSource", engine::TypeGroup::Game,
                                 {{"ORIGIN", SDKSource::ORIGIN}, {"MORVO", SDKSource::MORVO}});
    }
    // No registry lookup guards this call, so it runs on every call of RegisterTypes.
    FlurryFixedDatas::RegisterProvider();
}

void Bind(script::ScriptDomain& domain)
{
    BingoGame::AdManager::Bind(domain);
}

} // namespace Harbinet
