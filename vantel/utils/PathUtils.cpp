/*
 * Builds base folders and file paths, and lists files by extension. Names joined to a folder go
 * through ChildPath, which lets IsSingleComponent judge them before anything is joined. Listing
 * starts in GetDirectoryFilePath, which checks the folder and then has Collect append to one
 * shared result.
 */
#include "vantel/utils/PathUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "vantel/utils/DirectoryHelper.h"
#include "vantel/utils/DirectoryListing.h"
#include "vantel/utils/FileUtils.h"

#include <algorithm>
#include <filesystem>

namespace QX::Vantel::Utils {

namespace {

// The folder of the running program stands for the application's data folder.
std::string DataPath()
{
    std::error_code error;
    // The error_code form does not throw. Where the link cannot be read, the working directory
    // takes the program folder's place.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path().generic_string();
    return program.parent_path().generic_string();
}

// Recurses before adding its own files, so the deepest folders come first in the result. The same
// filter applies at every level.
void Collect(std::string_view path, const std::optional<std::vector<std::string>>& endsWith, bool includeChildren,
             std::vector<std::string>& result)
{
    const DirectoryListing listing(path);
    if (includeChildren) {
        for (const std::string& folder : listing.Folders())
            Collect(folder, endsWith, true, result);
    }
    for (const std::string& file : listing.Files()) {
        // The extension must equal a whole entry: ".json" in the list keeps "a.json" but not
        // "a.JSON".
        const bool wanted = !endsWith.has_value() || endsWith->empty() ||
                            std::ranges::find(*endsWith, FileUtils::GetExpandName(file)) != endsWith->end();
        if (wanted)
            result.push_back(::Utils::IO::DirectoryHelper::PlatformSeparatorToSlashes(file));
    }
}

} // namespace

std::string PathUtils::GetPath(ResLoadLocation loadType)
{
    switch (loadType) {
    case ResLoadLocation::Resource:
    case ResLoadLocation::Streaming:
        return DataPath() + "!assets/";
    case ResLoadLocation::Persistent:
        return engine::Application::persistentDataPath() + "/";
    case ResLoadLocation::Cache:
        return engine::Application::temporaryCachePath() + "/";
    }
    return {};
}

std::string PathUtils::GetRelativelyPath(std::string_view path, std::string_view fileName, std::string_view expandName)
{
    // The name is checked after the parts are joined, so a separator in either fileName or
    // expandName is refused.
    return ChildPath(path, std::string(fileName) + "." + std::string(expandName));
}

std::vector<std::string> PathUtils::GetDirectoryFilePath(std::string_view path,
                                                         const std::optional<std::vector<std::string>>& endsWith,
                                                         bool isIncludeChildFolder)
{
    std::vector<std::string> result;
    std::error_code error;
    // A path that names a plain file, or one that cannot be examined, also ends here with an empty
    // list and no exception.
    if (!std::filesystem::is_directory(std::filesystem::path(path), error))
        return result;
    Collect(path, endsWith, isIncludeChildFolder, result);
    return result;
}

std::string PathUtils::ChildPath(std::string_view folder, std::string_view name)
{
    if (!IsSingleComponent(name))
        throw base::ArgumentException("A name from outside must be a single file or folder name inside its folder.",
                                      "name");
    return DirectoryListing::Join(folder, name);
}

bool PathUtils::IsSingleComponent(std::string_view name)
{
    // The length 3 is given because the set itself holds a NUL, at which a plain literal would
    // end.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace QX::Vantel::Utils
