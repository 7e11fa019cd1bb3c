/*
 * Tests the logger's two outputs: tagged console messages and a log file per start. `Init` opens
 * the file and listens to the engine's threaded log event, so messages written through `Debug`
 * reach the file as well as those passed to `Report`; `Close` or the application's quit ends that.
 * The fixture points the data folder at a scratch directory and captures console messages in
 * `logs`. Several tests pin the clock, since both the file name and each record carry the time.
 */
#include "vantel/core/Logger.h"

#include "platform/base/ClockScope.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SystemInfo.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "tests/platform/engine/ScratchDirectory.h"
#include "tests/vantel/core/CoreFixture.h"
#include "vantel/core/ApplicationManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace QX::Vantel::testing {
namespace {

// Must match the rule the logger writes around the header and the error records, character for
// character.
const std::string kSeparator(117, '-');

std::string Tag()
{
    return std::string(Logger::TAG);
}

class LoggerTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Set before the resets below, so that the engine works out its data path from the scratch
        // folder and not from a value it already holds.
        m_environment.Set("BINGO_DATA_DIR", m_data.File("data"));
        engine::Application::Reset();
        engine::SystemInfo::Reset();
        // Starts the log capture again on the reset engine. Each message must be captured just
        // once, as tests count the entries in `logs`.
        RestartEngine();
    }
    void TearDown() override
    {
        // Closes the file and drops the log subscription while the scratch folder still exists;
        // the folder is a member and is destroyed only after this method.
        Logger::Close();
        engine::SystemInfo::Reset();
        CoreTest::TearDown();
    }

    std::filesystem::path LogFolder() const { return std::filesystem::path(m_data.File("data")) / "Log"; }

    static std::vector<std::string> ReadLines(const std::string& path)
    {
        // Opened as binary so that the bytes are seen as written. `getline` removes only the line
        // feed, and empty lines are kept, which the record checks rely on.
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The lines written after the three header lines.
    static std::vector<std::string> Body(const std::string& path)
    {
        std::vector<std::string> lines = ReadLines(path);
        // The `min` keeps the erase within the vector when the file is missing or has fewer than
        // three lines.
        lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(3, lines.size()));
        return lines;
    }

    engine::test::EnvironmentScope m_environment;
    engine::test::ScratchDirectory m_data;
};

TEST_F(LoggerTest, ConsoleCalls_EveryLevel_CarryTheTagAndTheirText)
{
    struct Case
    {
        const char* name;
        std::function<void()> call;
        engine::LogType type;
        std::string text;
    };
    const base::InvalidOperationException failure("broken state");
    const Case cases[] = {
        {"Info", [] { Logger::Info("hello"); }, engine::LogType::Log, "hello"},
        {"InfoFormat", [] { Logger::InfoFormat("{0}-{1:D2}", "a", 7); }, engine::LogType::Log, "a-07"},
        {"Warning", [] { Logger::Warning("careful"); }, engine::LogType::Warning, "careful"},
        {"WarningFormat", [] { Logger::WarningFormat("{0}!", 3); }, engine::LogType::Warning, "3!"},
        {"Error", [] { Logger::Error("bad"); }, engine::LogType::Error, "bad"},
        {"ErrorException", [&] { Logger::Error("load", failure); }, engine::LogType::Error,
         "load Exception:broken state"},
        {"ErrorFormat", [] { Logger::ErrorFormat("{1}{0}", "x", "y"); }, engine::LogType::Error, "yx"},
        {"LogColoredRed", [] { Logger::LogColored("x", engine::Color::red()); }, engine::LogType::Log,
         "<color=#FF0000>x</color>"},
        // Alpha is dropped; channels round to the nearest byte and clamp to [0, 1].
        {"LogColoredMixed", [] { Logger::LogColored("y", engine::Color(0.5f, 2.0f, 0.0f, 0.25f)); },
         engine::LogType::Log, "<color=#80FF00>y</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        c.call();
        // An assertion that stops the test, because the next lines read the first entry.
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].type, c.type);
        EXPECT_EQ(logs[0].message, Tag() + c.text);
    }
}

