// Helpers of vantel/utils against plain baselines doing the same work, both timed inside one benchmark so
// that they share the machine's state; which side runs first alternates. The reported time is the helper's;
// counters give "helper_ns" and "baseline_ns" per call and "ratio", helper time over baseline time.
//   UnOrder: the pick-and-remove shuffle against std::shuffle over the same generator (about 5 for a
//            card's 25 numbers in a release build; it grows with n, as each removal is linear).
//   AesDecrypt: a hot-update-sized image against one direct OpenSSL pass (expected about 1).
//   GetStringToHash: a cache key against the bare MD5 digest of the same text (expected about 1).

#include "platform/engine/math/Random.h"
#include "vantel/utils/ArrayUtils.h"
#include "vantel/utils/CryptoUtils.h"
#include "vantel/utils/MD5Utils.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <class Helper, class Baseline>
void AgainstBaseline(benchmark::State& state, int batch, Helper helper, Baseline baseline)
{
    double helperSeconds = 0;
    double baselineSeconds = 0;
    bool helperFirst = true;
    auto timed = [batch](auto& work, double& total) {
        const auto start = Clock::now();
        for (int k = 0; k < batch; ++k)
            work();
        const std::chrono::duration<double> spent = Clock::now() - start;
        total += spent.count();
        return spent.count();
    };
    for (auto _ : state) {
        double spent;
        if (helperFirst) {
            spent = timed(helper, helperSeconds);
            timed(baseline, baselineSeconds);
        } else {
            timed(baseline, baselineSeconds);
            spent = timed(helper, helperSeconds);
        }
        helperFirst = !helperFirst;
        state.SetIterationTime(spent);
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    state.counters["helper_ns"] = helperSeconds * 1e9 / calls;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / calls;
    state.counters["ratio"] = baselineSeconds > 0 ? helperSeconds / baselineSeconds : 0;
}

// The engine generator seen as a standard one, so std::shuffle draws from the same source.
struct EngineBits
{
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0x7FFFFFFF; }
    result_type operator()() const { return static_cast<result_type>(engine::Random::Range(0, 0x7FFFFFFF)); }
};

void BM_UnOrder(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<int> numbers(static_cast<std::size_t>(n));
    std::iota(numbers.begin(), numbers.end(), 1);
    std::int64_t sink = 0;
    AgainstBaseline(
        state, 64,
        [&] {
            std::vector<int> list = numbers;
            sink += QX::Vantel::Utils::ArrayUtils::UnOrder(list).front();
        },
        [&] {
            std::vector<int> list = numbers;
            std::shuffle(list.begin(), list.end(), EngineBits{});
            sink += list.front();
        });
    benchmark::DoNotOptimize(sink);
}

void BM_AesDecrypt(benchmark::State& state)
{
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::vector<std::uint8_t> plain(static_cast<std::size_t>(state.range(0)), 0x5A);
    const std::vector<std::uint8_t> cipher = *QX::Vantel::Utils::CryptoUtils::AesEncrypt(plain, key);
    std::size_t sink = 0;
    std::vector<std::uint8_t> out(cipher.size() + 16);
    AgainstBaseline(
        state, 4, [&] { sink += QX::Vantel::Utils::CryptoUtils::AesDecrypt(cipher, key)->size(); },
        [&] {
            EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
            EVP_DecryptInit_ex(context, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                               nullptr);
            int written = 0;
            int finished = 0;
            EVP_DecryptUpdate(context, out.data(), &written, cipher.data(), static_cast<int>(cipher.size()));
            EVP_DecryptFinal_ex(context, out.data() + written, &finished);
            EVP_CIPHER_CTX_free(context);
            sink += static_cast<std::size_t>(written + finished);
        });
    benchmark::DoNotOptimize(sink);
}

void BM_GetStringToHash(benchmark::State& state)
{
    const std::string content(static_cast<std::size_t>(state.range(0)), 'm');
    std::int64_t sink = 0;
    AgainstBaseline(
        state, 256, [&] { sink += QX::Vantel::Utils::MD5Utils::GetStringToHash(content); },
        [&] {
            unsigned char digest[16];
            unsigned int length = 0;
            EVP_Digest(content.data(), content.size(), digest, &length, EVP_md5(), nullptr);
            sink += digest[0];
        });
    benchmark::DoNotOptimize(sink);
}

BENCHMARK(BM_UnOrder)->Arg(25)->Arg(75)->UseManualTime();
BENCHMARK(BM_AesDecrypt)->Arg(1 << 20)->UseManualTime();
BENCHMARK(BM_GetStringToHash)->Arg(64)->Arg(4096)->UseManualTime();

} // namespace
