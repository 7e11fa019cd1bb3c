#pragma once
// A generator owned by its user, for streams that must replay from a seed: Knuth's subtractive
// generator (55 words, lags 55 and 34 over the ring of 55 slots), values below 2^31 - 1.

#include <array>
#include <cstdint>
#include <span>

namespace engine {

class SeededRandom
{
public:
    // Seeded from the clock.
    SeededRandom();
    // Equal seeds give equal sequences; a negative seed acts as its absolute value.
    explicit SeededRandom(std::int32_t seed);

    // Uniform in [0, 2^31 - 1).
    std::int32_t Next();
    // Uniform in [0, maxValue); 0 when maxValue is 0. A negative maxValue throws
    // ArgumentOutOfRangeException for "maxValue".
    std::int32_t Next(std::int32_t maxValue);
    // Uniform in [minValue, maxValue); minValue when they are equal. minValue > maxValue throws
    // ArgumentOutOfRangeException for "minValue".
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // Uniform in [0, 1).
    double NextDouble();
    // Fills the buffer with random bytes.
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    std::int32_t InternalSample();
    double Sample();
    double LargeRangeSample();

    std::array<std::int32_t, 56> m_seedArray{};
    int m_next = 0;
    int m_nextPrevious = 21;
};

} // namespace engine
