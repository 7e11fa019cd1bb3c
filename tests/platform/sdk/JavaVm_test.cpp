/*
 * Calls simulated Java classes through JavaClass and JavaObject and checks how the virtual machine
 * answers. Arguments are matched by their Java type, each call is recorded in JavaVm, and misuse
 * surfaces as a JavaException carrying the Java class name. Some calls on the MV class also reach
 * the analytics log. Further tests cover scripted exceptions, callbacks through a proxy, HashMap
 * and boxed values, and the persistent Android id.
 */
#include "platform/sdk/JavaVm.h"

#include "SdkFixture.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaClass.h"
#include "platform/sdk/JavaException.h"
#include "platform/sdk/JavaProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sdk::testing {
namespace {

using Args = std::vector<JavaArgument>;

class JavaVmTest : public SdkTest
{
protected:
    // The MV SDK's object, reached as the bridge does: the activity, then getInstance(activity).
    static JavaObject MvSdk()
    {
        // Both steps are recorded too, so a test that compares the full call list finds these two
        // entries ahead of its own.
        const JavaObject activity = JavaClass(AndroidClasses::kPlayerClass).GetStatic<JavaObject>("currentActivity");
        return JavaClass(AndroidClasses::kMvSdkClass).CallStatic<JavaObject>("getInstance", activity);
    }

