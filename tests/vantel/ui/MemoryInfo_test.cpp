/*
 * Feeds memory files to the reader and checks the figures it leaves in one static record. A line
 * counts only if its whole name matches a field, and a figure in kB is stored in bytes. The record
 * outlives a test, so the fixture clears it before and after each one. The memory limit is then
 * worked out from the platform and the recorded total alone.
 */
#include "vantel/ui/MemoryInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using QX::Vantel::Development::MemInfo;
using QX::Vantel::Development::MemoryInfo;

class MemoryInfoTest : public ::testing::Test
{
protected:
    void SetUp() override { MemoryInfo::minf = MemInfo{}; }
    void TearDown() override
    {
        MemoryInfo::minf = MemInfo{};
        // Also reached by tests that wrote no file; removing a path that does not exist is no
        // error.
        std::filesystem::remove(m_path);
    }

    const std::string& Write(const std::string& content)
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the reader opens it.
        std::ofstream(m_path) << content;
        return m_path;
    }

private:
    // The test's name is part of the path, so different tests running side by side do not
    // overwrite each other's file.
    std::string m_path = (std::filesystem::temp_directory_path() /
                          ("meminfo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                             .string();
};

TEST_F(MemoryInfoTest, GetMemoryInfo_EachLineSetsOnlyTheFieldOfItsOwnName)
{
    // The order matters: each "active" line comes before lines whose names contain "active".
    const std::string& path = Write("MemTotal:        3875024 kB\n"
                                    "MemFree:          120000 kB\n"
                                    "MemAvailable:    2000000 kB\n"
                                    "Cached:           800000 kB\n"
                                    "SwapCached:         1000 kB\n"
                                    "Active:           700000 kB\n"
                                    "Inactive:         600000 kB\n"
                                    "Active(anon):     300000 kB\n"
                                    "Active(file):     400000 kB\n"
                                    "SwapTotal:       2097148 kB\n"
                                    "SwapFree:        2000000 kB\n"
                                    "Huge Pages Total:      7\n"
                                    "no colon 5\n");
    ASSERT_TRUE(MemoryInfo::GetMemoryInfo(path));
    const MemInfo& m = MemoryInfo::minf;
    // 3875024 * 1024, which is more than a signed 32-bit number can hold.
    EXPECT_EQ(m.memtotal, 3968024576);
    EXPECT_EQ(m.memfree, 120000 * 1024LL);
    EXPECT_EQ(m.memavailable, 2000000 * 1024LL);
    EXPECT_EQ(m.cached, 800000 * 1024LL) << "SwapCached does not set cached";
    EXPECT_EQ(m.swapcached, 1000 * 1024LL);
    EXPECT_EQ(m.active, 700000 * 1024LL) << "Inactive, Active(anon) and Active(file) do not set active";
    EXPECT_EQ(m.inactive, 600000 * 1024LL);
    EXPECT_EQ(m.swaptotal, 2097148 * 1024LL);
    EXPECT_EQ(m.swapfree, 2000000 * 1024LL);
    // No line of the file carries this figure, and the reader does not work it out from the
    // others.
    EXPECT_EQ(m.memused, 0);
}

TEST_F(MemoryInfoTest, GetMemoryInfo_WithoutTheFile_GivesFalseAndKeepsTheFigures)
{
    MemoryInfo::minf.memtotal = 42;
    EXPECT_FALSE(MemoryInfo::GetMemoryInfo("/nonexistent/meminfo"));
    EXPECT_EQ(MemoryInfo::minf.memtotal, 42);
}

// The first number still fits in 64 bits, but 1024 times it does not, so the product stops at the
// maximum. The second does not fit even before the multiplication, so its field keeps the 0 from
// SetUp.
TEST_F(MemoryInfoTest, GetMemoryInfo_AFigureTooLargeForBytes_Saturates)
{
    ASSERT_TRUE(MemoryInfo::GetMemoryInfo(Write("MemTotal: 9223372036854775807 kB\nMemFree: 99999999999999999999 kB\n")));
    EXPECT_EQ(MemoryInfo::minf.memtotal, INT64_MAX);
    EXPECT_EQ(MemoryInfo::minf.memfree, 0) << "a number that is no 64-bit integer sets nothing";
}

TEST_F(MemoryInfoTest, GetMemoryInfo_TheDevicesOwnFile_ReadsATotal)
{
    if (!std::filesystem::exists(MemoryInfo::kMemoryFile)) {
        GTEST_SKIP() << "no memory file on this machine";
    }
    ASSERT_TRUE(MemoryInfo::GetMemoryInfo());
    EXPECT_GT(MemoryInfo::minf.memtotal, 0);
}

// The iPhone totals lie on either side of 512 MiB, 1 GiB and 2 GiB, and a total equal to a bound
// belongs to the upper step: 536870911 gives 225, 536870912 gives 545. For the other platforms
// tried, the answer is -1 whatever the total.
TEST_F(MemoryInfoTest, GetMemoryLimit_ByPlatformAndTotal)
{
    using engine::RuntimePlatform;
    struct Case
    {
        RuntimePlatform platform;
        int64_t memtotal;
        int32_t limit;
    } cases[] = {
        {RuntimePlatform::IPhonePlayer, 536870911, 225},     {RuntimePlatform::IPhonePlayer, 536870912, 545},
        {RuntimePlatform::IPhonePlayer, 1073741823, 545},    {RuntimePlatform::IPhonePlayer, 1073741824, 1295},
        {RuntimePlatform::IPhonePlayer, 2147483647, 1295},   {RuntimePlatform::IPhonePlayer, 2147483648, 1940},
        {RuntimePlatform::IPhonePlayer, 3LL << 30, 1940},    {RuntimePlatform::Android, 3LL << 30, -1},
        {RuntimePlatform::LinuxPlayer, 536870911, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memtotal);
        MemoryInfo::minf.memtotal = c.memtotal;
        EXPECT_EQ(MemoryInfo::GetMemoryLimit(c.platform), c.limit);
    }
    EXPECT_EQ(MemoryInfo::GetMemoryLimit(), -1) << "this build's own platform";
}

} // namespace
