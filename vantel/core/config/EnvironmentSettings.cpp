/*
 * Finds servers by key and applies the frame rate, background and sleep settings once the modules
 * are installed.
 */
#include "vantel/core/config/EnvironmentSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "vantel/core/ApplicationManager.h"

namespace QX::Vantel::Config {

namespace {

constexpr int32_t kDefaultTargetFrame = 60;
constexpr bool kDefaultRunInBackground = true;

} // namespace

const Server* EnvironmentSettings::GetServer(std::string_view key) const
{
    for (const Server& server : m_Servers) {
        // Keys must match exactly, case included; of two equal keys the first wins. The pointer
        // returned refers into m_Servers, so it must not outlive a change to that list.
        if (server.Key == key) {
            return &server;
        }
    }
    return nullptr;
}

void EnvironmentSettings::ApplyEnvironmentSettings()
{
    const engine::Ref<EnvironmentSettings> settings = Instance();
    // Each call adds a subscription. The settings object is picked now but its values are read
    // when the event comes; without one, 60 frames and running in the background apply.
    ApplicationManager::OnModulesInstallCompleted().Subscribe([settings] {
        engine::Application::SetTargetFrameRate(settings ? settings->TargetFrame() : kDefaultTargetFrame);
        engine::Application::SetRunInBackground(settings ? settings->RunInBackground() : kDefaultRunInBackground);
        engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    });
}

} // namespace QX::Vantel::Config
