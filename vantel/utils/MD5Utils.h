#pragma once
// MD5 digests as text and folded into 32 bits. The digest text writes each byte in lower-case hexadecimal
// without a leading zero (0x0a as "a", 0x00 as "0"), so it is 16 to 32 characters long. Used to key caches
// and to tell contents apart, not for security.

#include "vantel/utils/BinaryWriter.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel::Utils {

class MD5Utils
{
public:
    MD5Utils() = delete;

    // The digest text of data.
    static std::string GetMD5(std::span<const std::uint8_t> data);
    // The digest text of the file's contents; "" when the file does not exist or vanishes before it is
    // read. Other read failures throw IOException.
    static std::string GetFileMD5(const std::string& filePath);

    // The object's binary stream (BinaryWriter), uncompressed.
    template <class T> static std::vector<std::uint8_t> Object2Bytes(const T& obj)
    {
        BinaryWriter writer;
        writer.Write(obj);
        return writer.TakeBytes();
    }
    template <class T> static std::string GetObjectMD5(const T& obj) { return GetMD5(Object2Bytes(obj)); }
    template <class T> static std::int32_t GetObjectMD5Hash(const T& obj) { return GetHashMD5(Object2Bytes(obj)); }

    // For i = 0..3, (h[i] + h[i+1] + h[i+2] + h[i]) << 8i summed with 32-bit wrap-around, where h is the
    // digest: only its first six bytes take part. Read as a signed 32-bit integer.
    static std::int32_t GetHashMD5(std::span<const std::uint8_t> data);
    // GetHashMD5 of the UTF-8 bytes of content.
    static std::int32_t GetStringToHash(std::string_view content);
};

} // namespace QX::Vantel::Utils
