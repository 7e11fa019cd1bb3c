#pragma once
// A clean engine per test for the tweening library: Loop::Reset around it (no leaks allowed; the reset
// also drops every tween), the interface types registered, console output silenced and log messages
// kept, and frames stepped by an exact binary dt so that times add up without rounding.

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/RegisterTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RegisterTypes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tween::testing {

class TweenTest : public ::testing::Test
{
protected:
    static constexpr double kDt = 0.125;

    void SetUp() override
    {
        engine::Loop::Reset();
        ui::RegisterTypes(engine::TypeRegistry::Main());
        RegisterTypes(engine::TypeRegistry::Main());
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error || type == engine::LogType::Exception) {
                    errors.push_back(message);
                }
            });
    }

    void TearDown() override
    {
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        EXPECT_EQ(Tweens::TotalCount(), 0u) << "the reset keeps tweens";
        engine::Debug::SetConsoleEnabled(true);
    }

    static void Step(int frames = 1, double dt = kDt)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step(dt);
        }
    }

    static engine::Transform* MakeObject(const std::string& name = "object")
    {
        return engine::GameObject::Create(name)->transform();
    }

    std::vector<std::string> errors;
};

// A float that a tween drives, with the setter calls counted.
struct Driven
{
    float value = 0.0f;
    int writes = 0;

    base::Func<float> Getter()
    {
        return [this] { return value; };
    }
    base::Action<float> Setter()
    {
        return [this](float v) {
            value = v;
            ++writes;
        };
    }
};

} // namespace tween::testing
