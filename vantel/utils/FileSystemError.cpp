/*
 * Picks an exception for an error code and a path. The four public methods all end in ThrowIO,
 * where isFolder decides how a missing path is reported. The Check pair returns quietly when the
 * code is clear, so callers can pass on the outcome of each file system call without testing it
 * first.
 */
#include "vantel/utils/FileSystemError.h"

#include "platform/base/Exceptions.h"

#include <string>

namespace QX::Vantel::Utils {

namespace {

[[noreturn]] void ThrowIO(const std::error_code& error, std::string_view path, bool isFolder)
{
    std::string quoted;
    quoted.reserve(path.size() + 2);
    quoted += '\'';
    quoted += path;
    quoted += '\'';
    // Comparing with std::errc matches by meaning across categories, so errno values in the
    // generic category and codes from std::filesystem both work.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        if (!isFolder)
            throw base::FileNotFoundException(std::string(path));
        throw base::IOException("Could not find a part of the path " + quoted + ".");
    }
    if (error == std::errc::file_exists)
        throw base::IOException("The file " + quoted + " already exists.");
    throw base::IOException(error.message() + " : " + quoted);
}

} // namespace

void FileSystemError::ThrowForFile(const std::error_code& error, std::string_view path)
{
    ThrowIO(error, path, false);
}

void FileSystemError::ThrowForFolder(const std::error_code& error, std::string_view path)
{
    ThrowIO(error, path, true);
}

void FileSystemError::CheckFile(const std::error_code& error, std::string_view path)
{
    if (error)
        ThrowIO(error, path, false);
}

void FileSystemError::CheckFolder(const std::error_code& error, std::string_view path)
{
    if (error)
        ThrowIO(error, path, true);
}

} // namespace QX::Vantel::Utils
