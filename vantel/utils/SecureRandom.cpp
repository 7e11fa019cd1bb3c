/*
 * Delivers random bytes and bounded integers from OpenSSL's generator; Below draws through Fill,
 * so a generator failure leaves both as the same exception.
 */
#include "vantel/utils/SecureRandom.h"

#include "platform/base/Exceptions.h"

#include <openssl/rand.h>

#include <limits>

namespace QX::Vantel::Utils {

void SecureRandom::Fill(std::span<std::uint8_t> buffer)
{
    // RAND_bytes takes an int length, so a larger size must be refused before the cast.
    if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw base::InvalidOperationException("The secure random generator failed.");
}

std::uint32_t SecureRandom::Below(std::uint32_t bound)
{
    if (bound == 0)
        throw base::ArgumentOutOfRangeException("bound");
    // Draws at or above the largest multiple of bound would favour the small results; draw again.
    const std::uint32_t limit =
        std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % bound;
    for (;;) {
        std::uint32_t draw = 0;
        Fill(std::span(reinterpret_cast<std::uint8_t*>(&draw), sizeof draw));
        // For bound 10 the limit is 4294967290: the six draws from there up are thrown away, and
        // each result 0 to 9 keeps 429496729 draws.
        if (draw < limit)
            return draw % bound;
    }
}

} // namespace QX::Vantel::Utils
