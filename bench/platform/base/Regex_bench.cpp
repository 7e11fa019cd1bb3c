// A compiled Regex searching for a literal, beside a std::string::find loop doing the same work in the same
// iteration. The reported time is the Regex's; "ratio" is Regex time over find time.

#include "platform/base/Regex.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kNeedle = "needle";

// About 64 KiB of mixed text with the needle once every few hundred bytes.
std::string Haystack()
{
    std::string text;
    // The size is tested before each append, so the text ends at 64 KiB or just past it, always on
    // a whole chunk.
    for (int i = 0; text.size() < 64 * 1024; ++i) {
        text += "lorem ipsum dolor sit amet 中文 consectetur adipiscing elit ";
        // The needle goes into chunks 0, 3, 6 and so on, directly against the number that follows,
        // as in "needle0" and "needle3".
        if (i % 3 == 0) {
            text += kNeedle;
        }
        text += std::to_string(i);
    }
    return text;
}

std::size_t CountWithFind(const std::string& text, const std::string& needle)
{
    std::size_t count = 0;
    // Resuming after the whole match counts non-overlapping occurrences. The needle must not be
    // empty: the step would then be zero and the loop would find the same position for ever.
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

std::string ReplaceWithFind(const std::string& text, const std::string& needle, const std::string& value)
{
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // For "a needle b" and "pin", the match at 2 copies "a ", appends "pin" and moves from to 8;
    // the tail " b" is added after the loop.
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, from)) {
        out.append(text, from, at - from);
        out.append(value);
        from = at + needle.size();
    }
    // With no match from is still 0, so this copies the whole text.
    out.append(text, from, std::string::npos);
    return out;
}

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void ReportRatio(benchmark::State& state, double regexSeconds, double findSeconds)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["find_us"] = findSeconds / iterations * 1e6;
    state.counters["ratio"] = findSeconds > 0 ? regexSeconds / findSeconds : 0;
}

void BM_RegexMatchesLiteral(benchmark::State& state)
{
    const std::string text = Haystack();
    // Built before the loop, so the cost of compiling the pattern stays out of the measurement.
    const base::Regex regex(kNeedle);
    double regexSeconds = 0;
    double findSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // A temporary result dies at the end of this statement, so its destruction falls inside
        // the Regex's time.
        const std::size_t matches = regex.Matches(text).size();
        const auto middle = Clock::now();
        const std::size_t found = CountWithFind(text, kNeedle);
        const auto end = Clock::now();
        benchmark::DoNotOptimize(matches);
        benchmark::DoNotOptimize(found);
        // Checked after the last clock reading, so it costs neither side; a ratio between searches
        // that found different counts would mean nothing.
        if (matches != found) {
            state.SkipWithError("the two searches disagree");
            break;
        }
        regexSeconds += Seconds(middle - start);
        findSeconds += Seconds(end - middle);
        state.SetIterationTime(Seconds(middle - start));
    }
    ReportRatio(state, regexSeconds, findSeconds);
}
BENCHMARK(BM_RegexMatchesLiteral)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RegexReplaceLiteral(benchmark::State& state)
{
    const std::string text = Haystack();
    const base::Regex regex(kNeedle);
    double regexSeconds = 0;
    double findSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::string replaced = regex.Replace(text, "pin");
        const auto middle = Clock::now();
        const std::string baseline = ReplaceWithFind(text, kNeedle, "pin");
        const auto end = Clock::now();
        // Comparing the full strings also uses both results, so the compiler cannot discard either
        // replacement.
        if (replaced != baseline) {
            state.SkipWithError("the two replacements disagree");
            break;
        }
        regexSeconds += Seconds(middle - start);
        findSeconds += Seconds(end - middle);
        state.SetIterationTime(Seconds(middle - start));
    }
    ReportRatio(state, regexSeconds, findSeconds);
}
BENCHMARK(BM_RegexReplaceLiteral)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
