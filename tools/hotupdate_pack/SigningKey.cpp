/*
 * Loads, creates and uses an Ed25519 key through OpenSSL. Load and LoadOrCreate are the ways in,
 * and both hand the raw key to a shared Key before anything further can throw. Sign and PublicKey
 * then only read that key. OpenSSL failures are turned into std::runtime_error, and those about
 * the key file carry its path.
 */
#include "tools/hotupdate_pack/SigningKey.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace hotupdate_pack {

// Owns the OpenSSL key and frees it once. Copying is deleted because two owners would free the
// same pointer; copies of a SigningKey share one Key instead.
struct SigningKey::Key
{
    explicit Key(EVP_PKEY* key) : pkey(key) {}
    ~Key() { EVP_PKEY_free(pkey); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    EVP_PKEY* pkey;
};

namespace {

std::runtime_error Failure(const std::filesystem::path& path, const std::string& what)
{
    return std::runtime_error("the signing key '" + path.string() + "' " + what);
}

// Writes the PEM text of key to a new file at path that only its owner may read.
void WritePrivateKey(const std::filesystem::path& path, EVP_PKEY* key)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    // The null cipher writes the PEM text unencrypted, the only form that Load accepts.
    if (!memory || PEM_write_bio_PrivateKey(memory.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        throw Failure(path, "could not be encoded");
    }
    char* data = nullptr;
    // data points into the BIO's own buffer: it is valid only while memory lives and must not be
    // freed here.
    const long length = BIO_get_mem_data(memory.get(), &data);
    // O_EXCL makes the call fail if the file already exists, so no key is overwritten, and mode
    // 0600 applies from the moment the file is created.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) {
        OPENSSL_cleanse(data, static_cast<std::size_t>(length));
        throw Failure(path, "could not be created (errno " + std::to_string(errno) + ")");
    }
    long written = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. An error
    // or 0 ends it, and the length check below reports the shortfall.
    while (written < length) {
        const ssize_t n = ::write(file, data + written, static_cast<std::size_t>(length - written));
        if (n <= 0) {
            break;
        }
        written += n;
    }
    // Wipes the PEM text before either outcome, since the failure below leaves by an exception.
    OPENSSL_cleanse(data, static_cast<std::size_t>(length));
    const bool closed = ::close(file) == 0;
    if (written != length || !closed) {
        // A partial file left here would be found by the next LoadOrCreate, which would try to
        // load it instead of making a new key.
        std::filesystem::remove(path);
        throw Failure(path, "could not be written");
    }
}

} // namespace

SigningKey SigningKey::Load(const std::filesystem::path& path)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "r"), &BIO_free);
    if (!file) {
        throw Failure(path, "cannot be opened");
    }
    // No pass phrase is asked for: a build must never wait on a terminal.
    pem_password_cb* noPassPhrase = [](char*, int, int, void*) { return 0; };
    EVP_PKEY* key = PEM_read_bio_PrivateKey(file.get(), nullptr, noPassPhrase, nullptr);
    if (key == nullptr) {
        throw Failure(path, "is not an unencrypted PEM private key");
    }
    auto owned = std::make_shared<Key>(key);
    // PEM can hold other kinds of key, such as RSA, which would parse without error up to this
    // point.
    if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        throw Failure(path, "is not an Ed25519 key");
    }
    return SigningKey(std::move(owned));
}

SigningKey SigningKey::LoadOrCreate(const std::filesystem::path& path, bool& created)
{
    created = false;
    // An existing file is loaded or the call fails; an unreadable key is not replaced by a new
    // one.
    if (std::filesystem::exists(path)) {
        return Load(path);
    }
    // A folder made here for the key is closed to everyone else; an existing one is left as it is.
    if (path.has_parent_path() && std::filesystem::create_directories(path.parent_path())) {
        std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
    }
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (key == nullptr) {
        throw Failure(path, "could not be generated");
    }
    auto owned = std::make_shared<Key>(key);
    WritePrivateKey(path, key);
    // Set only once the file is complete, so created stays false when writing throws.
    created = true;
    return SigningKey(std::move(owned));
}

std::array<std::uint8_t, 64> SigningKey::Sign(std::span<const std::uint8_t> message) const
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<std::uint8_t, 64> signature{};
    std::size_t length = signature.size();
    // No digest is named because Ed25519 does its own hashing, and it needs the one-shot
    // EVP_DigestSign. length goes in as the room available and comes back as the bytes written, so
    // it is compared again afterwards.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key->pkey) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()) != 1 ||
        length != signature.size()) {
        throw std::runtime_error("the image could not be signed");
    }
    return signature;
}

script::ImagePublicKey SigningKey::PublicKey() const
{
    std::array<std::uint8_t, script::ImagePublicKey::kSize> bytes{};
    std::size_t length = bytes.size();
    // length works both ways here too: a key of another size than kSize is refused.
    if (EVP_PKEY_get_raw_public_key(m_key->pkey, bytes.data(), &length) != 1 || length != bytes.size()) {
        throw std::runtime_error("the public key could not be read from the signing key");
    }
    return script::ImagePublicKey(bytes);
}

} // namespace hotupdate_pack
