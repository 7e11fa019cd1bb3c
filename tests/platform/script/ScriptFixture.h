#pragma once
// A clean engine and a fresh script domain for each test, with every log message kept and the console
// silenced. Load() loads Lua sources; Eval() runs a snippet of Lua inside the domain and gives what it
// returns (nothing when it raised, which is then logged).

#include "platform/engine/Application.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"
#include "tests/platform/engine/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace script::test {

class ScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::Reset();
        engine::RegisterTypes(engine::TypeRegistry::Main());
        engine::Application::InitializeMainThread();
        m_logs = std::make_unique<engine::test::LogCapture>();
        domain = std::make_unique<ScriptDomain>();
    }

    void TearDown() override
    {
        domain.reset();
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        m_logs.reset();
    }

    // A new domain and a new log, for the next case of a table.
    void Restart()
    {
        domain.reset();
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        // The old capture goes first, so it puts the console back before the new one silences it again.
        m_logs.reset();
        m_logs = std::make_unique<engine::test::LogCapture>();
        domain = std::make_unique<ScriptDomain>();
    }

    bool Load(const std::string& name, const std::string& source)
    {
        const ScriptChunk chunk{name, source};
        return domain->LoadChunks(std::span(&chunk, 1));
    }

    std::optional<ScriptValue> Eval(const std::string& code)
    {
        if (domain->GetType("Probe") == nullptr) {
            Load("Probe", R"(
                local Probe = Class("Probe")
                function Probe.Eval(source)
                    return assert(load(source, "=probe"))()
                end
            )");
        }
        const ScriptValue args[] = {ScriptValue(code)};
        return domain->InvokeStatic("Probe", "Eval", args);
    }

    // Messages logged as errors or exceptions, in the order they came.
    std::vector<engine::test::LoggedMessage> Failures() const
    {
        std::vector<engine::test::LoggedMessage> found;
        for (const auto& message : m_logs->Messages()) {
            if (!message.threaded &&
                (message.type == engine::LogType::Error || message.type == engine::LogType::Exception)) {
                found.push_back(message);
            }
        }
        return found;
    }
    std::vector<engine::test::LoggedMessage> Logs(engine::LogType type) const { return m_logs->Of(type); }

    std::unique_ptr<ScriptDomain> domain;

private:
    std::unique_ptr<engine::test::LogCapture> m_logs;
};

} // namespace script::test
