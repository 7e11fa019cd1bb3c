/*
 * Tests a key-value store kept in an SQLite file, from typed reads and writes up to crashes,
 * locked files, full disks and damaged files. Changes are visible to reads at once, CommitFrame
 * hands a frame's changes to a writer, and Save waits for the writer's attempt to commit them.
 * Several tests check twice, in memory and after reopening, or look at the file through a second
 * connection. The crash tests fork writer processes that report frames through a pipe, kill them,
 * and check that whole frames survived. The store is closed before such a fork.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Application.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "tests/platform/engine/LogCapture.h"
#include "tests/platform/engine/ScratchDirectory.h"
#include "tests/platform/engine/SmallDisk.h"
#include "tests/platform/engine/SqliteConnection.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using Connection = test::SqliteConnection;

// Kills and reaps a child process, also when an assertion ends the test early.
struct Reaper
{
    pid_t pid;
    int status = 0;
    void Kill()
    {
        // A pid of 0 marks a child already reaped, so the destructor after an explicit Kill does
        // nothing. The test also keeps a failed fork's -1 away from kill, where it would address
        // every process the user may signal.
        if (pid > 0) {
            kill(pid, SIGKILL);
            // Waiting keeps the exit status for the caller's check and guarantees that the writer
            // is gone before the file is opened again.
            waitpid(pid, &status, 0);
        }
        pid = 0;
    }
    ~Reaper() { Kill(); }
};

// Frames as a writer process writes them: kFrameKeys texts that name their frame, then "last".
constexpr int kFrameKeys = 8;

std::string FrameKey(int32_t frame, int i)
{
    // For example, frame 12 and i 3 give "frame12.3".
    return "frame" + std::to_string(frame) + "." + std::to_string(i);
}

// In a child process: writes frames after the store's "last" for ever, saving every `saveEvery` frames and
// then telling `saved` the frame.
[[noreturn]] void WriteFrames(const std::string& path, const std::string& payload, int saveEvery,
                              const std::function<void(int32_t)>& saved)
{
    PlayerPrefs::Open(path);
    // Continues after the frame the file ends with, so a new writer extends the run of frames left
    // by the killed one. An empty store gives 0 and starts at frame 1.
    for (int32_t frame = PlayerPrefs::GetInt("last") + 1; frame < 1000000; ++frame) {
        for (int i = 0; i < kFrameKeys; ++i)
            PlayerPrefs::SetString(FrameKey(frame, i), payload + std::to_string(frame));
        // Belongs to the same frame as the texts, so it can name a frame only if that frame's
        // texts are there too.
        PlayerPrefs::SetInt("last", frame);
        // Most frames are only handed over; a saved one is known to be on disk.
        PlayerPrefs::CommitFrame();
        if (frame % saveEvery != 0)
            continue;
        PlayerPrefs::Save();
        saved(frame);
    }
    // Leaves without running the exit handlers copied from the parent process.
    _exit(0);
}

// Every frame up to the open store's "last" is there whole, and nothing of the next one.
void ExpectWholeFrames(const std::string& payload)
{
    // With last at 9, the texts of frames 1 to 9 must all be present, 72 in total, and those of
    // frame 10 absent. A missing "last" reads as 0, so then not even frame 1 may have left a text.
    const int32_t last = PlayerPrefs::GetInt("last");
    for (int32_t frame = 1; frame <= last; ++frame) {
        for (int i = 0; i < kFrameKeys; ++i)
            ASSERT_EQ(PlayerPrefs::GetString(FrameKey(frame, i)), payload + std::to_string(frame))
                << FrameKey(frame, i);
    }
    for (int i = 0; i < kFrameKeys; ++i)
        EXPECT_FALSE(PlayerPrefs::HasKey(FrameKey(last + 1, i))) << "a frame is written whole or not at all";
}

class PlayerPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override { PlayerPrefs::Open(StorePath()); }
    void TearDown() override { PlayerPrefs::Close(); }

    std::string StorePath() const { return m_dir.File("prefs.sqlite"); }
    void Reopen()
    {
        // Close also writes changes that no CommitFrame has handed over, so what is read after
        // Open comes from the file.
        PlayerPrefs::Close();
        PlayerPrefs::Open(StorePath());
    }
    std::vector<std::string> AsideFiles() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(m_dir.Path())) {
            std::string name = entry.path().filename().string();
            // A moved store may have a write-ahead log beside it; skipping that makes the result
            // count stores, not files.
            if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos)
                found.push_back(entry.path().string());
        }
        return found;
    }

    test::ScratchDirectory m_dir;
    test::LogCapture m_log;
};

TEST_F(PlayerPrefsTest, Get_KeyOfEachType_GivesValueOnlyForItsOwnType)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> store;
        int32_t expectedInt;
        float expectedFloat;
        std::string expectedString;
    };
    // The fallbacks differ from every stored value, so a read that gives one back proves that the
    // stored type did not match.
    constexpr int32_t kInt = -7;
    constexpr float kFloat = -1.5f;
    const std::string kText = "fallback";
    const Case cases[] = {
        {"int", [](const std::string& k) { PlayerPrefs::SetInt(k, 42); }, 42, kFloat, kText},
        {"float", [](const std::string& k) { PlayerPrefs::SetFloat(k, 2.5f); }, kInt, 2.5f, kText},
        {"numeric text", [](const std::string& k) { PlayerPrefs::SetString(k, "7"); }, kInt, kFloat, "7"},
        {"empty text", [](const std::string& k) { PlayerPrefs::SetString(k, ""); }, kInt, kFloat, ""},
        {"int replaced by text",
         [](const std::string& k) {
             PlayerPrefs::SetInt(k, 1);
             PlayerPrefs::SetString(k, "one");
         },
         kInt, kFloat, "one"},
        {"text replaced by float",
         [](const std::string& k) {
             PlayerPrefs::SetString(k, "one");
             PlayerPrefs::SetFloat(k, 0.25f);
         },
         kInt, 0.25f, kText},
        {"missing", [](const std::string&) {}, kInt, kFloat, kText},
    };
    // The case name is the key, so all cases live in one store side by side; the last one writes
    // nothing.
    for (const Case& c : cases)
        c.store(c.name);

    // The type must survive the file as well as memory.
    for (bool reopened : {false, true}) {
        if (reopened) {
            PlayerPrefs::CommitFrame();
            Reopen();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (reopened ? " after reopening" : " in memory"));
            EXPECT_EQ(PlayerPrefs::GetInt(c.name, kInt), c.expectedInt);
            EXPECT_EQ(PlayerPrefs::GetFloat(c.name, kFloat), c.expectedFloat);
            EXPECT_EQ(PlayerPrefs::GetString(c.name, kText), c.expectedString);
            EXPECT_EQ(PlayerPrefs::HasKey(c.name), std::string(c.name) != "missing");
        }
    }
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_TRUE(m_log.Of(LogType::Error).empty());
}

TEST_F(PlayerPrefsTest, Numbers_AtTheirLimits_SurviveTheFileBitForBit)
{
    const int32_t ints[] = {std::numeric_limits<int32_t>::min(), -1, 0, std::numeric_limits<int32_t>::max()};
    // Under ==, -0.0f equals 0.0f and a lost sign would go unnoticed, hence the comparison of bits
    // below. The literal 16777217 is one above 2 to the 24th and is already rounded to 16777216
    // when it is stored in the array.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::infinity(),
                            16777217.0f};
    for (std::size_t i = 0; i < std::size(ints); ++i)
        PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    // NaN is kept out of the table because only its being NaN is checked, not its bits. The
    // fallback of 1.0 below makes a lost value visible.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::CommitFrame();
    Reopen();

    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i)), ints[i]) << i;
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
    EXPECT_TRUE(m_log.Of(LogType::Error).empty());
}

TEST_F(PlayerPrefsTest, Texts_WithQuotesSqlAndAnyBytes_RoundTripAsKeysAndValues)
{
    // The list holds keys that differ only by case or by what follows a zero byte, so keys must be
    // compared byte by byte over their full length. The length argument keeps the literal from
    // ending at its zero byte.
    const std::string texts[] = {
        "O'Brien",
        "say \"hi\"",
        "'); DROP TABLE prefs; --",
        "\" OR 1=1; DELETE FROM prefs WHERE key LIKE '%",
        "?1 ?2 :name @x $y",
        "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\x89 caf\xC3\xA9",
        std::string("a\0b", 3),
        std::string("a"),
        std::string("A"),
        "line one\nline two\r\n\ttab",
        "",
        "[3,0,2,1]",
        std::string(100000, 'z'),
    };
    for (const std::string& text : texts)
        PlayerPrefs::SetString(text, "value of " + text);
    PlayerPrefs::CommitFrame();
    Reopen();

    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        ASSERT_TRUE(PlayerPrefs::HasKey(text));
        EXPECT_EQ(PlayerPrefs::GetString(text), "value of " + text);
    }
    // This key was never stored. Finding it would mean that keys are cut at the zero byte and it
    // matched "a".
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string("a\0", 2)));
    EXPECT_TRUE(m_log.Of(LogType::Error).empty());
}

TEST_F(PlayerPrefsTest, DeleteKey_WithinAndAcrossFrames_LeavesOnlyTheLastWord)
{
    PlayerPrefs::SetInt("committed", 1);
    PlayerPrefs::SetInt("reborn", 1);
    PlayerPrefs::CommitFrame();

    // Covers deleting a committed key, a key that never reached the file, a key set again with
    // another type, and one that never existed.
    PlayerPrefs::DeleteKey("committed");
    PlayerPrefs::SetInt("transient", 2);
    PlayerPrefs::DeleteKey("transient");
    PlayerPrefs::DeleteKey("reborn");
    PlayerPrefs::SetString("reborn", "again");
    PlayerPrefs::DeleteKey("never there");

    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopening" : "in memory");
        if (reopened) {
            PlayerPrefs::CommitFrame();
            Reopen();
        }
        EXPECT_FALSE(PlayerPrefs::HasKey("committed"));
        EXPECT_EQ(PlayerPrefs::GetInt("committed", -1), -1);
        EXPECT_FALSE(PlayerPrefs::HasKey("transient"));
        EXPECT_EQ(PlayerPrefs::GetString("reborn"), "again");
        EXPECT_FALSE(PlayerPrefs::HasKey("never there"));
    }
}

// Many keys, each set, set again, deleted and set anew within and across frames, against a plain map:
// reads and the file agree with it at every step, whatever the keys' order in the store's own table.
TEST_F(PlayerPrefsTest, ManyKeysChangedRepeatedlyWithinAndAcrossFrames_ReadsAndFileKeepTheLastWord)
{
    std::map<std::string, int32_t> expected;
    uint32_t seed = 12345;
    const auto next = [&](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken.
        return (seed >> 8) % bound;
    };
    const auto check = [&] {
        // Goes over all possible keys, not just the expected ones, so a deleted key that comes
        // back is found too.
        for (uint32_t i = 0; i < 3000; ++i) {
            const std::string key = "k" + std::to_string(i);
            const auto it = expected.find(key);
            ASSERT_EQ(PlayerPrefs::HasKey(key), it != expected.end()) << key;
            if (it != expected.end()) {
                ASSERT_EQ(PlayerPrefs::GetInt(key, -1), it->second) << key;
            }
        }
    };
    for (int32_t frame = 1; frame <= 12; ++frame) {
        if (frame == 6) {
            // Half-way through, DeleteAll meets a well-filled table, and the same frame goes on
            // writing after it.
            PlayerPrefs::DeleteAll();
            expected.clear();
        }
        for (int change = 0; change < 1500; ++change) {
            // 1500 changes drawn from 3000 keys hit some keys several times in a frame; about a
            // quarter of the changes are deletions.
            const std::string key = "k" + std::to_string(next(3000));
            if (next(4) == 0) {
                PlayerPrefs::DeleteKey(key);
                expected.erase(key);
            } else {
                const auto value = static_cast<int32_t>(next(1000));
                PlayerPrefs::SetInt(key, value);
                expected[key] = value;
            }
        }
        // Checked before the hand-over, so reads must already include the frame's pending changes.
        check();
        PlayerPrefs::CommitFrame();
    }
    Reopen();
    check();
}

TEST_F(PlayerPrefsTest, DeleteAll_ThenWritesInTheSameFrame_KeepsOnlyTheNewWrites)
{
    PlayerPrefs::SetInt("old", 1);
    PlayerPrefs::SetString("older", "x");
    PlayerPrefs::CommitFrame();
    PlayerPrefs::SetInt("pending", 2);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
    PlayerPrefs::SetInt("new", 3);
    PlayerPrefs::CommitFrame();
    Reopen();

    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_FALSE(PlayerPrefs::HasKey("older"));
    EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 3);
}

TEST_F(PlayerPrefsTest, CommitFrame_HandsTheFrameToTheWriter_WhichCommitsItInOneGo)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    // A separate connection sees only committed data, so it shows what is in the file and not what
    // the store holds in memory.
    Connection other(StorePath());
    EXPECT_EQ(other.CountRows("a"), 0) << "changes reach the file only once the frame hands them over";

    PlayerPrefs::CommitFrame();
    PlayerPrefs::Save(); // nothing more to hand over: waits for the frame's commit
    EXPECT_EQ(other.CountRows("a"), 1);
    EXPECT_EQ(other.CountRows("b"), 1);

    PlayerPrefs::DeleteKey("a");
    // Save hands over the pending deletion by itself, without a CommitFrame before it.
    PlayerPrefs::Save();
    EXPECT_EQ(other.CountRows("a"), 0);
}

TEST_F(PlayerPrefsTest, PausingLosingFocusOrQuitting_WaitsUntilTheChangesAreOnDisk)
{
    struct Case
    {
        const char* name;
        std::function<void()> leave;
        std::function<void()> back;
    };
    const Case cases[] = {
        {"pause", [] { Application::SetPaused(true); }, [] { Application::SetPaused(false); }},
        {"focus loss", [] { Application::SetFocused(false); }, [] { Application::SetFocused(true); }},
        {"quit", [] { Application::NotifyQuitting(); }, [] { Application::Reset(); }},
    };
    Connection other(StorePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetString(c.name, "saved");
        // The event must not return before the commit, since the row is counted right after it
        // without a Save.
        c.leave();
        EXPECT_EQ(other.CountRows(c.name), 1);
        c.back();
    }
}

TEST_F(PlayerPrefsTest, CommitFrame_FileLockedByAnother_KeepsChangesAndReportsOnce)
{
    Connection other(StorePath());
    // Takes SQLite's single write lock, so the store's commits fail until the COMMIT below.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    PlayerPrefs::SetInt("kept", 5);
    PlayerPrefs::CommitFrame();
    PlayerPrefs::Save();
    PlayerPrefs::CommitFrame();
    PlayerPrefs::Save();
    EXPECT_EQ(m_log.Of(LogType::Error).size(), 1u) << "a store that keeps failing reports once";
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 5);

    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    // No key is set again here; the change kept from the failed frames goes out with this one.
    PlayerPrefs::CommitFrame();
    PlayerPrefs::Save();
    EXPECT_EQ(other.CountRows("kept"), 1);
    EXPECT_EQ(m_log.Of(LogType::Error).size(), 1u);
}

TEST_F(PlayerPrefsTest, Open_FileLockedByAnother_RunsOnItsValuesAndCommitsEverythingOnceItOpens)
{
    PlayerPrefs::SetInt("gold", 500);
    PlayerPrefs::SetInt("kept", 7);
    PlayerPrefs::SetInt("dropped", 1);
    PlayerPrefs::Close();
    // Taken while the store is closed, as the reference for the check that a locked file is not
    // touched.
    const std::string original = ReadBytes(StorePath());

    // Another process holds the file so that nothing else may read or write it the ordinary way.
    auto other = std::make_unique<Connection>(StorePath());
    ASSERT_EQ(other->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"), SQLITE_OK);
    PlayerPrefs::Open(StorePath());
    EXPECT_EQ(m_log.Of(LogType::Error).size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 500) << "the values are read without writing to the file";
    PlayerPrefs::SetInt("gold", 600);
    PlayerPrefs::SetInt("new", 1);
    // A deletion made without a usable file must be remembered too, or "dropped" would return with
    // the old values.
    PlayerPrefs::DeleteKey("dropped");
    PlayerPrefs::CommitFrame();
    PlayerPrefs::Save();
    EXPECT_EQ(m_log.Of(LogType::Error).size(), 1u) << "each frame tries again, without a report of its own";
    EXPECT_TRUE(ReadBytes(StorePath()) == original) << "the file is left as it was";
    EXPECT_TRUE(AsideFiles().empty());

    other.reset();
    PlayerPrefs::SetInt("later", 2);
    PlayerPrefs::CommitFrame();
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 600);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 600);
    // Never touched during the lock, so it shows that the changes are merged into the file and do
    // not replace it.
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("later"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("dropped"));
    EXPECT_EQ(m_log.Of(LogType::Error).size(), 1u);
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PlayerPrefsTest, ProcessKilledMidWrite_StoreReopensWithEveryCommittedFrame)
{
    // Eight texts of 2048 bytes make more than 16 KB per frame, so a commit takes many writes that
    // a kill can land between.
    const std::string payload(2048, 'p');
    PlayerPrefs::Close();

    // Each round lets a writer run for a different time before killing it, so that the kill lands at
    // different points of a frame's commit; the store must come back whole every time.
    for (useconds_t runFor : {0u, 150u, 400u, 900u, 1700u, 2600u, 4100u, 6500u, 9000u, 13000u}) {
        SCOPED_TRACE("killed " + std::to_string(runFor) + " us after the first committed frame");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Does not return, so the child never runs on into the parent's test code.
            WriteFrames(StorePath(), payload, 3, [&](int32_t frame) {
                if (write(fds[1], &frame, sizeof frame) != sizeof frame)
                    _exit(3);
            });
        }
        Reaper writer{child};
        // With the parent's copy of the write end open, the reads below would never see the end of
        // the pipe.
        close(fds[1]);
        int32_t reported = 0;
        // Blocks until the writer's first save, so the run time is counted from a frame known to
        // be on disk.
        ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        usleep(runFor);
        writer.Kill();
        ASSERT_TRUE(WIFSIGNALED(writer.status));
        // Reports sent before the kill may still be in the pipe; the newest is the strongest
        // promise the store has to keep.
        for (int32_t more = 0; read(fds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more);)
            reported = more;
        close(fds[0]);

        PlayerPrefs::Open(StorePath());
        EXPECT_TRUE(m_log.Of(LogType::Error).empty());
        // May be higher than the report, because frames between two saves are committed without
        // being reported: after a report of 6, the file may hold 8.
        EXPECT_GE(PlayerPrefs::GetInt("last"), reported);
        ExpectWholeFrames(payload);
        PlayerPrefs::Close();
    }
}

// Runs `body` on a small disk mounted over a directory of the scratch directory, and fails or skips the
// test as the child says.
void OnSmallDisk(const test::ScratchDirectory& dir, std::size_t bytes,
                 const std::function<void(test::SmallDisk&, const std::string&)>& body)
{
    PlayerPrefs::Close(); // no writer thread may hold the store's lock at the fork
    const fs::path mountPoint = dir.Path() / "disk";
    fs::create_directories(mountPoint);
    const int status = test::SmallDisk::Run(mountPoint, bytes, [&](test::SmallDisk& disk) {
        body(disk, (mountPoint / "prefs.sqlite").string());
        PlayerPrefs::Close();
    });
    // The skip leaves only this function, so a caller with more cases has to check IsSkipped
    // itself.
    if (status == test::SmallDisk::kCannotMount)
        GTEST_SKIP() << "no small disk can be mounted here";
    EXPECT_EQ(status, 0) << "the child's failures are printed above";
}

std::vector<std::string> AsideFilesIn(const fs::path& dir)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Matches companion files too, which is enough for callers that only want to know that
        // nothing was moved.
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

TEST_F(PlayerPrefsTest, Open_FullDiskOrReadOnlyFolder_KeepsTheStoreAndCommitsEverythingOnceItCan)
{
    struct Case
    {
        const char* name;
        std::function<void(test::SmallDisk&)> block;
        std::function<void(test::SmallDisk&)> unblock;
    };
    const Case cases[] = {
        {"full disk", [](test::SmallDisk& d) { d.Fill(); }, [](test::SmallDisk& d) { d.Free(); }},
        {"read-only folder", [](test::SmallDisk& d) { d.SetReadOnly(true); },
         [](test::SmallDisk& d) { d.SetReadOnly(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnSmallDisk(m_dir, std::size_t{1} << 20, [&](test::SmallDisk& disk, const std::string& path) {
            PlayerPrefs::Open(path);
            PlayerPrefs::SetInt("gold", 500);
            PlayerPrefs::SetString("name", "player");
            PlayerPrefs::Close();
            // Holds for the second case too, although the first logs an error: that happened in
            // another child's copy of the log.
            ASSERT_TRUE(m_log.Of(LogType::Error).empty());

            c.block(disk);
            PlayerPrefs::Open(path);
            EXPECT_EQ(m_log.Of(LogType::Error).size(), 1u);
            EXPECT_EQ(PlayerPrefs::GetInt("gold"), 500) << "the values are read without writing to the file";
            PlayerPrefs::SetInt("gold", 600);
            PlayerPrefs::SetInt("gems", 3);
            for (int frame = 0; frame < 3; ++frame) {
                PlayerPrefs::CommitFrame();
                PlayerPrefs::Save();
            }
            EXPECT_EQ(m_log.Of(LogType::Error).size(), 1u) << "the store is opened again each frame, reported once";
            EXPECT_TRUE(AsideFilesIn(fs::path(path).parent_path()).empty()) << "a healthy store is never moved";

            c.unblock(disk);
            PlayerPrefs::CommitFrame();
            PlayerPrefs::Save();
            PlayerPrefs::Close();
            PlayerPrefs::Open(path);
            EXPECT_EQ(PlayerPrefs::GetInt("gold"), 600);
            EXPECT_EQ(PlayerPrefs::GetInt("gems"), 3);
            EXPECT_EQ(PlayerPrefs::GetString("name"), "player");
            EXPECT_EQ(m_log.Of(LogType::Error).size(), 1u);
        });
        if (IsSkipped())
            return;
    }
}

TEST_F(PlayerPrefsTest, ProcessKilledWhileTheDiskIsFull_LosesNoCommittedFrameOnceTheDiskIsFreed)
{
    const std::string payload(512, 'p');
    OnSmallDisk(m_dir, std::size_t{8} << 20, [&](test::SmallDisk& disk, const std::string& path) {
        // A writer that reports, every few frames, the frame it handed over last and the last one on disk.
        struct Report
        {
            int32_t handedOver;
            int32_t onDisk;
        };
        auto startWriter = [&](int fds[2]) {
            const pid_t child = fork();
            if (child != 0)
                return child;
            close(fds[0]);
            // Opened in the child after the first save, when the file exists; a connection must
            // not be carried across a fork.
            std::unique_ptr<Connection> reader;
            WriteFrames(path, payload, 4, [&](int32_t frame) {
                if (!reader)
                    reader = std::make_unique<Connection>(path);
                const Report report{frame, static_cast<int32_t>(reader->IntOf("last", -1))};
                if (write(fds[1], &report, sizeof report) != sizeof report)
                    _exit(3);
            });
        };

        // Killed while the disk is still full, then killed after it was freed and the writer caught up.
        for (const bool freedFirst : {false, true}) {
            SCOPED_TRACE(freedFirst ? "killed after the disk was freed" : "killed while the disk is full");
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            Reaper writer{startWriter(fds)};
            ASSERT_GT(writer.pid, 0);
            close(fds[1]);
            int32_t onDisk = 0;
            int reports = 0;
            // Gives false at the end of the pipe and after 100000 reports, so a writer that never
            // catches up fails the test and does not hang it.
            auto next = [&](Report& report) {
                if (read(fds[0], &report, sizeof report) != static_cast<ssize_t>(sizeof report))
                    return false;
                onDisk = std::max(onDisk, report.onDisk);
                return ++reports < 100000;
            };
            Report report{};
            ASSERT_TRUE(next(report));
            disk.Fill();
            // Frames go on being handed over while their commits fail.
            for (int frames = 0; frames < 40; ++frames)
                ASSERT_TRUE(next(report));
            // By now 40 reports have come in, one per four frames, so about 160 frames were handed
            // over since the disk was filled.
            ASSERT_LT(report.onDisk, report.handedOver) << "the disk is full: commits fail";
            int32_t handedBeforeFree = 0;
            if (freedFirst) {
                // Frames up to this one were handed over while there was no room. Once onDisk
                // reaches it, the backlog has been committed and must survive the kill.
                handedBeforeFree = report.handedOver;
                disk.Free();
                while (report.onDisk < handedBeforeFree)
                    ASSERT_TRUE(next(report)) << "the writer never caught up";
            }
            writer.Kill();
            EXPECT_TRUE(WIFSIGNALED(writer.status));
            while (next(report)) {
            }
            close(fds[0]);
            // Needed when the writer was killed on the full disk, so that the store has room to
            // open.
            disk.Free();

            PlayerPrefs::Open(path);
            EXPECT_TRUE(m_log.Of(LogType::Error).empty());
            const int32_t last = PlayerPrefs::GetInt("last");
            // Frames only handed over may be lost with the process; those seen on disk by the
            // second connection may not.
            EXPECT_GE(last, onDisk);
            EXPECT_GE(last, handedBeforeFree) << "what was handed over while the disk was full is committed after";
            ExpectWholeFrames(payload);
            EXPECT_TRUE(AsideFilesIn(fs::path(path).parent_path()).empty());
            PlayerPrefs::Close();
        }
    });
}

TEST_F(PlayerPrefsTest, Open_UnreadableFile_MovesItAsideAndStartsEmpty)
{
    PlayerPrefs::Close();
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // The second file starts with SQLite's real 16-byte header and is filled up to 8192 bytes, so
    // the header alone must not pass for a store.
    const Case cases[] = {
        {"random bytes", [](const std::string& p) { WriteBytes(p, std::string(4096, '\x5a')); }},
        {"header then garbage",
         [](const std::string& p) { WriteBytes(p, std::string("SQLite format 3\0", 16) + std::string(8176, '\xab')); }},
        {"another program's database",
         [](const std::string& p) {
             Connection db(p);
             // A valid database with a prefs table of other columns, so the schema has to be
             // checked as well.
             db.Exec("CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);");
         }},
        {"damaged page",
         [](const std::string& p) {
             PlayerPrefs::Open(p);
             for (int i = 0; i < 300; ++i)
                 PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
             PlayerPrefs::Close();
             std::string bytes = ReadBytes(p);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Bytes 4104 to 12287 are overwritten. The first 4096 bytes with the header stay
             // whole, so the file still looks like a database and the damage shows only further
             // in.
             std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 3 * 4096, '\xff');
             WriteBytes(p, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchDirectory dir;
        const std::string path = dir.File("prefs.sqlite");
        c.make(path);
        const std::string original = ReadBytes(path);
        // A log for each case, so the count of one error is not raised by the cases before.
        test::LogCapture log;

        PlayerPrefs::Open(path);
        const auto errors = log.Of(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].condition.find(path), std::string::npos) << errors[0].condition;
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0)
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0].string()) == original) << "the moved file keeps its bytes";

        PlayerPrefs::SetInt("fresh", 9);
        PlayerPrefs::Close();
        PlayerPrefs::Open(path);
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 9);
        EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, Open_EmptyFile_IsAnEmptyStoreNotACorruptOne)
{
    PlayerPrefs::Close();
    // SQLite treats a file of zero bytes as a new database, so nothing is to be moved or reported.
    WriteBytes(StorePath(), "");
    PlayerPrefs::Open(StorePath());
    PlayerPrefs::SetInt("k", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_TRUE(m_log.Of(LogType::Error).empty());
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PlayerPrefsTest, FirstUse_WithoutOpen_OpensTheStoreUnderThePersistentDataPath)
{
    PlayerPrefs::Close();
    test::EnvironmentScope environment;
    environment.Set("BINGO_DATA_DIR", m_dir.File("data"));
    Application::Reset();

    // The first use opens the store, so the data folder has to be set and the application reset
    // before this line.
    PlayerPrefs::SetInt("lazy", 1);
    EXPECT_EQ(PlayerPrefs::Path(), m_dir.File("data") + "/prefs.sqlite");
    PlayerPrefs::Save();
    EXPECT_EQ(Connection(m_dir.File("data/prefs.sqlite")).CountRows("lazy"), 1);
    PlayerPrefs::Close();
    Application::Reset();
}

} // namespace
} // namespace engine
