/*
 * Checks that a script image runs when its signature and encryption match the configured trust,
 * and that otherwise it is refused before any of its chunks run. The helpers build an image in the
 * order the loader has to undo: the chunks are packed into a body, the body is signed, the two are
 * assembled, and the result may then be enciphered as a whole. A native Marker, set by one of the
 * chunks, shows whether script code ran. Other tests go straight to ScriptImage for its format and
 * naming rules.
 */
#include "platform/script/ScriptImage.h"

#include "platform/base/Exceptions.h"
#include "platform/crypto/AesEcb.h"
#include "tests/platform/engine/ScratchDirectory.h"
#include "tests/platform/script/ScriptFixture.h"
#include "tools/hotupdate_pack/SigningKey.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace script::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The length of the key selects the variant: 16 bytes give AES-128 and 32 give AES-256.
constexpr char kKey16[] = "0123456789abcdef";
constexpr char kKey32[] = "0123456789abcdef0123456789abcdef";

class ScriptImageTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // An output of LoadOrCreate that the tests do not read. Both key files lie in the scratch
        // directory, and the second pair stands for a signer that is not trusted.
        bool created = false;
        m_key = std::make_unique<hotupdate_pack::SigningKey>(
            hotupdate_pack::SigningKey::LoadOrCreate(m_scratch.Path() / "keys" / "signing.pem", created));
        m_otherKey = std::make_unique<hotupdate_pack::SigningKey>(
            hotupdate_pack::SigningKey::LoadOrCreate(m_scratch.Path() / "keys" / "other.pem", created));
        Prepare();
    }

    // Whatever an image runs is seen here: its chunk reports through a native call.
    void Prepare()
    {
        domain->Bind<Marker>("test.Marker").StaticMethod("Set", &Marker::Set);
        Marker::Reset();
    }
    // Hides the base version rather than overriding it, so it must be called on this class. A new
    // domain has no test.Marker, and the marker's text would carry over from the case before. The
    // keys are kept, so images signed earlier still match them.
    void Restart()
    {
        ScriptTest::Restart();
        Prepare();
    }

    struct Marker
    {
        // The text is static and belongs to no domain, so it can be read after a load has failed
        // and has to be cleared by Reset.
        static std::string& Text()
        {
            static std::string text;
            return text;
        }
        static void Reset() { Text().clear(); }
        static void Set(std::string text) { Text() = std::move(text); }
    };

    // The two chunks leave different traces: Entry declares a type, and Side calls native code
    // while it is being loaded.
    static std::vector<ScriptChunk> Chunks()
    {
        return {
            {"QX.Test.Entry", "local Entry = Class('QX.Test.Entry') function Entry.Run() return 'ran' end"},
            {"QX.Test.Side", "test.Marker.Set('loaded')"},
        };
    }

    // The signature covers the body alone and stands in front of it in the assembled image.
    Bytes Sign(const Bytes& body, const hotupdate_pack::SigningKey& key) const
    {
        const auto signature = key.Sign(body);
        return ScriptImage::Assemble(signature, body);
    }
    Bytes SignedImage() const { return Sign(ScriptImage::PackBody(Chunks()), *m_key); }

    // Without a cipher key the image is taken as plain.
    ImageTrust Trust(std::optional<std::string> cipherKey = std::nullopt) const
    {
        return ImageTrust{m_key->PublicKey(), std::move(cipherKey)};
    }

    // Loading was refused: nothing of it ran, and one error says why.
    void ExpectRejected(const Bytes& image, const ImageTrust& trust, const std::string& reason)
    {
        EXPECT_FALSE(domain->LoadImage(image, trust));
        EXPECT_EQ(Marker::Text(), "") << "a chunk of a rejected image ran";
        EXPECT_EQ(domain->GetType("QX.Test.Entry"), nullptr);
        const auto failures = Failures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].condition, "The script image was rejected: " + reason + ".");
    }

    engine::test::ScratchDirectory m_scratch;
    std::unique_ptr<hotupdate_pack::SigningKey> m_key;
    std::unique_ptr<hotupdate_pack::SigningKey> m_otherKey;
};

