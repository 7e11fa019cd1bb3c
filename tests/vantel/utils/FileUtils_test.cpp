/*
 * Runs the file helpers against real files in a scratch folder, and checks what they wrote through
 * ScratchFolder and std::filesystem instead of the loading helpers. Comparing Tree() with a full
 * list also exposes leftovers, such as a temporary file. The tests pin down how each failure is
 * reported, which differs between helpers: a false return, an empty string or optional, or an
 * exception. A derived fixture adds a fixed tree for the functions that walk folders.
 */
#include "vantel/utils/FileUtils.h"

#include "platform/base/Exceptions.h"
#include "tests/vantel/utils/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

using test::ScratchFolder;

// Copies the characters without a terminator, so Bytes("x") is a single byte.
std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

class FileUtilsTest : public testing::Test
{
protected:
    // gtest builds a new fixture for each test, so each one has its own ScratchFolder object.
    // Write returns the path of the file it wrote, ready to pass to a helper.
    ScratchFolder m_scratch;
};

TEST_F(FileUtilsTest, CreateFile_WritesTheWholeFileCreatingFoldersAndLeavesNoTemporary)
{
    const std::string path = m_scratch.At("a/b/data.bin");
    // The first content is longer than the second, so an overwrite without truncation would leave
    // "secondversion, longer".
    ASSERT_TRUE(FileUtils::CreateFile(path, Bytes("first version, longer")));
    ASSERT_TRUE(FileUtils::CreateTextFile(path, "second"));
    EXPECT_EQ(ScratchFolder::Read(path), "second");
    EXPECT_EQ(m_scratch.Tree(), (std::vector<std::string>{"a", "a/b", "a/b/data.bin"}));
}

TEST_F(FileUtilsTest, CreateFile_BadPaths)
{
    // An empty path is reported by false, but a path without a folder part throws, so a caller has
    // to handle both.
    EXPECT_FALSE(FileUtils::CreateFile("", Bytes("x")));
    EXPECT_THROW(FileUtils::CreateFile("no-folder-part.txt", Bytes("x")), base::ArgumentException);
    m_scratch.Write("folder/inner.txt", "keep");
    EXPECT_FALSE(FileUtils::CreateTextFile(m_scratch.At("folder"), "x")); // a folder stands there
    EXPECT_EQ(m_scratch.Tree(), (std::vector<std::string>{"folder", "folder/inner.txt"}));
}

// A write that fails half way (here: the file-size limit of the process) leaves the old content whole.
TEST_F(FileUtilsTest, CreateFile_FailedWrite_KeepsTheOldFile)
{
    const std::string path = m_scratch.Write("save.dat", "old save");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Crossing RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead and CreateFile can return false.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the saved value can be put back without privileges. The 4096
    // bytes written below cross the limit of 1024 part of the way through.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = FileUtils::CreateFile(path, std::vector<std::uint8_t>(4096, 'n'));
    // The limit and the signal handler belong to the whole process, so they are restored before
    // anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ScratchFolder::Read(path), "old save");
    EXPECT_EQ(m_scratch.Tree(), (std::vector<std::string>{"save.dat"}));
}

TEST_F(FileUtilsTest, LoadTextFileByPath_AByteOrderMarkChoosesTheEncoding)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // All four rows hold the same three characters. The accented one is C3 A9 in UTF-8 but the
    // single unit 00E9 in UTF-16, stored as E9 00 or 00 E9 depending on byte order. The mark
    // itself must not show up in the returned text.
    const Case cases[] = {
        {"plain UTF-8", {'h', 0xC3, 0xA9, '!'}},
        {"UTF-8 mark", {0xEF, 0xBB, 0xBF, 'h', 0xC3, 0xA9, '!'}},
        {"UTF-16 LE mark", {0xFF, 0xFE, 'h', 0, 0xE9, 0, '!', 0}},
        {"UTF-16 BE mark", {0xFE, 0xFF, 0, 'h', 0, 0xE9, 0, '!'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtils::LoadTextFileByPath(m_scratch.Write("text.txt", c.bytes)), "h\u00e9!");
    }
    // A missing file gives an empty string here, while the byte and line loaders return an empty
    // optional.
    EXPECT_EQ(FileUtils::LoadTextFileByPath(m_scratch.At("missing.txt")), "");
}