TEST_F(LoggerTest, Init_PinnedStartTime_NamesTheFileAndWritesTheHeader)
{
    // Fixes local time at 07:08:09 on 5 March 2026, which the file name must show as
    // 20260305#07_08_09, with every part padded to two digits.
    base::ClockScope clock(base::DateTime(2026, 3, 5, 7, 8, 9, base::DateTimeKind::Local));
    Logger::Init();

    const std::string path = Logger::CurrentLogFilePath();
    const std::string expected = engine::Application::productName() + "_Android_" +
                                 engine::SystemInfo::deviceUniqueIdentifier() + "_20260305#07_08_09.txt";
    EXPECT_EQ(path, (LogFolder() / expected).string());

    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], kSeparator);
    EXPECT_EQ(lines[1], "Platform:LinuxPlayer  InstallMode:Unknown  EngineVersion:" + engine::Application::version());
    EXPECT_EQ(lines[2], kSeparator);

    // Readable and writable by its owner only.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions; 0600 gives group and others no
    // access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Plain and warning records take one line, and a trace given with them is left out. Error, assert
// and exception records are framed by separators, with an empty line between message and trace. A
// trace with or without a final line break gives the same lines.
TEST_F(LoggerTest, Records_ByLevel_TakeTheirFormAndReachTheFileAtOnce)
{
    base::ClockScope clock(base::DateTime(2026, 12, 18, 9, 15, 8, base::DateTimeKind::Local));
    Logger::Init();
    const std::string stamp = "12/18/2026 09:15:08";
    struct Case
    {
        engine::LogType type;
        std::string message;
        std::string trace;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {engine::LogType::Log, "hello", "", {stamp + "\thello"}},
        {engine::LogType::Warning, "careful", "ignored trace\n", {stamp + "\tcareful"}},
        {engine::LogType::Error,
         "bad",
         "  at A\n  at B\n",
         {kSeparator, stamp + "\tbad", "", "  at A", "  at B", kSeparator}},
        {engine::LogType::Assert, "no", "  at C", {kSeparator, stamp + "\tno", "", "  at C", kSeparator}},
        {engine::LogType::Exception, "boom", "  at D\n", {kSeparator, stamp + "\tboom", "", "  at D", kSeparator}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.type));
        // The file keeps growing from case to case, so the lines already there are counted and
        // only the later ones compared.
        const std::size_t before = Body(Logger::CurrentLogFilePath()).size();
        // Through the engine's log event, and through Report, alike; read back while the file is open.
        for (int viaReport = 0; viaReport < 2; ++viaReport) {
            if (viaReport != 0)
                Logger::Report(c.type, c.message, c.trace);
            else
                engine::Debug::Write(c.type, c.message, c.trace);
        }
        std::vector<std::string> body = Body(Logger::CurrentLogFilePath());
        std::vector<std::string> added(body.begin() + static_cast<std::ptrdiff_t>(before), body.end());
        // Each record is written once by each route, so its lines are expected two times in a row.
        std::vector<std::string> twice = c.lines;
        twice.insert(twice.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(added, twice);
    }
}

// With the clock pinned, both starts arrive at the same file name. The second must take a new name
// instead of overwriting or appending to the first.
TEST_F(LoggerTest, Init_SecondStartInTheSameSecond_KeepsTheFirstFile)
{
    base::ClockScope clock(base::DateTime(2026, 3, 5, 7, 8, 9, base::DateTimeKind::Local));
    Logger::Init();
    const std::string first = Logger::CurrentLogFilePath();
    engine::Debug::Log("first run");
    Logger::Close();

    Logger::Init();
    const std::string second = Logger::CurrentLogFilePath();
    engine::Debug::Log("second run");
    Logger::Close();

    // Cuts the four characters of ".txt" and puts the counter in front of the extension.
    EXPECT_EQ(second, first.substr(0, first.size() - 4) + "_1.txt");
    EXPECT_EQ(Body(first), std::vector<std::string>{"03/05/2026 07:08:09\tfirst run"});
    EXPECT_EQ(Body(second), std::vector<std::string>{"03/05/2026 07:08:09\tsecond run"});
}

