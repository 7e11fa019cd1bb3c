#pragma once

#include <cstdint>
#include <span>

namespace QX::Vantel::Utils {

// Draws from the operating system's cryptographically secure generator. Safe from any thread.
class SecureRandom
{
public:
    SecureRandom() = delete;

    // Fills buffer; throws InvalidOperationException when the generator cannot deliver.
    static void Fill(std::span<std::uint8_t> buffer);
    // Uniform in [0, bound), without modulo bias; bound must be at least 1 (ArgumentOutOfRangeException).
    static std::uint32_t Below(std::uint32_t bound);
};

} // namespace QX::Vantel::Utils
