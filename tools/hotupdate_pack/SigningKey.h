#pragma once
// The Ed25519 key that signs script images. A release key is read from a PEM file kept outside the
// repository; a development key pair is made inside the build folder when none is given. Nothing of a
// private key is ever written anywhere but its own file: errors name the file, never its contents.

#include "platform/script/ImagePublicKey.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace hotupdate_pack {

class SigningKey
{
public:
    // Reads an Ed25519 private key (PEM). Throws std::runtime_error naming path when it cannot be read or is
    // not an Ed25519 key.
    static SigningKey Load(const std::filesystem::path& path);
    // The key at path; when the file does not exist, a new key pair is made and written there first, the
    // file readable and writable by its owner only (created says so).
    static SigningKey LoadOrCreate(const std::filesystem::path& path, bool& created);

    std::array<std::uint8_t, 64> Sign(std::span<const std::uint8_t> message) const;
    script::ImagePublicKey PublicKey() const;

private:
    struct Key;
    explicit SigningKey(std::shared_ptr<Key> key) : m_key(std::move(key)) {}

    std::shared_ptr<Key> m_key;
};

} // namespace hotupdate_pack
