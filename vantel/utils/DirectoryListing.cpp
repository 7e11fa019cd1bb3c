/*
 * Reads one folder without descending, splits its entries into files and folders and stores both
 * as joined paths. The constructor does all the reading, so a listing is a snapshot that later
 * changes on disk do not affect.
 */
#include "vantel/utils/DirectoryListing.h"

#include "vantel/utils/FileSystemError.h"

#include <algorithm>
#include <filesystem>

namespace QX::Vantel::Utils {

namespace fs = std::filesystem;

DirectoryListing::DirectoryListing(std::string_view folder)
{
    std::error_code error;
    fs::directory_iterator it(fs::path(folder), error);
    FileSystemError::CheckFolder(error, folder);
    std::vector<std::string> files;
    std::vector<std::string> folders;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        // symlink_status describes the link itself and is_regular_file its target, so a linked
        // folder lands in neither list. An entry whose status cannot be read is also left out.
        if (it->symlink_status(ignored).type() == fs::file_type::directory)
            folders.push_back(name);
        else if (it->is_regular_file(ignored))
            files.push_back(name);
    }
    // A failed increment ends the loop just as the last entry does; this check tells the two
    // apart.
    FileSystemError::CheckFolder(error, folder);
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const std::string& name : files)
        m_files.push_back(Join(folder, name));
    for (const std::string& name : folders)
        m_folders.push_back(Join(folder, name));
}

std::string DirectoryListing::Join(std::string_view folder, std::string_view name)
{
    std::string joined(folder);
    if (!joined.empty() && joined.back() != '/')
        joined += '/';
    joined += name;
    return joined;
}

} // namespace QX::Vantel::Utils
