#pragma once
// The resource fixture of the application core with the presentation framework's types registered, plus
// small windows and an animation that the tests steer by hand: TestWindow records its hooks in `calls`
// and can be told to fail in them; ManualAnimation holds its actions until Begin and Finish run them.

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/vantel/core/ResourceFixture.h"
#include "vantel/ui/GlobalWindowManager.h"
#include "vantel/ui/RegisterTypes.h"
#include "vantel/ui/UIAnimation.h"
#include "vantel/ui/Window.h"
#include "vantel/ui/WindowManager.h"

#include <exception>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {

class TestWindow : public Window
{
public:
    std::vector<std::string> calls;
    bool failOnShow = false;
    bool failOnDismiss = false;
    // A type that creation gives the window.
    std::optional<UI::WindowType> typeOnCreate;

    using Window::SetState;

protected:
    void OnCreate() override
    {
        calls.push_back("OnCreate");
        if (typeOnCreate) {
            SetWindowType(*typeOnCreate);
        }
    }
    void OnShow() override
    {
        calls.push_back("OnShow");
        if (failOnShow) {
            throw base::InvalidOperationException("show failed");
        }
    }
    void OnHide() override { calls.push_back("OnHide"); }
    void OnDismiss() override
    {
        calls.push_back("OnDismiss");
        if (failOnDismiss) {
            throw base::InvalidOperationException("dismiss failed");
        }
    }
};

// Another kind of window, for the searches by type.
class OtherWindow : public TestWindow
{
};

class ManualAnimation : public UIAnimation
{
public:
    int plays = 0;

    UIAnimation* Play() override
    {
        ++plays;
        return this;
    }
    void Begin() { RunStartActions(); }
    void Finish() { RunEndActions(); }
};

// The states a window goes through, as its StateChanged reports them.
struct StateLog
{
    explicit StateLog(IWindow& window)
    {
        window.StateChanged().Subscribe([this](IWindow*, WindowState state) { states.push_back(state); });
    }
    std::vector<WindowState> states;
};

class UITest : public Vantel::testing::ResourceTest
{
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        UI::RegisterTypes(registry);
        if (registry.Find<TestWindow>() == nullptr) {
            registry.Type<TestWindow>("Tests.UI.TestWindow", engine::TypeGroup::Game).Base<Window>().Factory();
            registry.Type<OtherWindow>("Tests.UI.OtherWindow", engine::TypeGroup::Game).Base<TestWindow>().Factory();
        }
    }

    static GlobalWindowManager* MakeGlobalManager(std::string name = "UI")
    {
        return engine::GameObject::Create(std::move(name))->AddComponent<GlobalWindowManager>();
    }
    static WindowManager* MakeManager(std::string name)
    {
        return engine::GameObject::Create(std::move(name))->AddComponent<WindowManager>();
    }
    // An inactive window object with a canvas group, as the locator hands windows out.
    template <class W = TestWindow>
    static W* MakeWindow(std::string name, WindowType type = WindowType::FULL, int32_t priority = 0,
                         IWindowManager* manager = nullptr)
    {
        engine::GameObject* go = engine::GameObject::Create(std::move(name));
        go->AddComponent<ui::CanvasGroup>();
        W* window = go->AddComponent<W>();
        window->SetWindowType(type);
        window->SetWindowPriority(priority);
        if (manager != nullptr) {
            window->SetWindowManager(manager);
        }
        go->SetActive(false);
        return window;
    }

    static void Step(int frames = 1, double dt = 1.0 / 64.0)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step(dt);
        }
    }

    // The text of a failed task's error; empty when it did not fail.
    template <class T> static std::string FailureText(const tasks::Task<T>& task)
    {
        if (!task.IsFaulted()) {
            return {};
        }
        try {
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return {};
    }
};

} // namespace QX::Vantel::UI::testing
