/*
 * Learns which letter follows each run of letters in the samples, then walks those links at random
 * to make new names. The constructor fills the chains and the sample list once. After that,
 * NextName keeps asking MakeCandidate for formatted candidates until one is long enough and not
 * yet in the set of used names. GetLetter reads the same chains and draws from the same random
 * source, but leaves that set alone.
 */
#include "vantel/utils/NameGenerator.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace QX::Vantel::Utils {

namespace {

// Enough for any sample list of real variety; a generator that fails this often has run out of names.
constexpr int kMaxAttempts = 10000;

std::u32string ToCodePoints(std::string_view text)
{
    std::u32string result;
    std::size_t offset = 0;
    while (offset < text.size())
        result.push_back(base::Text::NextCodePoint(text, offset));
    return result;
}

std::string ToText(std::u32string_view codePoints)
{
    std::string result;
    for (const char32_t c : codePoints)
        base::Text::AppendUtf8(result, c);
    return result;
}

// The first letter kept, the rest in small letters.
std::u32string FirstKeptRestLower(std::u32string_view part)
{
    std::u32string result(part.substr(0, 1));
    for (std::size_t i = 1; i < part.size(); ++i)
        result.push_back(base::Text::ToLowerInvariant(part[i]));
    return result;
}

// Parts are rebuilt with one space between them, so the result can be shorter than the input: "
// ANNA  b" becomes "Anna B". Leading spaces do occur, because a walk may start in the middle of a
// sample.
std::u32string Format(const std::u32string& name)
{
    if (name.find(U' ') == std::u32string::npos)
        return FirstKeptRestLower(name);
    std::u32string result;
    std::size_t start = 0;
    // The bound includes size() itself: after a trailing space, start equals size() and gives one
    // empty part, which is skipped. The last part sets start to size() + 1 and ends the loop.
    while (start <= name.size()) {
        std::size_t end = name.find(U' ', start);
        if (end == std::u32string::npos)
            end = name.size();
        const std::u32string_view part = std::u32string_view(name).substr(start, end - start);
        if (!part.empty()) {
            if (!result.empty())
                result.push_back(U' ');
            if (part.size() == 1)
                result.push_back(base::Text::ToUpperInvariant(part[0]));
            else
                result += FirstKeptRestLower(part);
        }
        start = end + 1;
    }
    return result;
}

} // namespace

NameGenerator::NameGenerator(std::string_view sampleNames, std::int32_t order, std::int32_t minLength)
    : m_order(std::max(order, 1)), m_minLength(std::max(minLength, 1))
{
    const auto k = static_cast<std::size_t>(m_order);
    for (const std::string& piece : base::Text::Split(sampleNames, u',')) {
        std::u32string sample = ToCodePoints(base::Text::ToUpperInvariant(base::Text::Trim(piece)));
        // A kept sample has at least one letter with a follower, so the range drawn from in
        // MakeCandidate is never empty.
        if (sample.size() < k + 1)
            continue;
        // With order 2, "ANNA" gives AN -> N and NN -> A. The closing "NA" gets no entry unless it
        // is followed by a letter elsewhere.
        for (std::size_t p = 0; p + k < sample.size(); ++p)
            m_chains[sample.substr(p, k)].push_back(sample[p + k]);
        m_samples.push_back(std::move(sample));
    }
}

char32_t NameGenerator::DrawLetter(const std::vector<char32_t>& letters)
{
    return letters[static_cast<std::size_t>(m_rnd.Next(static_cast<std::int32_t>(letters.size())))];
}

std::u32string NameGenerator::MakeCandidate()
{
    const auto order = static_cast<std::size_t>(m_order);
    const std::u32string& sample =
        m_samples[static_cast<std::size_t>(m_rnd.Next(static_cast<std::int32_t>(m_samples.size())))];
    // The last order letters are left out as a start, since nothing follows them in this sample.
    // For "ANNA" and order 2 the start is 0 or 1, so the walk begins with "AN" or "NN".
    const auto start = static_cast<std::size_t>(m_rnd.Next(static_cast<std::int32_t>(sample.size() - order)));
    std::u32string name = sample.substr(start, order);
    // The drawn sample also sets the longest length. A walk ends sooner at a sequence without
    // followers: from "NN" with "ANNA" as the only sample, it stops at "NNA".
    while (name.size() < sample.size()) {
        const auto chain = m_chains.find(name.substr(name.size() - order));
        if (chain == m_chains.end())
            break;
        name.push_back(DrawLetter(chain->second));
    }
    return Format(name);
}

std::string NameGenerator::NextName()
{
    if (m_samples.empty())
        throw base::InvalidOperationException("The name generator has no sample long enough for its order.");
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::u32string candidate = MakeCandidate();
        // Measured after formatting, in code points and not bytes. Candidates that are too short
        // use up attempts just as repeated ones do.
        if (candidate.size() < static_cast<std::size_t>(m_minLength))
            continue;
        std::string name = ToText(candidate);
        if (m_used.insert(name).second)
            return name;
    }
    throw base::InvalidOperationException("The name generator can make no new name.");
}

// Chains, samples and the state of the random source stay, so the names that follow continue the
// draws and do not replay them.
void NameGenerator::Reset()
{
    m_used.clear();
}

std::string NameGenerator::GetLetter(std::string_view token)
{
    // Keys are upper-cased runs of exactly m_order letters, so a token of another length or in
    // small letters finds no entry.
    const auto chain = m_chains.find(ToCodePoints(token));
    if (chain == m_chains.end())
        return "?";
    return ToText(std::u32string(1, DrawLetter(chain->second)));
}

} // namespace QX::Vantel::Utils
