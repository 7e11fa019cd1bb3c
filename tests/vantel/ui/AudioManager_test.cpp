/*
 * Checks the audio manager and the audio it hands out by ID, by stepping the engine in frames of
 * 1/8 s and reading volumes, flags and sources after each step. An audio starts in its channel,
 * gets a source when it plays, and moves to the channel's pool once it has stopped or was only
 * prepared. It can still be found there until a scene load drops it. Fade times are chosen as
 * whole numbers of frames, so 0.5 s is 4 steps and the expected volumes are exact. Most tests call
 * Install() first, because the manager refuses to make audio before that.
 */
#include "vantel/ui/AudioManager.h"

#include "AudioFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "vantel/core/Logger.h"

#include <functional>
#include <string>

namespace QX::Vantel::Audio::testing {
namespace {

using engine::LogType;

// The whole message has to match, with the logger's tag in front of the text; a message that
// merely contains the text does not count.
bool Logged(const std::vector<std::string>& messages, const std::string& text)
{
    for (const std::string& message : messages) {
        if (message == std::string(Logger::TAG) + text) {
            return true;
        }
    }
    return false;
}

// Before installation the creating calls return -1 and log a warning each, while stopping,
// pausing, resuming and looking up pass quietly. The clip can be made this early because it does
// not depend on the module.
TEST_F(AudioTest, Calls_BeforeInstallation_WarnOrDoNothing)
{
    engine::AudioClip* clip = Clip("click", 0.5);
    const std::function<int32_t()> creations[] = {
        [&] { return AudioManager::PlayMusic(clip); },   [&] { return AudioManager::PrepareMusic(clip); },
        [&] { return AudioManager::PlaySound(clip); },   [&] { return AudioManager::PrepareSound(clip); },
        [&] { return AudioManager::PlayUISound(clip); }, [&] { return AudioManager::PrepareUISound(clip); },
    };
    for (const auto& create : creations) {
        EXPECT_EQ(create(), -1);
    }
    EXPECT_EQ(Messages(LogType::Warning).size(), std::size(creations));

    AudioManager::StopAudio(0);
    AudioManager::StopAudio(clip);
    AudioManager::StopAll(0.5f);
    AudioManager::PauseAll();
    AudioManager::PauseAudio(clip);
    AudioManager::ResumeAll();
    AudioManager::ResumeAudio(0);
    EXPECT_EQ(AudioManager::GetAudio(0), nullptr);
    EXPECT_EQ(AudioManager::GetSoundAudio(clip), nullptr);
    EXPECT_TRUE(Messages(LogType::Error).empty());

    // The refused calls took no ID.
    Install();
    // An ID of 0 here shows that the six refused calls did not advance the counter.
    EXPECT_EQ(AudioManager::PlaySound(clip), 0);
}

// One counter serves the three channels, so a sound, a music and an interface sound get 0, 1 and
// 2.
TEST_F(AudioTest, IDs_CountFromZeroAcrossChannels_AndAreNeverReused)
{
    Install();
    engine::SceneManager::AddBuiltInScene("Level", nullptr);
    engine::AudioClip* clip = Clip("click", 0.5);
    EXPECT_EQ(AudioManager::PlaySound(clip), 0);
    EXPECT_EQ(AudioManager::PrepareMusic(clip), 1);
    EXPECT_EQ(AudioManager::PlayUISound(clip), 2);
    Step();
    engine::SceneManager::LoadScene("Level");
    // ID 0 has to be gone before the next sound is played; only then does getting 3 show that a
    // freed ID is not handed out again.
    ASSERT_EQ(AudioManager::GetAudio(0), nullptr);
    EXPECT_EQ(AudioManager::PlaySound(clip), 3);
}

// With the audio's own volume, its channel's volume and the global volume all at 0.5, the source
// plays at 0.5 * 0.5 * 0.5 = 0.125. Volume() reports only the first factor, so it stays at 0.5.
TEST_F(AudioTest, SourceVolume_IsFadeVolumeTimesChannelAndGlobalVolumes_FromTheNextFrame)
{
    Install();
    engine::AudioClip* clip = Clip("loop", 4.0);
    struct Case
    {
        const char* name;
        std::function<int32_t()> play;
        void (*setChannelVolume)(float);
        const char* key;
    };
    const Case cases[] = {
        {"music, fades of 0 s", [&] { return AudioManager::PlayMusic(clip, 0.5f, true, false, 0.0f, 0.0f); },
         &AudioManager::SetGlobalMusicVolume, "GlobalMusicVolume"},
        {"sound, default fades", [&] { return AudioManager::PlaySound(clip, 0.5f, true); },
         &AudioManager::SetGlobalSoundsVolume, "GlobalSoundsVolume"},
        {"interface sound, default fades", [&] { return AudioManager::PlayUISound(clip, 0.5f); },
         &AudioManager::SetGlobalUISoundsVolume, "GlobalUISoundsVolume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioManager::SetGlobalVolume(0.5f);
        c.setChannelVolume(0.5f);
        const int32_t id = c.play();
        Step();
        EXPECT_FLOAT_EQ(Find(id).Volume(), 0.5f);
        EXPECT_FLOAT_EQ(SourceVolume(id), 0.125f);

        // The setter saves the new volume, but the source keeps 0.125 until the next frame applies
        // it. A channel volume of 0 silences the audio without ending it.
        c.setChannelVolume(0.0f);
        EXPECT_FLOAT_EQ(SourceVolume(id), 0.125f);
        Step();
        EXPECT_FLOAT_EQ(SourceVolume(id), 0.0f);
        EXPECT_TRUE(Find(id).IsPlaying());
        EXPECT_EQ(engine::PlayerPrefs::GetFloat(c.key, -1.0f), 0.0f);
        AudioManager::StopAll();
        Step();
    }
}

TEST_F(AudioTest, Volumes_AreLoadedAtInstallation_ClampedAndSaved)
{
    // The stored values must be in place before Install(), which is when the manager reads them.
    engine::PlayerPrefs::SetFloat("GlobalVolume", 0.25f);
    engine::PlayerPrefs::SetFloat("GlobalMusicVolume", 3.0f);
    Install();
    struct Case
    {
        const char* key;
        float (*get)();
        void (*set)(float);
        float loaded;
    };
    const Case cases[] = {
        {"GlobalVolume", &AudioManager::GlobalVolume, &AudioManager::SetGlobalVolume, 0.25f},
        {"GlobalMusicVolume", &AudioManager::GlobalMusicVolume, &AudioManager::SetGlobalMusicVolume, 1.0f},
        {"GlobalSoundsVolume", &AudioManager::GlobalSoundsVolume, &AudioManager::SetGlobalSoundsVolume, 1.0f},
        {"GlobalUISoundsVolume", &AudioManager::GlobalUISoundsVolume, &AudioManager::SetGlobalUISoundsVolume, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.loaded);
        // The fallback of -1 is no legal volume, so this also shows that the key exists after
        // installation: the stored 3 was written back as 1, and the two keys that were never set
        // were written with their default of 1.
        EXPECT_EQ(engine::PlayerPrefs::GetFloat(c.key, -1.0f), c.loaded);
        for (const auto& [given, kept] : {std::pair{1.5f, 1.0f}, std::pair{-0.5f, 0.0f}, std::pair{0.75f, 0.75f}}) {
            c.set(given);
            EXPECT_EQ(c.get(), kept);
            EXPECT_EQ(engine::PlayerPrefs::GetFloat(c.key, -1.0f), kept);
        }
    }
}

// Starting a music stops the one already playing, and both run side by side until the old one has
// faded out. The last argument sets how long that takes: -1 leaves the old music its own 0.5 s,
// which is 4 frames, and 0.25 s makes it 2.
TEST_F(AudioTest, PlayMusic_FadesTheOtherMusicOut_WhileTheNewOneFadesIn)
{
    Install();
    engine::AudioClip* first = Clip("theme", 4.0);
    engine::AudioClip* second = Clip("battle", 4.0);
    struct Case
    {
        const char* name;
        float currentMusicfadeOutSeconds;
        int fadeOutFrames;
    };
    const Case cases[] = {
        {"over the old music's own fade-out", -1.0f, 4},
        {"over the given fade-out", 0.25f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t old = AudioManager::PlayMusic(first, 1.0f, true, false, 0.0f, 0.5f);
        Step();
        ASSERT_FLOAT_EQ(Find(old).Volume(), 1.0f);

        const int32_t played =
            AudioManager::PlayMusic(second, 1.0f, true, false, 1.0f, 1.0f, c.currentMusicfadeOutSeconds);
        EXPECT_TRUE(Find(old).Stopping());
        EXPECT_FALSE(Find(played).Stopping());
        for (int frame = 1; frame < c.fadeOutFrames; ++frame) {
            Step();
            // With 4 frames the old volume goes 0.75, 0.5, 0.25, and with 2 frames it is 0.5 after
            // the first. The last step, below, brings it to 0 and pools it.
            EXPECT_FLOAT_EQ(Find(old).Volume(), 1.0f - static_cast<float>(frame) / c.fadeOutFrames);
            EXPECT_FALSE(Find(old).Pooled());
        }
        Step();
        // Stopped and pooled: found by ID without a source.
        EXPECT_TRUE(Find(old).Pooled());
        EXPECT_EQ(Find(old).AudioSource(), nullptr);
        EXPECT_EQ(AudioManager::GetMusicAudio(old), &Find(old));

        // The new music fades in over 1 s, or 8 frames, so it stands at 4/8 or 2/8 when the old
        // one is done.
        EXPECT_FLOAT_EQ(Find(played).Volume(), static_cast<float>(c.fadeOutFrames) / 8.0f);
        Step(8 - c.fadeOutFrames);
        EXPECT_FLOAT_EQ(Find(played).Volume(), 1.0f);
        EXPECT_TRUE(Find(played).IsPlaying());
        EXPECT_FALSE(Find(played).Stopping());
        // The fade-out given for the old music does not replace the new music's own.
        EXPECT_FLOAT_EQ(Find(played).FadeOutSeconds(), 1.0f);
        // A fade of one frame clears the music channel before the next case.
        AudioManager::StopAllMusic(0.125f);
        Step();
    }
}

TEST_F(AudioTest, PlayedMusic_StopsOnlyWhenAsked)
{
    Install();
    engine::AudioClip* clip = Clip("theme", 4.0);
    // A volume of 0 also marks the end of a fade-out, so a music started silent must not be
    // mistaken for one that has finished stopping.
    const int32_t silent = AudioManager::PlayMusic(clip, 0.0f, true);
    Step(2);
    EXPECT_TRUE(Find(silent).IsPlaying());
    EXPECT_FALSE(Find(silent).Pooled());

    // A music a duplicate switch reuses while it fades out plays on, no longer stopping.
    AudioManager::SetIgnoreDuplicateMusic(true);
    Find(silent).SetVolume(1.0f, 0.0f);
    Step();
    AudioManager::StopAllMusic();
    Step();
    EXPECT_EQ(AudioManager::PlayMusic(clip), silent);
    EXPECT_FALSE(Find(silent).Stopping());
    // Back at 0 after the reuse, the music would be pooled if the earlier stop were still pending.
    Find(silent).SetVolume(0.0f, 0.0f);
    Step(2);
    EXPECT_TRUE(Find(silent).IsPlaying());
    EXPECT_FALSE(Find(silent).Pooled());

    // The volume is already 0, so one frame is enough to complete the stop.
    AudioManager::StopAudio(silent);
    Step();
    EXPECT_TRUE(Find(silent).Pooled());
}

// StopAudio only marks the audio as stopping; the frames that follow lower the volume and pool it.
// The music takes its default fade-out of 8 frames, the sounds a single one.
TEST_F(AudioTest, StopAudio_FadesOutAndPoolsAudioOfEveryChannel)
{
    Install();
    engine::AudioClip* clip = Clip("loop", 4.0);
    struct Case
    {
        const char* name;
        std::function<int32_t()> play;
        int fadeFrames;
    };
    const Case cases[] = {
        {"music, fade-out of 1 s", [&] { return AudioManager::PlayMusic(clip, 1.0f, true, false, 0.0f); }, 8},
        {"sound", [&] { return AudioManager::PlaySound(clip, true); }, 1},
        {"interface sound", [&] { return AudioManager::PlayUISound(clip); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t id = c.play();
        Step();
        AudioManager::StopAudio(id);
        EXPECT_TRUE(Find(id).Stopping());
        // For the sounds this is Step(0), which runs no frame, so the next check shows that the
        // call alone does not pool them. The music is checked one frame before its fade ends.
        Step(c.fadeFrames - 1);
        EXPECT_FALSE(Find(id).Pooled());
        Step();
        EXPECT_TRUE(Find(id).Pooled());
        EXPECT_FALSE(Find(id).Stopping());
        EXPECT_FLOAT_EQ(Find(id).Volume(), 0.0f);
    }
}

// The clip lasts 2 frames and is well past its end after the 4 without focus. Its source has
// stopped, yet the audio still counts as playing, because a silent source is not taken for a
// finished one until focus is back.
TEST_F(AudioTest, AudioThatEndsWithoutFocus_StaysInItsChannelUntilFocusReturns)
{
    Install();
    const int32_t id = AudioManager::PlaySound(Clip("blip", 0.25));
    Step();
    engine::Application::SetFocused(false);
    Step(4);
    ASSERT_NE(Find(id).AudioSource(), nullptr);
    ASSERT_FALSE(Find(id).AudioSource()->isPlaying());
    EXPECT_TRUE(Find(id).IsPlaying());
    EXPECT_FALSE(Find(id).Pooled());

    engine::Application::SetFocused(true);
    Step();
    EXPECT_TRUE(Find(id).Pooled());
}

// Preparing makes an audio without a source, and the first frame moves it to the pool because it
// is not playing. Play() takes it back into its channel and gives it a source at once, with no
// frame in between.
TEST_F(AudioTest, PreparedSound_MovesToThePool_AndPlaysFromItsChannelAgain)
{
    Install();
    const int32_t id = AudioManager::PrepareSound(Clip("jingle", 2.0));
    // This reference is used across both moves, so moving between channel and pool must keep the
    // audio at the same address; the comparison with &audio below checks that.
    Audio& audio = Find(id);
    EXPECT_EQ(audio.AudioSource(), nullptr);
    Step();
    EXPECT_TRUE(audio.Pooled());
    EXPECT_FALSE(audio.Activated());

    audio.Play();
    EXPECT_FALSE(audio.Pooled());
    EXPECT_TRUE(audio.IsPlaying());
    ASSERT_NE(audio.AudioSource(), nullptr);
    Step(3);
    EXPECT_EQ(AudioManager::GetSoundAudio(id), &audio);
    EXPECT_TRUE(audio.AudioSource()->isPlaying());
    EXPECT_GT(audio.AudioSource()->time(), 0.0f);

    // A second play restarts the clip.
    audio.Play();
    EXPECT_EQ(audio.AudioSource()->time(), 0.0f);
    EXPECT_TRUE(audio.AudioSource()->isPlaying());
}

// With the switch on, playing a clip the channel already holds replays that audio and returns its
// ID, whether it is in the channel or in the pool. With it off, the same call makes a new audio
// with a higher ID.
TEST_F(AudioTest, IgnoreDuplicateSounds_ReplaysTheAudioTheChannelHolds)
{
    Install();
    engine::AudioClip* clip = Clip("coin", 2.0);
    struct Case
    {
        const char* name;
        std::function<int32_t()> hold;
        bool pooled;
    };
    const Case cases[] = {
        {"playing in the channel", [&] { return AudioManager::PlaySound(clip); }, false},
        {"in the pool", [&] { return AudioManager::PrepareSound(clip); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is off while the case sets up its audio, so that the setup makes a new one
        // and does not reuse what an earlier case left.
        AudioManager::SetIgnoreDuplicateSounds(false);
        const int32_t held = c.hold();
        Step();
        ASSERT_EQ(Find(held).Pooled(), c.pooled);

        AudioManager::SetIgnoreDuplicateSounds(true);
        EXPECT_EQ(AudioManager::PlaySound(clip), held);
        EXPECT_FALSE(Find(held).Pooled());
        EXPECT_TRUE(Find(held).AudioSource()->isPlaying());
        // The switch is per channel.
        EXPECT_GT(AudioManager::PlayUISound(clip), held);

        AudioManager::SetIgnoreDuplicateSounds(false);
        EXPECT_GT(AudioManager::PlaySound(clip), held);
        AudioManager::StopAll();
        Step();
        // Later cases find their own audio first.
        engine::SceneManager::LoadScene("Launch");
    }
}

// Four audios meet one scene load: a playing sound and a finished interface sound are dropped, a
// music played with persist set lives on, and a sound that was prepared but not played stays.
TEST_F(AudioTest, SceneLoad_DropsPlayedAudioThatDoesNotPersist)
{
    Install();
    engine::SceneManager::AddBuiltInScene("Level", nullptr);
    const int32_t jingle = AudioManager::PlaySound(Clip("jingle", 4.0));
    const int32_t music = AudioManager::PlayMusic(Clip("theme", 4.0), 1.0f, true, true);
    const int32_t finished = AudioManager::PlayUISound(Clip("tap", 0.125));
    const int32_t prepared = AudioManager::PrepareSound(Clip("later", 1.0));
    // Two frames are enough for the 1/8 s tap to end and be pooled, so the load is tested on the
    // pool as well as on the channels.
    Step(2);
    ASSERT_TRUE(Find(finished).Pooled());
    ASSERT_TRUE(Find(prepared).Pooled());

    engine::SceneManager::LoadScene("Level");
    EXPECT_EQ(AudioManager::GetAudio(jingle), nullptr);
    EXPECT_EQ(AudioManager::GetAudio(finished), nullptr);
    // Never activated: kept in the pool.
    EXPECT_NE(AudioManager::GetAudio(prepared), nullptr);
    Step();
    ASSERT_NE(AudioManager::GetAudio(music), nullptr);
    EXPECT_TRUE(Find(music).AudioSource()->isPlaying());
    EXPECT_EQ(AudioManager::HolderObject()->name(), "AudioManager");
    // The holder object has to survive the load too, since the persistent music's source sits on
    // it.
    EXPECT_EQ(Find(music).AudioSource()->gameObject(), AudioManager::HolderObject());
}

// A null clip is an error in the log but not a refusal: the caller gets a valid ID, and the audio
// is pooled on the next frame because there is nothing to play.
TEST_F(AudioTest, MissingClip_IsLoggedAndTheAudioStillMade)
{
    Install();
    const int32_t id = AudioManager::PlaySound(nullptr);
    EXPECT_TRUE(Logged(Messages(LogType::Error), "Audio clip is null"));
    ASSERT_NE(AudioManager::GetSoundAudio(id), nullptr);
    EXPECT_EQ(Find(id).Clip(), nullptr);
    Step();
    EXPECT_TRUE(Find(id).Pooled());
}

TEST_F(AudioTest, PauseAndResume_HoldPlayingAudio_AndLeaveAudioWithoutSourceAlone)
{
    Install();
    engine::AudioClip* clip = Clip("loop", 4.0);
    const int32_t music = AudioManager::PlayMusic(clip, 1.0f, true);
    const int32_t sound = AudioManager::PlaySound(clip, true);
    Step();
    AudioManager::PauseAll();
    // This one is made after PauseAll(), so the pause by ID below is the only one it gets, and
    // without a source that pause leaves no mark.
    const int32_t prepared = AudioManager::PrepareUISound(clip);
    AudioManager::PauseAudio(prepared);
    EXPECT_FALSE(Find(prepared).Paused());
    // A paused source reports that it is not playing. These frames show that the audio is not
    // pooled for it as if its clip had ended.
    Step(3);
    for (const int32_t id : {music, sound}) {
        EXPECT_TRUE(Find(id).Paused());
        EXPECT_FALSE(Find(id).AudioSource()->isPlaying());
        EXPECT_FALSE(Find(id).Pooled());
    }
    EXPECT_TRUE(Find(prepared).Pooled());
    // Resuming must not start an audio that has not been played.
    AudioManager::ResumeAudio(prepared);
    EXPECT_FALSE(Find(prepared).IsPlaying());

    AudioManager::ResumeAll();
    Step();
    for (const int32_t id : {music, sound}) {
        EXPECT_FALSE(Find(id).Paused());
        EXPECT_TRUE(Find(id).IsPlaying());
        EXPECT_TRUE(Find(id).AudioSource()->isPlaying());
    }
}

// The direction of the change picks the time: a rise takes the fade-in of 1 s, or 8 frames, and a
// fall the fade-out of 0.5 s, or 4. A time passed to SetVolume counts for that call only.
TEST_F(AudioTest, SetVolume_RisesOverFadeIn_FallsOverFadeOut_OrOverAOneOffTime)
{
    Install();
    const int32_t id = AudioManager::PlayMusic(Clip("theme", 8.0), 1.0f, true, false, 1.0f, 0.5f);
    Step(8);
    Audio& music = Find(id);
    ASSERT_FLOAT_EQ(music.Volume(), 1.0f);
    struct Case
    {
        const char* name;
        std::function<void()> set;
        float halfway;
        int frames;
        float target;
    };
    // The order matters, as each case starts at the volume the one before it reached: 1 to 0.5, to
    // 1, to 0, to 1. The last passes its own start of 0, so halfway to 0.5 it is at 0.25 and not
    // at 0.75.
    const Case cases[] = {
        {"a fall over the fade-out", [&] { music.SetVolume(0.5f); }, 0.75f, 4, 0.5f},
        {"a rise over the fade-in", [&] { music.SetVolume(1.0f); }, 0.75f, 8, 1.0f},
        {"a one-off time, clamped", [&] { music.SetVolume(-1.0f, 0.25f); }, 0.5f, 2, 0.0f},
        {"the channel's times again", [&] { music.SetVolume(1.0f); }, 0.5f, 8, 1.0f},
        {"from a start volume", [&] { music.SetVolume(0.5f, 0.5f, 0.0f); }, 0.25f, 4, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        Step(c.frames / 2);
        EXPECT_FLOAT_EQ(music.Volume(), c.halfway);
        // This stops one frame short of the end, so a fade that arrives early fails the test.
        Step(c.frames - c.frames / 2 - 1);
        EXPECT_NE(music.Volume(), c.target);
        Step();
        EXPECT_FLOAT_EQ(music.Volume(), c.target);
    }
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, Sources_GoToTheSourceTransform_OrTheHolderObject)
{
    Install();
    engine::AudioClip* clip = Clip("hum", 4.0);
    engine::GameObject* speaker = engine::GameObject::Create("Speaker");
    const int32_t placed = AudioManager::PlaySound(clip, 1.0f, true, speaker->transform());
    const int32_t plain = AudioManager::PlaySound(clip, true);
    // Prepared only, so it keeps the speaker's transform but has no source on it yet.
    const int32_t orphan = AudioManager::PrepareSound(clip, 1.0f, true, speaker->transform());

    EXPECT_EQ(Find(placed).AudioSource()->gameObject(), speaker);
    EXPECT_FLOAT_EQ(Find(placed).SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(Find(placed).AudioSource()->spatialBlend(), 1.0f);
    engine::GameObject* holder = AudioManager::HolderObject();
    EXPECT_EQ(Find(plain).AudioSource()->gameObject(), holder);
    EXPECT_EQ(Find(plain).SourceTransform(), holder->transform());
    EXPECT_FLOAT_EQ(Find(plain).SpatialBlend(), 0.0f);

    // A source transform that is gone leaves the holder object to play on.
    engine::Object::DestroyImmediate(speaker);
    Find(orphan).Play();
    EXPECT_EQ(Find(orphan).AudioSource()->gameObject(), holder);
    EXPECT_EQ(AudioManager::GetAudio(placed)->AudioSource(), nullptr);
}

// Settings made before Play() are kept by the audio and given to the source when it is created;
// those made afterwards reach the existing source at once. Out-of-range values are clamped: pitch
// 5 becomes 3 and priority 300 becomes 256.
TEST_F(AudioTest, Settings_AreClamped_AndReachTheSource)
{
    Install();
    const int32_t id = AudioManager::PrepareSound(Clip("hum", 4.0), true);
    Audio& audio = Find(id);
    audio.SetPitch(5.0f);
    audio.SetPriority(300);
    audio.SetMute(true);
    audio.Play();
    engine::AudioSource* source = audio.AudioSource();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(audio.Pitch(), 3.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 3.0f);
    EXPECT_EQ(source->priority(), 256);
    EXPECT_TRUE(source->mute());
    EXPECT_TRUE(source->loop());

    audio.SetStereoPan(-2.0f);
    // The minimum distance is raised to 0 and the maximum to 0.01, which keeps it above the
    // minimum.
    audio.Set3DDistances(-1.0f, 0.0f);
    EXPECT_FLOAT_EQ(source->panStereo(), -1.0f);
    EXPECT_FLOAT_EQ(source->minDistance(), 0.0f);
    EXPECT_FLOAT_EQ(source->maxDistance(), 0.01f);
}

// The sound is made first and has the lower ID, yet the lookup across channels returns the music,
// so the order of the channels decides and not the age of the audio.
TEST_F(AudioTest, LookupsByClip_SearchTheChannelsInOrder_PoolIncluded)
{
    Install();
    engine::AudioClip* clip = Clip("shared", 1.0);
    const int32_t sound = AudioManager::PrepareSound(clip);
    const int32_t music = AudioManager::PrepareMusic(clip);
    EXPECT_EQ(AudioManager::GetAudio(clip)->AudioID(), music);
    EXPECT_EQ(AudioManager::GetSoundAudio(clip)->AudioID(), sound);
    EXPECT_EQ(AudioManager::GetUISoundAudio(clip), nullptr);
    Step();
    ASSERT_TRUE(Find(sound).Pooled());
    EXPECT_EQ(AudioManager::GetSoundAudio(clip)->AudioID(), sound);
    EXPECT_EQ(AudioManager::GetSoundAudio(sound)->AudioID(), sound);
    // A pooled audio is found only through its own channel.
    EXPECT_EQ(AudioManager::GetMusicAudio(sound), nullptr);
    EXPECT_EQ(AudioManager::GetSoundAudio(music), nullptr);
}

} // namespace
} // namespace QX::Vantel::Audio::testing
