/*
 * Decides whether a text may be used as a path below a folder, and joins the two only after that
 * check has passed.
 */
#include "platform/content/ContentPath.h"

#include "platform/content/ContentException.h"

#include <algorithm>

namespace content {

bool ContentPath::IsSafe(std::string_view text) noexcept
{
    if (text.empty() || text.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // Running while start equals the size lets a trailing "/" be seen: for "a/" the second round
    // starts at 2, finds an empty name and returns false.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        const std::string_view name = text.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") {
            return false;
        }
        for (char c : name) {
            // char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative and
            // count as control characters.
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7f || c == '\\' || c == ':') {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

void ContentPath::Check(std::string_view key, std::string_view relative, std::string_view what)
{
    if (!IsSafe(relative)) {
        throw ContentException(std::string(key), "Content '" + std::string(key) + "': the " + std::string(what) + " '" +
                                                     std::string(relative) +
                                                     "' is not a plain relative path inside its folder.");
    }
}

std::filesystem::path ContentPath::Under(const std::filesystem::path& root, std::string_view key,
                                         std::string_view relative, std::string_view what)
{
    Check(key, relative, what);
    return root / std::filesystem::path(std::string(relative));
}

} // namespace content
