#pragma once
// The core fixture with three built-in scenes ("Launch", loaded at the start, "Level" and "Loading"),
// each holding one root object named after it, frames of an exact binary length, and the fade and the
// scene loader put back after each test (their state is process-wide).

#include "CoreFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/GUI.h"
#include "vantel/core/scenes/CameraFade.h"
#include "vantel/core/scenes/LoadingSceneManager.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace QX::Vantel::testing {

class SceneLoadTest : public CoreTest
{
public:
    static constexpr double kDt = 0.125;

protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        if (registry.Find<CameraFade>() == nullptr) {
            CameraFade::RegisterType(registry);
        }
        if (registry.Find<LoadingSceneManager>() == nullptr) {
            LoadingSceneManager::RegisterType(registry);
        }
        LoadingSceneManager::Reset();
        for (const char* name : {"Launch", "Level", "Loading"}) {
            engine::SceneManager::AddBuiltInScene(
                name, [name](engine::Scene) { engine::GameObject::Create(std::string(name) + "Root"); });
        }
        engine::SceneManager::LoadScene("Launch");
    }

    void TearDown() override
    {
        LoadingSceneManager::Reset();
        CameraFade::Reset();
        ui::GUI::Reset();
        CoreTest::TearDown();
    }

    static LoadingSceneManager& Loader() { return *LoadingSceneManager::Get(); }

    static void Step(int frames = 1, double dt = kDt)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step(dt);
        }
    }

    // Steps until done() holds (content reads run on worker threads, hence the short pauses); false when
    // it does not within limit frames.
    static bool RunUntil(const std::function<bool()>& done, int limit = 400)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) {
                return true;
            }
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done();
    }

    static bool IsLoaded(const std::string& scene) { return engine::SceneManager::GetSceneByName(scene).IsValid(); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
};

} // namespace QX::Vantel::testing
