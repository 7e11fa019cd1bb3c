#pragma once
// Names from an order-k Markov chain over the letters of sample words: for every k-letter sequence seen in
// the samples, the letters that followed it (with repetitions, so frequent successors are drawn more
// often). Letters are code points, so a name never splits a character. The generator remembers every name
// it returned and never returns one twice until Reset.

#include "platform/engine/math/SeededRandom.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace QX::Vantel::Utils {

class NameGenerator
{
public:
    // sampleNames: comma-separated words, each trimmed and upper-cased, kept when longer than order.
    // order and minLength below 1 become 1. Draws come from a generator seeded from the clock.
    NameGenerator(std::string_view sampleNames, std::int32_t order, std::int32_t minLength);

    // A name of at least minLength letters, never returned before by this generator: its first letter as
    // in the sample, the rest in small letters (each space-separated part alike). Throws
    // InvalidOperationException when there are no samples or no new name comes after many tries.
    std::string NextName();
    // Forgets the names already returned.
    void Reset();
    // A letter drawn uniformly from those that followed token in the samples, or "?" when none did.
    std::string GetLetter(std::string_view token);

private:
    char32_t DrawLetter(const std::vector<char32_t>& letters);
    std::u32string MakeCandidate();

    std::unordered_map<std::u32string, std::vector<char32_t>> m_chains;
    std::vector<std::u32string> m_samples;
    std::unordered_set<std::string> m_used;
    engine::SeededRandom m_rnd;
    std::int32_t m_order;
    std::int32_t m_minLength;
};

} // namespace QX::Vantel::Utils
