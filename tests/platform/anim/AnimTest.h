#pragma once
// A clean engine per test with the animation types registered, console output silenced, logged warnings
// and errors counted, and frames stepped by an exact binary dt (so that times add up without rounding).
// EventProbe records the messages that animations send it, with the frame clock's readings.

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/RegisterTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

class EventProbe : public MonoBehaviour
{
public:
    struct Hit
    {
        std::string name;
        float eventTime;
        double time;
        double unscaledTime;
    };

    std::vector<Hit> hits;
    // Runs after each hit is recorded.
    std::function<void(const Hit&)> onHit;

    void OnLand(AnimationEvent event) { Record("OnLand", event.time); }
    void OnStep(AnimationEvent event) { Record("OnStep", event.time); }
    void OnPlain() { Record("OnPlain", 0.0f); }

    static void Register(TypeRegistry& registry)
    {
        if (registry.Find<EventProbe>() == nullptr) {
            registry.Type<EventProbe>("test.EventProbe", TypeGroup::Game)
                .Base<MonoBehaviour>()
                .Factory()
                .Message("OnLand", &EventProbe::OnLand)
                .Message("OnStep", &EventProbe::OnStep)
                .Message("OnPlain", &EventProbe::OnPlain);
        }
    }

private:
    void Record(const char* name, float eventTime)
    {
        hits.push_back({name, eventTime, Time::timeAsDouble(), Time::unscaledTimeAsDouble()});
        if (onHit) {
            const auto callback = onHit;
            callback(hits.back());
        }
    }
};

class AnimTest : public ::testing::Test
{
protected:
    static constexpr double kDt = 0.125;

    void SetUp() override
    {
        Loop::Reset();
        RegisterAnimTypes(TypeRegistry::Main());
        EventProbe::Register(TypeRegistry::Main());
        Debug::SetConsoleEnabled(false);
        Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, LogType type) {
                if (type == LogType::Error || type == LogType::Warning || type == LogType::Exception) {
                    problems.push_back(message);
                }
            });
    }

    void TearDown() override
    {
        for (const Ref<Object>& asset : m_owned) {
            Object::DestroyImmediate(asset.get());
        }
        EXPECT_EQ(Loop::Reset(), 0u) << "objects leaked outside every scene";
        Debug::SetConsoleEnabled(true);
    }

    template <class T> T* Own(T* asset)
    {
        m_owned.emplace_back(asset);
        return asset;
    }

    static void Step(int frames = 1, double dt = kDt)
    {
        for (int i = 0; i < frames; ++i) {
            Loop::Step(dt);
        }
    }

    // Warnings and errors logged since the last call.
    std::size_t TakeProblems()
    {
        const std::size_t n = problems.size();
        problems.clear();
        return n;
    }

    std::vector<std::string> problems;

private:
    std::vector<Ref<Object>> m_owned;
};

} // namespace engine::testing
