#include "platform/sdk/AndroidClasses.h"

#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/InstallationId.h"
#include "platform/sdk/JavaProxy.h"
#include "platform/sdk/JavaVm.h"
#include "platform/sdk/SdkSettings.h"

#include <nlohmann/json.hpp>

#include <any>
#include <utility>
#include <vector>

namespace sdk::AndroidClasses {

namespace {

constexpr const char* kString = "String";
constexpr const char* kMvSdk = "MV";

// Shared handler for calls that are accepted without effect; the empty JavaValue it returns stands
// for null or for no result.
JavaValue Nothing(const JavaObject&, const std::vector<JavaValue>&)
{
    return {};
}

// The parameters' JSON text as JSON when it reads as such, else as the text itself.
nlohmann::ordered_json Parameters(const std::string& text)
{
    // The false argument turns parse exceptions off, so text that is not JSON gives a discarded
    // value instead of throwing. For example {"a":1} is recorded as an object, while abc is
    // recorded as the string "abc".
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::ordered_json(text) : parsed;
}

void DefinePlayer(JavaVm& vm)
{
    // Both objects are made once here and captured by the handlers, so repeated calls answer with
    // these handles rather than with new objects.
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
                                    // The resolver in args[0] is required by the signature but not
                                    // read; the name alone decides the answer.
                                    if (args[1].AsString() != "android_id") {
                                        return {};
                                    }
                                    // An id from the settings wins. Only when it is empty does
                                    // InstallationId read the stored id or make one.
                                    const std::string& configured = SdkSettings::Current().mAndroidId;
                                    return configured.empty() ? InstallationId::Get("android_id") : configured;
                                }));
}

void DefineMvSdk(JavaVm& vm)
{
    // The one SDK object, handed out by getInstance whatever activity is passed.
    const JavaObject sdk = vm.NewObject(kMvSdkClass);
    JavaClassDefinition type(kMvSdkClass);
    type.StaticMethod("getInstance", {kActivityClass},
                      [sdk](const JavaObject&, const std::vector<JavaValue>&) { return JavaValue(sdk); });
    type.Method("initializeSdk", {}, Nothing);
    type.Method("initializeSdk", {kMvInitializationListener},
                [](const JavaObject&, const std::vector<JavaValue>& args) -> JavaValue {
                    // A null listener converts to false and is skipped, so the call then does the
                    // same as the overload without parameters.
                    if (const JavaObject listener = args[0].AsObject()) {
                        JavaProxy::Invoke(listener, "onSdkInitialized", {});
                    }
                    return {};
                });
    // These setters share one signature and drop their value, so nothing set here can be read back
    // through the other methods.
    for (const char* setter : {"setAdMediation", "setUserGroup", "setUserId", "setAppsflyerDeviceId",
                               "setAdjustDeviceId", "setBaseUrlString", "setUserRegisterVersion"}) {
        type.Method(setter, {kString}, Nothing);
    }
    type.Method("setVerboseLogging", {"boolean"}, Nothing);
    type.Method("setDebugMode", {"boolean"}, Nothing);
    type.Method("setUserRegisterTime", {"long"}, Nothing);
    // Answers from the settings at the time of the call; a value passed to setUserId has no
    // influence on it.
    type.Method("getCustomerUserId", {}, [](const JavaObject&, const std::vector<JavaValue>&) {
        return JavaValue(SdkSettings::Current().mMvCustomerUserId);
    });
    type.Method("logEvent", {kString, kString}, [](const JavaObject&, const std::vector<JavaValue>& args) {
        AnalyticsLog::Instance().Append(
            kMvSdk, "logEvent", {{"eventName", args[0].AsString()}, {"parameters", Parameters(args[1].AsString())}});
        return JavaValue();
    });
    // The two overloads differ only in their parameter lists, and neither writes a record.
    type.Method("logPurchase", {kString, kString}, Nothing);
    type.Method("logPurchase", {kString, kString, kString, "double", kString, kString}, Nothing);
    // Parameter list shared by logAdImpression and logAdClick. The impression handler reads its
    // arguments by position, so a change of order or type here needs the same change in the
    // indexes and As... calls below.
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
    // Takes the same arguments as an impression but leaves no record.
    type.Method("logAdClick", impression, Nothing);
    type.Method("flush", {}, Nothing);
    // The definition is moved away, so every method has to be added before this point.
    vm.Define(std::move(type));
}

