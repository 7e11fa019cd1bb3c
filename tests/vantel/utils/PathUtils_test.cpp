/*
 * Checks file listing, base folder lookup and the joining of child names to paths. The listing
 * tests share a small tree of files in a scratch folder and compare paths relative to it. The base
 * folder test redirects environment variables for its duration, because those decide where the
 * application keeps data and cache. The joining tests need no files, as they look only at the text
 * of the paths.
 */
#include "vantel/utils/PathUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "tests/vantel/utils/ScratchFolder.h"
#include "vantel/utils/DirectoryHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

using test::ScratchFolder;

// Builds the same six-file tree anew for each test, with files at three depths and one upper-case
// extension.
class PathUtilsTest : public testing::Test
{
protected:
    PathUtilsTest()
    {
        for (const char* file :
             {"root/a.PNG", "root/b.png", "root/c.txt", "root/one/d.png", "root/one/two/e.png", "root/three/f.jpg"})
            m_scratch.Write(file, "x");
    }
    // Cuts the scratch path and the slash after it, so expectations don't depend on where the
    // folder lies. Each path must start with the scratch path.
    std::vector<std::string> Relative(const std::vector<std::string>& paths) const
    {
        std::vector<std::string> result;
        for (const std::string& path : paths)
            result.push_back(path.substr(m_scratch.Path().size() + 1));
        return result;
    }
    ScratchFolder m_scratch;
};

TEST_F(PathUtilsTest, GetDirectoryFilePath_SubFoldersFirstThenOwnFiles)
{
    using List = std::optional<std::vector<std::string>>;
    const std::string root = m_scratch.At("root");
    // The rule applies at each level: "one" lists its subfolder "two" before its own d.png, and
    // the root's files come last.
    EXPECT_EQ(Relative(PathUtils::GetDirectoryFilePath(root)),
              (std::vector<std::string>{"root/one/two/e.png", "root/one/d.png", "root/three/f.jpg", "root/a.PNG",
                                        "root/b.png", "root/c.txt"}));
    // Extensions match by exact case, so a.PNG is left out.
    EXPECT_EQ(Relative(PathUtils::GetDirectoryFilePath(root, List({".png"}))),
              (std::vector<std::string>{"root/one/two/e.png", "root/one/d.png", "root/b.png"}));
    // An empty list filters nothing, and false keeps the search out of subfolders.
    EXPECT_EQ(Relative(PathUtils::GetDirectoryFilePath(root, List(std::vector<std::string>{}), false)),
              (std::vector<std::string>{"root/a.PNG", "root/b.png", "root/c.txt"}));
    EXPECT_TRUE(PathUtils::GetDirectoryFilePath(m_scratch.At("missing")).empty());
}

TEST_F(PathUtilsTest, DirectorySearch_ListsOnlyWhatLiesInSubFolders)
{
    using ::Utils::IO::DirectoryHelper;
    // Here a folder's own files come before those of its subfolders, the reverse of
    // GetDirectoryFilePath, and the files directly in the root are left out.
    EXPECT_EQ(Relative(DirectoryHelper::DirectorySearch(m_scratch.At("root"))),
              (std::vector<std::string>{"root/one/d.png", "root/one/two/e.png", "root/three/f.jpg"}));
    // "two" holds a file but no subfolder, so the result is empty; a missing folder throws
    // instead.
    EXPECT_TRUE(DirectoryHelper::DirectorySearch(m_scratch.At("root/one/two")).empty());
    EXPECT_THROW(DirectoryHelper::DirectorySearch(m_scratch.At("missing")), base::IOException);

    DirectoryHelper::EnsureFolderExists(m_scratch.At("made/of/parts"));
    EXPECT_TRUE(std::filesystem::is_directory(m_scratch.At("made/of/parts")));
    EXPECT_EQ(DirectoryHelper::PlatformSeparatorToSlashes(DirectoryHelper::SlashesToPlatformSeparator("a/b/c")),
              "a/b/c");
}

// Points the program's data and cache folders into a scratch folder for the test, and back after.
class DataFoldersScope
{
public:
    explicit DataFoldersScope(const std::string& folder)
    {
        Set("BINGO_DATA_DIR", folder + "/data", m_data);
        Set("XDG_CACHE_HOME", folder + "/cache", m_cache);
        // Reset has to follow both changes, so that the application works out its folders from the
        // new values.
        engine::Application::Reset();
    }
    ~DataFoldersScope()
    {
        Restore("BINGO_DATA_DIR", m_data);
        Restore("XDG_CACHE_HOME", m_cache);
        engine::Application::Reset();
    }

private:
    static void Set(const char* name, const std::string& value, std::optional<std::string>& previous)
    {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name))
            previous = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, as an empty value would not be the same
    // state.
    static void Restore(const char* name, const std::optional<std::string>& previous)
    {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> m_data;
    std::optional<std::string> m_cache;
};

TEST(PathUtilsBaseTest, GetPath_ByKind)
{
    const ScratchFolder scratch;
    // Declared after the scratch folder and so destroyed first: the variables are back before the
    // folder object goes.
    const DataFoldersScope folders(scratch.Path());
    EXPECT_EQ(engine::Application::persistentDataPath(), scratch.At("data"));
    EXPECT_EQ(PathUtils::GetPath(ResLoadLocation::Persistent), engine::Application::persistentDataPath() + "/");
    EXPECT_EQ(PathUtils::GetPath(ResLoadLocation::Cache), engine::Application::temporaryCachePath() + "/");
    EXPECT_TRUE(PathUtils::GetPath(ResLoadLocation::Streaming).ends_with("!assets/"));
    EXPECT_EQ(PathUtils::GetPath(ResLoadLocation::Resource), PathUtils::GetPath(ResLoadLocation::Streaming));
    // Values that match no known kind, 4 and -1, give an empty string instead of throwing.
    EXPECT_EQ(PathUtils::GetPath(static_cast<ResLoadLocation>(4)), "");
    EXPECT_EQ(PathUtils::GetPath(static_cast<ResLoadLocation>(-1)), "");
}

TEST(PathUtilsBaseTest, ChildPath_AcceptsOnlyOneComponent)
{
    EXPECT_EQ(PathUtils::ChildPath("saves", "slot1.dat"), "saves/slot1.dat");
    // A slash is added only where the parent lacks one, and three dots are an ordinary name,
    // unlike "." and "..".
    EXPECT_EQ(PathUtils::ChildPath("saves/", "..."), "saves/...");
    EXPECT_EQ(PathUtils::GetRelativelyPath("a/b", "name", "png"), "a/b/name.png");
    // The last entry passes its length, because a plain literal would end at the zero byte and
    // become "a".
    const std::string refused[] = {"", ".", "..", "../up", "a/b", "/etc", "a\\b", std::string("a\0b", 3)};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PathUtils::IsSingleComponent(name));
        EXPECT_THROW(PathUtils::ChildPath("saves", name), base::ArgumentException);
    }
    EXPECT_THROW(PathUtils::GetRelativelyPath("a", "../b", "png"), base::ArgumentException);
    // The extension is checked as well, since it could otherwise carry separators into the path.
    EXPECT_THROW(PathUtils::GetRelativelyPath("a", "b", "png/../../c"), base::ArgumentException);
    // Joined with a dot and an empty extension, the name "." would become "..", the parent folder.
    EXPECT_THROW(PathUtils::GetRelativelyPath("a", ".", ""), base::ArgumentException);
}

} // namespace
} // namespace QX::Vantel::Utils
