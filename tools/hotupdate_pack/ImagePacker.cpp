/*
 * Turns a folder of Lua sources into one signed script image and writes the matching public key
 * beside the build's settings. CollectSources names, checks and sorts the chunks; Pack then reads
 * the encryption settings, obtains the key, signs the packed body, assembles the image and
 * enciphers it if asked. Both output files are written only after all of that has succeeded, so a
 * bad source or key leaves them untouched.
 */
#include "tools/hotupdate_pack/ImagePacker.h"

#include "platform/crypto/AesEcb.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptImage.h"
#include "tools/hotupdate_pack/CryptoSettings.h"
#include "tools/hotupdate_pack/SigningKey.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace hotupdate_pack {

namespace {

// Joins the path's parts with dots after dropping the last extension: QX/Main.lua becomes QX.Main.
// The path must be relative to the source root, or the root's own folders would enter the name.
std::string ModuleName(const std::filesystem::path& relative)
{
    std::string name;
    std::filesystem::path withoutExtension = relative;
    withoutExtension.replace_extension();
    for (const std::filesystem::path& part : withoutExtension) {
        if (!name.empty()) {
            name.push_back('.');
        }
        name += part.string();
    }
    return name;
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("'" + path.string() + "' cannot be read");
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Replaces path with data through a temporary file, so that a failed write leaves the old file.
void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size)
{
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::filesystem::path temporary = path;
    // The temporary file lies beside the target, which keeps both on one file system as rename
    // needs.
    temporary += ".partial";
    {
        // The inner block closes the stream, flushing its buffer, before the file is renamed.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) {
            throw std::runtime_error("'" + temporary.string() + "' cannot be written");
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

std::vector<script::ScriptChunk> ImagePacker::CollectSources(const std::filesystem::path& root)
{
    if (!std::filesystem::is_directory(root)) {
        throw std::runtime_error("the script folder '" + root.string() + "' does not exist");
    }
    std::vector<script::ScriptChunk> chunks;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The comparison is case-sensitive: a file ending in .LUA is skipped.
        if (!entry.is_regular_file() || entry.path().extension() != ".lua") {
            continue;
        }
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        script::ScriptChunk chunk{ModuleName(relative), ReadText(entry.path())};
        if (!script::ScriptImage::IsValidChunkName(chunk.name)) {
            throw std::runtime_error("'" + relative.string() + "' cannot name a script module");
        }
        std::string error;
        if (!script::ScriptDomain::CheckSyntax(chunk, error)) {
            throw std::runtime_error(error);
        }
        chunks.push_back(std::move(chunk));
    }
    // Directory iteration has no fixed order. Sorting makes the body, and with it the signature,
    // independent of how the file system lists the files.
    std::sort(chunks.begin(), chunks.end(),
              [](const script::ScriptChunk& a, const script::ScriptChunk& b) { return a.name < b.name; });
    return chunks;
}

PackResult ImagePacker::Pack(const PackOptions& options)
{
    PackResult result;
    // Sources and settings are read before the key, so an error in them does not leave a newly
    // made development key behind.
    const std::vector<script::ScriptChunk> chunks = CollectSources(options.sourceRoot);
    const CryptoSettings crypto = CryptoSettings::Read(options.cryptoConfig);
    result.releaseKey = !options.releaseKey.empty();
    const SigningKey key = result.releaseKey
                               ? SigningKey::Load(options.releaseKey)
                               : SigningKey::LoadOrCreate(options.developmentKey, result.developmentKeyCreated);

    const std::vector<std::uint8_t> body = script::ScriptImage::PackBody(chunks);
    // The signature covers the plain body, and enciphering wraps the assembled image, signature
    // included. A reader therefore has to decipher first and verify afterwards.
    const std::array<std::uint8_t, 64> signature = key.Sign(body);
    std::vector<std::uint8_t> image = script::ScriptImage::Assemble(signature, body);
    if (crypto.encipher) {
        std::optional<std::vector<std::uint8_t>> enciphered = crypto::AesEcb::Encrypt(image, crypto.key);
        if (!enciphered) {
            throw std::runtime_error("the script image could not be enciphered");
        }
        image = std::move(*enciphered);
        result.enciphered = true;
    }

    // Base64 holds no character that JSON needs escaped, so the text can be joined by hand.
    const std::string settings = "{\"mPublicKey\":\"" + key.PublicKey().ToBase64() + "\"}\n";
    WriteFile(options.output, image.data(), image.size());
    WriteFile(options.signatureConfig, settings.data(), settings.size());
    result.chunks = chunks.size();
    // The size as written, so after enciphering when that was asked for.
    result.bytes = image.size();
    return result;
}

} // namespace hotupdate_pack
