/*
 * Holds one load state per advert kind and logs the calls it receives, starting no load itself.
 * The constructor fills the states, isRequestCompleted reads them and clearRequestCompleted resets
 * them. setLoadCompleted and startPlayRequest here just log, so a derived loader has to store
 * results itself, as ADLoadMax does. The log tag and switch are static and so shared by all
 * loaders.
 */
#include "services/ADLoadBase.h"

#include "platform/engine/Debug.h"
#include "services/AdPlacement.h"
#include "services/Advertising.h"
#include "services/IAdClient.h"

namespace Harbinet {

std::string ADLoadBase::TAG = "ADLoadBase[Debug]";
bool ADLoadBase::DebugLogADLoad = true;

ADLoadBase::ADLoadBase()
{
    for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) {
        // The three kinds get their entries up front: isRequestCompleted reads a missing one as
        // not completed, and clearRequestCompleted resets existing entries without adding any.
        adRequest[getAdTypeKey(type)] = 1;
    }
}

std::string ADLoadBase::getType() const
{
    return "Error";
}

std::string ADLoadBase::abType()
{
    return Advertising::autoLoad().getType();
}

void ADLoadBase::start()
{
    Log(TAG + ".start()");
}

bool ADLoadBase::isRequestCompleted(AdType type) const
{
    const int32_t* state = adRequest.Find(getAdTypeKey(type));
    return state != nullptr && *state >= 1;
}

void ADLoadBase::setLoadCompleted(AdType type, const std::string& adUnitIdentifier, int32_t result, bool flag,
                                  IAdClient* client, AdPlacement* placement)
{
    (void)client;
    (void)placement;
    Log(TAG + ".setLoadCompleted(" + getAdTypeKey(type) + ",\"" + adUnitIdentifier + "\"," + std::to_string(result) +
        "," + (flag ? "True" : "False") + ")");
}

void ADLoadBase::startPlayRequest(AdType type, const std::string& adUnitIdentifier, int32_t result, IAdClient* client,
                                  AdPlacement* placement)
{
    (void)client;
    (void)placement;
    Log(TAG + ".startPlayRequest(" + getAdTypeKey(type) + ",\"" + adUnitIdentifier + "\"," + std::to_string(result) +
        ")");
}

void ADLoadBase::setAutoAdLoadingMode(AutoAdLoadingMode mode)
{
    (void)mode;
}

void ADLoadBase::stop() {}

void ADLoadBase::restart(const std::string& from)
{
    (void)from;
}

void ADLoadBase::onAdIdChanged() {}

std::string ADLoadBase::getAdTypeKey(AdType type)
{
    return ToString(type);
}

std::string ADLoadBase::getClientKey(const IAdClient& client, AdType type)
{
    return ToString(client.Network()) + "[" + getAdTypeKey(type) + "]";
}

std::string ADLoadBase::getClientKey(const IAdClient& client, const AdPlacement* placement)
{
    // These keys have another shape than those of the overload above, so one table must stick to
    // one overload.
    return placement != nullptr ? ToString(client.Network()) + placement->Name() : ToString(client.Network());
}

bool ADLoadBase::isNotAutoAdLoadingMode() const
{
    return currentAutoLoadAdsMode != Advertising::AutoLoadAdsMode();
}

void ADLoadBase::clearRequestCompleted(const std::string& from)
{
    Log(TAG + ".clearRequestCompleted(\"" + from + "\")");
    for (auto& [key, state] : adRequest) {
        (void)key;
        // A kind whose load is under way (-1) or failed (-2) also reads as completed from here
        // until a new result is stored.
        state = 1;
    }
}

void ADLoadBase::Log(const std::string& message)
{
    if (DebugLogADLoad) {
        engine::Debug::Log(message);
    }
}

} // namespace Harbinet
