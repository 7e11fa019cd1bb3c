#pragma once
// File and folder helpers. Paths are texts with "/" between components. Writing a file never loses the
// old one: the new content goes to a temporary file beside it, which then replaces the old one in one
// rename. Walks list each folder's entries by name, so their order is the same everywhere.

#include "vantel/utils/FileExecuteHandle.h"
#include "vantel/utils/TextEncoding.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel::Utils {

class FileUtils
{
public:
    FileUtils() = delete;

    // The whole file as text: a byte-order mark selects the encoding, UTF-8 otherwise. "" when the file
    // does not exist.
    static std::string LoadTextFileByPath(const std::string& path);
    // The whole file; nothing when it does not exist.
    static std::optional<std::vector<std::uint8_t>> LoadByteFileByPath(const std::string& path);
    // The file's lines, split at "\n", "\r" or "\r\n" (a final line end starts no further line); nothing
    // when the file does not exist.
    static std::optional<std::vector<std::string>> LoadTextFileLineByPath(const std::string& path);

    // Writes _data as the whole file; true on success. false for an empty path; the folder part is
    // created first, and a failure there (or a path without one) throws.
    static bool CreateFile(const std::string& path, std::span<const std::uint8_t> _data);
    // CreateFile with the UTF-8 bytes of the text, without a byte-order mark.
    static bool CreateTextFile(const std::string& path, std::string_view _data);

    // Deletes the file when it exists; false only when deleting fails.
    static bool DeleteFile(const std::string& path);
    // Deletes every sub-folder (recursively) and every file inside path; path itself stays. Throws on
    // failure.
    static void DeleteDirectory(const std::string& path);
    // The same, depth first, ignoring every failure.
    static void SafeDeleteDirectory(const std::string& path);

    // Copies every file under oldDirectory, at any depth, to the same place under newDirectory (only the
    // leading folder part of each path is replaced), creating folders as needed; an existing target is
    // replaced only with overwrite, else IOException.
    static void CopyDirectory(const std::string& oldDirectory, const std::string& newDirectory, bool overwrite);
    // Creates destinationPath and copies sourcePath's files and folders into it recursively; an existing
    // target file throws IOException, and so does a destination inside the source.
    static void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath);
    // As the two-argument CopyDirectory, ignoring files that fail to copy.
    static void SafeCopyDirectory(const std::string& sourcePath, const std::string& destinationPath);

    // Nothing when the old file is missing or both paths name the same file; else creates the new path's
    // folder, copies (replacing an existing target only with overwrite, else IOException) and deletes the
    // old file.
    static void MoveFile(const std::string& oldFilePath, const std::string& newFilePath, bool overwrite);
    // Renames an existing file to newName in the same folder. Throws ArgumentException unless newName is
    // one path component, IOException when a file of that name exists.
    static void ChangeFileName(const std::string& path, const std::string& newName);

    // Creates the folder, with its parents, when missing.
    static void CreatPath(const std::string& path);
    // Creates the folder part of filepath when missing; ArgumentException when there is none.
    static void CreatFilePath(const std::string& filepath);

    // The extension with its dot (".png") of the last component, or "".
    static std::string GetExpandName(std::string_view name);
    // name without its extension and dot; name unchanged when it has none.
    static std::string RemoveExpandName(std::string_view name);
    // The last component of the path.
    static std::string GetFileNameByPath(std::string_view path);
    // The text after the last "/", the whole text when there is none.
    static std::string GetFileNameBySring(std::string_view path);
    // The text before the last "/", "" when there is none.
    static std::string GetUpperPath(std::string_view path);

    // The encoding of the file: UTF-8 when IsUTF8Bytes accepts it (an empty file included); else by a
    // leading FF FE, FE FF or EF BB BF; else Latin1. Throws as IsUTF8Bytes does.
    static TextEncoding GetEncodingType(const std::string& path);
    // The same for the bytes from stream's position to its end (none when its length exceeds int32);
    // closes the stream.
    static TextEncoding GetEncodingType(std::ifstream& stream);
    // Whether data is a sequence of UTF-8-shaped byte runs (lead byte, then its continuation bytes);
    // overlong forms, surrogates and five- and six-byte runs pass. Throws base::Exception
    // "非预期的byte格式" when data ends inside a run.
    static bool IsUTF8Bytes(std::span<const std::uint8_t> data);
    // Reads sourceFile in its detected encoding (a byte-order mark takes precedence) and writes the text in
    // targetEncoding, after that encoding's byte-order mark, to destFile, or over sourceFile when destFile
    // is empty. Throws IOException when the file cannot be written.
    static void ConvertFileEncoding(const std::string& sourceFile, const std::string& destFile,
                                    TextEncoding targetEncoding);

    // Calls handle for each file whose path ends with "." + expandName (every file when it is nothing):
    // the folder's own files, then each sub-folder's, recursively. A failing handle is skipped.
    static void RecursionFileExecute(const std::string& path, const std::optional<std::string>& expandName,
                                     const FileExecuteHandle& handle);
    // The file paths that ExpandFilter accepts, in the order of RecursionFileExecute.
    static std::vector<std::string> GetAllFileNamesByPath(const std::string& path,
                                                          const std::optional<std::vector<std::string>>& expandNames);
    // True for no list; for an empty list, true only when name has no "." anywhere; otherwise true when
    // name ends with "." and one of the extensions (case-sensitive).
    static bool ExpandFilter(std::string_view name, const std::optional<std::vector<std::string>>& expandNames);

    // As MD5Utils::GetFileMD5; a file that vanishes before it is read also prints the error to stdout.
    static std::string GetFileMD5(const std::string& filePath);
};

} // namespace QX::Vantel::Utils
