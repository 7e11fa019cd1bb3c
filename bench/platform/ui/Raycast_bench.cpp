// A raycast under one point over 2,000 images (20 panels of 100 on an 800 x 600 overlay canvas), against a
// plain loop that tests the same point against the same 2,000 screen rectangles kept in a flat array,
// timed in the same run. Counter "ratio" is raycast time / loop time. With argument 0 nothing changes
// between raycasts, so the raycaster's kept targets are reused: the price of honouring canvases, groups
// and filters. With 1 a widget moves before each raycast, so each one walks and lays out the hierarchy
// again.
#include "bench/support/Widgets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterTypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr int kPanels = 20;
constexpr int kPerPanel = 100;
constexpr float kCell = 40.0f;

// Panels are 5 x 4 blocks of 160 x 150; each holds 10 x 10 overlapping cells of 40 x 40, 12 x 11 apart.
engine::Rect CellRect(int panel, int cell)
{
    const float panelX = static_cast<float>(panel % 5) * 160.0f;
    const float panelY = static_cast<float>(panel / 5) * 150.0f;
    const float x = panelX + static_cast<float>(cell % 10) * 12.0f;
    const float y = panelY + static_cast<float>(cell / 10) * 11.0f;
    return {x, y, kCell, kCell};
}

void BM_RaycastAgainstPlainLoop(benchmark::State& state)
{
    engine::Loop::Reset();
    ui::RegisterTypes(engine::TypeRegistry::Main());
    engine::Debug::SetConsoleEnabled(false);
    engine::Screen::SetResolution(800, 600);

    engine::GameObject* root = engine::GameObject::Create("canvas");
    ui::RectTransform::GetOrAdd(*root);
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::GraphicRaycaster>();
    auto* system = engine::GameObject::Create("events")->AddComponent<ui::EventSystem>();

    std::vector<engine::Rect> plain;
    plain.reserve(kPanels * kPerPanel);
    for (int p = 0; p < kPanels; ++p) {
        const engine::Rect first = CellRect(p, 0);
        ui::RectTransform* panel = bench::MakeRect(root->transform(), {first.x(), first.y(), 160.0f, 150.0f});
        panel->gameObject()->AddComponent<ui::CanvasGroup>();
        for (int c = 0; c < kPerPanel; ++c) {
            const engine::Rect cell = CellRect(p, c);
            bench::MakeRect(panel->transform(), {cell.x() - first.x(), cell.y() - first.y(), kCell, kCell})
                ->gameObject()
                ->AddComponent<ui::Image>();
            plain.push_back(cell);
        }
    }
    engine::Loop::Step(0.02);

    ui::PointerEventData data;
    data.position = {250.0f, 200.0f};
    std::vector<ui::RaycastResult> hits;
    std::vector<int> plainHits;

    const bool moveEachTime = state.range(0) != 0;
    engine::Transform* moving = root->transform()->GetChild(kPanels - 1)->GetChild(kPerPanel - 1);
    const engine::Vector3 home = moving->localPosition();
    float nudge = 0.0f;

    using Clock = std::chrono::steady_clock;
    Clock::duration raycastTime{};
    Clock::duration loopTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (moveEachTime) {
            nudge = nudge == 0.0f ? 0.5f : 0.0f;
            moving->SetLocalPosition(home + engine::Vector3(nudge, 0.0f, 0.0f));
        }
        system->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
        const auto t1 = Clock::now();
        // Topmost first, as the raycast reports them.
        plainHits.clear();
        for (int i = static_cast<int>(plain.size()) - 1; i >= 0; --i) {
            if (plain[static_cast<std::size_t>(i)].Contains(data.position)) {
                plainHits.push_back(i);
            }
        }
        benchmark::DoNotOptimize(plainHits.data());
        const auto t2 = Clock::now();
        raycastTime += t1 - t0;
        loopTime += t2 - t1;
    }
    if (hits.size() != plainHits.size()) {
        state.SkipWithError("the raycast and the plain loop disagree");
    }
    const double raycastNs = std::chrono::duration<double, std::nano>(raycastTime).count();
    const double loopNs = std::chrono::duration<double, std::nano>(loopTime).count();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["hits"] = static_cast<double>(hits.size());
    state.counters["raycast_us"] = raycastNs / iterations / 1000.0;
    state.counters["loop_us"] = loopNs / iterations / 1000.0;
    state.counters["ratio"] = loopNs > 0.0 ? raycastNs / loopNs : 0.0;
    engine::Loop::Reset();
    engine::Screen::Reset();
}
BENCHMARK(BM_RaycastAgainstPlainLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
