/*
 * Keeps the debugger window's state in one static object and turns each GUI pass into either a
 * small frame-rate button or the full page view. InitDebuggers fills the page list, OnUpdate
 * measures the rate, and DrawWindow hands DrawContent to the GUI as the window's body, which
 * forwards to the current page. The page list owns the pages, while the current page is a plain
 * pointer into it, so both are replaced together. The button colour lives outside that object
 * behind its own mutex, because log threads write it.
 */
#include "vantel/ui/Development/DebuggerComponent.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/imgui/ImmediateGui.h"
#include "vantel/utils/ReflectionUtils.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace QX::Vantel::Development {

namespace {

using ui::ImmediateGui;

// Frame counts over a second of real time carry binary rounding (0.02 s steps do not add up exactly), so a
// rate a hair below a whole number counts as that number.
constexpr double kRateTolerance = 1e-9;
// Wide enough for any window: the drag strip spans the window's top.
constexpr float kDragStripWidth = 100000.0f;

struct DebuggerState
{
    bool expansion = false;
    engine::Rect windowRect{0.0f, 0.0f, DebuggerComponent::kShrunkWidth, DebuggerComponent::kShrunkHeight};
    int fps = 0;
    int frameNumber = 0;
    double lastShowFPSTime = 0.0;
    std::vector<std::unique_ptr<IDebugger>> debuggers;
    // Not owned: points at a page held by debuggers. Sorting moves the unique_ptr objects but not
    // the pages, so such a pointer would survive a sort, but not the disposal of the list.
    IDebugger* currentDebugger = nullptr;
};

// Built on first use. Init assigns a new value into the same object, so references returned
// earlier stay valid.
DebuggerState& State()
{
    static DebuggerState state;
    return state;
}

// Guards the colour as a whole, so a reader never sees parts of two colours mixed.
std::mutex g_colorMutex;
engine::Color g_fpsColor = engine::Color::white();

// The list is moved out and the current page cleared before the first OnDispose, so a page that
// looks at the debugger while closing finds it already empty. The pages are freed when the local
// list goes out of scope, after each has had its OnDispose.
void DisposePages()
{
    DebuggerState& state = State();
    std::vector<std::unique_ptr<IDebugger>> pages = std::move(state.debuggers);
    state.debuggers.clear();
    state.currentDebugger = nullptr;
    for (const auto& page : pages) {
        page->OnDispose();
    }
}

} // namespace

void DebuggerComponent::Init()
{
    // Must come before the assignment below, which would otherwise free the pages without calling
    // OnDispose. The console page unsubscribes from the log here, ahead of the colour reset.
    DisposePages();
    State() = DebuggerState{};
    SetContentColor(engine::Color::white());
}

void DebuggerComponent::DoInit() {}

void DebuggerComponent::InitDebuggers()
{
    // A repeated call replaces the pages instead of adding to them; expansion and window position
    // are kept.
    DisposePages();
    DebuggerState& state = State();
    state.debuggers = Utils::ReflectionUtils::CreateInstancesFromAllAssemblys<IDebugger>();
    if (state.debuggers.size() > 1) {
        // Stable, so pages with equal order values keep the order in which they were created.
        std::stable_sort(state.debuggers.begin(), state.debuggers.end(),
                         [](const auto& a, const auto& b) { return a->order() < b->order(); });
    }
    for (const auto& page : state.debuggers) {
        page->OnInit();
    }
    state.currentDebugger = state.debuggers.empty() ? nullptr : state.debuggers.front().get();
}

void DebuggerComponent::OnUpdate()
{
    DebuggerState& state = State();
    ++state.frameNumber;
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    const double passed = now - state.lastShowFPSTime;
    // Also guarantees a divisor of at least 1 below.
    if (passed < 1.0) {
        return;
    }
    // For example, 51 frames in 1.02 s give 50; if rounding makes the quotient 49.9999999999, the
    // tolerance lifts it over 50 before the cast cuts the fraction.
    state.fps = static_cast<int>(state.frameNumber / passed + kRateTolerance);
    state.frameNumber = 0;
    state.lastShowFPSTime = now;
}

void DebuggerComponent::DrawWindow()
{
    DebuggerState& state = State();
    state.windowRect = ImmediateGui::Window(kWindowId, state.windowRect, &DebuggerComponent::DrawContent, "DEBUGGER");
}

void DebuggerComponent::DrawContent(int)
{
    DebuggerState& state = State();
    if (!state.expansion) {
        ImmediateGui::SetContentColor(fpsColor());
        if (ImmediateGui::Button("FPS: " + std::to_string(state.fps), 140.0f, 40.0f)) {
            state.expansion = true;
            state.windowRect = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                            static_cast<float>(engine::Screen::height()));
        }
    } else {
        ImmediateGui::BeginHorizontal();
        ImmediateGui::SetContentColor(fpsColor());
        if (ImmediateGui::Button("FPS:" + std::to_string(state.fps), 0.0f, 60.0f)) {
            state.expansion = false;
            // Shrinks in place, keeping the position the window was dragged to, whereas expanding
            // moves it to the top left corner.
            state.windowRect = engine::Rect(state.windowRect.x(), state.windowRect.y(), kShrunkWidth, kShrunkHeight);
        }
        for (const auto& page : state.debuggers) {
            IDebugger* shown = page.get();
            ImmediateGui::SetContentColor(shown == state.currentDebugger ? engine::Color::white()
                                                                         : engine::Color::grey());
            if (ImmediateGui::Button(shown->Title(), 0.0f, 30.0f)) {
                // Takes effect in this same pass, since the page is drawn after the row; the
                // button's own colour follows in the next one.
                state.currentDebugger = shown;
            }
        }
        ImmediateGui::EndHorizontal();
        // Undoes the grey that the last page button may have left, so each page starts drawing in
        // white.
        ImmediateGui::SetContentColor(engine::Color::white());
        ImmediateGui::SetTextFieldFontSize(kTextFieldFontSize);
        if (state.currentDebugger != nullptr) {
            state.currentDebugger->OnDraw();
        }
    }
    ImmediateGui::DragWindow(engine::Rect(0.0f, 0.0f, kDragStripWidth, kDragStripHeight));
}

// DebuggerConsole calls this while holding its own lock, so nothing here may call back into the
// console.
void DebuggerComponent::SetContentColor(engine::Color color)
{
    std::lock_guard lock(g_colorMutex);
    g_fpsColor = color;
}

bool DebuggerComponent::expansion()
{
    return State().expansion;
}

engine::Rect DebuggerComponent::windowRect()
{
    return State().windowRect;
}

int DebuggerComponent::fps()
{
    return State().fps;
}

engine::Color DebuggerComponent::fpsColor()
{
    std::lock_guard lock(g_colorMutex);
    return g_fpsColor;
}

const std::vector<std::unique_ptr<IDebugger>>& DebuggerComponent::debuggers()
{
    return State().debuggers;
}

IDebugger* DebuggerComponent::currentDebugger()
{
    return State().currentDebugger;
}

void DebuggerComponent::Dispose()
{
    Init();
}

} // namespace QX::Vantel::Development