TEST_F(FileUtilsTest, LoadFiles_MissingGiveNothingAndLinesSplitAtEveryLineEnd)
{
    EXPECT_FALSE(FileUtils::LoadByteFileByPath(m_scratch.At("missing")).has_value());
    EXPECT_FALSE(FileUtils::LoadTextFileLineByPath(m_scratch.At("missing")).has_value());
    const std::vector<std::uint8_t> binary{'x', 0, 0xFF};
    EXPECT_EQ(FileUtils::LoadByteFileByPath(m_scratch.Write("b", binary)), binary);

    // CR LF counts as one line end, and a lone CR or LF as one each. The two LFs after c enclose
    // an empty line, and the final LF closes d without starting a sixth line.
    const std::string lines = m_scratch.Write("lines.txt", "a\r\nb\rc\n\nd\n");
    EXPECT_EQ(FileUtils::LoadTextFileLineByPath(lines), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    // An empty file gives an optional that holds zero lines, which a caller can tell apart from a
    // missing file.
    EXPECT_EQ(FileUtils::LoadTextFileLineByPath(m_scratch.Write("empty.txt", "")), std::vector<std::string>{});
}

TEST_F(FileUtilsTest, DeleteFile_TrueUnlessDeletingFails)
{
    const std::string file = m_scratch.Write("f.txt", "x");
    EXPECT_TRUE(FileUtils::DeleteFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    // The result says that nothing failed, not that something was removed, so deleting the same
    // file again is still true.
    EXPECT_TRUE(FileUtils::DeleteFile(file));
    m_scratch.Write("dir/inner", "x");
    EXPECT_TRUE(FileUtils::DeleteFile(m_scratch.At("dir"))); // not a file: nothing to delete
    EXPECT_TRUE(std::filesystem::exists(m_scratch.At("dir/inner")));
}

TEST_F(FileUtilsTest, DeleteDirectory_EmptiesTheFolderAndKeepsIt)
{
    // The second pass builds its tree inside the root folder that the first pass emptied but kept.
    for (const bool safe : {false, true}) {
        SCOPED_TRACE(safe);
        m_scratch.Write("root/a.txt", "x");
        m_scratch.Write("root/sub/b.txt", "x");
        m_scratch.Write("root/sub/deeper/c.txt", "x");
        // The link points back into the same tree, so its target may already be gone when the
        // deletion reaches it.
        std::filesystem::create_directory_symlink(m_scratch.At("root/sub"), m_scratch.At("root/link"));
        if (safe)
            FileUtils::SafeDeleteDirectory(m_scratch.At("root"));
        else
            FileUtils::DeleteDirectory(m_scratch.At("root"));
        EXPECT_EQ(m_scratch.Tree(), (std::vector<std::string>{"root"}));
    }
    EXPECT_THROW(FileUtils::DeleteDirectory(m_scratch.At("missing")), base::IOException);
    EXPECT_NO_THROW(FileUtils::SafeDeleteDirectory(m_scratch.At("missing")));
}

// The source folder's name also appears inside it; only the leading part of each path is replaced.
TEST_F(FileUtilsTest, CopyDirectory_ReplacesOnlyTheLeadingFolderPart)
{
    m_scratch.Write("data/top.txt", "top");
    m_scratch.Write("data/data/inner.txt", "inner");
    m_scratch.Write("data/x/data/deep.txt", "deep");
    FileUtils::CopyDirectory(m_scratch.At("data"), m_scratch.At("copy"), false);

    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("copy/top.txt")), "top");
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("copy/data/inner.txt")), "inner");
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("copy/x/data/deep.txt")), "deep");

    // Changing the source makes the outcomes distinguishable: a refused copy leaves "top" in
    // place, an overwriting one gives "changed".
    m_scratch.Write("data/top.txt", "changed");
    EXPECT_THROW(FileUtils::CopyDirectory(m_scratch.At("data"), m_scratch.At("copy"), false), base::IOException);
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("copy/top.txt")), "top");
    // The trailing slashes must not shift the part cut from each path: data/top.txt still has to
    // land at copy/top.txt.
    FileUtils::CopyDirectory(m_scratch.At("data/"), m_scratch.At("copy/"), true);
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("copy/top.txt")), "changed");
}

