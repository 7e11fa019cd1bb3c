#pragma once
// MD5 digests, for keying caches and telling contents apart; not for security.

#include <array>
#include <cstdint>
#include <span>

namespace crypto {

class Md5
{
public:
    Md5() = delete;

    static constexpr std::size_t kSize = 16;

    // The digest of data. Throws base::InvalidOperationException when MD5 is not available.
    static std::array<std::uint8_t, kSize> Of(std::span<const std::uint8_t> data);
};

} // namespace crypto
