// The value types against hand-written float loops doing the same arithmetic on plain arrays, both timed
// inside one benchmark so that they share the machine's state. The reported time is that of one batch
// through the engine types; the counters give "engine_ns" and "baseline_ns" per element and "ratio",
// engine time over baseline time (expected near 1: the types should cost nothing over raw floats).

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Elements per timed run. All the arrays have this size and AgainstBaseline divides by it, so a
// workload passed there must process exactly this many.
constexpr int kBatch = 1024;

// Runs engine and baseline once per iteration, alternating which goes first so that neither always
// meets a warmer cache, and reports the ratio.
template <typename Engine, typename Baseline>
void AgainstBaseline(benchmark::State& state, Engine engine, Baseline baseline)
{
    double engineSeconds = 0.0;
    double baselineSeconds = 0.0;
    bool engineFirst = true;
    for (auto _ : state) {
        // Takes the work by reference, so the callable is not copied inside the measurement, and
        // times both sides through identical code.
        const auto time = [](auto& work) {
            const auto start = Clock::now();
            work();
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        // Holds the engine's time whichever branch runs, because that alone becomes the
        // iteration's reported time.
        double spent = 0.0;
        if (engineFirst) {
            spent = time(engine);
            baselineSeconds += time(baseline);
        } else {
            baselineSeconds += time(baseline);
            spent = time(engine);
        }
        engineSeconds += spent;
        engineFirst = !engineFirst;
        state.SetIterationTime(spent);
    }
    // Converts totals to a cost per element: a mean batch of 2.048 microseconds gives 2.048e-6 *
    // 1e9 / 1024 = 2 ns.
    const double elements = static_cast<double>(state.iterations()) * kBatch;
    state.counters["engine_ns"] = engineSeconds * 1e9 / elements;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / elements;
    state.counters["ratio"] = baselineSeconds > 0.0 ? engineSeconds / baselineSeconds : 0.0;
}

void BM_QuaternionTimesVector3(benchmark::State& state)
{
    const engine::Quaternion q = engine::Quaternion::Euler(30.0f, 45.0f, 60.0f);
    std::vector<engine::Vector3> points(kBatch);
    std::vector<std::array<float, 3>> rawPoints(kBatch);
    for (int i = 0; i < kBatch; ++i) {
        const float f = static_cast<float>(i);
        // The inputs vary with the index, so the result cannot be computed once and reused; index
        // 200 gives about (20, -1, 0.6).
        points[i] = {f * 0.1f, 1.0f - f * 0.01f, f * 0.003f};
        // Copied from the engine's point rather than computed again, so both sides start from
        // identical floats.
        rawPoints[i] = {points[i].x, points[i].y, points[i].z};
    }
    std::vector<engine::Vector3> out(kBatch);
    std::vector<std::array<float, 3>> rawOut(kBatch);
    // Plain float copies keep the engine's type out of the baseline's arithmetic.
    const float qx = q.x, qy = q.y, qz = q.z, qw = q.w;

    AgainstBaseline(
        state,
        [&] {
            for (int i = 0; i < kBatch; ++i) {
                // The operator is applied to the quaternion afresh for each point, while the
                // baseline derives its nine coefficients once per batch; the ratio includes that
                // difference.
                out[i] = q * points[i];
            }
            // Exposing the buffer's address and then clobbering memory forces the results to be
            // stored; without the pair the compiler could drop the loop. The baseline ends the
            // same way, so the barriers cost both sides alike.
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        },
        [&] {
            // The textbook rotation through the equivalent 3 x 3 matrix.
            const float xx = qx * qx, yy = qy * qy, zz = qz * qz;
            const float xy = qx * qy, xz = qx * qz, yz = qy * qz;
            const float wx = qw * qx, wy = qw * qy, wz = qw * qz;
            // These formulas hold for a unit quaternion only; nothing here normalizes. For 90
            // degrees about z, zz and wz are 0.5, so r00 = 0, r01 = -1, r10 = 1 and r11 = 0, which
            // takes (1, 0, 0) to (0, 1, 0).
            const float r00 = 1 - 2 * (yy + zz), r01 = 2 * (xy - wz), r02 = 2 * (xz + wy);
            const float r10 = 2 * (xy + wz), r11 = 1 - 2 * (xx + zz), r12 = 2 * (yz - wx);
            const float r20 = 2 * (xz - wy), r21 = 2 * (yz + wx), r22 = 1 - 2 * (xx + yy);
            for (int i = 0; i < kBatch; ++i) {
                const auto& p = rawPoints[i];
                rawOut[i] = {r00 * p[0] + r01 * p[1] + r02 * p[2], r10 * p[0] + r11 * p[1] + r12 * p[2],
                             r20 * p[0] + r21 * p[1] + r22 * p[2]};
            }
            benchmark::DoNotOptimize(rawOut.data());
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_QuaternionTimesVector3)->UseManualTime();

void BM_Matrix4x4Multiply(benchmark::State& state)
{
    const engine::Matrix4x4 view =
        engine::Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, engine::Quaternion::Euler(10.0f, 20.0f, 30.0f), {1.0f, 2.0f, 1.0f});
    std::vector<engine::Matrix4x4> models(kBatch);
    // Row-major float[4][4] copies for the baseline.
    std::vector<std::array<float, 16>> rawModels(kBatch);
    std::array<float, 16> rawView{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Read through the (row, column) accessor, so the copy is row-major however the engine
            // type stores its elements; row 2, column 1 goes to index 9.
            rawView[r * 4 + c] = view(r, c);
        }
    }
    for (int i = 0; i < kBatch; ++i) {
        const float f = static_cast<float>(i);
        // Every model differs in translation, rotation and z scale; index 1000 gives translation
        // (1000, -1000, 500) and a z scale of about 2.
        models[i] = engine::Matrix4x4::TRS({f, -f, 0.5f * f}, engine::Quaternion::Euler(f, 2.0f * f, 0.0f),
                                           {1.0f, 1.0f, 1.0f + f * 0.001f});
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                rawModels[i][r * 4 + c] = models[i](r, c);
            }
        }
    }
    std::vector<engine::Matrix4x4> out(kBatch);
    std::vector<std::array<float, 16>> rawOut(kBatch);

    AgainstBaseline(
        state,
        [&] {
            for (int i = 0; i < kBatch; ++i) {
                // Matrix products do not commute, so the view must stay on the left here and in
                // the baseline for both to do the same work.
                out[i] = view * models[i];
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        },
        [&] {
            for (int i = 0; i < kBatch; ++i) {
                // References avoid copying 64 bytes in and out for every product, which would
                // burden the baseline unfairly.
                const std::array<float, 16>& b = rawModels[i];
                std::array<float, 16>& result = rawOut[i];
                for (int r = 0; r < 4; ++r) {
                    for (int c = 0; c < 4; ++c) {
                        // Row r of the view times column c of the model. For r = 1 and c = 2 it
                        // sums rawView[4] * b[2], rawView[5] * b[6], rawView[6] * b[10] and
                        // rawView[7] * b[14].
                        result[r * 4 + c] = rawView[r * 4 + 0] * b[0 * 4 + c] + rawView[r * 4 + 1] * b[1 * 4 + c] +
                                            rawView[r * 4 + 2] * b[2 * 4 + c] + rawView[r * 4 + 3] * b[3 * 4 + c];
                    }
                }
            }
            benchmark::DoNotOptimize(rawOut.data());
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_Matrix4x4Multiply)->UseManualTime();

void BM_Matrix4x4MultiplyPoint3x4(benchmark::State& state)
{
    const engine::Matrix4x4 m =
        engine::Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, engine::Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 2.0f, 2.0f});
    // Three rows are enough: the bottom row of a translation, rotation and scale matrix is (0, 0,
    // 0, 1), so no perspective divide is needed.
    std::array<float, 12> raw{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Column 3 is the translation, which lands at indices 3, 7 and 11.
            raw[r * 4 + c] = m(r, c);
        }
    }
    std::vector<engine::Vector3> points(kBatch);
    std::vector<std::array<float, 3>> rawPoints(kBatch);
    for (int i = 0; i < kBatch; ++i) {
        const float f = static_cast<float>(i);
        points[i] = {f, f * 0.5f, -f};
        rawPoints[i] = {points[i].x, points[i].y, points[i].z};
    }
    std::vector<engine::Vector3> out(kBatch);
    std::vector<std::array<float, 3>> rawOut(kBatch);

    AgainstBaseline(
        state,
        [&] {
            for (int i = 0; i < kBatch; ++i) {
                out[i] = m.MultiplyPoint3x4(points[i]);
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        },
        [&] {
            for (int i = 0; i < kBatch; ++i) {
                const auto& p = rawPoints[i];
                // The last term of each row is added unmultiplied, as for a point whose fourth
                // coordinate is 1. Point 0 is the origin, so it comes out as the translation, (1,
                // 2, 3).
                rawOut[i] = {raw[0] * p[0] + raw[1] * p[1] + raw[2] * p[2] + raw[3],
                             raw[4] * p[0] + raw[5] * p[1] + raw[6] * p[2] + raw[7],
                             raw[8] * p[0] + raw[9] * p[1] + raw[10] * p[2] + raw[11]};
            }
            benchmark::DoNotOptimize(rawOut.data());
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_Matrix4x4MultiplyPoint3x4)->UseManualTime();

} // namespace