TEST_F(FileUtilsTest, CopyDirectoryTwoArguments_CopiesTheTreeAndRefusesExistingFiles)
{
    m_scratch.Write("src/a.txt", "a");
    m_scratch.Write("src/sub/b.txt", "b");
    m_scratch.Write("dst/a.txt", "old");

    EXPECT_THROW(FileUtils::CopyDirectory(m_scratch.At("src"), m_scratch.At("dst")), base::IOException);
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("dst/a.txt")), "old");

    // The safe form keeps the existing a.txt and still goes on to sub/b.txt. It skips the
    // collision instead of overwriting, unlike the three-argument form with true.
    FileUtils::SafeCopyDirectory(m_scratch.At("src"), m_scratch.At("dst"));
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("dst/a.txt")), "old");
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("dst/sub/b.txt")), "b");

    // Neither fresh nor fresh/copy exists yet, so the copy has to create the whole chain of
    // folders.
    FileUtils::CopyDirectory(m_scratch.At("src"), m_scratch.At("fresh/copy"));
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("fresh/copy/sub/b.txt")), "b");
}

// Copying a folder into itself would copy the copy again without end.
TEST_F(FileUtilsTest, CopyDirectoryTwoArguments_IntoItself_Throws)
{
    m_scratch.Write("src/a.txt", "a");
    EXPECT_THROW(FileUtils::CopyDirectory(m_scratch.At("src"), m_scratch.At("src/inner")), base::IOException);
    // The safe form tolerates existing files but still throws when source and target are the same
    // folder.
    EXPECT_THROW(FileUtils::SafeCopyDirectory(m_scratch.At("src"), m_scratch.At("src")), base::IOException);
    // The unchanged tree shows that the refusal comes before src/inner is created.
    EXPECT_EQ(m_scratch.Tree(), (std::vector<std::string>{"src", "src/a.txt"}));
}

TEST_F(FileUtilsTest, MoveFile_CopiesThenDeletesAndNeverLosesTheOnlyCopy)
{
    const std::string old = m_scratch.Write("a/f.txt", "content");
    // The two paths differ as text, so a plain string comparison would miss that they name one
    // file, and copy-then-delete would then destroy it.
    FileUtils::MoveFile(old, m_scratch.At("a/./f.txt"), true); // the same file by another spelling
    EXPECT_EQ(ScratchFolder::Read(old), "content");

    FileUtils::MoveFile(old, m_scratch.At("b/c/g.txt"), false);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("b/c/g.txt")), "content");

    const std::string other = m_scratch.Write("h.txt", "other");
    // The source may only be deleted after a successful copy, so a refused overwrite has to leave
    // it in place.
    EXPECT_THROW(FileUtils::MoveFile(other, m_scratch.At("b/c/g.txt"), false), base::IOException);
    EXPECT_EQ(ScratchFolder::Read(other), "other");
    FileUtils::MoveFile(other, m_scratch.At("b/c/g.txt"), true);
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("b/c/g.txt")), "other");

    EXPECT_NO_THROW(FileUtils::MoveFile(m_scratch.At("missing"), m_scratch.At("x"), true));
}

TEST_F(FileUtilsTest, ChangeFileName_RenamesInsideItsFolderOnly)
{
    const std::string file = m_scratch.Write("dir/old.txt", "x");
    // The new name must be a bare file name. These either name no file or reach another folder,
    // and the backslash is refused even though POSIX allows it inside a name.
    for (const char* bad : {"", ".", "..", "../escape.txt", "sub/new.txt", "/abs.txt", "a\\b"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FileUtils::ChangeFileName(file, bad), base::ArgumentException);
    }
    m_scratch.Write("dir/taken.txt", "y");
    // A plain POSIX rename would silently replace taken.txt, so the occupied name has to be
    // detected first.
    EXPECT_THROW(FileUtils::ChangeFileName(file, "taken.txt"), base::IOException);

    FileUtils::ChangeFileName(file, "new.txt");
    EXPECT_EQ(m_scratch.Tree(), (std::vector<std::string>{"dir", "dir/new.txt", "dir/taken.txt"}));
}

