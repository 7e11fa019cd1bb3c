/*
 * Reads from a JSON file whether the script image is to be enciphered and under which key. FlagsOf
 * turns either spelling of the flags into one bit mask, and Read looks at the key only when that
 * mask holds the script bit. Settings that ask for nothing come back as the defaults, while
 * malformed ones throw.
 */
#include "tools/hotupdate_pack/CryptoSettings.h"

#include "platform/crypto/AesEcb.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace hotupdate_pack {

namespace {

// Names are split at commas, trimmed and combined by OR: "HotupdateScript, Bundle" gives 2 | 4 =
// 6, the same as "All". Empty names, None and 0 add nothing; any other name throws, so a misspelt
// flag cannot quietly turn enciphering off.
int FlagsOf(const nlohmann::json& value, const std::filesystem::path& path)
{
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (!value.is_string()) {
        throw std::runtime_error("'" + path.string() + "': mEncryptAssets must be a number or flag names");
    }
    int flags = 0;
    std::stringstream names(value.get<std::string>());
    std::string name;
    while (std::getline(names, name, ',')) {
        // For a name of blanks alone the search gives npos and everything is erased; the next line
        // then erases from npos + 1, which is 0, and that is valid on an empty string.
        name.erase(0, name.find_first_not_of(" |"));
        name.erase(name.find_last_not_of(" |") + 1);
        if (name == "HotupdateScript") {
            flags |= 2;
        } else if (name == "Bundle") {
            flags |= 4;
        } else if (name == "All") {
            flags |= 6;
        } else if (!name.empty() && name != "None" && name != "0") {
            throw std::runtime_error("'" + path.string() + "': '" + name + "' is not a flag of mEncryptAssets");
        }
    }
    return flags;
}

} // namespace

CryptoSettings CryptoSettings::Read(const std::filesystem::path& path)
{
    CryptoSettings settings;
    if (path.empty() || !std::filesystem::exists(path)) {
        return settings;
    }
    std::ifstream file(path);
    // With exceptions off, a parse error yields a discarded value, so the message below can name
    // the file without quoting its text.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error("'" + path.string() + "' is not a JSON object");
    }
    const auto flags = document.find("mEncryptAssets");
    // Bundle alone is 4, and 4 & 2 is 0, so such a file returns here and its mKey is never
    // checked.
    if (flags == document.end() || (FlagsOf(*flags, path) & kHotupdateScript) == 0) {
        return settings;
    }
    const auto key = document.find("mKey");
    if (key == document.end() || !key->is_string() || !crypto::AesEcb::IsValidKey(key->get<std::string>())) {
        throw std::runtime_error("'" + path.string() +
                                 "' asks for the script image to be enciphered, but its mKey is not 16, 24 or 32 "
                                 "bytes long");
    }
    settings.encipher = true;
    settings.key = key->get<std::string>();
    return settings;
}

} // namespace hotupdate_pack
