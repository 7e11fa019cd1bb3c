#pragma once
// The Java classes of the Android side that the services call, written in C++ behind the bridge (JavaVm):
// - the engine's player class, whose static field "currentActivity" is the game's activity;
// - the activity, whose getContentResolver() gives the content resolver;
// - the secure settings, whose static getString(resolver, "android_id") answers the settings' Android id,
//   or one made at the first start and kept with the player's data (other names answer null);
// - the MV SDK: static getInstance(activity), then the SDK's methods on the object it gives;
//   getCustomerUserId answers the settings' id, initializeSdk(listener) calls the listener's
//   onSdkInitialized, and logEvent and logAdImpression also go to the analytics records (SDK "MV");
// - the services package's life-cycle class with its static OnApplicationFocus(boolean),
//   OnApplicationPause(boolean) and OnApplicationQuit();
// - the boxes java.lang.Boolean(boolean) with booleanValue() and java.lang.Double(double) with doubleValue(),
//   and java.util.HashMap() with put(Object, Object) (answers the value it replaced, or null), get(Object)
//   and size(). Keys are equal when they are equal Strings, boxes of one class holding equal values, or
//   the same object.

namespace sdk {

class JavaVm;

namespace AndroidClasses {

inline constexpr const char* kPlayerClass = "com.qx.engine.PlayerActivity";
inline constexpr const char* kActivityClass = "android.app.Activity";
inline constexpr const char* kContentResolverClass = "android.content.ContentResolver";
inline constexpr const char* kSecureSettingsClass = "android.provider.Settings$Secure";
inline constexpr const char* kMvSdkClass = "com.morvo.sdk.mv_logger_sdk.external.MVLoggerSDK";
inline constexpr const char* kMvInitializationListener =
    "com.morvo.sdk.mv_logger_sdk.external.MVLoggerSDK$SdkInitializationListener";
inline constexpr const char* kLifecycleClass = "com.tovik.harbinet.androidnative.AppUtil";
inline constexpr const char* kBooleanClass = "java.lang.Boolean";
inline constexpr const char* kDoubleClass = "java.lang.Double";
inline constexpr const char* kHashMapClass = "java.util.HashMap";

// Defines every class above in vm.
void Define(JavaVm& vm);

} // namespace AndroidClasses

} // namespace sdk
