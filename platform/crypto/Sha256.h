#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace crypto {

// SHA-256 digests as 64 lower-case hexadecimal characters, the form catalogs record.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    // Feeds more bytes; any thread, one digest per thread at a time.
    void Update(std::span<const uint8_t> bytes);
    void Update(std::string_view text);
    // The digest of everything fed so far; the object is spent afterwards.
    std::string Finish();

    static std::string Of(std::span<const uint8_t> bytes);
    static std::string Of(std::string_view text);
    // Reads the file in pieces; throws base::IOException when it cannot be read.
    static std::string OfFile(const std::filesystem::path& file);
    // Whether text has the shape of a digest (64 lower-case hexadecimal characters).
    static bool IsDigest(std::string_view text) noexcept;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace crypto
