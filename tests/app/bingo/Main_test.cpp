// The program as a player starts it: a few headless frames with the built-in folder, the content catalog and
// the data folder the build gives it, or with one of them unusable; a screenshot of its last frame.

#include "platform/graphics/ImageCodec.h"
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a finished run leaves to check. The status starts at -1, which no test expects, so an
// outcome that was not filled in cannot pass.
struct Outcome
{
    int status = -1;
    std::vector<std::string> errorLines;
};

// Runs the program for a few frames (or with the arguments given) with these environment variables added,
// keeping its stderr.
Outcome RunProgram(const std::map<std::string, std::string>& environment,
                   std::vector<std::string> arguments = {"--headless", "--frames", "30"})
{
    // By convention the first argument is the program itself, so callers pass just the options.
    arguments.insert(arguments.begin(), BINGO_PROGRAM);
    std::vector<char*> argv;
    // execv takes mutable char pointers, and these point into the strings of arguments. The vector
    // must not grow or change from here until the child has started, or the pointers would dangle.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    const support::ChildOutcome child = support::RunChild([&](int pipe) {
        // The checks read the program's stderr, so it goes into the pipe, while stdout is thrown
        // away to keep it out of the test's own output.
        dup2(pipe, STDERR_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        for (const auto& [name, value] : environment) {
            // The last argument replaces an inherited variable of the same name; variables not
            // named here reach the program as the test process has them.
            setenv(name.c_str(), value.c_str(), 1);
        }
        execv(BINGO_PROGRAM, argv.data());
        // Reached only when execv fails. 127 is the shell's status for a command that cannot be
        // run, and _exit skips the exit handlers copied from the test process.
        _exit(127);
    });
    Outcome outcome;
    outcome.status = child.status;
    std::istringstream lines(child.output);
    for (std::string line; std::getline(lines, line);) {
        outcome.errorLines.push_back(line);
    }
    return outcome;
}

// Gives each test a scratch folder of its own with an empty data folder in it, so that runs do not
// see each other's saved state.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the text must be a mutable string,
        // and afterwards it holds the path of the folder made.
        std::string pattern = (fs::temp_directory_path() / "bingo-program-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_scratch = pattern;
        fs::create_directories(m_scratch / "data");
    }
    void TearDown() override
    {
        // With an error code remove_all does not throw on a file system error, so a failed
        // clean-up does not fail the test.
        std::error_code ignored;
        fs::remove_all(m_scratch, ignored);
    }

    // The program's own built-in folder, copied so that a test may change it.
    fs::path CopyOfBuiltIn()
    {
        // copy_file throws when its target exists, so a test that asks for a second copy must
        // remove the first one before.
        const fs::path copy = m_scratch / "Resources";
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(fs::path(BINGO_PROGRAM).parent_path() / "Resources")) {
            fs::copy_file(entry.path(), copy / entry.path().filename());
        }
        return copy;
    }

    fs::path m_scratch;
};

TEST_F(ProgramTest, Start_WithWhatTheBuildGives_RunsTheGameAndEndsWithStatusZero)
{
    // Just the data folder is redirected; the built-in folder and the catalog stay as the build
    // set them.
    const Outcome outcome = RunProgram({{"BINGO_DATA_DIR", (m_scratch / "data").string()}});
    EXPECT_EQ(outcome.status, 0);
    for (const std::string& line : outcome.errorLines) {
        EXPECT_EQ(line.find("could not start"), std::string::npos) << line;
    }
}

