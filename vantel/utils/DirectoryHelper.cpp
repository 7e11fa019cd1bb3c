/*
 * Gathers the files below a folder by recursion, converts separators and creates folders. Each
 * level is read through DirectoryListing, whose sorted lists fix the order of the result, and one
 * vector is passed down to collect the paths.
 */
#include "vantel/utils/DirectoryHelper.h"

#include "vantel/utils/DirectoryListing.h"
#include "vantel/utils/FileSystemError.h"

#include <algorithm>
#include <filesystem>

namespace Utils::IO {

namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

using QX::Vantel::Utils::DirectoryListing;

// Leaves out the files of listing itself, which the calling level has already added. For "a/x.txt"
// and "a/b/y.txt", a search of "a" returns only "a/b/y.txt".
void Search(const DirectoryListing& listing, std::vector<std::string>& result)
{
    for (const std::string& folder : listing.Folders()) {
        const DirectoryListing child(folder);
        result.insert(result.end(), child.Files().begin(), child.Files().end());
        Search(child, result);
    }
}

} // namespace

std::vector<std::string> DirectoryHelper::DirectorySearch(std::string_view sDir)
{
    std::vector<std::string> result;
    Search(DirectoryListing(sDir), result);
    return result;
}

std::string DirectoryHelper::SlashesToPlatformSeparator(std::string_view path)
{
    std::string result(path);
    std::replace(result.begin(), result.end(), '/', kSeparator);
    return result;
}

std::string DirectoryHelper::PlatformSeparatorToSlashes(std::string_view path)
{
    std::string result(path);
    std::replace(result.begin(), result.end(), kSeparator, '/');
    return result;
}

void DirectoryHelper::EnsureFolderExists(std::string_view path)
{
    const std::string converted = SlashesToPlatformSeparator(path);
    std::error_code error;
    // A folder that already exists sets no error, so repeated calls are harmless.
    std::filesystem::create_directories(converted, error);
    QX::Vantel::Utils::FileSystemError::CheckFolder(error, converted);
}

} // namespace Utils::IO