// Four threads write 200 records each, errors on even numbers and plain messages on odd ones. Only
// the multi-line error records can be torn apart, so each carries its id in three places for the
// check below.
TEST_F(LoggerTest, Records_FromManyThreads_NeverInterleave)
{
    Logger::Init();
    constexpr int kThreads = 4;
    constexpr int kRecords = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kRecords; ++i) {
                const std::string id = std::to_string(t) + ":" + std::to_string(i);
                if (i % 2 == 0)
                    engine::Debug::Write(engine::LogType::Error, "err " + id, "  at " + id + "\n  at end " + id + "\n");
                else
                    engine::Debug::Write(engine::LogType::Log, "msg " + id, "");
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // Walk the file: each error record must be its six lines in order, with its own id throughout.
    const std::vector<std::string> body = Body(Logger::CurrentLogFilePath());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < body.size();) {
        if (body[i] == kSeparator) {
            // Makes sure a whole six-line record is left before its lines are indexed.
            ASSERT_LE(i + 6, body.size());
            const std::size_t tab = body[i + 1].find("\terr ");
            ASSERT_NE(tab, std::string::npos) << body[i + 1];
            // The searched text, a tab and "err ", is five characters long; what follows is the
            // id, such as "2:14".
            const std::string id = body[i + 1].substr(tab + 5);
            EXPECT_EQ(body[i + 2], "");
            EXPECT_EQ(body[i + 3], "  at " + id);
            EXPECT_EQ(body[i + 4], "  at end " + id);
            EXPECT_EQ(body[i + 5], kSeparator);
            seen.insert("err " + id);
            i += 6;
        } else {
            const std::size_t tab = body[i].find("\tmsg ");
            ASSERT_NE(tab, std::string::npos) << body[i];
            seen.insert(body[i].substr(tab + 1));
            ++i;
        }
    }
    // The ids are unique, so 800 different entries mean that no record was lost.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kRecords));
}

TEST_F(LoggerTest, Quit_ClosesTheFile_LaterMessagesAreDroppedQuietly)
{
    Logger::Init();
    // Kept now, because the logger reports an empty path once it is closed.
    const std::string path = Logger::CurrentLogFilePath();
    engine::Debug::Log("before quit");
    // Raises the quit event by hand; the logger must be subscribed to it for the file to close.
    ApplicationManager::OnQuit().Invoke();

    EXPECT_EQ(Logger::CurrentLogFilePath(), "");
    logs.clear();
    engine::Debug::Log("after quit");
    // With no file open, a direct report is dropped as well and must not log a complaint of its
    // own.
    Logger::Report(engine::LogType::Error, "after quit", "  at X\n");
    ASSERT_EQ(logs.size(), 1u); // only the message itself: nothing reported a failure
    const std::vector<std::string> body = Body(path);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_NE(body[0].find("\tbefore quit"), std::string::npos);
    EXPECT_EQ(engine::Application::logMessageReceivedThreaded().Count(), 0u);
}

// An ordinary file occupies the folder's path, so the folder can't be created. `Init` must throw
// and leave neither a path nor a subscription behind, and a later `Report` must not throw.
TEST_F(LoggerTest, Init_FolderCannotBeMade_FailsAndDropsRecords)
{
    std::filesystem::create_directories(LogFolder().parent_path());
    std::ofstream(LogFolder()) << "a file where the folder should be";

    EXPECT_ANY_THROW(Logger::Init());
    EXPECT_EQ(Logger::CurrentLogFilePath(), "");
    EXPECT_EQ(engine::Application::logMessageReceivedThreaded().Count(), 0u);
    Logger::Report(engine::LogType::Log, "dropped", "");
}

// The first call also creates the folder that the files below are written into.
TEST_F(LoggerTest, GetLogFileNameList_KeepsTxtFilesWithoutExtension)
{
    // A missing folder gives an empty list and is created.
    EXPECT_TRUE(Logger::GetLogFileNameList().empty());
    EXPECT_TRUE(std::filesystem::is_directory(LogFolder()));

    // The extension is compared with case, so "b.TXT" is left out. A file named just ".txt" has no
    // extension by the rules of `std::filesystem`, and it is left out too.
    for (const char* name : {"a.txt", "b.TXT", "c.log", "d#1_2.txt", ".txt"})
        std::ofstream(LogFolder() / name) << "x";
    // A directory with a matching name must not be listed.
    std::filesystem::create_directories(LogFolder() / "folder.txt");

    std::vector<std::string> names = Logger::GetLogFileNameList();
    // Directory iteration has no defined order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "d#1_2"}));
}

} // namespace
} // namespace QX::Vantel::testing
