#pragma once
// Keys and file names that come from catalogs, documents or callers are untrusted: before one is joined to
// a content root or the cache folder it must be a plain relative path of "/"-separated names, so that no
// key can reach outside the folder it belongs to.

#include <filesystem>
#include <string>
#include <string_view>

namespace content {

class ContentPath
{
public:
    ContentPath() = delete;

    // Whether text is a relative path of non-empty names separated by "/": no leading "/", no drive or
    // "\\", no "." or ".." name, no control characters.
    static bool IsSafe(std::string_view text) noexcept;
    // Throws ContentException naming key when relative is not safe (what says which value it is).
    static void Check(std::string_view key, std::string_view relative, std::string_view what);
    // root / relative, after Check.
    static std::filesystem::path Under(const std::filesystem::path& root, std::string_view key,
                                       std::string_view relative, std::string_view what);
};

} // namespace content
