/*
 * Checks what a script sees of the application manager: a domain holding the bound members loads a
 * small probe class, and its Run turns a snippet of text into a call from C++. The snippets share
 * the global log, so one call can subscribe a handler and a later call can read what that handler
 * wrote.
 */
#include "CoreFixture.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "vantel/core/ApplicationManager.h"

#include <span>

namespace QX::Vantel::testing {
namespace {

// A domain with the host's bound members and a script class whose Run executes a snippet.
class ApplicationManagerBindTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_domain = std::make_unique<script::ScriptDomain>();
        ApplicationManager::Bind(*m_domain);
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            log = ""
            function Probe.Run(source) return assert(load(source, "=probe"))() end
        )"};
        ASSERT_TRUE(m_domain->LoadChunks(std::span(&probe, 1)));
    }
    void TearDown() override
    {
        // The static events may still hold script functions, so they are cleared while the domain
        // those functions belong to is alive.
        ApplicationManager::Reset();
        m_domain.reset();
        CoreTest::TearDown();
    }

    std::optional<script::ScriptValue> Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        return m_domain->InvokeStatic("Probe", "Run", args);
    }

    std::unique_ptr<script::ScriptDomain> m_domain;
};

TEST_F(ApplicationManagerBindTest, Scripts_SubscribeToQuitAndReadFPS)
{
    engine::Time::SetFixedDeltaTime(0.25f);
    PutEngineConfig({});
    StartEngine();
    ASSERT_TRUE(Run(R"(
        QX.Vantel.ApplicationManager.add_OnQuit(function() log = log .. "quit;" end)
    )"));
    // Four steps of 0.25 s fill exactly one second, so the fourth publishes 4.
    for (int i = 0; i < 4; ++i) {
        engine::Loop::Step(0.25);
    }
    EXPECT_EQ(Run("return QX.Vantel.ApplicationManager.FPS"), script::ScriptValue(4.0));

    // Quit alone does not bring the event; the step after it does.
    engine::Application::Quit();
    engine::Loop::Step(0.25);
    EXPECT_EQ(Run("return log"), script::ScriptValue("quit;"));
}

} // namespace
} // namespace QX::Vantel::testing
