#pragma once
// One folder's entries, each as the folder's path joined to the entry's name with "/", sorted by name
// (ordinal) so that every walk is the same on every machine. Files are entries that are, or link to,
// regular files; folders are real sub-folders (a link to a folder is not followed, so walks cannot loop).

#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel::Utils {

class DirectoryListing
{
public:
    // Lists folder; throws IOException when it is missing or cannot be read.
    explicit DirectoryListing(std::string_view folder);

    const std::vector<std::string>& Files() const noexcept { return m_files; }
    const std::vector<std::string>& Folders() const noexcept { return m_folders; }

    // folder + "/" + name, without doubling a trailing "/".
    static std::string Join(std::string_view folder, std::string_view name);

private:
    std::vector<std::string> m_files;
    std::vector<std::string> m_folders;
};

} // namespace QX::Vantel::Utils
