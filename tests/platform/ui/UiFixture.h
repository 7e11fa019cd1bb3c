/*
 * Tests derive from UiTest, build their scene with its static helpers, advance the engine with
 * Step and then look at components or at the messages gathered in logs. The rectangle and image
 * helpers all go through MakeRect, which creates the object, parents it and applies a Placement.
 * The ExpectNear overloads compare vectors and rectangles one component at a time.
 */
#pragma once
// A clean engine and interface for each test: Loop::Reset around it (no leaks allowed), the interface
// types registered, an 800 x 600 screen, empty input and overlay, console output silenced and log
// messages kept in `logs`. Helpers build canvases, rectangles and images the way a scene would.

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GuiBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui::testing {

// Runs whatever the test gives it in each immediate-mode pass.
class Drawer : public GuiBehaviour
{
public:
    // May be replaced between passes; whatever the function captures by reference has to live
    // until the last pass that runs it.
    std::function<void()> draw;

protected:
    void OnGUI() override
    {
        // Calling an empty std::function throws std::bad_function_call, so a Drawer that has not
        // been given anything yet is skipped.
        if (draw) {
            draw();
        }
    }
};

struct LogEntry
{
    engine::LogType type;
    std::string message;
};

// Where a rectangle sits in its parent.
struct Placement
{
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition;
    engine::Vector2 sizeDelta{100.0f, 100.0f};
};

class UiTest : public ::testing::Test
{
protected:
    // Cast to int for SetResolution, so keep both whole: a fraction would be cut off there and the
    // constants would no longer match the screen.
    static constexpr float kScreenWidth = 800.0f;
    static constexpr float kScreenHeight = 600.0f;

    // A fixture that overrides this calls it first, since the reset at its start would come after
    // anything the derived class had already created.
    void SetUp() override
    {
        engine::Loop::Reset();
        ui::RegisterTypes(engine::TypeRegistry::Main());
        engine::Debug::SetConsoleEnabled(false);
        // The handler writes into this fixture, so it may run only while the fixture lives. The
        // second string of the message is not kept.
        engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                logs.push_back({type, message});
            });
        engine::Screen::SetResolution(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
        Input::Reset();
        GUI::Reset();
    }

    void TearDown() override
    {
        // This call both cleans up and yields the number of leaked objects. It is an EXPECT
        // because a failing ASSERT would leave TearDown here, with the console still off and the
        // input not reset for the next test.
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        engine::Screen::Reset();
        Input::Reset();
        GUI::Reset();
        engine::Debug::SetConsoleEnabled(true);
    }

    // With the default dt, Step(60) advances the engine by 1.0 in sixty frames. A count of zero or
    // less does nothing.
    static void Step(int frames = 1, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step(dt);
        }
    }

    // A root canvas with a raycaster.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                              RenderMode mode = RenderMode::ScreenSpaceOverlay)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        RectTransform::GetOrAdd(*go);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // The parent can be any component, as only its transform is used; null leaves the object
    // without a parent.
    static RectTransform* MakeRect(const std::string& name, engine::Component* parent, const Placement& p = {})
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent != nullptr) {
            // Parenting comes before the placement, so that the anchors and position are set on a
            // rectangle that already has its final parent.
            go->transform()->SetParent(parent->transform(), false);
        }
        RectTransform* rt = RectTransform::GetOrAdd(*go);
        rt->SetAnchorMin(p.anchorMin);
        rt->SetAnchorMax(p.anchorMax);
        rt->SetPivot(p.pivot);
        rt->SetSizeDelta(p.sizeDelta);
        rt->SetAnchoredPosition(p.anchoredPosition);
        return rt;
    }

    // A plain child rectangle (100 x 100, centred) under parent.
    static RectTransform* MakeRectFor(const std::string& name, engine::Component* parent)
    {
        return MakeRect(name, parent, Placement{});
    }

    // An image of the given size centred at (x, y) of a root canvas (screen pixels for an overlay).
    static Image* MakeImageAt(const std::string& name, engine::Component* parent, float x, float y, float width,
                              float height)
    {
        Placement p;
        // With both anchors on the parent's zero corner the position counts from there, and the
        // pivot keeps its default of one half, so (x, y) is the centre: (400, 300) is the middle
        // of the 800 x 600 screen.
        p.anchorMin = p.anchorMax = engine::Vector2::zero();
        p.anchoredPosition = {x, y};
        p.sizeDelta = {width, height};
        return MakeRect(name, parent, p)->gameObject()->AddComponent<Image>();
    }

    // SetUp creates no event system, so a test that needs one asks for it here.
    static EventSystem* MakeEventSystem()
    {
        return engine::GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // Only exact matches count: an exception is not also counted as an error.
    std::size_t CountLogs(engine::LogType type) const
    {
        std::size_t n = 0;
        for (const LogEntry& entry : logs) {
            n += entry.type == type ? 1 : 0;
        }
        return n;
    }

    // GoogleTest builds a new fixture object for each test, so this starts empty every time.
    std::vector<LogEntry> logs;
};

// A mismatch is reported at the lines in here, not at the caller's, so a loop over cases needs a
// SCOPED_TRACE to tell which one failed.
inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Position and size are checked separately, so the far edges may differ by up to twice the
// tolerance.
inline void ExpectNear(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

} // namespace ui::testing
