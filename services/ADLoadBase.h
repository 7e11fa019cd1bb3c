#pragma once
// The base of the advert auto-loader strategies, and the loader the advert module owns until a strategy
// replaces it (Advertising::SetAutoLoadFactory): it keeps the load state of each advert kind and the mode in
// force, and only logs what it is told. States in adRequest: 1 no load under way (idle, or the last load
// succeeded), -1 a load was started, -2 the last load failed. Main thread.

#include "platform/base/OrderedMap.h"
#include "services/AdType.h"
#include "services/AutoAdLoadingMode.h"

#include <cstdint>
#include <string>

namespace Harbinet {

class AdPlacement;
class IAdClient;

class ADLoadBase
{
public:
    ADLoadBase();
    virtual ~ADLoadBase() = default;
    ADLoadBase(const ADLoadBase&) = delete;
    ADLoadBase& operator=(const ADLoadBase&) = delete;

    // The log tag; a strategy sets its own when it is created.
    static std::string TAG;
    // Diagnostic logging of every step.
    static bool DebugLogADLoad;

    // The strategy's letter: "Error" here, "A" or "B" in the strategies.
    virtual std::string getType() const;
    // The letter of the module's loader.
    static std::string abType();

    // Called once the working client has started.
    virtual void start();
    // True when the kind's entry exists and is at least 1.
    virtual bool isRequestCompleted(AdType type) const;
    // A load of the kind started (result -1), succeeded (1) or failed (-2).
    virtual void setLoadCompleted(AdType type, const std::string& adUnitIdentifier, int32_t result, bool flag,
                                  IAdClient* client, AdPlacement* placement);
    // An advert of the kind closed (result 1) or failed to display (-2).
    virtual void startPlayRequest(AdType type, const std::string& adUnitIdentifier, int32_t result, IAdClient* client,
                                  AdPlacement* placement);
    virtual void setAutoAdLoadingMode(AutoAdLoadingMode mode);
    virtual void stop();
    virtual void restart(const std::string& from);
    // The client switched its rewarded unit.
    virtual void onAdIdChanged();

    // "Banner", "Interstitial", "Rewarded"; "Unknown" for any other kind.
    static std::string getAdTypeKey(AdType type);
    // The network's name, "[", the kind's key and "]" ("AppLovin[Rewarded]").
    static std::string getClientKey(const IAdClient& client, AdType type);
    // The network's name followed by the placement's name; the name alone without a placement.
    static std::string getClientKey(const IAdClient& client, const AdPlacement* placement);
    bool isAutoLoadMode() const noexcept { return isUpdatingAutoLoadMode; }
    // The mode in force differs from the module's mode.
    bool isNotAutoAdLoadingMode() const;
    // Every kind back to 1.
    void clearRequestCompleted(const std::string& from);
    bool isTestAdvertisingIdentifiers() const noexcept { return false; }

    base::OrderedMap<std::string, int32_t> adRequest;
    bool isUpdatingAutoLoadMode = false;
    AutoAdLoadingMode currentAutoLoadAdsMode = AutoAdLoadingMode::None;

protected:
    // Logs through the tag when DebugLogADLoad is on.
    static void Log(const std::string& message);
};

} // namespace Harbinet
