#pragma once
// A clean engine for each test: Loop::Reset before and after (the latter must find no leaked objects),
// the engine's types registered, console output silenced and every log message kept in `logs`. The
// Recorder behaviour writes "<label>.<Callback>" to `journal` and runs an optional action per callback.

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace engine::testing {

inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public MonoBehaviour
{
public:
    using Actions = std::map<std::string, std::function<void(Recorder&)>>;

    // What the next Recorder is made with, so that even its Awake is labelled.
    static std::string& NextLabel()
    {
        static std::string label = "?";
        return label;
    }
    static Actions& NextActions()
    {
        static Actions actions;
        return actions;
    }

    Recorder() : label(NextLabel()), actions(std::move(NextActions())) { NextActions().clear(); }

    std::string label;
    // Runs after the callback of that name has been journaled ("Awake", "Update", ...).
    Actions actions;

    void Set(std::string name, std::function<void(Recorder&)> action) { actions[std::move(name)] = std::move(action); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }

private:
    void Note(const std::string& callback)
    {
        Journal().push_back(label + "." + callback);
        auto it = actions.find(callback);
        if (it != actions.end()) {
            auto action = it->second; // the action may replace itself
            action(*this);
        }
    }
};

struct LogEntry
{
    LogType type;
    std::string message;
};

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Loop::Reset();
        RegisterTypes(TypeRegistry::Main());
        Debug::SetConsoleEnabled(false);
        Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, LogType type) {
                logs.push_back({type, message});
            });
        Journal().clear();
    }

    void TearDown() override
    {
        EXPECT_EQ(Loop::Reset(), 0u) << "objects leaked outside every scene";
        Debug::SetConsoleEnabled(true);
        Journal().clear();
    }

    // Runs frames of dt seconds (one fixed step each by default).
    static void Step(int frames = 1, double dt = 0.02)
    {
        for (int i = 0; i < frames; ++i) {
            Loop::Step(dt);
        }
    }

    static Recorder* AddRecorder(GameObject* go, const std::string& label, Recorder::Actions actions = {})
    {
        Recorder::NextLabel() = label;
        Recorder::NextActions() = std::move(actions);
        return go->AddComponent<Recorder>();
    }

    std::size_t CountLogs(LogType type) const
    {
        std::size_t n = 0;
        for (const LogEntry& entry : logs) {
            n += entry.type == type ? 1 : 0;
        }
        return n;
    }

    static std::vector<std::string> TakeJournal()
    {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }

    std::vector<LogEntry> logs;
};

} // namespace engine::testing
