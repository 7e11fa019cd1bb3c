#pragma once
// What the built-in encryption settings (the CryptoConfig asset, JSON) say about the script image:
// enciphered when the flags of "mEncryptAssets" hold HotupdateScript (2; All is 6), under the UTF-8 bytes of
// "mKey". The flags may be written as a number or as names ("All", "HotupdateScript, Bundle").

#include <filesystem>
#include <string>

namespace hotupdate_pack {

struct CryptoSettings
{
    static constexpr int kHotupdateScript = 2;

    bool encipher = false;
    std::string key;

    // The settings of the file at path; not enciphering when the file does not exist. Throws
    // std::runtime_error naming the file (never the key) when it does not parse, or when it asks for
    // enciphering with a key that is not 16, 24 or 32 bytes long.
    static CryptoSettings Read(const std::filesystem::path& path);
};

} // namespace hotupdate_pack