    // The Java exception class a call raised, or "" when it raised none.
    template <class Call> static std::string Raised(Call call)
    {
        // Only JavaException is turned into a name; another exception type escapes and fails the
        // test.
        try {
            call();
        } catch (const JavaException& e) {
            return e.javaClass();
        }
        return "";
    }
};

TEST_F(JavaVmTest, Calls_AreRecordedWithTheirJavaTypesAndValues_InOrder)
{
    const JavaObject sdk = MvSdk();
    sdk.Call("setUserId", std::string("device"));
    sdk.Call("setVerboseLogging", false);
    // The C++ type picks the Java type: int64_t is passed as long, int32_t as int, a literal or
    // std::string as String. The braces keep the width explicit.
    sdk.Call("setUserRegisterTime", int64_t{1700000000123});
    sdk.Call("logAdImpression", int32_t{0}, "unit", "Pangle", "slot", 0.046, "USD");
    sdk.Call("setUserGroup", nullptr);
    const std::string id = sdk.Call<std::string>("getCustomerUserId");
    JavaClass(AndroidClasses::kLifecycleClass).CallStatic("OnApplicationPause", true);

    const std::string mv = AndroidClasses::kMvSdkClass;
    // Each entry holds the class, the member, whether it was static, and the arguments as type and
    // text. Reading a static field counts as an entry with no arguments.
    const std::vector<JavaCall> expected{
        {AndroidClasses::kPlayerClass, "currentActivity", true, {}},
        {mv, "getInstance", true, Args{{"android.app.Activity", "android.app.Activity"}}},
        {mv, "setUserId", false, Args{{"String", "device"}}},
        {mv, "setVerboseLogging", false, Args{{"boolean", "false"}}},
        {mv, "setUserRegisterTime", false, Args{{"long", "1700000000123"}}},
        {mv, "logAdImpression", false,
         Args{{"int", "0"},
              {"String", "unit"},
              {"String", "Pangle"},
              {"String", "slot"},
              {"double", "0.046"},
              {"String", "USD"}}},
        {mv, "setUserGroup", false, Args{{"null", "null"}}},
        {mv, "getCustomerUserId", false, {}},
        {AndroidClasses::kLifecycleClass, "OnApplicationPause", true, Args{{"boolean", "true"}}},
    };
    EXPECT_EQ(JavaVm::Instance().Calls(), expected);
    EXPECT_EQ(id, options.mMvCustomerUserId);
    // Of the seven calls on the MV class only the ad impression reaches the analytics log, where
    // its positional arguments have gained names.
    EXPECT_EQ(RecordedCalls("MV"),
              (std::vector<std::string>{R"(logAdImpression {"adFormat":0,"adUnitId":"unit","platform":"Pangle",)"
                                        R"("placementId":"slot","revenue":0.046,"currencyCode":"USD"})"}));
}

TEST_F(JavaVmTest, UnknownNamesAndUnfitArguments_RaiseJavaExceptions)
{
    const JavaObject sdk = MvSdk();
    struct Case
    {
        const char* name;
        std::function<void()> call;
        const char* raised;
    };
    // A wrong type or argument count raises the same error as an unknown method, since a method
    // must fit by name and signature together. Nothing is widened: int 5 does not fit a long
    // parameter. The last case is the control that must raise nothing.
    const Case cases[] = {
        {"unknown class", [] { JavaClass("com.example.Missing"); }, "java.lang.ClassNotFoundException"},
        {"unknown method", [&] { sdk.Call("setNothing", "x"); }, "java.lang.NoSuchMethodError"},
        {"String for boolean", [&] { sdk.Call("setVerboseLogging", "true"); }, "java.lang.NoSuchMethodError"},
        {"int for long", [&] { sdk.Call("setUserRegisterTime", int32_t{5}); }, "java.lang.NoSuchMethodError"},
        {"too few arguments", [&] { sdk.Call("logEvent", "name"); }, "java.lang.NoSuchMethodError"},
        {"instance method called static", [] { JavaClass(AndroidClasses::kMvSdkClass).CallStatic("flush"); },
         "java.lang.NoSuchMethodError"},
        {"unknown static field", [] { JavaClass(AndroidClasses::kPlayerClass).GetStatic("currentWindow"); },
         "java.lang.NoSuchFieldError"},
        {"result of another type", [&] { sdk.Call<int32_t>("getCustomerUserId"); }, "java.lang.ClassCastException"},
        {"call on null", [] { JavaObject().Call("flush"); }, "java.lang.NullPointerException"},
        {"fitting call", [&] { sdk.Call("logEvent", "name", "{}"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Raised(c.call), c.raised);
    }
}

TEST_F(JavaVmTest, ScriptedException_RaisesOnTheCallsItNames_ThenCallsWorkAgain)
{
    JavaVm& vm = JavaVm::Instance();
    // The script names one method and two calls, so getInstance and flush on the same class go
    // through, "a" and "b" raise, and "c" succeeds.
    vm.ScriptException(AndroidClasses::kMvSdkClass, "logEvent", "java.lang.IllegalStateException", "not started", 2);
    const JavaObject sdk = MvSdk();
    EXPECT_EQ(Raised([&] { sdk.Call("flush"); }), "");
    EXPECT_EQ(Raised([&] { sdk.Call("logEvent", "a", "{}"); }), "java.lang.IllegalStateException");
    EXPECT_EQ(Raised([&] { sdk.Call("logEvent", "b", "{}"); }), "java.lang.IllegalStateException");
    EXPECT_EQ(Raised([&] { sdk.Call("logEvent", "c", R"({"k":"v"})"); }), "");
    EXPECT_EQ(vm.CallsOf(AndroidClasses::kMvSdkClass, "logEvent").size(), 3u) << "a call that raised is recorded";
    // A call that raised stops before its effect: JavaVm has three logEvent entries, the analytics
    // log only the one for "c".
    EXPECT_EQ(RecordedCalls("MV"), (std::vector<std::string>{R"(logEvent {"eventName":"c","parameters":{"k":"v"}})"}));

    // Every call of a class, for good.
    vm.ScriptException(AndroidClasses::kLifecycleClass, "", "java.lang.RuntimeException", "gone", -1);
    const JavaClass lifecycle(AndroidClasses::kLifecycleClass);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Raised([&] { lifecycle.CallStatic("OnApplicationQuit"); }), "java.lang.RuntimeException");
    }
}

TEST_F(JavaVmTest, InitializationListener_IsCalledBack_ThroughItsProxy)
{
    // Captured by reference in the proxy's handler, so it must outlive every call that may reach
    // the listener.
    int initialized = 0;
    const JavaObject listener = JavaProxy::Create(AndroidClasses::kMvInitializationListener,
                                                  {{"onSdkInitialized", [&initialized](const std::vector<JavaValue>&) {
                                                        ++initialized;
                                                        return JavaValue();
                                                    }}});
    const JavaObject sdk = MvSdk();
    sdk.Call("initializeSdk", listener);
    // No frame is stepped in between, so the callback has to run before initializeSdk returns.
    EXPECT_EQ(initialized, 1);
    // The overload without a listener must not call the one passed earlier, hence the unchanged
    // count.
    sdk.Call("initializeSdk");
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(Raised([&] { sdk.Call("initializeSdk", JavaProxy::Create("com.example.Other", {})); }),
              "java.lang.NoSuchMethodError")
        << "a proxy of another interface fits no method";
}

TEST_F(JavaVmTest, HashMap_KeepsOneValuePerEqualKey_AndBoxesKeepTheirValues)
{
    const JavaObject map = JavaObject::New(AndroidClasses::kHashMapClass);
    const JavaObject yes = JavaObject::New(AndroidClasses::kBooleanClass, true);
    const JavaObject half = JavaObject::New(AndroidClasses::kDoubleClass, 0.5);
    // put answers the value it replaced, so null here means the key was new.
    EXPECT_TRUE(map.Call("put", "flag", yes).IsNull());
    EXPECT_TRUE(map.Call("put", half, "a half").IsNull());
    // A null value still occupies an entry. get cannot tell it from a missing key, as "gone" and
    // "never" both answer null below; only size shows it.
    EXPECT_TRUE(map.Call("put", "gone", nullptr).IsNull());
    // An equal key replaces the value and answers the one it replaced: a String by its text, a box by its value.
    EXPECT_EQ(map.Call("put", std::string("fl") + "ag", "text").AsObject(), yes);
    EXPECT_EQ(map.Call("put", JavaObject::New(AndroidClasses::kDoubleClass, 0.5), "still a half").AsString(), "a half");
    EXPECT_TRUE(map.Call("put", JavaObject::New(AndroidClasses::kBooleanClass, true), "a box").IsNull())
        << "a Boolean is no Double";

    // Six puts, two of them replacements, leave four keys: "flag", the Double 0.5, "gone" and the
    // Boolean true.
    EXPECT_EQ(map.Call<int32_t>("size"), 4);
    EXPECT_EQ(map.Call<std::string>("get", "flag"), "text");
    EXPECT_EQ(map.Call<std::string>("get", half), "still a half");
    EXPECT_TRUE(map.Call("get", "gone").IsNull());
    EXPECT_TRUE(map.Call("get", "never").IsNull());
    EXPECT_TRUE(yes.Call<bool>("booleanValue"));
    EXPECT_EQ(half.Call<double>("doubleValue"), 0.5);

    // Constructors are recorded under "<init>". Two Doubles were made: half, and the equal key
    // used to replace its value.
    const std::vector<JavaCall> made = JavaVm::Instance().CallsOf(AndroidClasses::kDoubleClass, "<init>");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].args, (Args{{"double", "0.5"}}));
    // Constructor arguments must fit exactly as well: no Boolean from a String, and no HashMap
    // with a capacity.
    EXPECT_EQ(Raised([] { JavaObject::New(AndroidClasses::kBooleanClass, "true"); }), "java.lang.NoSuchMethodError");
    EXPECT_EQ(Raised([] { JavaObject::New(AndroidClasses::kHashMapClass, int32_t{16}); }),
              "java.lang.NoSuchMethodError");
    EXPECT_EQ(Raised([] { JavaObject::New(AndroidClasses::kActivityClass); }), "") << "the parameterless default";
}