// Each case spoils one input and leaves the others usable, so the single line the program prints
// must come from that input. The named function gives the text to look for, which is built from
// the scratch path where the path is what went wrong.
TEST_F(ProgramTest, Start_WhatTheGameNeedsIsUnusable_SaysWhatInOneLineAndEndsWithStatusOne)
{
    struct Case
    {
        const char* name;
        std::function<std::map<std::string, std::string>(const fs::path&)> setUp;
        // What the line must name.
        std::function<std::string(const fs::path&)> named;
    };
    const Case cases[] = {
        {"a script image the built-in key rejects",
         [this](const fs::path&) {
             const fs::path builtIn = CopyOfBuiltIn();
             // Another key than the one the image is signed with.
             std::ofstream(builtIn / "HotUpdateSignatureConfig.json", std::ios::trunc)
                 << R"({"mPublicKey":"O2onvM62pC1io6jQKm8Nc2UyFXcd4kOmOsBIoYtZ2ik="})";
             return std::map<std::string, std::string>{{"BINGO_RESOURCES_DIR", builtIn.string()}};
         },
         [](const fs::path&) { return std::string("HotUpdateProject.bytes"); }},
        {"a missing built-in folder",
         [](const fs::path& scratch) {
             return std::map<std::string, std::string>{{"BINGO_RESOURCES_DIR", (scratch / "gone").string()}};
         },
         [](const fs::path& scratch) { return (scratch / "gone").string(); }},
        {"a missing content catalog",
         [](const fs::path& scratch) {
             return std::map<std::string, std::string>{{"BINGO_CONTENT_CATALOG", (scratch / "none.json").string()}};
         },
         [](const fs::path& scratch) { return (scratch / "none.json").string(); }},
        {"a data folder that is a file",
         [](const fs::path& scratch) {
             std::ofstream(scratch / "plain-file") << "x";
             return std::map<std::string, std::string>{{"BINGO_DATA_DIR", (scratch / "plain-file").string()}};
         },
         [](const fs::path& scratch) { return (scratch / "plain-file").string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> environment{{"BINGO_DATA_DIR", (m_scratch / "data").string()}};
        for (const auto& [name, value] : c.setUp(m_scratch)) {
            // The case's value wins over the default: the data folder case replaces
            // BINGO_DATA_DIR, while the others add a variable and keep the good data folder.
            environment[name] = value;
        }
        const Outcome outcome = RunProgram(environment);
        EXPECT_EQ(outcome.status, 1);
        std::vector<std::string> said;
        for (const std::string& line : outcome.errorLines) {
            // Searching backwards from position 0 can match only at the start of the line, which
            // makes this a prefix test.
            if (line.rfind("bingo: could not start: ", 0) == 0) {
                said.push_back(line);
            }
        }
        // Stops the test on a wrong count, because said[0] is read next.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(c.named(m_scratch)), std::string::npos) << said[0];
        std::error_code ignored;
        // Removes the copy a case may have made, so that each case starts from the same scratch
        // folder.
        fs::remove_all(m_scratch / "Resources", ignored);
    }
}

TEST_F(ProgramTest, Screenshot_OfTheLastFrame_IsAPngOfTheScreen)
{
    struct Case
    {
        const char* name;
        bool headless;
        int width;
        int height;
    };
    // A window lays the game out in its portrait size; headless, the screen is a phone's.
    const Case cases[] = {{"in a window", false, 720, 1280}, {"headless", true, 1080, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own file, so a picture left by the first cannot pass for the
        // second's.
        const fs::path shot = m_scratch / (std::string(c.headless ? "headless" : "window") + ".png");
        std::map<std::string, std::string> environment{{"BINGO_DATA_DIR", (m_scratch / "data").string()}};
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            // Without a display SDL cannot open a real window; its dummy driver lets the window
            // case run there too.
            environment["SDL_VIDEODRIVER"] = "dummy";
        }
        std::vector<std::string> arguments{"--frames", "5", "--screenshot", shot.string()};
        if (c.headless) {
            // The option goes before the others, and RunProgram then puts the program's name in
            // front of it.
            arguments.insert(arguments.begin(), "--headless");
        }
        const Outcome outcome = RunProgram(environment, arguments);
        EXPECT_EQ(outcome.status, 0);
        std::ifstream in(shot, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::ImageCodec::Image image;
        // The size checks below mean something only for a decoded image, so a missing or broken
        // file ends the test here.
        ASSERT_TRUE(engine::ImageCodec::DecodePng(bytes, image));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
    }
    const Outcome missing = RunProgram({{"BINGO_DATA_DIR", (m_scratch / "data").string()}},
                                       {"--headless", "--frames", "2", "--screenshot", "/nonexistent/dir/x.png"});
    EXPECT_EQ(missing.status, 1) << "a screenshot that cannot be written fails the run";
}

} // namespace
