#include "services/MVLoggerSdk.h"

#include "platform/engine/LogType.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaVm.h"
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
    logger.InitializeSdk([&initialized] { initialized = true; });
    EXPECT_TRUE(initialized);

    const std::vector<sdk::JavaCall> calls = sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kMvSdkClass);
    std::vector<sdk::JavaCall> methods;
    for (const sdk::JavaCall& call : calls) {
        if (call.method != "getInstance") {
            methods.push_back(call);
        } else {
            EXPECT_EQ(call.args.size(), 1u);
        }
    }
    const std::string cls = sdk::AndroidClasses::kMvSdkClass;
    ASSERT_EQ(methods.size(), 6u);
    EXPECT_EQ(methods[0].args, (Args{{"boolean", "true"}}));
    EXPECT_EQ(methods[1].args, (Args{{"long", "1700000000000"}}));
    EXPECT_EQ(methods[2].method, "setAdMediation");
    EXPECT_EQ(methods[2].args, (Args{{"String", "ironsource"}}));
    EXPECT_EQ(methods[3].method, "logEvent");
    EXPECT_EQ(methods[3].args, (Args{{"String", "ev"}, {"String", R"({"a":"1"})"}}));
    EXPECT_EQ(methods[4].method, "logAdImpression");
    EXPECT_EQ(methods[4].args.size(), 6u);
    EXPECT_EQ(methods[4].args[0], (sdk::JavaArgument{"int", "1"}));
    EXPECT_EQ(methods[4].args[4].type, "double");
    EXPECT_EQ(methods[5].method, "initializeSdk");
}

TEST_F(MVLoggerSdkTest, Editor_WritesOneLinePerLoggingCall)
{
    MVLoggerSdk::Instance().SetLoggerSdk(std::make_unique<MVLoggerSdkEditor>());
    MVLoggerSdk::Instance().LogEvent("x", Values({{"k", "v"}}));
    MVLoggerSdk::Instance().LogAdClick(LoggerAdFormat::Rewarded, "u", "p", "pl", 1.5, "USD");
    MVLoggerSdk::Instance().Flush();
    EXPECT_EQ(Logged(engine::LogType::Log),
              (std::vector<std::string>{
                  R"([MVLogger] EventService log 'x' with the parameters {"k":"v"})",
                  "[MVLogger] EventService log ad click with the parameters : {adFormat -> Rewarded, adUnitId -> u, "
                  "platform -> p, placementId -> pl, revenue -> 1.5, currencyCode -> USD}",
                  "[MVLogger] EventService flush the cached events."}));
}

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
