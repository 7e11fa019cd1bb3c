/*
 * Checks the random helpers as scripts see them through their binding. Each test runs short Lua
 * snippets in a script domain and compares the results with the native function or with expected
 * error texts. The engine's random state is shared, so the fixture saves and restores it.
 */
#include "vantel/utils/RandomUtils.h"

#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

// A domain with the bound members and one script class whose Run executes a snippet; the shared generator
// is left as it was found.
class RandomUtilsBindTest : public testing::Test
{
protected:
    RandomUtilsBindTest() : m_saved(engine::Random::state())
    {
        engine::Debug::SetConsoleEnabled(false);
        // Binding comes before the probe chunk, which looks up RandomUtils while it loads.
        RandomUtils::Bind(m_domain);
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            function Probe.Run(source) return assert(load(source, "=probe"))() end
            R = QX.Vantel.Utils.RandomUtils
        )"};
        EXPECT_TRUE(m_domain.LoadChunks(std::span(&probe, 1)));
    }
    ~RandomUtilsBindTest() override
    {
        engine::Random::SetState(m_saved);
        engine::Debug::SetConsoleEnabled(true);
    }

    // Passes the snippet to Probe.Run, which compiles and calls it and returns its result; assert
    // turns a syntax error into a script error.
    std::optional<script::ScriptValue> Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        return m_domain.InvokeStatic("Probe", "Run", args);
    }

    script::ScriptDomain m_domain;

private:
    engine::Random::State m_saved;
};

TEST_F(RandomUtilsBindTest, ScriptsDrawFromTheirListsWithTheSharedGenerator)
{
    const std::vector<int> values{10, 20, 30, 40, 50};
    for (const int seed : {1, 7, 123456, -99}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        const int expected = RandomUtils::GetRandom(values);
        // Seeding again gives both draws the same starting state, so they agree only if the script
        // call uses the shared generator in the same way. The list in the snippet must match the
        // values above.
        engine::Random::InitState(seed);
        EXPECT_EQ(Run("return R.GetRandom({10, 20, 30, 40, 50})"), script::ScriptValue(expected));
    }
    // Reference elements come back as themselves.
    EXPECT_EQ(Run("local a, b = {}, {} local x = R.GetRandom({a, b}) return rawequal(x, a) or rawequal(x, b)"),
              script::ScriptValue(true));
}

TEST_F(RandomUtilsBindTest, NoElementToDraw_IsAScriptError)
{
    // On failure pcall returns false and then the message, and select picks out the message.
    EXPECT_EQ(Run("return select(2, pcall(R.GetRandom, {}))"),
              script::ScriptValue("Index was outside the bounds of the array."));
    EXPECT_EQ(Run("return select(2, pcall(R.GetRandom, nil))"),
              script::ScriptValue("bad argument #1 to '?' (list expected, got nil)"));
}

} // namespace
} // namespace QX::Vantel::Utils
