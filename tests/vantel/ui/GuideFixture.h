#pragma once
// The window fixture with what guides run over: the shipped mask and tip templates, a spawn template, a
// guide configuration written per test, and a small screen "UI" with a button "UI/Start", a panel that has
// a canvas of its own "UI/Panel" and an inactive "UI/Hidden". Events of the guide system are recorded in
// `events` as "start <id> <step>", "complete <id> <step>" and "done <id>".

#include "UIFixture.h"
#include "platform/base/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedInput.h"
#include "vantel/ui/GuideSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace QX::Vantel::GuideSystem::testing {

class GuideTest : public UI::testing::UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        ui::Input::Reset();
        MakeGlobalManager();
        screen = engine::GameObject::Create<ui::RectTransform>("UI");
        screen->AddComponent<ui::Canvas>();
        start = Child("Start");
        start->AddComponent<ui::Image>();
        button = start->AddComponent<ui::Button>();
        panel = Child("Panel");
        panelCanvas = panel->AddComponent<ui::Canvas>();
        Child("Hidden")->SetActive(false);
        m_handlers = {base::Action<std::string>([this](std::string id) { events.push_back("done " + id); }),
                      base::Action<std::string, int32_t>([this](std::string id, int32_t step) {
                          events.push_back("start " + id + " " + std::to_string(step));
                      }),
                      base::Action<std::string, int32_t>([this](std::string id, int32_t step) {
                          events.push_back("complete " + id + " " + std::to_string(step));
                      })};
        GuideSystem::OnCompleteGuide().Subscribe(m_handlers.done);
        GuideSystem::OnStartGuideStep().Subscribe(m_handlers.start);
        GuideSystem::OnCompleteGuideStep().Subscribe(m_handlers.complete);
    }

    void TearDown() override
    {
        GuideSystem::ForceQuit();
        GuideSystem::OnCompleteGuide().Unsubscribe(m_handlers.done);
        GuideSystem::OnStartGuideStep().Unsubscribe(m_handlers.start);
        GuideSystem::OnCompleteGuideStep().Unsubscribe(m_handlers.complete);
        ui::Input::Reset();
        UITest::TearDown();
    }

    static std::string Shipped(const std::string& key)
    {
        const std::filesystem::path root =
            std::filesystem::path(__FILE__).parent_path() / "../../../HotUpdateResources";
        std::ifstream in(root / key, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The shipped templates, a "Star.prefab" to spawn and the configuration with these guides (JSON items of
    // "GuideSettings").
    void PutGuides(const std::string& guides)
    {
        PutContent({{"Mask.prefab", Shipped("Mask.prefab")},
                    {"GuideTip.prefab", Shipped("GuideTip.prefab")},
                    {"Star.prefab", R"({"format": 1, "kind": "prefab", "root": {"name": "Star"}})"},
                    {"Config/GuideConfig.config",
                     R"({"GuideTipTemplate": {"$content": "GuideTip.prefab"}, "GuideSettings": [)" + guides + "]}"}});
    }

    // A step as JSON: its condition and optional further members.
    static std::string Step(const std::string& condition, const std::string& more = "")
    {
        return R"({"condition": )" + condition + (more.empty() ? "" : ", " + more) + "}";
    }
    static std::string Guide(const std::string& id, const std::vector<std::string>& steps)
    {
        std::string list;
        for (const std::string& step : steps) {
            list += (list.empty() ? "" : ",") + step;
        }
        return R"({"ID": ")" + id + R"(", "GuideSteps": [)" + list + "]}";
    }

    static constexpr const char* kClickAny = R"({"type": "QX.Vantel.GuideSystem.GuideCompleteCondition_ClickAny"})";
    static constexpr const char* kClickStart =
        R"({"type": "GuideCompleteCondition_ClickButton", "ButtonPath": "UI/Start"})";

    // Presses the primary pointer for one frame and lets it go the next.
    void Tap()
    {
        m_pointer.Press({5, 5});
        UITest::Step();
        m_pointer.Release();
        UITest::Step();
    }

    engine::GameObject* Child(const std::string& name)
    {
        engine::GameObject* go = engine::GameObject::Create<ui::RectTransform>(name);
        go->transform()->SetParent(screen->transform(), false);
        return go;
    }

    engine::GameObject* screen = nullptr;
    engine::GameObject* start = nullptr;
    ui::Button* button = nullptr;
    engine::GameObject* panel = nullptr;
    ui::Canvas* panelCanvas = nullptr;
    std::vector<std::string> events;

private:
    struct Handlers
    {
        base::Action<std::string> done;
        base::Action<std::string, int32_t> start;
        base::Action<std::string, int32_t> complete;
    } m_handlers;
    ui::ScriptedInput m_pointer;
};

} // namespace QX::Vantel::GuideSystem::testing
