/*
 * Checks that the mixer library is loaded on demand, by looking for it in the process's memory map
 * before and after a first sound.
 */
#include "platform/audio/AudioDevice.h"

#include "AudioTest.h"
#include "platform/audio/AudioClip.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine::testing {
namespace {

bool MixerLibraryMapped()
{
    // Linux lists mapped libraries here. If the file cannot be read, the loop does not run and the
    // answer is false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libSDL2_mixer") != std::string::npos) {
            return true;
        }
    }
    return false;
}

using AudioDeviceLoadingTest = AudioTest;

// In a process of its own: once any test of this program has played a sound, the library stays loaded.
TEST_F(AudioDeviceLoadingTest, NoSoundPlayedYet_TheMixerLibraryIsNotLoaded)
{
    // This style starts the test program anew for the child, so sounds played by earlier tests
    // cannot have loaded the library there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (MixerLibraryMapped()) {
                // Exit code 1 means loaded too early, 2 means the device opened without the
                // library being mapped.
                std::_Exit(1);
            }
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            AudioClip* clip = Own(AudioClip::Load("jingle", Wav({.frames = 4000})));
            AudioDevice::Voice voice = AudioDevice::Play(*clip, false, 1.0f);
            const bool loadedWhenOpen = !AudioDevice::IsOpen() || MixerLibraryMapped();
            AudioDevice::Stop(voice);
            AudioDevice::Close();
            std::_Exit(loadedWhenOpen ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine::testing
