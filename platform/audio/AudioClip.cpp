/*
 * Builds sound clips either from the bytes of an audio file or as silence of a given length, and
 * hands them to the object table. The figures read at load time fix a clip's length, while the
 * encoded bytes are kept for the device to decode when the clip is first played. The device refers
 * to clips by address, so a clip tells it to forget that address both on destruction and when its
 * memory goes.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioFileInfo.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ObjectTable.h"

namespace engine {

AudioClip::AudioClip(std::string name, int64_t samples, int channels, int frequency, std::vector<uint8_t> encoded)
    : Object(std::move(name)), m_samples(samples), m_channels(channels), m_frequency(frequency),
      m_encoded(std::move(encoded))
{
}

AudioClip::~AudioClip()
{
    // Covers a clip deleted without DestroyNow; after DestroyNow the device finds nothing left to
    // drop.
    AudioDevice::Forget(*this);
}

void AudioClip::DestroyNow()
{
    AudioDevice::Forget(*this);
    Object::DestroyNow();
}

AudioClip* AudioClip::Load(std::string name, std::span<const uint8_t> bytes)
{
    // Filled by Read only when it fails.
    std::string why;
    const std::optional<AudioFileInfo> info = AudioFileInfo::Read(bytes, &why);
    if (!info) {
        Debug::LogError("Could not read the audio clip '" + name + "': " + why + ".");
        return nullptr;
    }
    // Copies the bytes, so the caller's buffer may go once Load returns.
    auto* clip = new AudioClip(std::move(name), info->samples, info->channels, info->frequency,
                               std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ObjectTable::Instance().Adopt(*clip);
    return clip;
}

AudioClip* AudioClip::Create(std::string name, int64_t lengthSamples, int channels, int frequency)
{
    if (lengthSamples < 0 || channels < 1 || frequency < 1) {
        throw base::ArgumentException("An audio clip needs a length of 0 or more, at least one channel and a "
                                      "frequency of at least 1.");
    }
    // The empty byte vector is what makes the clip silent: Play gives an empty voice for it.
    auto* clip = new AudioClip(std::move(name), lengthSamples, channels, frequency, {});
    ObjectTable::Instance().Adopt(*clip);
    return clip;
}

double AudioClip::lengthAsDouble() const noexcept
{
    // The frequency is at least 1 on both ways in, so this cannot divide by zero: 22050 samples at
    // 44100 give 0.5 seconds.
    return static_cast<double>(m_samples) / static_cast<double>(m_frequency);
}

float AudioClip::length() const noexcept
{
    return static_cast<float>(lengthAsDouble());
}

} // namespace engine
