#include "vantel/utils/MD5Utils.h"

#include "platform/base/Exceptions.h"
#include "vantel/utils/FileUtils.h"

#include <openssl/evp.h>

#include <filesystem>

namespace QX::Vantel::Utils {

std::array<std::uint8_t, 16> MD5Utils::Digest(std::span<const std::uint8_t> data)
{
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16)
        throw base::InvalidOperationException("The MD5 digest could not be computed.");
    return digest;
}

std::string MD5Utils::GetMD5(std::span<const std::uint8_t> data)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : Digest(data)) {
        if (byte >= 0x10)
            text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

std::string MD5Utils::GetFileMD5(const std::string& filePath)
{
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
    const std::array<std::uint8_t, 16> h = Digest(data);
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
