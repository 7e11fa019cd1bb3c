#pragma once
// Turns the file system's error codes into the exception kinds the rest of the program catches, with
// the original runtime's message texts.

#include <string_view>
#include <system_error>

namespace QX::Vantel::Utils {

class FileSystemError
{
public:
    FileSystemError() = delete;

    // FileNotFoundException "Could not find file '<path>'." for a missing file; IOException otherwise:
    // "Could not find a part of the path '<path>'." for a missing folder, "The file '<path>' already
    // exists." for an existing target, "<reason> : '<path>'" for the rest.
    [[noreturn]] static void ThrowForFile(const std::error_code& error, std::string_view path);
    [[noreturn]] static void ThrowForFolder(const std::error_code& error, std::string_view path);
    // Throws as ThrowForFile/ThrowForFolder when error is set.
    static void CheckFile(const std::error_code& error, std::string_view path);
    static void CheckFolder(const std::error_code& error, std::string_view path);
};

} // namespace QX::Vantel::Utils