void DefineLifecycle(JavaVm& vm)
{
    vm.Define(JavaClassDefinition(kLifecycleClass)
                  .StaticMethod("OnApplicationFocus", {"boolean"}, Nothing)
                  .StaticMethod("OnApplicationPause", {"boolean"}, Nothing)
                  .StaticMethod("OnApplicationQuit", {}, Nothing));
}

// A box keeps its value as its state.
void DefineBox(JavaVm& vm, const char* className, const char* primitive, const char* reader)
{
    // One definition serves both boxes: with "double" and "doubleValue" it gives a class built
    // from a double and read back by doubleValue().
    vm.Define(JavaClassDefinition(className)
                  .Constructor({primitive},
                               [](const JavaObject& self, const std::vector<JavaValue>& args) {
                                   // The whole JavaValue is stored, not the bare primitive, so the
                                   // readers must cast to JavaValue.
                                   self.instance()->state() = args[0];
                                   return JavaValue();
                               })
                  .Method(reader, {}, [](const JavaObject& self, const std::vector<JavaValue>&) {
                      // The cast throws std::bad_any_cast if the state holds anything but a
                      // JavaValue, as it would had the constructor handler not run.
                      return std::any_cast<JavaValue>(self.instance()->state());
                  }));
}

using MapEntries = std::vector<std::pair<JavaValue, JavaValue>>;

// Key comparison for the map. Values of different types never match; after that, strings compare
// by content, objects by identity or boxed value, and the rest by their text.
bool KeysEqual(const JavaValue& a, const JavaValue& b)
{
    if (a.type() != b.type()) {
        return false;
    }
    switch (a.type()) {
    case JavaType::Null:
        return true;
    case JavaType::String:
        return a.AsString() == b.AsString();
    case JavaType::Object: {
        const JavaObject left = a.AsObject();
        const JavaObject right = b.AsObject();
        if (left == right) {
            return true;
        }
        // Only two boxes of the same class are compared by value. Two separate Double boxes made
        // from 1.5 are one key, while two distinct maps with equal entries stay two keys.
        const bool boxes = left.className() == right.className() &&
                           (left.className() == kBooleanClass || left.className() == kDoubleClass);
        return boxes && std::any_cast<JavaValue>(left.instance()->state()).Text() ==
                            std::any_cast<JavaValue>(right.instance()->state()).Text();
    }
    default:
        return a.Text() == b.Text();
    }
}

// Gives a reference into the instance's state, so changes made through it stay in the map. It
// throws std::bad_any_cast if the object's state is not a MapEntries.
MapEntries& EntriesOf(const JavaObject& map)
{
    return std::any_cast<MapEntries&>(map.instance()->state());
}

void DefineHashMap(JavaVm& vm)
{
    constexpr const char* kObject = "java.lang.Object";
    // The map is a plain vector searched from the front: entries stay in the order they were
    // added, and the time for put and get grows with the size.
    vm.Define(JavaClassDefinition(kHashMapClass)
                  .Constructor({},
                               [](const JavaObject& self, const std::vector<JavaValue>&) {
                                   self.instance()->state() = MapEntries();
                                   return JavaValue();
                               })
                  .Method("put", {kObject, kObject},
                          [](const JavaObject& self, const std::vector<JavaValue>& args) {
                              for (auto& [key, value] : EntriesOf(self)) {
                                  if (KeysEqual(key, args[0])) {
                                      // The old value is returned and the first key object is
                                      // kept. Putting X and then Y under "a" answers null, then X,
                                      // and the size stays 1.
                                      return std::exchange(value, args[1]);
                                  }
                              }
                              EntriesOf(self).emplace_back(args[0], args[1]);
                              return JavaValue();
                          })
                  .Method("get", {kObject},
                          [](const JavaObject& self, const std::vector<JavaValue>& args) {
                              for (const auto& [key, value] : EntriesOf(self)) {
                                  if (KeysEqual(key, args[0])) {
                                      return value;
                                  }
                              }
                              // A missing key answers null, the same as a key stored with a null
                              // value, so get alone cannot tell them apart.
                              return JavaValue();
                          })
                  .Method("size", {}, [](const JavaObject& self, const std::vector<JavaValue>&) {
                      // Java's int has 32 bits, hence the narrowing from size_t.
                      return JavaValue(static_cast<int32_t>(EntriesOf(self).size()));
                  }));
}

} // namespace

void Define(JavaVm& vm)
{
    DefinePlayer(vm);
    DefineMvSdk(vm);
    DefineLifecycle(vm);
    DefineBox(vm, kBooleanClass, "boolean", "booleanValue");
    DefineBox(vm, kDoubleClass, "double", "doubleValue");
    DefineHashMap(vm);
}

} // namespace sdk::AndroidClasses
