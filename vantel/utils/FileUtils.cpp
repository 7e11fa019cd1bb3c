/*
 * Reads, writes, copies, moves and deletes files and folders, takes paths apart, and detects or
 * converts text encodings. Loading goes through ReadAll and EncodingConverter; CreateFile makes
 * the folder and then has WriteReplacing swap in the new content. Recursive copies and searches
 * use DirectoryListing through CopyTree and Walk. Failures are reported in different ways: some
 * methods return false or an empty result, others throw through FileSystemError, so check which
 * kind a method is before relying on it.
 */
#include "vantel/utils/FileUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "vantel/utils/DirectoryListing.h"
#include "vantel/utils/EncodingConverter.h"
#include "vantel/utils/FileSystemError.h"
#include "vantel/utils/MD5Utils.h"
#include "vantel/utils/PathUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <system_error>

namespace QX::Vantel::Utils {

namespace fs = std::filesystem;

namespace {

bool IsFile(const std::string& path)
{
    // The error_code overload keeps this from throwing; a path that can't be examined counts as no
    // file. Links are followed, so a link to a regular file passes.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// The whole file; FileNotFoundException when it is missing, IOException when it cannot be read.
std::vector<std::uint8_t> ReadAll(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        FileSystemError::ThrowForFile(std::error_code(errno, std::generic_category()), path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    // Reads until the end is reached instead of asking for the size first, so a file that changes
    // length meanwhile is still read to its end.
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data came; trying again loses nothing.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // errno is saved before close, which may overwrite it.
            const std::error_code error(errno, std::generic_category());
            ::close(fd);
            FileSystemError::ThrowForFile(error, path);
        }
        if (count == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    ::close(fd);
    return bytes;
}

// Writes data to a new temporary file beside path, flushes it to disk and renames it over path, so that
// path holds either its old content or the new one, never a part.
bool WriteReplacing(const std::string& path, std::span<const std::uint8_t> data)
{
    const fs::path target(path);
    // For /a/b.txt the pattern is /a/.b.txt.tmp-XXXXXX. Staying in the target's folder keeps both
    // names on one file system, which rename needs. mkstemp replaces the X's in place, so
    // temporary then holds the real name.
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-XXXXXX";
    std::string temporary = (target.parent_path() / name).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // mkstemp creates files that only their owner can access. The permissions are therefore set
    // explicitly: those of the file being replaced, or 0644 for a new one.
    mode_t mode = 0644;
    struct stat existing
    {
    };
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        mode = existing.st_mode & 07777;
    bool ok = ::fchmod(fd, mode) == 0;
    std::size_t written = 0;
    while (ok && written < data.size()) {
        const ssize_t count = ::write(fd, data.data() + written, data.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        // A write may take only part of the data, so written advances by count and the loop
        // continues from there. A count of zero is treated as failure, which prevents an endless
        // loop.
        ok = count > 0;
        if (ok)
            written += static_cast<std::size_t>(count);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave path naming a
    // file with incomplete content.
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left of && so that it runs even after an earlier failure; swapping the
    // operands would leak the descriptor.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

TextEncoding Detect(std::span<const std::uint8_t> bytes)
{
    // UTF-8 is tried first. A UTF-16 mark can't pass that test, since FE and FF are rejected as
    // first bytes, so it reaches FromPreamble. Bytes that fit neither are taken as Latin-1. An
    // exception from IsUTF8Bytes passes through to the caller.
    if (FileUtils::IsUTF8Bytes(bytes))
        return TextEncoding::Utf8;
    std::size_t length = 0;
    if (const std::optional<TextEncoding> announced = EncodingConverter::FromPreamble(bytes, length))
        return *announced;
    return TextEncoding::Latin1;
}

std::size_t LastSlash(std::string_view path)
{
    return path.rfind('/');
}

std::string WithoutTrailingSlash(const std::string& path)
{
    std::string result = path;
    // "/a//" becomes "/a", while the size test keeps the root "/" from becoming empty.
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

// Whether inner is outer or lies below it, once both are made absolute and resolved.
bool IsSameOrInside(const std::string& inner, const std::string& outer)
{
    std::error_code ignored;
    // weakly_canonical also accepts a path whose last parts don't exist yet, as is usual for a
    // copy's destination.
    const fs::path a = fs::weakly_canonical(fs::absolute(inner, ignored), ignored);
    const fs::path b = fs::weakly_canonical(fs::absolute(outer, ignored), ignored);
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
        if (bi->empty())
            continue;
        // Comparing whole components keeps /a/bc from counting as inside /a/b. If inner runs out
        // first, it lies above outer.
        if (ai == a.end() || *ai != *bi)
            return false;
    }
    return true;
}

void CopyFileTo(const std::string& from, const std::string& to, bool overwrite)
{
    std::error_code error;
    fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
    // The error names the target, so an existing file with overwrite off is reported as that
    // target already existing.
    FileSystemError::CheckFile(error, to);
}

void CopyTree(const std::string& source, const std::string& destination, bool ignoreFileFailures)
{
    std::error_code error;
    // The folder is made before any file is copied into it, and empty source folders are created
    // too. Its failure throws even with ignoreFileFailures, which covers only the single file
    // copies below.
    fs::create_directories(destination, error);
    FileSystemError::CheckFolder(error, destination);
    const DirectoryListing listing(source);
    for (const std::string& file : listing.Files()) {
        const std::string target = DirectoryListing::Join(destination, FileUtils::GetFileNameByPath(file));
        try {
            // Existing files are never overwritten here: a clash throws, or leaves the old file in
            // place when failures are ignored.
            CopyFileTo(file, target, false);
        } catch (const base::IOException&) {
            if (!ignoreFileFailures)
                throw;
        }
    }
    for (const std::string& folder : listing.Folders())
        CopyTree(folder, DirectoryListing::Join(destination, FileUtils::GetFileNameByPath(folder)), ignoreFileFailures);
}

void CopyDirectoryGuarded(const std::string& source, const std::string& destination, bool ignoreFileFailures)
{
    // Copying /a into /a/b would put the new folder inside the tree being read, and the recursion
    // would keep finding its own output.
    if (IsSameOrInside(destination, source))
        throw base::IOException("The folder '" + source + "' cannot be copied into itself ('" + destination + "').");
    CopyTree(source, destination, ignoreFileFailures);
}

void SafeEmpty(const fs::path& folder)
{
    std::error_code error;
    std::vector<fs::path> folders;
    std::vector<fs::path> others;
    // Entries are collected first and removed afterwards, so the folder doesn't change while it is
    // being iterated. A listing error ends the loop, and what was found until then is still
    // removed.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        // symlink_status doesn't follow links, so a link to a folder lands in others and only the
        // link is removed, not the content behind it.
        if (it->symlink_status(ignored).type() == fs::file_type::directory)
            folders.push_back(it->path());
        else
            others.push_back(it->path());
    }
    for (const fs::path& child : folders) {
        SafeEmpty(child);
        // Errors are dropped. If something inside child couldn't be deleted, child isn't empty and
        // this removal fails as well, leaving it in place.
        fs::remove(child, error);
    }
    for (const fs::path& file : others)
        fs::remove(file, error);
}

void Walk(const std::string& path, const std::function<void(const std::string&)>& visit)
{
    const DirectoryListing listing(path);
    // Files of a folder are visited before its subfolders are entered.
    for (const std::string& file : listing.Files())
        visit(file);
    for (const std::string& folder : listing.Folders())
        Walk(folder, visit);
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // Steps over "\r\n" as one break and over a lone "\r" or "\n" as another. In "a\r\nb\n"
        // the first break is at 1, so start becomes 3; the second moves start to 5, the end. The
        // lines are "a" and "b", with no empty line after the final break.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

} // namespace

std::string FileUtils::LoadTextFileByPath(const std::string& path)
{
    // A missing file and an empty one give the same empty text here, whereas the two loaders below
    // return nullopt for a missing file. A file that exists but can't be read throws from ReadAll.
    if (!IsFile(path))
        return {};
    return EncodingConverter::DecodeWithPreamble(ReadAll(path), TextEncoding::Utf8);
}

std::optional<std::vector<std::uint8_t>> FileUtils::LoadByteFileByPath(const std::string& path)
{
    if (!IsFile(path))
        return std::nullopt;
    return ReadAll(path);
}

std::optional<std::vector<std::string>> FileUtils::LoadTextFileLineByPath(const std::string& path)
{
    if (!IsFile(path))
        return std::nullopt;
    return SplitLines(EncodingConverter::DecodeWithPreamble(ReadAll(path), TextEncoding::Utf8));
}

bool FileUtils::CreateFile(const std::string& path, std::span<const std::uint8_t> _data)
{
    if (path.empty())
        return false;
    // Stands outside the try, so a path without a folder part, such as "a.txt", or a folder that
    // can't be made throws instead of returning false.
    CreatFilePath(path);
    try {
        return WriteReplacing(path, _data);
    } catch (...) {
        return false;
    }
}

bool FileUtils::CreateTextFile(const std::string& path, std::string_view _data)
{
    // Encode replaces ill-formed sequences and adds no byte-order mark, so the file holds valid
    // UTF-8 even when _data doesn't.
    return CreateFile(path, EncodingConverter::Encode(_data, TextEncoding::Utf8));
}

bool FileUtils::DeleteFile(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // Must come before the error test, because a missing path can set error as well. Folders also
    // return true but are left untouched. The status is that of a link itself, so a link to a
    // folder is removed below.
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::directory)
        return true;
    if (error)
        return false;
    fs::remove(path, error);
    return !error;
}

void FileUtils::DeleteDirectory(const std::string& path)
{
    std::error_code error;
    // Sorting everything into lists before deleting means that a listing error throws while the
    // folder is still whole. The folder given by path is emptied but itself kept.
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    fs::directory_iterator it(path, error);
    FileSystemError::CheckFolder(error, path);
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        std::error_code ignored;
        (it->symlink_status(ignored).type() == fs::file_type::directory ? folders : files).push_back(it->path());
    }
    FileSystemError::CheckFolder(error, path);
    for (const fs::path& folder : folders) {
        // The first failed removal throws, so part of the content may already be gone and the rest
        // still there.
        fs::remove_all(folder, error);
        FileSystemError::CheckFolder(error, folder.string());
    }
    for (const fs::path& file : files) {
        fs::remove(file, error);
        FileSystemError::CheckFile(error, file.string());
    }
}

void FileUtils::SafeDeleteDirectory(const std::string& path)
{
    SafeEmpty(path);
}

void FileUtils::CopyDirectory(const std::string& oldDirectory, const std::string& newDirectory, bool overwrite)
{
    const std::string oldRoot = WithoutTrailingSlash(oldDirectory);
    const std::string newRoot = WithoutTrailingSlash(newDirectory);
    for (const std::string& file : PathUtils::GetDirectoryFilePath(oldRoot, std::nullopt, true)) {
        // The listing joins each name to oldRoot, so the leading part is exactly oldRoot.
        const std::string target = newRoot + file.substr(oldRoot == "/" ? 0 : oldRoot.size());
        // copy_file doesn't create folders, so the target's folder is made for each file. Folders
        // that hold no files are therefore not reproduced.
        CreatFilePath(target);
        CopyFileTo(file, target, overwrite);
    }
}

void FileUtils::CopyDirectory(const std::string& sourcePath, const std::string& destinationPath)
{
    CopyDirectoryGuarded(sourcePath, destinationPath, false);
}

void FileUtils::SafeCopyDirectory(const std::string& sourcePath, const std::string& destinationPath)
{
    CopyDirectoryGuarded(sourcePath, destinationPath, true);
}

void FileUtils::MoveFile(const std::string& oldFilePath, const std::string& newFilePath, bool overwrite)
{
    if (!IsFile(oldFilePath) || oldFilePath == newFilePath)
        return;
    std::error_code error;
    // Two spellings or hard links may name one file, and copying and then deleting could destroy
    // it. A target that doesn't exist only sets error and yields false, so the move goes on.
    if (fs::equivalent(oldFilePath, newFilePath, error))
        return;
    // A bare file name is allowed here, but CreatFilePath would throw for it.
    if (fs::path(newFilePath).has_parent_path())
        CreatFilePath(newFilePath);
    // Copying also works between file systems, where a rename fails. Any copy error, including an
    // existing target without overwrite, throws before the source is deleted.
    CopyFileTo(oldFilePath, newFilePath, overwrite);
    DeleteFile(oldFilePath);
}

void FileUtils::ChangeFileName(const std::string& path, const std::string& newName)
{
    const std::size_t slash = LastSlash(path);
    const std::string target = slash == std::string::npos ? PathUtils::ChildPath("", newName)
                                                          : PathUtils::ChildPath(path.substr(0, slash + 1), newName);
    if (!IsFile(path))
        return;
    std::error_code error;
    if (fs::equivalent(path, target, error))
        return;
    // On POSIX systems rename silently replaces an existing file, so the target is checked first.
    // symlink_status makes a dangling link count as taken too.
    if (fs::exists(fs::symlink_status(target, error)))
        FileSystemError::ThrowForFile(std::make_error_code(std::errc::file_exists), target);
    fs::rename(path, target, error);
    FileSystemError::CheckFile(error, path);
}

void FileUtils::CreatPath(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    FileSystemError::CheckFolder(error, path);
}

void FileUtils::CreatFilePath(const std::string& filepath)
{
    // For /a/b/c.txt this is /a/b. A path ending in a slash, such as /a/b/, also gives /a/b, so
    // the whole path is created.
    const fs::path folder = fs::path(filepath).parent_path();
    if (folder.empty())
        throw base::ArgumentException("The path has no folder part.", "filepath");
    CreatPath(folder.string());
}

std::string FileUtils::GetExpandName(std::string_view name)
{
    const std::size_t slash = LastSlash(name);
    const std::size_t dot = name.rfind('.');
    // The result keeps its dot: "c.tar.gz" gives ".gz". It is empty for "/a.b/c", whose dot
    // belongs to a folder, and for "c.", where nothing follows the dot. A name like ".cfg" counts
    // as all extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot + 1 == name.size())
        return {};
    return std::string(name.substr(dot));
}

std::string FileUtils::RemoveExpandName(std::string_view name)
{
    const std::string extension = GetExpandName(name);
    // Works by length, so a name without an extension comes back unchanged, including the final
    // dot of "c.".
    return std::string(name.substr(0, name.size() - extension.size()));
}

std::string FileUtils::GetFileNameByPath(std::string_view path)
{
    return GetFileNameBySring(path);
}

std::string FileUtils::GetFileNameBySring(std::string_view path)
{
    const std::size_t slash = LastSlash(path);
    // A path that ends in a slash has an empty file name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FileUtils::GetUpperPath(std::string_view path)
{
    const std::size_t slash = LastSlash(path);
    // "/a/b" gives "/a", while "/a" gives an empty string rather than "/".
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

TextEncoding FileUtils::GetEncodingType(const std::string& path)
{
    return Detect(ReadAll(path));
}

TextEncoding FileUtils::GetEncodingType(std::ifstream& stream)
{
    std::vector<std::uint8_t> bytes;
    const std::streampos position = stream.tellg();
    stream.seekg(0, std::ios::end);
    const std::streampos length = stream.tellg();
    // tellg gives -1 on failure. In that case, or with more than 2147483647 bytes, nothing is read
    // and the empty data counts as UTF-8.
    if (position >= 0 && length >= position && length <= std::numeric_limits<std::int32_t>::max()) {
        bytes.resize(static_cast<std::size_t>(length - position));
        stream.seekg(position);
        stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Drops the unread tail if fewer bytes arrived than asked for, so Detect doesn't judge
        // zero filling.
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    }
    // The caller gets the stream back closed and must reopen it to read the content.
    stream.close();
    return Detect(bytes);
}

bool FileUtils::IsUTF8Bytes(std::span<const std::uint8_t> data)
{
    // Stays 1 between characters. For E4 BD A0, E4 has three leading ones and sets it to 3, BD
    // lowers it to 2 and A0 to 1, which completes the character.
    int expected = 1; // bytes still due in the current run, this one included
    for (const std::uint8_t byte : data) {
        if (expected == 1) {
            if (byte < 0x80)
                continue;
            // A continuation byte can't start a character.
            if ((byte & 0xC0) == 0x80)
                return false;
            int leadingOnes = 0;
            for (std::uint8_t bits = byte; bits & 0x80; bits = static_cast<std::uint8_t>(bits << 1))
                ++leadingOnes;
            if (leadingOnes >= 7)
                return false;
            expected = leadingOnes;
        } else {
            --expected;
            if ((byte & 0xC0) != 0x80)
                return false;
        }
    }
    // Data that breaks off inside a character throws instead of returning false, and this reaches
    // the callers of GetEncodingType and ConvertFileEncoding. Empty data never enters the loop and
    // counts as UTF-8.
    if (expected != 1)
        throw base::Exception("非预期的byte格式");
    return true;
}

void FileUtils::ConvertFileEncoding(const std::string& sourceFile, const std::string& destFile,
                                    TextEncoding targetEncoding)
{
    // The source is held in memory before anything is written, since the target may be the same
    // file.
    const std::vector<std::uint8_t> bytes = ReadAll(sourceFile);
    const std::string text = EncodingConverter::DecodeWithPreamble(bytes, Detect(bytes));
    // An old mark was removed by the decoding, and the target encoding's own mark is put in front:
    // a UTF-8 result begins with EF BB BF, a Latin-1 result has none.
    const std::span<const std::uint8_t> preamble = EncodingConverter::Preamble(targetEncoding);
    std::vector<std::uint8_t> output(preamble.begin(), preamble.end());
    const std::vector<std::uint8_t> encoded = EncodingConverter::Encode(text, targetEncoding);
    output.insert(output.end(), encoded.begin(), encoded.end());
    const std::string& target = destFile.empty() ? sourceFile : destFile;
    if (!CreateFile(target, output))
        throw base::IOException("Could not write the file '" + target + "'.");
}

void FileUtils::RecursionFileExecute(const std::string& path, const std::optional<std::string>& expandName,
                                     const FileExecuteHandle& handle)
{
    if (!handle)
        throw base::ArgumentNullException("handle");
    // expandName is given without its dot: "txt" becomes ".txt", so a file named "atxt" doesn't
    // match.
    const std::optional<std::string> suffix = expandName ? std::optional<std::string>("." + *expandName) : std::nullopt;
    Walk(path, [&](const std::string& file) {
        if (suffix && !base::Text::EndsWith(file, *suffix))
            return;
        // Covers the callback alone; an exception raised while a folder is being listed still ends
        // the walk.
        try {
            handle(file);
        } catch (...) {
            // One file's failure does not stop the walk.
        }
    });
}

std::vector<std::string> FileUtils::GetAllFileNamesByPath(const std::string& path,
                                                          const std::optional<std::vector<std::string>>& expandNames)
{
    std::vector<std::string> result;
    Walk(path, [&](const std::string& file) {
        // The filter gets the path as Walk supplies it, and the same string goes into the result.
        if (ExpandFilter(file, expandNames))
            result.push_back(file);
    });
    return result;
}

bool FileUtils::ExpandFilter(std::string_view name, const std::optional<std::vector<std::string>>& expandNames)
{
    // No list and an empty list mean different things: the first lets everything through, the
    // second only names without any dot.
    if (!expandNames)
        return true;
    if (expandNames->empty())
        return name.find('.') == std::string_view::npos;
    for (const std::string& extension : *expandNames) {
        // The size test guarantees a character before the extension. For "a.txt" and "txt" the
        // index is 5 - 3 - 1 = 1, the dot; for "atxt" it is 0, an "a", so the name is refused.
        if (name.size() > extension.size() && base::Text::EndsWith(name, extension) &&
            name[name.size() - extension.size() - 1] == '.')
            return true;
    }
    return false;
}

std::string FileUtils::GetFileMD5(const std::string& filePath)
{
    if (!IsFile(filePath))
        return {};
    // The file may vanish between the check above and the read. That case is printed and gives the
    // same empty result as a missing file; other read errors reach the caller.
    try {
        return MD5Utils::GetMD5(ReadAll(filePath));
    } catch (const base::FileNotFoundException& error) {
        std::cout << error.what() << std::endl;
        return {};
    }
}

} // namespace QX::Vantel::Utils
