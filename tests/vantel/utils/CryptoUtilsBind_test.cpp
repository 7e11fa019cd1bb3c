/*
 * Checks that the text encryption can be called from scripts and gives the same results there as
 * in C++. The fixture binds the functions into its own script domain and loads one helper class;
 * each test then sends a snippet through Run and compares the returned value.
 */
#include "vantel/utils/CryptoUtils.h"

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
class CryptoUtilsBindTest : public testing::Test
{
protected:
    CryptoUtilsBindTest()
    {
        // The console switch is shared by the whole process, so the destructor turns it on again
        // for the tests that follow.
        engine::Debug::SetConsoleEnabled(false);
        CryptoUtils::Bind(m_domain);
        // The load function gives nil and a message when a snippet does not compile, and the
        // assert turns that into a script error.
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            function Probe.Run(source) return assert(load(source, "=probe"))() end
        )"};
        // This is an EXPECT because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(m_domain.LoadChunks(std::span(&probe, 1)));
    }
    ~CryptoUtilsBindTest() override { engine::Debug::SetConsoleEnabled(true); }

    std::optional<script::ScriptValue> Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        return m_domain.InvokeStatic("Probe", "Run", args);
    }

    script::ScriptDomain m_domain;
};

TEST_F(CryptoUtilsBindTest, ScriptsEncryptAndDecryptTexts)
{
    EXPECT_EQ(Run("return QX.Vantel.Utils.CryptoUtils.EncryptStr('hello, bingo', '0123456789abcdef')"),
              script::ScriptValue("SMdD0jhIrCtrgzqWrKdw6w=="));
    EXPECT_EQ(Run("local c = QX.Vantel.Utils.CryptoUtils "
                  "return c.DecryptStr(c.EncryptStr('round trip', '0123456789abcdef'), '0123456789abcdef')"),
              script::ScriptValue("round trip"));
    // The comparison with nil happens inside the script, so the expected result is a real true and
    // a call that failed to run cannot pass for a nil result.
    EXPECT_EQ(Run("return QX.Vantel.Utils.CryptoUtils.EncryptStr(nil, '0123456789abcdef') == nil"),
              script::ScriptValue(true));
    EXPECT_EQ(Run("return QX.Vantel.Utils.CryptoUtils.DecryptStr('SMdD0jhIrCtrgzqWrKdw6w==', 'short') == nil"),
              script::ScriptValue(true));
}

} // namespace
} // namespace QX::Vantel::Utils
