#pragma once
// A clean engine per test with the audio types registered, console output silenced and logged warnings
// and errors counted; frames are stepped by an exact binary dt. The helpers build small sound files in
// memory: WAV with silent samples, and Ogg streams with a Vorbis identification header and a last page
// of a given granule position (enough for the timing; no audio packets).

#include "platform/audio/AudioListener.h"
#include "platform/audio/RegisterTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/AssetTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine::testing {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(Bytes& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

inline void PutTag(Bytes& b, const char* tag)
{
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(tag[i]));
    }
}

struct WavSpec
{
    uint16_t format = 1; // 1 PCM, 3 float, 0xFFFE extensible
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    uint32_t frames = 4000;
    // An odd-sized chunk before the data, to check the padding.
    bool extraChunk = false;
    // Bytes cut from the end of the data.
    uint32_t cut = 0;
};

inline Bytes Wav(const WavSpec& spec)
{
    const uint16_t blockAlign = static_cast<uint16_t>(spec.channels * spec.bits / 8);
    const uint32_t dataSize = spec.frames * blockAlign;
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 0); // filled below
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    const bool extensible = spec.format == 0xFFFE;
    Put32(b, extensible ? 40 : 16);
    Put16(b, spec.format);
    Put16(b, spec.channels);
    Put32(b, spec.rate);
    Put32(b, spec.rate * blockAlign);
    Put16(b, blockAlign);
    Put16(b, spec.bits);
    if (extensible) {
        Put16(b, 22);
        Put16(b, spec.bits);
        Put32(b, 0);
        Put16(b, 1); // sub-format: PCM
        b.insert(b.end(), 14, 0);
    }
    if (spec.extraChunk) {
        PutTag(b, "LIST");
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    PutTag(b, "data");
    Put32(b, dataSize);
    b.insert(b.end(), dataSize - spec.cut, 0);
    const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) {
        b[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    }
    return b;
}

inline void OggPage(Bytes& b, int64_t granule, uint32_t serial, const Bytes& body)
{
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    Put32(b, static_cast<uint32_t>(granule));
    Put32(b, static_cast<uint32_t>(static_cast<uint64_t>(granule) >> 32));
    Put32(b, serial);
    Put32(b, 0);
    Put32(b, 0);
    std::size_t left = body.size();
    Bytes lacing;
    do {
        const std::size_t n = left < 255 ? left : 255;
        lacing.push_back(static_cast<uint8_t>(n));
        left -= n;
        if (n < 255) {
            break;
        }
    } while (true);
    b.push_back(static_cast<uint8_t>(lacing.size()));
    b.insert(b.end(), lacing.begin(), lacing.end());
    b.insert(b.end(), body.begin(), body.end());
}

inline Bytes Ogg(uint8_t channels, uint32_t rate, int64_t lastGranule, const char* codec = "vorbis")
{
    Bytes id = {1};
    id.insert(id.end(), codec, codec + 6);
    Put32(id, 0);
    id.push_back(channels);
    Put32(id, rate);
    id.insert(id.end(), 14, 0);
    Bytes b;
    OggPage(b, 0, 7, id);
    OggPage(b, -1, 7, Bytes(40, 0));
    OggPage(b, lastGranule >= 0 ? lastGranule / 2 : -1, 7, Bytes(40, 0));
    OggPage(b, 99999999, 8, Bytes(40, 0)); // another stream: ignored
    if (lastGranule >= 0) {
        OggPage(b, lastGranule, 7, Bytes(40, 0));
    }
    return b;
}

class AudioTest : public AssetTest
{
protected:
    static constexpr const char* kNoDriver = "bingo-no-sound-device";

    void SetUp() override
    {
        // A driver name that no machine has: the device stays closed and sounds are silent, so tests
        // neither depend on nor disturb the machine's sound hardware. The device tests ask for SDL's
        // dummy driver instead.
        if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
            setenv("SDL_AUDIODRIVER", kNoDriver, 1);
        }
        AssetTest::SetUp();
    }

    void RegisterTypes() override
    {
        RegisterAudioTypes(TypeRegistry::Main());
        AudioListener::Reset();
    }

    void TearDown() override
    {
        Time::SetTimeScale(1.0f);
        AudioListener::Reset();
        AssetTest::TearDown();
    }
};

} // namespace engine::testing
