#pragma once
// The local attribution SDK. Each start delivers the conversion outcome the settings name (the conversion
// text, a failure, or nothing) to the listener after the settings' delay, on the SDK's own worker thread,
// as an attribution SDK does: the listener must move what it learns to the main thread itself. The worker
// is started by the first start and joined when the program quits (and by Reset), cutting pending deliveries short.
// The calls are made on the main thread; initialisations and starts are counted, events also go to the
// analytics records (AnalyticsLog, SDK "AppsFlyer"), and the developer key stays in memory only.

#include "platform/sdk/SdkParams.h"

#include <cstdint>
#include <memory>
#include <string>

namespace sdk {

// Receives the conversion outcome, on the SDK's worker thread.
class IConversionListener
{
public:
    virtual ~IConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
};

class AppsFlyer
{
public:
    AppsFlyer() = delete;

    static void initSDK(const std::string& devKey, const std::string& appId,
                        std::shared_ptr<IConversionListener> listener);
    static void startSDK();
    static void setCustomerUserId(const std::string& id);
    static void setAdditionalData(const SdkParams& data);
    static void sendEvent(const std::string& eventName, const SdkParams& eventValues);
    // This installation's id, made once and kept with the player's data.
    static std::string getAppsFlyerId();

    static const std::string& DevKey();
    static const std::string& AppId();
    static int32_t InitCount();
    static int32_t StartCount();
    // Conversion outcomes handed to a listener so far (any thread).
    static int32_t DeliveredCount();

    // Joins the worker, dropping deliveries not yet made.
    static void Shutdown();
    // Shutdown, then forgets keys, listener and counts (tests; the engine's Reset runs it too).
    static void Reset();
};

} // namespace sdk
