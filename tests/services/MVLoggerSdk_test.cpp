/*
 * Checks where calls on the logger facade end up. With no logger set they go to the Java class of
 * the MV SDK, which the tests read back from the recorded calls of the Java VM. Once an editor
 * component is set they become log lines instead, until that component is destroyed and the Java
 * bridge takes over again. The facade is one shared instance, so it is reset after each test.
 */
#include "services/MVLoggerSdk.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Scene.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaVm.h"
#include "services/MVLoggerSdkAndroid.h"
#include "services/MVLoggerSdkEditor.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MVLogger {
namespace {

using Args = std::vector<sdk::JavaArgument>;

class MVLoggerSdkTest : public Harbinet::testing::ServicesTest
{
protected:
    // Drops the shared instance before the base fixture is torn down, so an editor logger set by
    // one test does not carry over to the next.
    void TearDown() override
    {
        MVLoggerSdk::ResetInstance();
        ServicesTest::TearDown();
    }

    static EventValues Values(std::vector<std::pair<std::string, std::string>> entries)
    {
        EventValues values;
        for (auto& [name, value] : entries) {
            values.Set(name, value);
        }
        return values;
    }
};

// Java picks a method by its argument types, so the types are checked along with the values. Seven
// setters and loggers are called but six methods are expected: SetIDFA() must make no Java call on
// Android.
TEST_F(MVLoggerSdkTest, Android_CallsTheSdksMethodsWithTheirJavaTypes)
{
    MVLoggerSdk& logger = MVLoggerSdk::Instance();
    logger.SetVerboseLogging(true);
    logger.SetUserRegisterTime(1700000000000);
    logger.SetAdMediation(LoggerMediationProvider::ironsource);
    logger.SetIDFA("ignored");
    logger.LogEvent("ev", Values({{"a", "1"}}));
    logger.LogAdImpression(LoggerAdFormat::Interstitial, "unit", "net", "place", 0.25, "USD");
    bool initialized = false;
    // The callback has to run before InitializeSdk() returns, as the flag is read straight after
    // with no frame stepped.
    logger.InitializeSdk([&initialized] { initialized = true; });
    EXPECT_TRUE(initialized);

    const std::vector<sdk::JavaCall> calls = sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kMvSdkClass);
    std::vector<sdk::JavaCall> methods;
    for (const sdk::JavaCall& call : calls) {
        // Fetching the Java instance is recorded as a call too. These calls are set aside so that
        // the indexes below follow the order of the calls made above.
        if (call.method != "getInstance") {
            methods.push_back(call);
        } else {
            EXPECT_EQ(call.args.size(), 1u);
        }
    }
    const std::string cls = sdk::AndroidClasses::kMvSdkClass;
    // Stops the test on a wrong count, since the lines below index up to 5.
    ASSERT_EQ(methods.size(), 6u);
    EXPECT_EQ(methods[0].args, (Args{{"boolean", "true"}}));
    // The time has to travel as a Java long: 1700000000000 is far beyond the 32 bits of an int.
    EXPECT_EQ(methods[1].args, (Args{{"long", "1700000000000"}}));
    EXPECT_EQ(methods[2].method, "setAdMediation");
    EXPECT_EQ(methods[2].args, (Args{{"String", "ironsource"}}));
    EXPECT_EQ(methods[3].method, "logEvent");
    EXPECT_EQ(methods[3].args, (Args{{"String", "ev"}, {"String", R"({"a":"1"})"}}));
    EXPECT_EQ(methods[4].method, "logAdImpression");
    EXPECT_EQ(methods[4].args.size(), 6u);
    // The ad format crosses over as a number, Interstitial being 1, and not as its name. The
    // revenue is the fifth argument and must be a double.
    EXPECT_EQ(methods[4].args[0], (sdk::JavaArgument{"int", "1"}));
    EXPECT_EQ(methods[4].args[4].type, "double");
    EXPECT_EQ(methods[5].method, "initializeSdk");
}

