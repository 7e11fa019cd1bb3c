/*
 * Checks that the wait window puts a "Loading" toast on screen and takes it away once an advert is
 * ready. SetUp() builds a small content catalog around the toast template, initializes the content
 * system from it and creates the window manager. The test then makes a rewarded request and looks
 * for the toast among the manager's windows.
 */
#include "platform/content/CatalogBuilder.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "services/Advertising.h"
#include "tests/services/AdvertisingFixture.h"
#include "vantel/core/resources/ResourceManager.h"
#include "vantel/ui/GlobalWindowManager.h"
#include "vantel/ui/RegisterTypes.h"
#include "vantel/ui/Toast.h"
#include "vantel/ui/ToastWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace Harbinet::testing {
namespace {

namespace UI = QX::Vantel::UI;

// The wait window's "Loading" toast, over the shipped toast template.
class AdvertisingToastTest : public AdvertisingTest
{
protected:
    void SetUp() override
    {
        AdvertisingTest::SetUp();
        UI::RegisterTypes(engine::TypeRegistry::Main());
        // The toast and the resource manager keep state outside the fixture, so they are reset
        // here and again in TearDown() to keep one test from seeing another's.
        UI::Toast::Reset();
        Write("ResourceConfig", nlohmann::json::object());
        QX::Vantel::ResourceManager::Reset();
        const std::filesystem::path scratch = std::filesystem::path(DataFolder()).parent_path() / "content";
        std::filesystem::create_directories(scratch / "root");
        const std::filesystem::path shipped = std::filesystem::path(BINGO_BUILTIN_RESOURCES).parent_path() /
                                              "HotUpdateResources" / UI::Toast::DEFAULT_VIEW_NAME;
        // Without an overwrite option copy_file throws if the target exists, so the scratch folder
        // must not hold the template yet.
        std::filesystem::copy_file(shipped, scratch / "root" / UI::Toast::DEFAULT_VIEW_NAME);
        content::CatalogBuilder builder;
        builder.AddRoot("content", scratch / "root");
        // The catalog is saved to disk because the content settings below refer to it by path; it
        // must exist before Initialize().
        builder.Build(scratch).Save(scratch / "catalog.json");
        content::ContentSettings settings;
        settings.catalog = scratch / "catalog.json";
        settings.cacheFolder = scratch / "cache";
        content::ContentSystem::Main().Initialize(settings);
        m_manager = engine::GameObject::Create("UI")->AddComponent<UI::GlobalWindowManager>();
    }
    void TearDown() override
    {
        UI::Toast::Reset();
        QX::Vantel::ResourceManager::Reset();
        content::ContentSystem::Main().Reset();
        AdvertisingTest::TearDown();
    }

    // The message of the toast on screen, or nothing; steps a few frames first (the template loads off the
    // main thread).
    std::optional<std::string> Shown() const
    {
        // The search comes before the step, so a toast already visible is returned without
        // advancing a frame. The short sleep gives the loading thread real time to work. An answer
        // of nothing takes all 200 rounds, which also lets a closing toast disappear.
        for (int frame = 0; frame < 200; ++frame) {
            for (int32_t i = 0; i < m_manager->Count(); ++i) {
                auto* toast = dynamic_cast<UI::ToastWindow*>(m_manager->Get(i));
                if (toast != nullptr && toast->Visibility()) {
                    return toast->transform()->Find("Message")->gameObject()->GetComponent<ui::Text>()->text();
                }
            }
            Step(1, 0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::nullopt;
    }

    UI::GlobalWindowManager* m_manager = nullptr;
};

TEST_F(AdvertisingToastTest, Window_ShowsLoading_UntilItCloses)
{
    WriteAdSettings();
    RegisterAppLovin();
    StartModule();
    EXPECT_FALSE(Advertising::IsRewardedAdReady());
    EXPECT_EQ(Shown(), "Loading");
    // Three seconds stay well inside the default first window of 8, so the toast must not have
    // gone yet.
    Run(3, 0.25);
    EXPECT_EQ(Shown(), "Loading") << "still on screen in the window";
    appLovin.rewardedReady = true;
    // One second covers a tick of the window, which finds the advert ready, shows it for the
    // default placement and closes.
    Run(1, 0.25);
    EXPECT_EQ(appLovin.calls, std::vector<std::string>{"ShowRewarded Default"});
    EXPECT_EQ(Shown(), std::nullopt) << "hidden when the advert became ready";
}

} // namespace
} // namespace Harbinet::testing
