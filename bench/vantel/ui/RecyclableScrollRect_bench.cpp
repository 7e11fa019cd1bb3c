// A vertical recycling list of 10,000 items 40 high in a 500-high view, scrolled from the top to the bottom
// and back at a steady 200 units a frame, against a plain scroll view holding all 10,000 cells scrolled
// the same way, in turns in the same run, with the pointer resting over the view (the event system looks
// under it every frame). Counters: the cost per frame of each, their ratio (recycling over plain) and the
// cells each keeps alive.
#include "vantel/ui/RecyclableScrollRect.h"

#include "bench/support/Alternation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedInput.h"
#include "platform/ui/ScrollRect.h"
#include "vantel/ui/RegisterTypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using engine::Vector2;
using QX::Vantel::UI::IRecyclableScrollRectDataSource;
using QX::Vantel::UI::RecyclableScrollRect;

constexpr int kItems = 10000;
constexpr float kCell = 40.0f;
constexpr float kView = 500.0f;
constexpr float kSpeed = 200.0f;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesOneWay = static_cast<int>((kItems * kCell - kView) / kSpeed);

// Writes each item's number into its cell's name, as a list would write a label.
class Numbers final : public IRecyclableScrollRectDataSource
{
public:
    int32_t GetItemCount() override { return kItems; }
    void SetCell(ui::RectTransform* cell, int32_t index) override
    {
        cell->gameObject()->SetName(std::to_string(index));
    }
};

ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size)
{
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent != nullptr) {
        go->transform()->SetParent(parent, false);
    }
    ui::RectTransform* rect = ui::RectTransform::GetOrAdd(*go);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    return rect;
}

struct List
{
    engine::GameObject* root = nullptr;
    ui::RectTransform* content = nullptr;
};

// A canvas with a 200 x 500 view and its content hung from the view's top.
List MakeView(bool recycling, Numbers& numbers)
{
    List list;
    list.root = engine::GameObject::Create("canvas");
    ui::RectTransform::GetOrAdd(*list.root);
    list.root->AddComponent<ui::Canvas>();
    list.root->AddComponent<ui::GraphicRaycaster>();
    ui::RectTransform* view = MakeRect("view", list.root->transform(), {0.5f, 0.5f}, {200, kView});
    view->gameObject()->AddComponent<ui::Image>();
    list.content = MakeRect("content", view, {0.5f, 1}, {200, kView});
    if (recycling) {
        ui::RectTransform* prototype = MakeRect("prototype", list.content, {0.5f, 1}, {200, kCell});
        prototype->gameObject()->AddComponent<ui::Image>();
        auto* scroll = view->gameObject()->AddComponent<RecyclableScrollRect>();
        scroll->SetContent(list.content);
        scroll->SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
        scroll->PrototypeCell = prototype;
        scroll->DataSource = &numbers;
    } else {
        for (int i = 0; i < kItems; ++i) {
            ui::RectTransform* cell = MakeRect("Cell", list.content, {0.5f, 1}, {200, kCell});
            cell->SetAnchoredPosition({0, -kCell * static_cast<float>(i)});
            cell->gameObject()->AddComponent<ui::Image>();
            numbers.SetCell(cell, i);
        }
        list.content->SetSizeDelta({200, kCell * kItems});
        auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
        scroll->SetContent(list.content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
    }
    for (int i = 0; i < 3; ++i) {
        engine::Loop::Step(kFrame); // the list starts and builds its pool
    }
    return list;
}

// Scrolls down through the list and back up, frame by frame; the time it took.
std::chrono::steady_clock::duration Scroll(const List& list)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (float way : {kSpeed, -kSpeed}) {
        for (int frame = 0; frame < kFramesOneWay; ++frame) {
            list.content->SetAnchoredPosition(list.content->anchoredPosition() + Vector2(0, way));
            engine::Loop::Step(kFrame);
        }
    }
    return std::chrono::steady_clock::now() - t0;
}

void BM_RecyclingListAgainstPlainScrollView(benchmark::State& state)
{
    engine::Loop::Reset();
    engine::Debug::SetConsoleEnabled(false);
    engine::Screen::SetResolution(800, 600);
    QX::Vantel::UI::RegisterTypes(engine::TypeRegistry::Main());
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<ui::EventSystem>();
    ui::ScriptedInput mouse;
    mouse.Move({400, 300});

    Numbers numbers;
    std::chrono::steady_clock::duration recyclingTime{};
    std::chrono::steady_clock::duration plainTime{};
    int recyclingCells = 0;
    int plainCells = 0;
    bench::Alternation turns;
    for (auto _ : state) {
        const auto run = [&](bool recycling) {
            state.PauseTiming();
            const List list = MakeView(recycling, numbers);
            state.ResumeTiming();
            (recycling ? recyclingTime : plainTime) += Scroll(list);
            state.PauseTiming();
            // The live cells, less the hidden prototype.
            (recycling ? recyclingCells : plainCells) = list.content->childCount() - (recycling ? 1 : 0);
            engine::Object::DestroyImmediate(list.root);
            engine::Loop::Step(kFrame);
            state.ResumeTiming();
        };
        turns.Run([&] { run(true); }, [&] { run(false); });
    }
    const double frames = static_cast<double>(state.iterations()) * 2.0 * kFramesOneWay;
    const double recyclingSeconds = std::chrono::duration<double>(recyclingTime).count();
    const double plainSeconds = std::chrono::duration<double>(plainTime).count();
    state.counters["recycling_us_per_frame"] = recyclingSeconds * 1e6 / frames;
    state.counters["plain_us_per_frame"] = plainSeconds * 1e6 / frames;
    state.counters["ratio"] = plainSeconds > 0.0 ? recyclingSeconds / plainSeconds : 0.0;
    state.counters["recycling_cells"] = recyclingCells;
    state.counters["plain_cells"] = plainCells;
    engine::Loop::Reset();
    engine::Screen::Reset();
}
BENCHMARK(BM_RecyclingListAgainstPlainScrollView)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
