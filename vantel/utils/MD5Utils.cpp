/*
 * Digests bytes with crypto::Md5 and gives the result either as text or folded into an int32.
 * GetFileMD5 feeds GetMD5 from FileUtils, and GetStringToHash feeds GetHashMD5.
 */
#include "vantel/utils/MD5Utils.h"

#include "platform/base/Exceptions.h"
#include "platform/crypto/Md5.h"
#include "vantel/utils/FileUtils.h"

#include <filesystem>

namespace QX::Vantel::Utils {

std::string MD5Utils::GetMD5(std::span<const std::uint8_t> data)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : crypto::Md5::Of(data)) {
        if (byte >= 0x10)
            text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

std::string MD5Utils::GetFileMD5(const std::string& filePath)
{
    // The error_code overload reports failure without throwing, so an unreadable path counts as no
    // file.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(filePath, ignored))
        return {};
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = FileUtils::LoadByteFileByPath(filePath);
        return bytes ? GetMD5(*bytes) : std::string();
    } catch (const base::FileNotFoundException&) {
        return {};
    }
}

std::int32_t MD5Utils::GetHashMD5(std::span<const std::uint8_t> data)
{
    const std::array<std::uint8_t, 16> h = crypto::Md5::Of(data);
    // Unsigned, so that overflow wraps. Each four-term sum can reach 1020, so it carries into the
    // next byte's range and the bytes are not independent.
    std::uint32_t hash = 0;
    for (unsigned i = 0; i < 4; ++i)
        hash += static_cast<std::uint32_t>(h[i] + h[i + 1] + h[i + 2] + h[i]) << (8 * i);
    return static_cast<std::int32_t>(hash);
}

std::int32_t MD5Utils::GetStringToHash(std::string_view content)
{
    return GetHashMD5(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

} // namespace QX::Vantel::Utils
