/*
 * Produces repeatable random numbers by subtracting one word of a 55-slot ring from another. The
 * constructor fills and mixes the ring and sets two cursors; every public draw then goes through
 * InternalSample, which advances both cursors and overwrites a slot. Changing how many samples a
 * method takes, or their order, therefore changes the later output for a seed.
 */
#include "platform/engine/math/SeededRandom.h"

#include "platform/base/Exceptions.h"

#include <chrono>
#include <limits>

namespace engine {

namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedBase = 161803398;

std::int32_t ClockSeed()
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

} // namespace

SeededRandom::SeededRandom() : SeededRandom(ClockSeed()) {}

SeededRandom::SeededRandom(std::int32_t seed)
{
    // The int32 minimum has no positive counterpart, so it is mapped to the maximum instead of
    // being negated, which would overflow.
    const std::int32_t magnitude =
        seed == std::numeric_limits<std::int32_t>::min() ? kModulus : (seed < 0 ? -seed : seed);
    // Every word stays in [0, 2^31 - 1), so no difference below can leave the int32 range.
    std::int32_t current = kSeedBase - magnitude;
    // Seed 2147483647 gives -1985680249 here, which wraps to 161803398.
    if (current < 0) {
        current += kModulus;
    }
    m_seedArray[55] = current;
    std::int32_t previous = 1;
    // Spread the seed over the ring in the order 21, 42, 8, ... (21 * i mod 55).
    for (int i = 1; i < 55; ++i) {
        // 21 shares no factor with 55, so slots 1 to 54 are each written once; slot 0 stays
        // unused.
        const int slot = (21 * i) % 55;
        m_seedArray[slot] = previous;
        previous = current - previous;
        if (previous < 0) {
            previous += kModulus;
        }
        current = m_seedArray[slot];
    }
    // Warm up: four rounds of subtraction mix every word into every other.
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            // The partner sits 31 slots ahead, wrapping within 1 to 55: i = 1 takes slot 32, i =
            // 25 takes slot 1.
            m_seedArray[i] -= m_seedArray[1 + (i + 30) % 55];
            if (m_seedArray[i] < 0) {
                m_seedArray[i] += kModulus;
            }
        }
    }
    m_next = 0;
    m_nextPrevious = 21;
}

std::int32_t SeededRandom::InternalSample()
{
    if (++m_next >= 56) {
        m_next = 1;
    }
    if (++m_nextPrevious >= 56) {
        m_nextPrevious = 1;
    }
    std::int32_t result = m_seedArray[m_next] - m_seedArray[m_nextPrevious];
    if (result < 0) {
        result += kModulus;
    }
    m_seedArray[m_next] = result;
    return result;
}

double SeededRandom::Sample()
{
    return InternalSample() * (1.0 / kModulus);
}

double SeededRandom::LargeRangeSample()
{
    // One sample gives 31 bits; two spread a range wider than int32 max evenly enough.
    std::int32_t result = InternalSample();
    // A second sample picks the sign; the shift below then gives 0 to 2 * kModulus - 2, so the
    // quotient stays under 1.
    if (InternalSample() % 2 == 0) {
        result = -result;
    }
    double value = result;
    value += kModulus - 1;
    return value / (2.0 * kModulus - 1);
}

std::int32_t SeededRandom::Next()
{
    return InternalSample();
}

std::int32_t SeededRandom::Next(std::int32_t maxValue)
{
    if (maxValue < 0) {
        throw base::ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.");
    }
    // A maxValue of 0 still uses up one sample.
    return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t SeededRandom::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (minValue > maxValue) {
        throw base::ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
    }
    // 64 bits, since the width can reach 2^32 - 1. For -5 and 5 it is 10, and a sample of 0.37
    // gives 3, hence -2.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    if (range <= kModulus) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(Sample() * static_cast<double>(range)) + minValue);
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(LargeRangeSample() * static_cast<double>(range)) +
                                     minValue);
}

double SeededRandom::NextDouble()
{
    return Sample();
}

void SeededRandom::NextBytes(std::span<std::uint8_t> buffer)
{
    for (std::uint8_t& byte : buffer) {
        byte = static_cast<std::uint8_t>(InternalSample() % 256);
    }
}

} // namespace engine
