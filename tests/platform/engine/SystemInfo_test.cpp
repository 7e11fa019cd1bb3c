/*
 * Checks that the device identifier is kept in a file of the data directory, survives a restart,
 * and is replaced when that file is damaged. A restart is imitated by resetting the static state,
 * after which the next read has to go back to the disk.
 */
#include "platform/engine/SystemInfo.h"

#include "platform/engine/Application.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "tests/platform/engine/LogCapture.h"
#include "tests/platform/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace engine {
namespace {

class SystemInfoTest : public ::testing::Test
{
protected:
    void UseDataDirectory(const std::string& name)
    {
        // The variable is set before the resets, so that the next read starts from the new
        // directory.
        m_environment.Set("BINGO_DATA_DIR", m_dir.File(name));
        Application::Reset();
        SystemInfo::Reset();
    }
    void TearDown() override
    {
        Application::Reset();
        SystemInfo::Reset();
    }

    // Declared first and so destroyed last: the directory outlives the environment scope that
    // refers to it.
    test::ScratchDirectory m_dir;
    test::EnvironmentScope m_environment;
};

TEST_F(SystemInfoTest, DeviceUniqueIdentifier_KeptPerDataDirectory_AndRenewedWhenDamaged)
{
    const std::regex kShape("[0-9a-f]{32}");
    UseDataDirectory("first");
    const std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(first, kShape)) << first;

    SystemInfo::Reset(); // as a new start of the program
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);

    UseDataDirectory("second");
    const std::string second = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(second, kShape)) << second;
    EXPECT_NE(second, first);

    std::ofstream(m_dir.File("second/device-id"), std::ios::trunc) << "not an id\n";
    SystemInfo::Reset();
    const std::string renewed = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(renewed, kShape)) << renewed;
    // Without this reset the comparison would only show that the new identifier is held in memory,
    // not that it was saved.
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), renewed);
}

TEST_F(SystemInfoTest, DeviceUniqueIdentifier_UnwritableDirectory_StillGivesOneIdForTheRun)
{
    // A regular file cannot have children, so creating "blocker/data" fails even for root.
    std::ofstream(m_dir.File("blocker")) << "a file where a directory should be";
    UseDataDirectory("blocker/data");
    test::LogCapture log;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    // Two reads give one warning, so the failed save is not reported again.
    EXPECT_EQ(log.Of(LogType::Warning).size(), 1u);
}

} // namespace
} // namespace engine
