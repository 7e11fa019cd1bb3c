#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utils::IO {

class DirectoryHelper
{
public:
    DirectoryHelper() = delete;

    // Every file in every sub-folder of sDir at any depth, but none directly inside sDir: for each
    // sub-folder by name, its own files, then those found below it. Throws IOException for a missing sDir.
    static std::vector<std::string> DirectorySearch(std::string_view sDir);
    // Every "/" replaced by the platform's folder separator, and back.
    static std::string SlashesToPlatformSeparator(std::string_view path);
    static std::string PlatformSeparatorToSlashes(std::string_view path);
    // Converts the slashes and creates the folder, with its parents, when missing.
    static void EnsureFolderExists(std::string_view path);
};

} // namespace Utils::IO
