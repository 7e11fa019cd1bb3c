/*
 * Carries each logger operation over to the Java SDK. Resolved looks up the classes and the
 * activity on first use, Sdk() obtains the SDK object through them, and each forwarding method
 * then calls one Java method by name. The class has no fields of its own, so settings live on the
 * Java side.
 */
#include "services/MVLoggerSdkAndroid.h"

#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaClass.h"
#include "platform/sdk/JavaProxy.h"
#include "services/SdkUtilsAndroid.h"

namespace MVLogger {

namespace {

// The player class and the SDK class, resolved once; the SDK object is asked for anew on every call.
struct Classes
{
    // Members are initialised in declaration order, and activity is read through player, so player
    // has to stay above it.
    sdk::JavaClass player{sdk::AndroidClasses::kPlayerClass};
    sdk::JavaObject activity = player.GetStatic<sdk::JavaObject>("currentActivity");
    sdk::JavaClass sdkClass{sdk::AndroidClasses::kMvSdkClass};
};

const Classes& Resolved()
{
    // Built on the first call and then shared. If a lookup throws, the static stays unbuilt and
    // the next call tries again. The activity found here is the one passed to every later
    // getInstance.
    static const Classes classes;
    return classes;
}

sdk::JavaObject Sdk()
{
    const Classes& classes = Resolved();
    return classes.sdkClass.CallStatic<sdk::JavaObject>("getInstance", classes.activity);
}

} // namespace

std::string MVLoggerSdkAndroid::GetCustomerUserId()
{
    return Sdk().Call<std::string>("getCustomerUserId");
}

void MVLoggerSdkAndroid::InitializedSdk()
{
    Sdk().Call("initializeSdk");
}

void MVLoggerSdkAndroid::InitializedSdk(std::function<void()> callback)
{
    // The callback is moved into the listener's handler, because it may be needed after this
    // method has returned. An empty callback is accepted: the handler checks it before the call,
    // as calling an empty std::function throws.
    const sdk::JavaObject listener = sdk::JavaProxy::Create(
        sdk::AndroidClasses::kMvInitializationListener,
        {{"onSdkInitialized", [callback = std::move(callback)](const std::vector<sdk::JavaValue>&) {
              if (callback) {
                  callback();
              }
              return sdk::JavaValue();
          }}});
    Sdk().Call("initializeSdk", listener);
}

void MVLoggerSdkAndroid::SetAdMediation(const std::string& mediation)
{
    // Java receives the provider as text; the facade turns the enumerator into its name first, for
    // example "max".
    Sdk().Call("setAdMediation", mediation);
}

void MVLoggerSdkAndroid::SetVerboseLogging(bool enabled)
{
    Sdk().Call("setVerboseLogging", enabled);
}

void MVLoggerSdkAndroid::SetIsDebugMode(bool enabled)
{
    Sdk().Call("setDebugMode", enabled);
}

void MVLoggerSdkAndroid::SetBaseUrlString(const std::string& url)
{
    Sdk().Call("setBaseUrlString", url);
}

void MVLoggerSdkAndroid::SetUserId(const std::string& userId)
{
    Sdk().Call("setUserId", userId);
}

void MVLoggerSdkAndroid::SetUserGroup(const std::string& group)
{
    Sdk().Call("setUserGroup", group);
}

void MVLoggerSdkAndroid::SetAppsflyerDeviceId(const std::string& id)
{
    Sdk().Call("setAppsflyerDeviceId", id);
}

void MVLoggerSdkAndroid::SetAdjustDeviceId(const std::string& id)
{
    Sdk().Call("setAdjustDeviceId", id);
}

void MVLoggerSdkAndroid::SetIDFA(const std::string&) {}

void MVLoggerSdkAndroid::SetUserRegisterTime(int64_t time)
{
    // The argument's type has to fit the Java signature, so the time stays a 64-bit integer all
    // the way.
    Sdk().Call("setUserRegisterTime", time);
}

void MVLoggerSdkAndroid::SetUserRegisterVersion(const std::string& version)
{
    Sdk().Call("setUserRegisterVersion", version);
}

void MVLoggerSdkAndroid::LogEvent(const std::string& eventName, const EventValues& parameters)
{
    // The map is flattened to one JSON text first, so Java gets two strings: the name and the
    // parameters.
    Sdk().Call("logEvent", eventName, SdkUtilsAndroid::ConvertDictionaryToJavaString(&parameters));
}

void MVLoggerSdkAndroid::LogPurchase(const std::string& eventName, const EventValues& parameters)
{
    Sdk().Call("logPurchase", eventName, SdkUtilsAndroid::ConvertDictionaryToJavaString(&parameters));
}

void MVLoggerSdkAndroid::LogPurchase(const std::string& eventName, const std::string& productId,
                                     const std::string& productName, double price, const std::string& currencyCode,
                                     const std::string& receipt)
{
    // The facade does not forward this overload, so it is called on this class directly. The order
    // and types of the six arguments must follow the Java signature, with price as a double among
    // strings.
    Sdk().Call("logPurchase", eventName, productId, productName, price, currencyCode, receipt);
}

void MVLoggerSdkAndroid::LogAdImpression(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                                         const std::string& placementId, double revenue,
                                         const std::string& currencyCode)
{
    // The format crosses as the number the facade cast from LoggerAdFormat, so renumbering that
    // enum changes what Java receives.
    Sdk().Call("logAdImpression", adFormat, adUnitId, platform, placementId, revenue, currencyCode);
}

void MVLoggerSdkAndroid::LogAdClick(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                                    const std::string& placementId, double revenue, const std::string& currencyCode)
{
    Sdk().Call("logAdClick", adFormat, adUnitId, platform, placementId, revenue, currencyCode);
}

void MVLoggerSdkAndroid::Flush()
{
    Sdk().Call("flush");
}

} // namespace MVLogger
