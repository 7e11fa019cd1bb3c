#pragma once
// A clean engine, state queue and event bus per test of the state queue. Console output is silenced; the
// info log lines are kept in `logs`; the flag events ("IsDeleyCallNumber true") and what the states' run
// and stop actions do ("run A", "stop A") go, in the order they happen, to `journal`; failures handed to
// the unobserved-failure handler are kept in `failures`. States made by Effect() have a run action held
// open until Complete(), Fail() or Cancel() ends it; whatever is still open at the end is cancelled before
// the engine checks for leaks.

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/UnobservedHandler.h"
#include "vantel/core/events/EventManager.h"
#include "vantel/ui/MyThreadState.h"
#include "vantel/ui/RegisterTypes.h"
#include "vantel/ui/StateManager.h"

#include <algorithm>
#include <exception>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {

inline constexpr const char* kFlagEvents[] = {"IsDeleyCallNumber", "IsNotClick", "IsNotSwichCard"};

class StateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::Reset();
        RegisterTypes(engine::TypeRegistry::Main());
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Log) {
                    logs.push_back(message);
                }
            });
        tasks::SetUnobservedHandler([this](std::exception_ptr failure) { failures.push_back(failure); });
        EventManager::Dispose();
        for (const char* name : kFlagEvents) {
            const std::string event = name;
            EventManager::Register<bool>(
                event, [this, event](bool value) { journal.push_back(event + (value ? " true" : " false")); });
        }
        StateManager::ResetInstance();
    }

    void TearDown() override
    {
        Clear();
        StateManager::ResetInstance();
        EventManager::Dispose();
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        tasks::SetUnobservedHandler({});
        engine::Debug::SetConsoleEnabled(true);
    }

    static StateManager& Manager() { return *StateManager::Instance(); }

    // A state named name whose run action journals "run <name>" and stays open until Complete(name), and
    // whose stop action journals "stop <name>". Kept by the fixture until the end of the test.
    template <class... Threads>
    std::shared_ptr<MyThreadState> Effect(const std::string& name, StateType type, bool autoStop, Threads... threads)
    {
        auto state = std::make_shared<MyThreadState>(type, autoStop, threads...);
        state->OnRun = [this, name] {
            journal.push_back("run " + name);
            return m_gates[name].GetTask();
        };
        state->OnStop = [this, name] { journal.push_back("stop " + name); };
        m_effects[name] = state;
        return state;
    }
    std::shared_ptr<MyThreadState> State(const std::string& name) const { return m_effects.at(name); }

    // Stops every registered state, cancels the open run actions and forgets the effects; clears the
    // journal and the failures.
    void Clear()
    {
        Manager().StopAllState();
        std::map<std::string, tasks::TaskCompletionSource<void>> gates;
        gates.swap(m_gates);
        for (auto& [name, gate] : gates) {
            gate.TrySetCanceled();
        }
        m_effects.clear();
        journal.clear();
        failures.clear();
    }

    // End the open run action of name; the state's run routine goes on inside these calls.
    void Complete(const std::string& name) { TakeGate(name).SetResult(); }
    void Fail(const std::string& name)
    {
        TakeGate(name).SetException(std::make_exception_ptr(base::InvalidOperationException("effect failed")));
    }
    void Cancel(const std::string& name) { TakeGate(name).SetCanceled(); }

    // The names of the registered effects, in registration order ("?" for a state Effect() did not make).
    std::vector<std::string> Registered() const
    {
        std::vector<std::string> names;
        for (const std::shared_ptr<IState>& state : Manager().states()) {
            const auto found = std::find_if(m_effects.begin(), m_effects.end(),
                                            [&state](const auto& entry) { return entry.second == state; });
            names.push_back(found != m_effects.end() ? found->first : "?");
        }
        return names;
    }

    std::vector<std::string> logs;
    std::vector<std::string> journal;
    std::vector<std::exception_ptr> failures;

private:
    tasks::TaskCompletionSource<void> TakeGate(const std::string& name)
    {
        tasks::TaskCompletionSource<void> gate = m_gates.at(name);
        m_gates.erase(name);
        return gate;
    }

    std::map<std::string, tasks::TaskCompletionSource<void>> m_gates;
    std::map<std::string, std::shared_ptr<MyThreadState>> m_effects;
};

} // namespace QX::Vantel::UI::testing
