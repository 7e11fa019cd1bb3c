/*
 * Gives the animation tests a common fixture and a component that listens to animation events. An
 * event reaches EventProbe through the message names set up in Register; the handler passes it to
 * Record, which stores it with both clock readings and then runs the test's callback.
 */
#pragma once
// A clean engine per test with the animation types registered (see AssetTest).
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
#include "tests/support/AssetTest.h"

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
        // Not slowed by the time scale, so tests can measure delays in real frames while the
        // scaled clock runs at half speed.
        double unscaledTime;
    };

    std::vector<Hit> hits;
    // Runs after each hit is recorded.
    std::function<void(const Hit&)> onHit;

    void OnLand(AnimationEvent event) { Record("OnLand", event.time); }
    void OnStep(AnimationEvent event) { Record("OnStep", event.time); }
    // Receives no AnimationEvent, so the stored event time is a fixed 0 and not the event's place
    // in the clip.
    void OnPlain() { Record("OnPlain", 0.0f); }

    static void Register(TypeRegistry& registry)
    {
        // Makes repeated registration harmless when the registry already holds the type.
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
            // Runs a copy, so a callback that replaces onHit does not destroy the function while
            // it is running.
            const auto callback = onHit;
            callback(hits.back());
        }
    }
};

class AnimTest : public AssetTest
{
protected:
    void RegisterTypes() override
    {
        RegisterAnimTypes(TypeRegistry::Main());
        EventProbe::Register(TypeRegistry::Main());
    }
};

} // namespace engine::testing