TEST_F(FileUtilsTest, NameHelpers)
{
    struct Case
    {
        const char* path;
        const char* extension;
        const char* withoutExtension;
        const char* fileName;
        const char* upper;
    };
    // The extension starts at the last dot after the last slash: a/b.tar.gz gives .gz, while the
    // dot in a.b/c belongs to the folder and gives none. A closing dot is not an extension and
    // stays in the name. A path ending in a slash has an empty file name, and its upper path is
    // what stands before the slash.
    const Case cases[] = {
        {"a/b.txt", ".txt", "a/b", "b.txt", "a"},
        {"a/b", "", "a/b", "b", "a"},
        {"name.txt", ".txt", "name", "name.txt", ""},
        {"a.b/c", "", "a.b/c", "c", "a.b"},
        {"a/b.tar.gz", ".gz", "a/b.tar", "b.tar.gz", "a"},
        {"dot.", "", "dot.", "dot.", ""},
        {"a/", "", "a/", "", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileUtils::GetExpandName(c.path), c.extension);
        EXPECT_EQ(FileUtils::RemoveExpandName(c.path), c.withoutExtension);
        EXPECT_EQ(FileUtils::GetFileNameByPath(c.path), c.fileName);
        EXPECT_EQ(FileUtils::GetFileNameBySring(c.path), c.fileName);
        EXPECT_EQ(FileUtils::GetUpperPath(c.path), c.upper);
    }
}

TEST_F(FileUtilsTest, GetEncodingType_ByContentThenByMark)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        TextEncoding expected;
    };
    // Without a mark, the bytes count as UTF-8 if they form complete runs, as E2 82 AC does. In
    // the Latin-1 row E9 announces three bytes but a space follows, which breaks the run and
    // leaves Latin-1 as the fallback. Without that space the data would end inside the run and
    // throw, as in the next test. After a UTF-8 mark the stray 80 no longer matters.
    const Case cases[] = {
        {"empty", {}, TextEncoding::Utf8},
        {"ASCII", {'a', 'b', 'c'}, TextEncoding::Utf8},
        {"UTF-8", {'a', 0xE2, 0x82, 0xAC}, TextEncoding::Utf8},
        {"UTF-16 LE A", {0xFF, 0xFE, 0x41, 0x00}, TextEncoding::Utf16LittleEndian},
        {"UTF-16 LE B", {0xFF, 0xFE, 0x42, 0x00}, TextEncoding::Utf16LittleEndian},
        {"UTF-16 LE mark only", {0xFF, 0xFE}, TextEncoding::Utf16LittleEndian},
        {"UTF-16 BE", {0xFE, 0xFF, 0x00, 0x41}, TextEncoding::Utf16BigEndian},
        {"UTF-16 BE high", {0xFE, 0xFF, 0x4E, 0x2D}, TextEncoding::Utf16BigEndian},
        {"UTF-8 mark, bad rest", {0xEF, 0xBB, 0xBF, 0x80}, TextEncoding::Utf8},
        {"Latin-1", {'c', 'a', 'f', 0xE9, ' '}, TextEncoding::Latin1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtils::GetEncodingType(m_scratch.Write("e.txt", c.bytes)), c.expected);
    }
}