// This form of LogPurchase() takes the purchase in single parts where the other takes EventValues.
// The six parts must arrive separately and in the order given, with the price as a double and the
// rest as strings.
TEST_F(MVLoggerSdkTest, Android_SecondLogPurchase_PassesTheRecordsParts)
{
    MVLoggerSdkAndroid().LogPurchase("purchase", "gold_pack", "Gold pack", 1.99, "USD", "receipt-1");
    const std::vector<sdk::JavaCall> calls =
        sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kMvSdkClass, "logPurchase");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (Args{{"String", "purchase"},
                                   {"String", "gold_pack"},
                                   {"String", "Gold pack"},
                                   {"double", "1.99"},
                                   {"String", "USD"},
                                   {"String", "receipt-1"}}));
}

TEST_F(MVLoggerSdkTest, EditorComponent_WritesOneLinePerLoggingCall_WhileItLives)
{
    engine::GameObject* host = engine::GameObject::Create("MVLoggerSdkEditor");
    MVLoggerSdkEditor* editor = host->AddComponent<MVLoggerSdkEditor>();
    // Adding the component also moves its host into the scene that survives scene changes, so the
    // logger outlives the scene it was made in.
    EXPECT_EQ(host->scene().name(), "DontDestroyOnLoad");
    MVLoggerSdk& logger = MVLoggerSdk::Instance();
    logger.SetLoggerSdk(engine::Ref<MVLoggerSdkEditor>(editor));
    // The group is stored without writing a line; it is read back from the component further down.
    logger.SetUserGroup("reward:B");
    logger.LogEvent("x", Values({{"k", "v"}}));
    logger.LogPurchase("buy", Values({}));
    logger.LogAdImpression(LoggerAdFormat::Interstitial, "u", "p", "pl", 0.25, "USD");
    logger.LogAdClick(LoggerAdFormat::Rewarded, "u", "p", "pl", 1.5, "USD");
    logger.Flush();
    bool initialized = false;
    logger.InitializeSdk([&initialized] { initialized = true; });
    EXPECT_TRUE(initialized);
    EXPECT_EQ(editor->GetUserGroup(), "reward:B");
    // The whole log is compared, so an extra line fails as well. Five calls write one line each:
    // event, purchase, impression, click and flush. Setting the group and initializing add none.
    EXPECT_EQ(Logged(engine::LogType::Log),
              (std::vector<std::string>{
                  R"([MVLogger] EventService log 'x' with the parameters {"k":"v"})",
                  "[MVLogger] EventService log purchase('buy') with the parameters {}",
                  "[MVLogger] EventService log ad impression with the parameters : {adFormat -> Interstitial, "
                  "adUnitId -> u, platform -> p, placementId -> pl, revenue -> 0.25, currencyCode -> USD}",
                  "[MVLogger] EventService log ad click with the parameters : {adFormat -> Rewarded, adUnitId -> u, "
                  "platform -> p, placementId -> pl, revenue -> 1.5, currencyCode -> USD}",
                  "[MVLogger] EventService flush the cached events."}));
    EXPECT_TRUE(sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kMvSdkClass).empty());

    // Once the component is gone the Android bridge hears of the calls again.
    engine::Object::DestroyImmediate(host);
    logger.LogEvent("y", Values({}));
    // Still the five lines from before, so the event "y" went to Java and not to both places.
    EXPECT_EQ(Logged(engine::LogType::Log).size(), 5u);
    EXPECT_EQ(sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kMvSdkClass, "logEvent").size(), 1u);
}

// Case matters: "Banner" is known, while "banner" and the empty text fall to unknown instead of
// raising an error.
TEST_F(MVLoggerSdkTest, MVReformIronsourceAdFormat_ComparesExactly)
{
    const struct
    {
        const char* text;
        LoggerAdFormat format;
    } cases[] = {{"Rewarded Video", LoggerAdFormat::Rewarded},
                 {"Interstitial", LoggerAdFormat::Interstitial},
                 {"Banner", LoggerAdFormat::Banner},
                 {"banner", LoggerAdFormat::unknown},
                 {"", LoggerAdFormat::unknown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MVLoggerSdk::MVReformIronsourceAdFormat(c.text), c.format);
    }
}

} // namespace
} // namespace MVLogger
