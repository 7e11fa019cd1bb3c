// Frames per second of an uncapped window (no vsync) showing 500 widgets, sliced images with a text on
// every tenth, under one canvas group: drawn (alpha 1) beside culled (alpha 0), alternating frame by frame
// in the same run. Counters "fps_drawn" and "fps_culled" are the two rates, "ratio" drawn time / culled
// time. A frame is the whole loop step: update, layout, drawing and showing the window. The window opens
// on the display (Xvfb in CI) or, without one, on SDL's dummy video driver.
#include "bench/support/Alternation.h"
#include "bench/support/Widgets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/render/GameView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterTypes.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

constexpr int kWidgets = 500;
// 500 widgets in 20 columns make 25 rows. Widget i sits in column i % 20 and row i / 20.
constexpr int kColumns = 20;

// The scene is built and stepped once before timing. The state loop then adds one drawn and one
// culled frame to two separate totals per iteration, and the counters come from those totals
// rather than from the library's own timing.
void BM_WindowFrames(benchmark::State& state)
{
    // This has to come before the view is attached, because SDL reads SDL_VIDEODRIVER when its
    // video part starts. An empty DISPLAY counts as none, and the last argument of setenv replaces
    // a value already set.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    engine::Loop::Reset();
    ui::RegisterTypes(engine::TypeRegistry::Main());
    engine::Debug::SetConsoleEnabled(false);
    render::GameViewOptions options;
    options.windowOptions.vsync = false;
    render::GameView& view = render::GameView::Attach(options);
    if (!view.hasWindow()) {
        // After SkipWithError the function may return without entering the state loop, so nothing
        // is measured. The loop is reset here because the teardown at the end is not reached.
        state.SkipWithError(("no window: " + view.window().lastError()).c_str());
        engine::Loop::Reset();
        return;
    }

    engine::Texture2D* texture = engine::Texture2D::Create(32, 32, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The frame is 6 pixels wide on every side: 0 to 5 and 26 to 31 are edge, which leaves
            // a 20 x 20 middle. The width must match the sprite's borders below, or slicing would
            // cut through the frame.
            const bool edge = x < 6 || y < 6 || x >= 26 || y >= 26;
            texture->SetPixel(x, y, edge ? engine::Color(0.9f, 0.6f, 0.1f, 1.0f) : engine::Color(1, 1, 1, 0.8f));
        }
    }
    texture->Apply();
    engine::Sprite* sprite = engine::Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100.0f, 0,
                                                    engine::SpriteMeshType::FullRect, {6, 6, 6, 6});

    engine::GameObject* root = engine::GameObject::Create("canvas");
    ui::RectTransform::GetOrAdd(*root);
    root->AddComponent<ui::Canvas>();
    ui::RectTransform* panel = bench::MakeRect(root->transform(), {0, 0, 720, 1280});
    auto* group = panel->gameObject()->AddComponent<ui::CanvasGroup>();
    // A cell is 720 / 20 = 36 wide. Widgets are 57.6 x 43.2 but step by 36 and 50.4, so neighbours
    // in a row overlap by 21.6 while rows stay 7.2 apart.
    const float cell = 720.0f / kColumns;
    for (int i = 0; i < kWidgets; ++i) {
        const float x = static_cast<float>(i % kColumns) * cell;
        // The division is done in integers, before the cast, to get a whole row. Widget 45 is in
        // column 5 of row 2, at x = 180 and y = 100.8.
        const float y = static_cast<float>(i / kColumns) * cell * 1.4f;
        ui::RectTransform* widget = bench::MakeRect(panel->transform(), {x, y, cell * 1.6f, cell * 1.2f});
        auto* image = widget->gameObject()->AddComponent<ui::Image>();
        image->SetSprite(sprite);
        image->SetType(ui::Image::Type::Sliced);
        if (i % 10 == 0) {
            auto* text = bench::MakeRect(widget->transform(), {0, 0, cell * 1.6f, cell * 1.2f})
                             ->gameObject()
                             ->AddComponent<ui::Text>();
            text->SetFontSize(14);
            text->SetText(std::to_string(i));
        }
    }
    // One untimed frame takes the first update and layout of the new widgets, so that their cost
    // stays out of both totals.
    engine::Loop::Step(1.0 / 60.0);

    using Clock = std::chrono::steady_clock;
    Clock::duration drawnTime{};
    Clock::duration culledTime{};
    bench::Alternation turns;
    // The alpha is set before the clock starts, so only the work it causes inside the step is
    // counted. Since the sides swap places each iteration, the frames run drawn, culled, culled,
    // drawn, and it is the second frame of an iteration that follows a change of alpha.
    const auto frame = [group](float alpha, Clock::duration& total) {
        group->SetAlpha(alpha);
        const auto t0 = Clock::now();
        engine::Loop::Step(1.0 / 60.0);
        total += Clock::now() - t0;
    };
    for (auto _ : state) {
        turns.Run([&] { frame(1.0f, drawnTime); }, [&] { frame(0.0f, culledTime); });
    }
    // Each iteration adds one frame to both totals, so the same count serves both rates. With 1000
    // iterations, 4 s drawn and 1 s culled give 250 and 1000 frames per second and a ratio of 4.
    const double iterations = static_cast<double>(state.iterations());
    const double drawn = std::chrono::duration<double>(drawnTime).count();
    const double culled = std::chrono::duration<double>(culledTime).count();
    state.counters["fps_drawn"] = drawn > 0.0 ? iterations / drawn : 0.0;
    state.counters["fps_culled"] = culled > 0.0 ? iterations / culled : 0.0;
    state.counters["ratio"] = culled > 0.0 ? drawn / culled : 0.0;
    engine::Object::DestroyImmediate(sprite);
    engine::Object::DestroyImmediate(texture);
    engine::Loop::Reset();
    engine::Screen::Reset();
}
// The time the library reports per iteration covers a drawn and a culled frame together. Only the
// counters tell them apart.
BENCHMARK(BM_WindowFrames)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
