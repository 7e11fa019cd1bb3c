#pragma once
// A clean engine for each stand-in test: Loop::Reset around it (no leaks allowed; it also resets the
// stand-ins), the stand-ins' types registered, a scratch persistent data folder, an 800 x 600 screen,
// console output silenced, and settings of the test's own: adverts fill after 0.5 s and last 5 s
// (interstitial) or 10 s (rewarded).

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/RegisterTypes.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/ui/Input.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "tests/platform/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdk::testing {

class SdkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_environment.Set("BINGO_DATA_DIR", m_data.File("data"));
        engine::Application::Reset();
        engine::Loop::Reset();
        AnalyticsLog::Instance().Reset();
        sdk::RegisterTypes(engine::TypeRegistry::Main());
        engine::Debug::SetConsoleEnabled(false);
        engine::Screen::SetResolution(800, 600);
        ui::Input::Reset();
        options.mAdFillRate = 1.0f;
        options.mAdLoadLatency = 0.5f;
        options.mAdNetworkName = "AppLovin";
        options.mAdRevenue = 0.05;
        options.mInterstitialDuration = 5.0f;
        options.mRewardedDuration = 10.0f;
        SdkSettings::Override(options);
    }

    void TearDown() override
    {
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        AnalyticsLog::Instance().Reset();
        SdkSettings::Reset();
        engine::Screen::Reset();
        ui::Input::Reset();
        engine::Debug::SetConsoleEnabled(true);
        engine::Application::Reset();
    }

    // Changes the settings in use.
    void Configure(const SdkOptions& changed)
    {
        options = changed;
        SdkSettings::Override(options);
    }

    static void Step(int frames = 1, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step(dt);
        }
    }

    // Steps frames of dt until `seconds` have passed.
    static void Run(double seconds, double dt = 0.1)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += dt) {
            engine::Loop::Step(dt);
        }
    }

    // The calls an SDK recorded, each as its name and its arguments' JSON.
    static std::vector<std::string> RecordedCalls(const std::string& sdk)
    {
        std::vector<std::string> calls;
        for (const SdkRecord& record : AnalyticsLog::Instance().Records(sdk)) {
            calls.push_back(record.call + " " + record.args.dump());
        }
        return calls;
    }

    std::string DataFolder() const { return m_data.File("data"); }

    SdkOptions options;

private:
    engine::test::ScratchDirectory m_data;
    engine::test::EnvironmentScope m_environment;
};

} // namespace sdk::testing
