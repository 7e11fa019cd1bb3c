#include "services/DebugLogger.h"

#include "platform/engine/LogType.h"
#include "services/MVLoggerSdk.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace MVLogger {
namespace {

class DebugLoggerTest : public Harbinet::testing::ServicesTest
{
protected:
    void TearDown() override
    {
        MVLoggerSdk::ResetInstance();
        ServicesTest::TearDown();
    }
};

// The facade never reports verbose logging, so the bridge's own lines stay silent even when the SDK was
// told to log verbosely.
TEST_F(DebugLoggerTest, Lines_StaySilent_WhateverVerbosityTheSdkWasGiven)
{
    MVLoggerSdk::Instance().SetVerboseLogging(true);
    DebugLogger::D("EventService", "d");
    DebugLogger::W("w", "EventService");
    DebugLogger::E("EventService", "e");
    DebugLogger::E("EventService", "e", std::runtime_error("boom"));
    DebugLogger::UserDebug("EventService", "u");
    for (const engine::LogType type :
         {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error, engine::LogType::Exception}) {
        EXPECT_TRUE(Logged(type).empty());
    }
    EXPECT_EQ(DebugLogger::Line("EventService", "flush"), "[MVLogger] EventService flush");
}

} // namespace
} // namespace MVLogger
