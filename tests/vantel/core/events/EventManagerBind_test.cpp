/*
 * Checks that scripts and native code share one event bus for events without arguments. The
 * fixture binds EventManager into a script domain and loads a small class that runs Lua text, so a
 * test can register, send and unregister from either side. Lua handlers report through the global
 * `log`, native ones through a counter.
 */
#include "platform/base/Delegate.h"
#include "platform/engine/Debug.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "vantel/core/events/EventManager.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>

namespace QX::Vantel {
namespace {

// A domain with the bound members and one script class whose Run executes a snippet; the snippet's
// handlers append to the global text `log`.
class EventManagerBindTest : public testing::Test
{
protected:
    EventManagerBindTest()
    {
        engine::Debug::SetConsoleEnabled(false);
        // The bus is static, so handlers left by an earlier test would still be called without
        // this.
        EventManager::Dispose();
        EventManager::Bind(m_domain);
        // `load` compiles the snippet and `assert` turns a syntax error into a raised one. Globals
        // set by one snippet remain for later ones, locals do not.
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            log = ""
            function Probe.Run(source) return assert(load(source, "=probe"))() end
        )"};
        EXPECT_TRUE(m_domain.LoadChunks(std::span(&probe, 1)));
    }
    ~EventManagerBindTest() override
    {
        // The destructor's body runs before m_domain is destroyed, so script handlers leave the
        // bus while their domain still exists.
        EventManager::Dispose();
        engine::Debug::SetConsoleEnabled(true);
    }

    std::optional<script::ScriptValue> Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        return m_domain.InvokeStatic("Probe", "Run", args);
    }

    script::ScriptDomain m_domain;
};

TEST_F(EventManagerBindTest, ScriptsRegisterSendAndUnRegisterEventsWithoutArguments)
{
    int nativeCalls = 0;
    EventManager::Register<>("OnPlayGameOver", [&nativeCalls] { ++nativeCalls; });
    // `handler` is deliberately a global: the later snippet must pass the same function to
    // UnRegister.
    ASSERT_TRUE(Run(R"(
        local bus = QX.Vantel.EventManager
        handler = function() log = log .. "s" end
        bus.Register("OnPlayGameOver", handler)
        bus.Send("OnPlayGameOver")
    )"));
    EXPECT_EQ(nativeCalls, 1);

    EventManager::Send<>("OnPlayGameOver");
    EXPECT_EQ(nativeCalls, 2);
    // The handler ran once for the script's send and once for the native one, hence two letters.
    EXPECT_EQ(Run("QX.Vantel.EventManager.UnRegister('OnPlayGameOver', handler) return log"),
              script::ScriptValue("ss"));

    EventManager::Send<>("OnPlayGameOver");
    EXPECT_EQ(nativeCalls, 3);
    EXPECT_EQ(Run("return log"), script::ScriptValue("ss"));
}

TEST_F(EventManagerBindTest, ScriptsGiveNoName_RaisesArgumentNullText)
{
    const std::optional<script::ScriptValue> message = Run(R"(
        local ok, err = pcall(QX.Vantel.EventManager.Send, nil)
        return tostring(err)
    )");
    ASSERT_TRUE(message);
    EXPECT_NE(message->AsString().find("Value cannot be null. (Parameter 'key')"), std::string::npos)
        << message->AsString();
}

} // namespace
} // namespace QX::Vantel
