/*
 * Checks the log that records SDK calls as one JSON object per line, in a file per SDK and in
 * memory. Tests write through the SDK wrappers, then read the files back and parse each line, so a
 * torn or merged record shows up as a parse failure. They cover the order of many records, file
 * permissions, a writer killed while writing, rotation at a size limit and keeping keys out of the
 * output.
 */
#include "platform/sdk/AnalyticsLog.h"

#include "SdkFixture.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/Flurry.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace sdk::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line of the file parsed; a line that does not parse fails the test.
std::vector<Json> Lines(const fs::path& file)
{
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a bad line gives a discarded value instead of throwing; it is kept
        // in the list, so indexes still match the lines of the file.
        Json parsed = Json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "line " << lines.size() + 1 << ": " << line;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

using AnalyticsLogTest = SdkTest;

TEST_F(AnalyticsLogTest, TenThousandRecords_ParseLineByLine_InOrder_ReadableByTheOwnerOnly)
{
    for (int i = 0; i < 10000; ++i) {
        // A parameter without a value is written as null, not left out.
        Flurry::LogEvent("level_begin", {{"index", std::to_string(i)}, {"missing", std::nullopt}});
    }
    const fs::path file = AnalyticsLog::FileOf("Flurry");
    const std::vector<Json> lines = Lines(file);
    ASSERT_EQ(lines.size(), 10000u);
    for (int i : {0, 4999, 9999}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["sdk"], "Flurry");
        EXPECT_EQ(lines[i]["call"], "logEvent");
        EXPECT_EQ(lines[i]["args"]["eventName"], "level_begin");
        EXPECT_EQ(lines[i]["args"]["parameters"]["index"], std::to_string(i));
        EXPECT_TRUE(lines[i]["args"]["parameters"]["missing"].is_null());
        EXPECT_TRUE(lines[i]["time"].is_number_integer());
    }
    EXPECT_EQ(AnalyticsLog::Instance().Records("Flurry").size(), 10000u);

    struct stat info
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AnalyticsLogTest, AProcessKilledMidWrite_LeavesWholeLines_AndACutLineIsMendedOnTheNextOpen)
{
    const fs::path file = AnalyticsLog::FileOf("Flurry");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never leaves this loop, so it cannot run on into the rest of the test or the
        // fixture's teardown; the kill below ends it.
        for (int i = 0;; ++i) {
            Flurry::LogEvent("spin", {{"i", std::to_string(i)}, {"padding", std::string(200, 'x')}});
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code ignored;
        // On an error, such as a file not created yet, file_size() returns the largest possible
        // value, which also passes the size check, so the error code has to be tested as well.
        if (fs::file_size(file, ignored) > 200000 && !ignored) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child has ended by now, so the file no longer changes while it is read.
    ASSERT_TRUE(WIFSIGNALED(status));

    // Every whole line parses, in the order written.
    std::string text = ReadAll(file);
    ASSERT_GT(text.size(), 200000u);
    const std::vector<Json> lines = Lines(file);
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        ASSERT_EQ(lines[i]["args"]["parameters"]["i"], std::to_string(i));
    }

    // A line cut by the kill is cut away when the file is next written to.
    {
        // The fragment has no line break, so unless it is cut away the next record would join it
        // on one line and Lines() would report a failure.
        std::ofstream cut(file, std::ios::app);
        cut << R"({"sdk":"Flurry","call":"logEv)";
    }
    Flurry::LogEvent("after");
    const std::vector<Json> mended = Lines(file);
    ASSERT_GE(mended.size(), 2u);
    EXPECT_EQ(mended.back()["args"]["eventName"], "after");
}

TEST_F(AnalyticsLogTest, AFilePastItsLimit_IsRotatedAway_SoBothStayBounded)
{
    SdkOptions small = options;
    small.mAnalyticsFileLimit = 1000;
    Configure(small);
    // A hundred records come to several times what two files of 1000 bytes can hold, so rotation
    // happens more than once and the oldest records are dropped.
    for (int i = 0; i < 100; ++i) {
        Flurry::LogEvent("e", {{"i", std::to_string(i)}});
    }
    const fs::path current = AnalyticsLog::FileOf("Flurry");
    const fs::path older = AnalyticsLog::RotatedFileOf("Flurry");
    EXPECT_LE(fs::file_size(current), 1000u);
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(older), 1000u);
    const std::vector<Json> newest = Lines(current);
    const std::vector<Json> before = Lines(older);
    ASSERT_FALSE(newest.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(newest.back()["args"]["parameters"]["i"], "99");
    // No record may be lost between the two files: if the older one ends with 93, the current one
    // has to start with 94.
    EXPECT_EQ(std::stoi(before.back()["args"]["parameters"]["i"].get<std::string>()) + 1,
              std::stoi(newest.front()["args"]["parameters"]["i"].get<std::string>()));
}

TEST_F(AnalyticsLogTest, Keys_StayInMemory_AndNeverReachTheFiles)
{
    Flurry::Builder().WithCrashReporting(true).Build("flurry-secret");
    CrashReporterConfiguration configuration;
    configuration.apiKey = "crash-secret";
    CrashReporter::Start(configuration);
    AppsFlyer::initSDK("attribution-secret", "com.qx.bingo", nullptr);
    AppsFlyer::sendEvent("RV", {{"adcomplete", "user"}});

    EXPECT_EQ(Flurry::ApiKey(), "flurry-secret");
    EXPECT_EQ(CrashReporter::Configuration()->apiKey, "crash-secret");
    EXPECT_EQ(AppsFlyer::DevKey(), "attribution-secret");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(AnalyticsLog::FileOf("Flurry").parent_path())) {
        ++files;
        const std::string text = ReadAll(entry.path());
        EXPECT_EQ(text.find("secret"), std::string::npos) << entry.path();
    }
    // One file for each SDK used above; the count shows that the search really had files to read.
    EXPECT_EQ(files, 3u);
    for (const SdkRecord& record : AnalyticsLog::Instance().Records()) {
        EXPECT_EQ(record.args.dump().find("secret"), std::string::npos) << record.sdk << "." << record.call;
    }
}

} // namespace
} // namespace sdk::testing