TEST_F(JavaVmTest, AndroidId_IsTheConfiguredOne_OrOneMadeOnceAndKept)
{
    // Walks the whole chain from the activity on each use, so no Java object obtained before the
    // reset is used after it.
    const auto androidId = [] {
        const JavaObject activity = JavaClass(AndroidClasses::kPlayerClass).GetStatic<JavaObject>("currentActivity");
        const JavaObject resolver = activity.Call<JavaObject>("getContentResolver");
        return JavaClass(AndroidClasses::kSecureSettingsClass)
            .CallStatic<std::string>("getString", resolver, "android_id");
    };
    const std::string made = androidId();
    // Sixteen lowercase hexadecimal digits, the form of a 64-bit Android id.
    EXPECT_EQ(made.size(), 16u);
    EXPECT_EQ(made.find_first_not_of("0123456789abcdef"), std::string::npos);
    engine::Loop::Reset();
    EXPECT_EQ(androidId(), made) << "kept with the player's data";

    // An id was already made and stored by now, so this also shows that a configured id wins over
    // the stored one.
    SdkOptions configured = options;
    configured.mAndroidId = "9774d56d682e549c";
    Configure(configured);
    EXPECT_EQ(androidId(), "9774d56d682e549c");
}

} // namespace
} // namespace sdk::testing