TEST_F(FileUtilsTest, GetEncodingType_DataEndingInsideASequence_Throws)
{
    // C3 announces a two-byte character, but the file ends before its second byte.
    const std::string path = m_scratch.Write("cut.txt", std::vector<std::uint8_t>{'o', 'k', 0xC3});
    try {
        FileUtils::GetEncodingType(path);
        FAIL() << "no exception";
    } catch (const base::Exception& e) {
        EXPECT_STREQ(e.what(), "非预期的byte格式");
    }
    // The conversion has to find the source encoding first, so it fails on the same data.
    EXPECT_THROW(FileUtils::ConvertFileEncoding(path, "", TextEncoding::Utf8), base::Exception);
    EXPECT_THROW(FileUtils::GetEncodingType(m_scratch.At("missing")), base::FileNotFoundException);
}

TEST_F(FileUtilsTest, GetEncodingType_OfAStream_ReadsFromItsPositionAndClosesIt)
{
    const std::string path = m_scratch.Write("s.txt", std::vector<std::uint8_t>{0xFF, 0xFE, 'A', 0});
    std::ifstream whole(path, std::ios::binary);
    EXPECT_EQ(FileUtils::GetEncodingType(whole), TextEncoding::Utf16LittleEndian);
    EXPECT_FALSE(whole.is_open());
    std::ifstream skipped(path, std::ios::binary);
    // Skipping the two mark bytes leaves 41 00, both valid single-byte UTF-8, so the same file now
    // gets another answer.
    skipped.seekg(2);
    EXPECT_EQ(FileUtils::GetEncodingType(skipped), TextEncoding::Utf8);
}

TEST_F(FileUtilsTest, IsUTF8Bytes_ChecksRunShapesOnly)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool expected;
    };
    // Only the length announced by the lead byte and the form of the bytes after it are examined.
    // C0 80 and ED A0 80 therefore pass although strict UTF-8 forbids them, and so do runs of five
    // and six bytes led by F8 and FC. FE is no lead byte, 80 cannot start a run and 28 cannot
    // continue one.
    const Case cases[] = {
        {"overlong", {0xC0, 0x80}, true},
        {"surrogate", {0xED, 0xA0, 0x80}, true},
        {"five bytes", {0xF8, 0x88, 0x80, 0x80, 0x80}, true},
        {"six bytes", {0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}, true},
        {"FE", {0xFE, 0x80}, false},
        {"lone continuation", {'a', 0x80}, false},
        {"lead then ASCII", {0xC3, 0x28}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtils::IsUTF8Bytes(c.bytes), c.expected);
    }
    // E2 announces three bytes and two are present: a run cut off by the end of the data throws
    // instead of returning false.
    EXPECT_THROW(FileUtils::IsUTF8Bytes(std::vector<std::uint8_t>{0xE2, 0x82}), base::Exception);
}

TEST_F(FileUtilsTest, ConvertFileEncoding_WritesTheTargetMarkAndText)
{
    const std::string utf16 = m_scratch.Write("b.txt", std::vector<std::uint8_t>{0xFF, 0xFE, 'B', 0, 'o', 0, 'b', 0});
    FileUtils::ConvertFileEncoding(utf16, m_scratch.At("out/b8.txt"), TextEncoding::Utf8);
    // The literal is split because a hex escape takes in every hex digit after it, and the B of
    // Bob is one.
    EXPECT_EQ(ScratchFolder::Read(m_scratch.At("out/b8.txt")), "\xEF\xBB\xBF"
                                                               "Bob");

    const std::string latin = m_scratch.Write("l.txt", std::vector<std::uint8_t>{'c', 0xE9, ' '});
    // An empty target path writes the result back over the source file.
    FileUtils::ConvertFileEncoding(latin, "", TextEncoding::Utf16BigEndian);
    // The explicit length of 8 is needed because the text holds zero bytes; built from the pointer
    // alone, the string would end after FE FF.
    EXPECT_EQ(ScratchFolder::Read(latin), std::string("\xFE\xFF\x00"
                                                      "c\x00\xE9\x00 ",
                                                      8));
    // The file now carries the UTF-16 mark from the previous step, which tells this call how to
    // read it. Latin-1 output has no mark, so three bytes remain.
    FileUtils::ConvertFileEncoding(latin, "", TextEncoding::Latin1);
    EXPECT_EQ(ScratchFolder::Read(latin), "c\xE9 ");
}

