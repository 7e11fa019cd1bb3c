/*
 * Loads audio clips from WAV and Ogg bytes built in memory, plus one fixture file, and checks the
 * format and length read from them. Bytes that cannot be used must give null and one logged
 * problem, while bad arguments to Create throw. The tests read the log through the base fixture,
 * whose count has to be taken after each bad case so that the next one starts from zero.
 */
#include "platform/audio/AudioClip.h"

#include "AudioTest.h"
#include "platform/base/Exceptions.h"

#include <fstream>
#include <iterator>

namespace engine::testing {
namespace {

class AudioClipTest : public AudioTest
{
protected:
    static Bytes Fixture(const std::string& name)
    {
        std::ifstream file(std::string(BINGO_TEST_DIR) + "/fixtures/" + name, std::ios::binary);
        // A file that cannot be opened gives an empty vector, not an error; the test that uses it
        // checks for that.
        return Bytes(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_F(AudioClipTest, Load_ReadsLengthAndFormatOfWavAndOgg)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int channels;
        int frequency;
        int64_t samples;
        float length;
    };
    // Samples are counted per channel: 22050 stereo frames at 44100 Hz are 22050 samples and 0.5
    // s. For the shortened file the bytes present count, not the size in the header: 8000 bytes
    // less 4000 leave 2000 samples of 16 bits, 0.25 s at 8000 Hz.
    const Case cases[] = {
        {"wav, 16-bit mono", Wav({}), 1, 8000, 4000, 0.5f},
        {"wav, 24-bit stereo after a padded chunk",
         Wav({.channels = 2, .rate = 44100, .bits = 24, .frames = 22050, .extraChunk = true}), 2, 44100, 22050, 0.5f},
        {"wav, 8-bit", Wav({.bits = 8, .frames = 16000}), 1, 8000, 16000, 2.0f},
        {"wav, float", Wav({.format = 3, .rate = 48000, .bits = 32, .frames = 12000}), 1, 48000, 12000, 0.25f},
        {"wav, extensible", Wav({.format = 0xFFFE, .channels = 2, .frames = 8000}), 2, 8000, 8000, 1.0f},
        {"wav, data cut short", Wav({.frames = 4000, .cut = 4000}), 1, 8000, 2000, 0.25f},
        {"ogg vorbis", Ogg(2, 48000, 72000), 2, 48000, 72000, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClip* clip = Own(AudioClip::Load("sound", c.bytes));
        // Stops the test before the null clip is used and shows the last logged problem as the
        // reason.
        ASSERT_NE(clip, nullptr) << (problems.empty() ? "" : problems.back());
        EXPECT_EQ(clip->name(), "sound");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->samples(), c.samples);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->encodedData(), c.bytes);
    }
    EXPECT_EQ(TakeProblems(), 0u);
}

TEST_F(AudioClipTest, Load_UnreadableBytes_LogAndGiveNull)
{
    Bytes noFormat = Wav({});
    // Offset 12 follows the RIFF tag, the size and the WAVE tag, four bytes each.
    std::copy_n("junk", 4, noFormat.begin() + 12); // the format chunk loses its name
    Bytes oggHeaderCut = Ogg(2, 48000, 100);
    // The first page is 58 bytes, a 28-byte header and a 30-byte body. Keeping 40 leaves the body
    // up to its channel count and drops the sample rate.
    oggHeaderCut.resize(40);
    const struct
    {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"wav without a format chunk", noFormat},
        {"wav with 12-bit samples", Wav({.bits = 12})},
        {"wav with 16-bit floats", Wav({.format = 3, .bits = 16})},
        {"wav with no channels", Wav({.channels = 0})},
        {"wav with a sample rate of 2^31", Wav({.rate = 0x80000000u})},
        {"wav with the largest sample rate", Wav({.rate = 0xFFFFFFFFu})},
        {"wav file with a sample rate past 2^31", Fixture("wav-sample-rate-2e31.wav")},
        {"ogg with a sample rate of 2^31", Ogg(2, 0x80000000u, 100)},
        {"ogg that is not vorbis", Ogg(2, 48000, 100, "theora")},
        {"ogg without a length", Ogg(2, 48000, -1)},
        {"ogg cut inside its first page", oggHeaderCut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An unreadable fixture file would also load as null and let its case pass for the wrong
        // reason, so empty bytes are accepted in the "empty" case alone.
        ASSERT_FALSE(c.bytes.empty() && std::string(c.name) != "empty") << "fixture missing";
        EXPECT_EQ(AudioClip::Load("bad", c.bytes), nullptr);
        EXPECT_EQ(TakeProblems(), 1u);
    }
}

TEST_F(AudioClipTest, Create_MakesSilenceOfALength)
{
    AudioClip* clip = Own(AudioClip::Create("beep", 22050, 2, 44100));
    // 22050 samples per channel at 44100 Hz; the second channel does not change the length.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // A created clip has no source file, so there are no encoded bytes to hand out.
    EXPECT_TRUE(clip->encodedData().empty());
    EXPECT_THROW(AudioClip::Create("bad", 10, 0, 44100), base::ArgumentException);
    EXPECT_THROW(AudioClip::Create("bad", -1, 1, 44100), base::ArgumentException);
}

} // namespace
} // namespace engine::testing
