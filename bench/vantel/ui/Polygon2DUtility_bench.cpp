// The triangulation of 1,000 and 10,000 seeded random points in a 1000 x 1000 square, against the same
// insertion with every triangle kept active to the end (no retirement by the sweep), timed in turns in the
// same run. Counters: "sweep_ms" and "baseline_ms" per triangulation, "ratio" the first over the second,
// "active" and "baseline_active" the mean number of triangles each insertion tested.
#include "vantel/ui/Polygon2DUtility.h"

#include "bench/support/Alternation.h"
#include "platform/engine/math/SeededRandom.h"
#include "vantel/ui/detail/DelaunaySweep.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using QX::Vantel::UI::PolygonDelaunayResult2D;
using QX::Vantel::UI::PolygonPoint2D;
using QX::Vantel::UI::PolygonTriangle2D;
namespace detail = QX::Vantel::UI::detail;
using Clock = std::chrono::steady_clock;

std::vector<engine::Vector3> RandomPoints(int count)
{
    engine::SeededRandom random(55);
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        points.emplace_back(static_cast<float>(random.NextDouble() * 1000.0),
                            static_cast<float>(random.NextDouble() * 1000.0), 0.0f);
    }
    return points;
}

// The mean length of the active list over the insertions, replayed step by step.
double MeanActive(const std::vector<engine::Vector3>& input, detail::SweepRetirement retirement)
{
    const PolygonDelaunayResult2D shape = detail::BuildDelaunay2D(input, nullptr, retirement);
    std::vector<PolygonTriangle2D> active{shape.supperTriangle};
    double tested = 0.0;
    for (const PolygonPoint2D& point : shape.vertexs) {
        tested += static_cast<double>(active.size());
        (void)detail::InsertPoint(point, active, retirement);
    }
    return tested / static_cast<double>(shape.vertexs.size());
}

void BM_BuilderDelaunay2D_AgainstKeepingEveryTriangle(benchmark::State& state)
{
    const std::vector<engine::Vector3> points = RandomPoints(static_cast<int>(state.range(0)));
    double sweepSeconds = 0.0;
    double baselineSeconds = 0.0;
    std::size_t triangles = 0;
    bench::Alternation order;
    for (auto _ : state) {
        double spent = 0.0;
        auto sweep = [&] {
            const auto start = Clock::now();
            PolygonDelaunayResult2D result = QX::Vantel::UI::Polygon2DUtility::BuilderDelaunay2D(points);
            spent = std::chrono::duration<double>(Clock::now() - start).count();
            sweepSeconds += spent;
            triangles = result.delaunayTriangle.size();
            benchmark::DoNotOptimize(result);
        };
        auto baseline = [&] {
            const auto start = Clock::now();
            PolygonDelaunayResult2D result = detail::BuildDelaunay2D(points, nullptr, detail::SweepRetirement::Off);
            baselineSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            benchmark::DoNotOptimize(result);
        };
        order.Run(sweep, baseline);
        state.SetIterationTime(spent);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["sweep_ms"] = sweepSeconds * 1e3 / runs;
    state.counters["baseline_ms"] = baselineSeconds * 1e3 / runs;
    state.counters["ratio"] = baselineSeconds > 0.0 ? sweepSeconds / baselineSeconds : 0.0;
    state.counters["active"] = MeanActive(points, detail::SweepRetirement::On);
    state.counters["baseline_active"] = MeanActive(points, detail::SweepRetirement::Off);
}
BENCHMARK(BM_BuilderDelaunay2D_AgainstKeepingEveryTriangle)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
