#pragma once
// Packs the game-script layer's Lua sources into the script image (platform/script/ScriptImage.h): every
// .lua file under the source folder becomes one chunk named after its path ("QX/Vantel/HotUpdate/AppMain.lua"
// is "QX.Vantel.HotUpdate.AppMain"), in name order; the body is signed, and enciphered when the
// encryption settings ask for it. It also writes the public key of the signing key into the build's
// settings (HotUpdateSignatureConfig.json: {"mPublicKey": "<Base64>"}).

#include "platform/script/ScriptChunk.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace hotupdate_pack {

struct PackOptions
{
    std::filesystem::path sourceRoot;
    std::filesystem::path output;
    std::filesystem::path signatureConfig;
    // The release key; when empty, developmentKey is used (and made when missing).
    std::filesystem::path releaseKey;
    std::filesystem::path developmentKey;
    // The encryption settings; a missing file means a plain image.
    std::filesystem::path cryptoConfig;
};

struct PackResult
{
    std::size_t chunks = 0;
    std::size_t bytes = 0;
    bool releaseKey = false;
    bool developmentKeyCreated = false;
    bool enciphered = false;
};

class ImagePacker
{
public:
    ImagePacker() = delete;

    // The chunks of every .lua file under root, in name order. Throws std::runtime_error naming the file for
    // a path that cannot name a module or a source that does not compile.
    static std::vector<script::ScriptChunk> CollectSources(const std::filesystem::path& root);
    // Collects, packs, signs, enciphers when asked, and writes the image and the signature settings.
    // Throws std::runtime_error on any failure, leaving an earlier image in place.
    static PackResult Pack(const PackOptions& options);
};

} // namespace hotupdate_pack
