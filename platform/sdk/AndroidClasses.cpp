#include "platform/sdk/AndroidClasses.h"

#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/InstallationId.h"
#include "platform/sdk/JavaProxy.h"
#include "platform/sdk/JavaVm.h"
#include "platform/sdk/SdkSettings.h"

#include <nlohmann/json.hpp>

namespace sdk::AndroidClasses {

namespace {

constexpr const char* kString = "String";
constexpr const char* kMvSdk = "MV";

JavaValue Nothing(const JavaObject&, const std::vector<JavaValue>&)
{
    return {};
}

// The parameters' JSON text as JSON when it reads as such, else as the text itself.
nlohmann::ordered_json Parameters(const std::string& text)
{
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::ordered_json(text) : parsed;
}

void DefinePlayer(JavaVm& vm)
{
    const JavaObject activity = vm.NewObject(kActivityClass);
    const JavaObject resolver = vm.NewObject(kContentResolverClass);
    vm.Define(JavaClassDefinition(kPlayerClass).StaticField("currentActivity", [activity] { return activity; }));
    vm.Define(JavaClassDefinition(kActivityClass)
                  .Method("getContentResolver", {}, [resolver](const JavaObject&, const std::vector<JavaValue>&) {
                      return JavaValue(resolver);
                  }));
    vm.Define(JavaClassDefinition(kContentResolverClass));
    vm.Define(JavaClassDefinition(kSecureSettingsClass)
                  .StaticMethod("getString", {kContentResolverClass, kString},
                                [](const JavaObject&, const std::vector<JavaValue>& args) -> JavaValue {
                                    if (args[1].AsString() != "android_id") {
                                        return {};
                                    }
                                    const std::string& configured = SdkSettings::Current().mAndroidId;
                                    return configured.empty() ? InstallationId::Get("android_id") : configured;
                                }));
}

void DefineMvSdk(JavaVm& vm)
{
    const JavaObject sdk = vm.NewObject(kMvSdkClass);
    JavaClassDefinition type(kMvSdkClass);
    type.StaticMethod("getInstance", {kActivityClass},
                      [sdk](const JavaObject&, const std::vector<JavaValue>&) { return JavaValue(sdk); });
    type.Method("initializeSdk", {}, Nothing);
    type.Method("initializeSdk", {kMvInitializationListener},
                [](const JavaObject&, const std::vector<JavaValue>& args) -> JavaValue {
                    if (const JavaObject listener = args[0].AsObject()) {
                        JavaProxy::Invoke(listener, "onSdkInitialized", {});
                    }
                    return {};
                });
    for (const char* setter : {"setAdMediation", "setUserGroup", "setUserId", "setAppsflyerDeviceId",
                               "setAdjustDeviceId", "setBaseUrlString", "setUserRegisterVersion"}) {
        type.Method(setter, {kString}, Nothing);
    }
    type.Method("setVerboseLogging", {"boolean"}, Nothing);
    type.Method("setDebugMode", {"boolean"}, Nothing);
    type.Method("setUserRegisterTime", {"long"}, Nothing);
    type.Method("getCustomerUserId", {}, [](const JavaObject&, const std::vector<JavaValue>&) {
        return JavaValue(SdkSettings::Current().mMvCustomerUserId);
    });
    type.Method("logEvent", {kString, kString}, [](const JavaObject&, const std::vector<JavaValue>& args) {
        AnalyticsLog::Instance().Append(
            kMvSdk, "logEvent", {{"eventName", args[0].AsString()}, {"parameters", Parameters(args[1].AsString())}});
        return JavaValue();
    });
    type.Method("logPurchase", {kString, kString}, Nothing);
    type.Method("logPurchase", {kString, kString, kString, "double", kString, kString}, Nothing);
    const std::vector<std::string> impression{"int", kString, kString, kString, "double", kString};
    type.Method("logAdImpression", impression, [](const JavaObject&, const std::vector<JavaValue>& args) {
        AnalyticsLog::Instance().Append(kMvSdk, "logAdImpression",
                                        {{"adFormat", args[0].AsInt()},
                                         {"adUnitId", args[1].AsString()},
                                         {"platform", args[2].AsString()},
                                         {"placementId", args[3].AsString()},
                                         {"revenue", args[4].AsDouble()},
                                         {"currencyCode", args[5].AsString()}});
        return JavaValue();
    });
    type.Method("logAdClick", impression, Nothing);
    type.Method("flush", {}, Nothing);
    vm.Define(std::move(type));
}

void DefineLifecycle(JavaVm& vm)
{
    vm.Define(JavaClassDefinition(kLifecycleClass)
                  .StaticMethod("OnApplicationFocus", {"boolean"}, Nothing)
                  .StaticMethod("OnApplicationPause", {"boolean"}, Nothing)
                  .StaticMethod("OnApplicationQuit", {}, Nothing));
}

} // namespace

void Define(JavaVm& vm)
{
    DefinePlayer(vm);
    DefineMvSdk(vm);
    DefineLifecycle(vm);
}

} // namespace sdk::AndroidClasses
