/*
 * Exercises the script bindings of ArrayUtils from real script code. The fixture binds the class
 * into a fresh domain and loads a Probe class that compiles and runs any snippet handed to it.
 * Each case sends a snippet through Run and compares what it returns, with pcall catching the
 * errors that the bindings raise for wrong arguments.
 */
#include "vantel/utils/ArrayUtils.h"

#include "platform/engine/Debug.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

namespace QX::Vantel::Utils {
namespace {

// A domain with the bound members and one script class whose Run executes a snippet.
class ArrayUtilsBindTest : public testing::Test
{
protected:
    ArrayUtilsBindTest()
    {
        // The setting is static and outlives the fixture, so the destructor has to turn the
        // console on again.
        engine::Debug::SetConsoleEnabled(false);
        ArrayUtils::Bind(m_domain);
        // The assert turns a snippet that does not compile into an error carrying the reason. A is
        // left global on purpose, since snippets are separate chunks and could not see a local.
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            function Probe.Run(source) return assert(load(source, "=probe"))() end
            A = QX.Vantel.Utils.ArrayUtils
        )"};
        EXPECT_TRUE(m_domain.LoadChunks(std::span(&probe, 1)));
    }
    ~ArrayUtilsBindTest() override { engine::Debug::SetConsoleEnabled(true); }

    // An empty optional never equals a plain value, so a snippet without a result fails its
    // expectation.
    std::optional<script::ScriptValue> Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        return m_domain.InvokeStatic("Probe", "Run", args);
    }

    script::ScriptDomain m_domain;
};

TEST_F(ArrayUtilsBindTest, ScriptsTestTheirListsForValidity)
{
    struct Case
    {
        const char* list;
        bool valid;
    };
    // Only the presence of elements counts, not what they are: a lone 0 makes a list valid, and so
    // does a mix of types.
    const Case cases[] = {{"nil", false}, {"{}", false}, {"{0}", true}, {"{'a', {}, true}", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const std::string list = c.list;
        EXPECT_EQ(Run("return A.IsValid(" + list + ")"), script::ScriptValue(c.valid));
        EXPECT_EQ(Run("return A.IsInvalid(" + list + ")"), script::ScriptValue(!c.valid));
    }
    // The select drops pcall's success flag and keeps the message. A string is refused although it
    // has a length in script.
    EXPECT_EQ(Run("return select(2, pcall(A.IsValid, 'abc'))"),
              script::ScriptValue("bad argument #1 to '?' (list expected, got string)"));
}

TEST_F(ArrayUtilsBindTest, ScriptsRemoveValuesFromTheirOwnList)
{
    struct Case
    {
        const char* call;
        const char* after;
    };
    // Each given value takes away one occurrence. The values 2, 2 and 9 remove both twos, and the
    // 9 is ignored because it is absent, leaving 1,3. A nil on either side changes nothing, and
    // the surplus 3 in the last row does no harm.
    const Case cases[] = {
        {"A.Removes(t, {2, 2, 9})", "1,3"},
        {"A.Removes(t, {3, 1})", "2,2"},
        {"A.Removes(t, {})", "1,2,2,3"},
        {"A.Removes(t, nil)", "1,2,2,3"},
        {"A.Removes(nil, {1})", "1,2,2,3"},
        {"A.Removes(t, {1, 2, 2, 3, 3})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Reads t itself after the call, which proves that the script's own table was changed and
        // not a copy.
        EXPECT_EQ(Run(std::string("local t = {1, 2, 2, 3} ") + c.call + " return table.concat(t, ',')"),
                  script::ScriptValue(c.after));
    }
    // Elements are checked before anything is removed.
    EXPECT_EQ(Run("t = {1, 2} local ok, e = pcall(A.Removes, t, {1, 'x'}) return e .. ' ' .. table.concat(t, ',')"),
              script::ScriptValue("bad argument #2 to '?' (list of int32 expected, got string at element 2) 1,2"));
}

} // namespace
} // namespace QX::Vantel::Utils
