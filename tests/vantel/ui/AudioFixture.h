#pragma once
// The core fixture with the presentation framework's types, a scratch preference store, a sound device that
// stays closed (so sounds are silent with their timing kept) and silent clips of exact lengths. Install()
// starts the engine with the engine settings naming the audio module, so the host installs it as at
// start-up. Frames last 1/8 s. The module's process-wide state is dropped around each test.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "tests/vantel/core/CoreFixture.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/ui/Audio.h"
#include "vantel/ui/AudioManager.h"
#include "vantel/ui/RegisterTypes.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace QX::Vantel::Audio::testing {

class AudioTest : public Vantel::testing::CoreTest
{
protected:
    static constexpr double kDt = 0.125;
    static constexpr int kFrequency = 8000;

    void SetUp() override
    {
        // A driver no machine has: the device stays closed, whatever sound hardware there is.
        if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
            setenv("SDL_AUDIODRIVER", "bingo-no-sound-device", 1);
        }
        CoreTest::SetUp();
        UI::RegisterTypes(engine::TypeRegistry::Main());
        engine::PlayerPrefs::Open((builtIn().parent_path() / "prefs.sqlite").string());
        AudioManager::Reset();
    }

    void TearDown() override
    {
        AudioManager::Reset();
        for (const engine::Ref<engine::AudioClip>& clip : m_clips) {
            engine::Object::DestroyImmediate(clip.get());
        }
        engine::PlayerPrefs::Close();
        CoreTest::TearDown();
    }

    // Starts the engine; the host installs the audio module.
    void Install()
    {
        PutEngineConfig({"QX.Vantel.Audio.AudioManager"});
        StartEngine();
        Step();
        ASSERT_NE(ApplicationManager::GetModule<AudioManager>(), nullptr);
    }

    // A silent clip of that many seconds (a multiple of 1/8000 s), kept until the end of the test.
    engine::AudioClip* Clip(const std::string& name, double seconds)
    {
        engine::AudioClip* clip =
            engine::AudioClip::Create(name, static_cast<int64_t>(seconds * kFrequency), 1, kFrequency);
        m_clips.emplace_back(clip);
        return clip;
    }

    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step(kDt);
        }
    }

    // The audio of that ID; fails the test when there is none.
    static Audio& Find(int32_t id)
    {
        Audio* audio = AudioManager::GetAudio(id);
        if (audio == nullptr) {
            throw std::runtime_error("no audio " + std::to_string(id));
        }
        return *audio;
    }

    // What the source plays at (0 without a source).
    static float SourceVolume(int32_t id)
    {
        engine::AudioSource* source = Find(id).AudioSource();
        return source != nullptr ? source->volume() : 0.0f;
    }

private:
    std::vector<engine::Ref<engine::AudioClip>> m_clips;
};

} // namespace QX::Vantel::Audio::testing
