/*
 * Scripts reach the audio manager through its bindings here, and the C++ side of the same manager
 * shows what they did. A snippet goes from a test through the Probe script class into a domain
 * bound after the module is installed, and its value comes back as a script value. The clip is a
 * shared fixture field, so the snippets and the C++ checks mean the same sound.
 */
#include "AudioFixture.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace QX::Vantel::Audio::testing {
namespace {

// The installed module, the presentation framework's bindings, and a script class whose Run executes a
// snippet given a clip ("..." in the snippet) with the manager's table as the local A.
class AudioManagerBindTest : public AudioTest
{
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        Install();
        m_domain = std::make_unique<script::ScriptDomain>();
        UI::Bind(*m_domain);
        // Try turns both outcomes into a string, "ok" or the error's text, so a failing call can
        // be checked as an ordinary result.
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            function Probe.Run(source, clip)
                return assert(load("local A = QX.Vantel.Audio.AudioManager " .. source, "=probe"))(clip)
            end
            function Probe.Try(source, clip)
                local ok, e = pcall(Probe.Run, source, clip)
                return ok and "ok" or tostring(e)
            end
        )"};
        ASSERT_TRUE(m_domain->LoadChunks(std::span(&probe, 1)));
        clip = Clip("coin", 4.0);
    }
    void TearDown() override
    {
        // The domain goes first, while the clips and the engine its scripts may refer to still
        // exist.
        m_domain.reset();
        AudioTest::TearDown();
    }

    // A snippet that returns nothing still gives an engaged optional, so tests can assert on the
    // result itself.
    std::optional<script::ScriptValue> Run(const std::string& code, const char* method = "Run")
    {
        const script::ScriptValue args[] = {script::ScriptValue(code), script::ScriptValue(clip)};
        return m_domain->InvokeStatic("Probe", method, args);
    }

    engine::AudioClip* clip = nullptr;

private:
    std::unique_ptr<script::ScriptDomain> m_domain;
};

TEST_F(AudioManagerBindTest, Scripts_PlayStopAndSetTheSwitches)
{
    EXPECT_EQ(Run("return A.PlayMusic(..., 1, true, true)"), script::ScriptValue(0));
    EXPECT_EQ(Run("return A.PlaySound(..., true)"), script::ScriptValue(1));
    EXPECT_TRUE(Find(0).Persist());
    EXPECT_TRUE(Find(1).Loop());
    EXPECT_EQ(Find(1).Type(), Audio::AudioType::Sound);

    // All four statements share one chunk, and the last passes nil to StopAudio, which the binding
    // takes without an error.
    ASSERT_TRUE(Run("A.GlobalMusicVolume = 0 A.IgnoreDuplicateSounds = true A.StopAudio(1) A.StopAudio(nil)"));
    EXPECT_EQ(AudioManager::GlobalMusicVolume(), 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("GlobalMusicVolume", -1.0f), 0.0f);
    EXPECT_TRUE(AudioManager::IgnoreDuplicateSounds());
    EXPECT_TRUE(Find(1).Stopping());
    EXPECT_EQ(Run("return A.HolderObject.name"), script::ScriptValue("AudioManager"));
}

TEST_F(AudioManagerBindTest, Scripts_DriveAnAudioTheyLookUp)
{
    // The volume given to Play replaces the 0.5 set just before it, and the pitch of 9 is clamped
    // to 3.
    ASSERT_TRUE(Run(R"(
        local audio = A.GetAudio(A.PrepareMusic(...))
        audio.Pitch = 9
        audio:SetVolume(0.5, 0)
        audio:Play(0.25)
    )"));
    Step();
    EXPECT_FLOAT_EQ(Find(0).Pitch(), 3.0f);
    EXPECT_TRUE(Find(0).IsPlaying());
    // The ID is 0, so the sum is the volume alone: 0 + 0.25.
    EXPECT_EQ(Run("local audio = A.GetMusicAudio(...) return audio.AudioID + audio.Volume"), script::ScriptValue(0.25));
    EXPECT_EQ(Run("return A.GetSoundAudio(0)"), script::ScriptValue());
}

TEST_F(AudioManagerBindTest, CallsOfNoForm_Fail)
{
    struct Case
    {
        const char* code;
        const char* error;
    };
    const Case cases[] = {
        {"A.PlaySound(..., 'loud')", "bad argument #2 to 'PlaySound' (float expected, got string)"},
        {"A.PlayUISound(..., 1, 2)", "No form of PlayUISound takes these arguments."},
        {"A.GetAudio(A.PrepareSound(...)):SetVolume()", "No form of SetVolume takes these arguments."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The text is searched for, not compared whole, since a script error may carry its
        // position in front.
        const std::optional<script::ScriptValue> result = Run(c.code, "Try");
        ASSERT_TRUE(result);
        EXPECT_NE(result->AsString().find(c.error), std::string::npos) << result->AsString();
    }
}

} // namespace
} // namespace QX::Vantel::Audio::testing
