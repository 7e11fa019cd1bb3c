#pragma once
// Base paths by kind, and the paths of files inside folders. A name that comes from outside the program
// joins its folder only as one path component: ChildPath refuses separators, "." and "..".

#include "vantel/utils/ResLoadLocation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel::Utils {

class PathUtils
{
public:
    PathUtils() = delete;

    // Resource and Streaming: the program's data folder followed by "!assets/"; Persistent: the persistent
    // data path followed by "/"; Cache: the temporary cache path followed by "/"; anything else: "".
    static std::string GetPath(ResLoadLocation loadType);

    // path + "/" + fileName + "." + expandName, the name checked as ChildPath does.
    static std::string GetRelativelyPath(std::string_view path, std::string_view fileName, std::string_view expandName);

    // The files under path: with isIncludeChildFolder, first those of each sub-folder (recursively, by
    // name), then path's own, each kept when endsWith is nothing or empty or holds its extension (with the
    // dot, case-sensitive). A missing folder gives an empty list.
    static std::vector<std::string> GetDirectoryFilePath(std::string_view path,
                                                         const std::optional<std::vector<std::string>>& endsWith = {},
                                                         bool isIncludeChildFolder = true);

    // folder + "/" + name. Throws ArgumentException unless name is one non-empty path component: no "/"
    // or "\", not "." or "..", no NUL.
    static std::string ChildPath(std::string_view folder, std::string_view name);
    // Whether name is one path component as ChildPath requires.
    static bool IsSingleComponent(std::string_view name);
};

} // namespace QX::Vantel::Utils