TEST_F(ScriptImageTest, LoadImage_SignedPlainOrEnciphered_LoadsAndRuns)
{
    const struct
    {
        const char* name;
        std::optional<std::string> cipherKey;
    } cases[] = {{"plain", std::nullopt}, {"AES-128", kKey16}, {"AES-256", kKey32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Bytes image = SignedImage();
        if (c.cipherKey) {
            // The signed image is enciphered whole, signature included, so it has to be deciphered
            // before the signature can be checked.
            image = *crypto::AesEcb::Encrypt(image, *c.cipherKey);
        }
        ASSERT_TRUE(domain->LoadImage(image, Trust(c.cipherKey)));
        EXPECT_EQ(Marker::Text(), "loaded");
        EXPECT_EQ(domain->InvokeStatic("QX.Test.Entry", "Run"), ScriptValue("ran"));
        EXPECT_TRUE(Failures().empty());
    }
}

TEST_F(ScriptImageTest, LoadImage_TamperedTruncatedOrUntrusted_IsRejectedBeforeAnythingRuns)
{
    const Bytes image = SignedImage();
    const Bytes enciphered = *crypto::AesEcb::Encrypt(image, kKey16);
    const std::string badSignature = "its signature does not match the trusted public key";
    struct Case
    {
        const char* name;
        Bytes image;
        ImageTrust trust;
        std::string reason;
    };
    // Takes its bytes by value, so the shared image stays intact for the other rows. Flipping one
    // bit guarantees that the byte differs from what it was.
    auto flipped = [](Bytes bytes, std::size_t at) {
        bytes[at] ^= 0x01;
        return bytes;
    };
    // The rows also fix the order of the checks. An image cut to 40 bytes is refused for its
    // length before the signature is looked at, and an enciphered one read as plain is long enough
    // but fails the signature. Cutting 16 bytes removes one whole AES block, so the length still
    // fits the cipher and it is the padding at the end that is gone.
    const Case cases[] = {
        {"a flipped byte in a source", flipped(image, image.size() - 3), Trust(), badSignature},
        {"a flipped byte in the header", flipped(image, ScriptImage::kSignatureSize + 1), Trust(), badSignature},
        {"a flipped byte in the signature", flipped(image, 10), Trust(), badSignature},
        {"the last byte cut off", Bytes(image.begin(), image.end() - 1), Trust(), badSignature},
        {"cut inside the signature", Bytes(image.begin(), image.begin() + 40), Trust(),
         "it is too short to be a signed image"},
        {"empty", Bytes(), Trust(), "it is too short to be a signed image"},
        {"signed by another key", Sign(ScriptImage::PackBody(Chunks()), *m_otherKey), Trust(), badSignature},
        {"checked against another key", image, ImageTrust{m_otherKey->PublicKey(), std::nullopt}, badSignature},
        {"no trusted key", image, ImageTrust{}, "no public key is configured to verify it"},
        {"enciphered but loaded as plain", enciphered, Trust(), badSignature},
        {"plain but loaded as enciphered", image, Trust(kKey16), "it could not be deciphered with the configured key"},
        {"a cipher key of a wrong length", enciphered, Trust("short"),
         "the encryption key is not 16, 24 or 32 bytes long"},
        {"an enciphered image cut short", Bytes(enciphered.begin(), enciphered.end() - 16), Trust(kKey16),
         "it could not be deciphered with the configured key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ExpectRejected(c.image, c.trust, c.reason);
    }
}

TEST_F(ScriptImageTest, LoadImage_WrongCipherKey_IsRejectedBeforeAnythingRuns)
{
    const Bytes enciphered = *crypto::AesEcb::Encrypt(SignedImage(), kKey16);
    // The wrong key has the right length, so it passes the length check and the failure comes from
    // the content.
    EXPECT_FALSE(domain->LoadImage(enciphered, Trust("fedcba9876543210")));
    EXPECT_EQ(Marker::Text(), "");
    // Either the padding or, failing that, the signature gives the wrong key away.
    ASSERT_EQ(Failures().size(), 1u);
    EXPECT_EQ(Failures()[0].condition.rfind("The script image was rejected: ", 0), 0u);
}

TEST_F(ScriptImageTest, Open_SignedButMalformedBody_IsRejected)
{
    // The bodies are altered before they are signed with the trusted key, so their signatures
    // match and the format checks themselves have to refuse them. The indexes follow the layout of
    // the header: 0 is in the magic, 4 in the version, 8 in the chunk count and 12 in the length
    // of the first name. The real body has two chunks, so a count of 3 makes the reader run past
    // the end.
    Bytes body = ScriptImage::PackBody(Chunks());
    struct Case
    {
        const char* name;
        Bytes body;
        std::string reason;
    };
    Bytes wrongMagic = body;
    wrongMagic[0] = 'X';
    Bytes laterVersion = body;
    laterVersion[4] = 2;
    Bytes trailing = body;
    trailing.push_back(0);
    Bytes moreChunks = body;
    moreChunks[8] = 3;
    Bytes longName = body;
    longName[12] = 0xFF;
    const Case cases[] = {
        {"not an image", wrongMagic, "it is not a script image"},
        {"a later version", laterVersion, "its format version is not supported"},
        {"bytes after the last chunk", trailing, "it has bytes after its last chunk"},
        {"more chunks than there are", moreChunks, "a chunk runs past the end of the image"},
        {"a name longer than allowed", longName, "a chunk runs past the end of the image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        // Open involves no domain and hands back the bare reason; the sentence around it, seen in
        // ExpectRejected, is added when a domain loads the image.
        EXPECT_FALSE(ScriptImage::Open(Sign(c.body, *m_key), Trust(), reason));
        EXPECT_EQ(reason, c.reason);
    }
    // The unaltered body takes the same path and opens, which ties the refusals above to the
    // altered bytes.
    std::string reason;
    const std::optional<std::vector<ScriptChunk>> chunks = ScriptImage::Open(Sign(body, *m_key), Trust(), reason);
    ASSERT_TRUE(chunks);
    ASSERT_EQ(chunks->size(), 2u);
    EXPECT_EQ((*chunks)[1].name, "QX.Test.Side");
    EXPECT_EQ((*chunks)[1].source, Chunks()[1].source);
}

TEST_F(ScriptImageTest, PackBody_BadOrRepeatedNames_Throw)
{
    // A name is made of parts joined by single dots; an empty part at the start, middle or end is
    // refused, and so are a slash and a space.
    for (const char* name : {"", ".QX", "QX..Test", "QX/Test", "QX.Test.", "has space"}) {
        SCOPED_TRACE(name);
        const ScriptChunk chunk{name, "return 1"};
        EXPECT_THROW(ScriptImage::PackBody(std::span(&chunk, 1)), base::ArgumentException);
    }
    const ScriptChunk twice[] = {{"QX.Test.A", "return 1"}, {"QX.Test.A", "return 2"}};
    EXPECT_THROW(ScriptImage::PackBody(twice), base::ArgumentException);
}

} // namespace
} // namespace script::test