class FileWalkTest : public FileUtilsTest
{
protected:
    // The files are created out of name order, so the ordered results expected below cannot come
    // from creation order.
    FileWalkTest()
    {
        for (const char* file :
             {"root/b.txt", "root/a.png", "root/noext", "root/sub1/c.png", "root/sub1/deep/d.txt", "root/sub2/e.PNG"})
            m_scratch.Write(file, "x");
    }
    // Cuts off the scratch path and the separator after it, hence the + 1. Each path passed in
    // must lie inside the scratch folder.
    std::vector<std::string> Relative(const std::vector<std::string>& paths) const
    {
        std::vector<std::string> result;
        for (const std::string& path : paths)
            result.push_back(path.substr(m_scratch.Path().size() + 1));
        return result;
    }
};

TEST_F(FileWalkTest, RecursionFileExecute_OwnFilesFirstThenEachSubFolder)
{
    std::vector<std::string> seen;
    // The path is recorded before the throw, so a.png still appears in the list. The walk has to
    // contain the exception, because the five files after it are expected too.
    const FileExecuteHandle collect([&seen](const std::string& path) {
        seen.push_back(path);
        if (path.ends_with("a.png"))
            throw std::runtime_error("this file fails");
    });
    FileUtils::RecursionFileExecute(m_scratch.At("root"), std::nullopt, collect);
    EXPECT_EQ(Relative(seen), (std::vector<std::string>{"root/a.png", "root/b.txt", "root/noext", "root/sub1/c.png",
                                                        "root/sub1/deep/d.txt", "root/sub2/e.PNG"}));
    seen.clear();
    // The extension is given without its dot and compared with case, so e.PNG is left out.
    FileUtils::RecursionFileExecute(m_scratch.At("root"), "png", collect);
    EXPECT_EQ(Relative(seen), (std::vector<std::string>{"root/a.png", "root/sub1/c.png"}));
    EXPECT_THROW(FileUtils::RecursionFileExecute(m_scratch.At("missing"), std::nullopt, collect), base::IOException);
}

TEST_F(FileWalkTest, GetAllFileNamesByPath_FiltersByExtensionList)
{
    using List = std::optional<std::vector<std::string>>;
    // The listed extensions are alternatives, and the result keeps the order of the walk, not that
    // of the list.
    EXPECT_EQ(Relative(FileUtils::GetAllFileNamesByPath(m_scratch.At("root"), List({"png", "txt"}))),
              (std::vector<std::string>{"root/a.png", "root/b.txt", "root/sub1/c.png", "root/sub1/deep/d.txt"}));
    EXPECT_EQ(FileUtils::GetAllFileNamesByPath(m_scratch.At("root"), std::nullopt).size(), 6u);
}

TEST(FileUtilsFilterTest, ExpandFilter)
{
    using List = std::optional<std::vector<std::string>>;
    struct Case
    {
        const char* name;
        List extensions;
        bool expected;
    };
    // No list accepts every name, but an empty list accepts only names without a dot. That check
    // covers the whole path, so my.folder/file is refused although GetExpandName finds no
    // extension in such a path. The dot is required as well: apng does not match png.
    const Case cases[] = {
        {"any.thing", std::nullopt, true},
        {"folder/file", List(std::vector<std::string>{}), true},
        {"my.folder/file", List(std::vector<std::string>{}), false},
        {"a.png", List({"png", "jpg"}), true},
        {"a.jpg", List({"png", "jpg"}), true},
        {"a.PNG", List({"png", "jpg"}), false},
        {"apng", List({"png"}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtils::ExpandFilter(c.name, c.extensions), c.expected);
    }
}

TEST_F(FileUtilsTest, GetFileMD5_MissingGivesEmpty)
{
    // A missing file gives an empty string here, whereas GetEncodingType throws for one.
    EXPECT_EQ(FileUtils::GetFileMD5(m_scratch.At("missing")), "");
    EXPECT_EQ(FileUtils::GetFileMD5(m_scratch.Write("abc.txt", "abc")), "90150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace QX::Vantel::Utils
