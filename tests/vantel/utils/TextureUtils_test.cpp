/*
 * Checks the texture helpers against a running engine, scratch files and a preference store,
 * mostly by saving a small known texture, loading it back and comparing pixels, raw bytes or file
 * kinds. The fixture points the data folder into the scratch directory, starts the engine, then
 * opens the store. Tests hand the objects they create or receive to the fixture, which destroys
 * them before the engine shuts down. Failure cases compare live object counts before and after, so
 * a half-made texture left behind is noticed. A bad name passed in by the caller throws, while one
 * read from the store counts as missing.
 */
#include "vantel/utils/TextureUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "tests/vantel/utils/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

using engine::Color32;
using engine::PlayerPrefs;
using engine::Texture2D;

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A clean engine with the persistent data path and the preference store inside a scratch folder. Every
// texture and sprite a test makes goes through Own, so that it is destroyed before the leak check.
class TextureUtilsTest : public engine::testing::EngineTest
{
protected:
    // The variable is set before the base set-up, so whatever the engine reads from the
    // environment at start already points into the scratch folder. The store opens last, on top of
    // a started engine.
    void SetUp() override
    {
        m_environment.emplace();
        m_environment->Set("BINGO_DATA_DIR", m_scratch.At("data"));
        EngineTest::SetUp();
        PlayerPrefs::Open(m_scratch.At("prefs.sqlite"));
    }

    // Undoes SetUp in roughly reverse order. The active render target is cleared first because
    // ToTexture2D leaves its source active and that target may be among the owned objects about to
    // be destroyed.
    void TearDown() override
    {
        engine::RenderTexture::SetActive(nullptr);
        for (engine::Object* object : m_owned)
            engine::Object::DestroyImmediate(object);
        PlayerPrefs::Close();
        EngineTest::TearDown();
        m_environment.reset();
        engine::Application::Reset();
    }

    // Registers an object for TearDown and hands it back, so a call can be wrapped in place. Null
    // passes through unregistered, which lets a test assert on a failed load afterwards. Register
    // an object once only, since TearDown destroys each entry.
    template <class T> T* Own(T* object)
    {
        if (object != nullptr)
            m_owned.push_back(object);
        return object;
    }
    // Accepts lists with null slots, as LoadTexturesFromPlayerPrefs returns them for files it
    // can't load.
    std::vector<Texture2D*> Own(std::vector<Texture2D*> textures)
    {
        for (Texture2D* texture : textures)
            Own(texture);
        return textures;
    }

    // A 3 by 2 texture whose pixels all differ, alpha included.
    Texture2D* Pattern(engine::TextureFormat format = engine::TextureFormat::RGBA32)
    {
        Texture2D* texture = Own(Texture2D::Create(3, 2, format, false));
        std::vector<Color32> pixels;
        // Red runs 0, 40 up to 200, green 255 down to 105 and alpha 128 to 133, so all values fit
        // a byte. A swapped pixel, a swapped channel or a lost alpha therefore shows in a
        // comparison.
        for (uint8_t i = 0; i < 6; ++i)
            pixels.emplace_back(static_cast<uint8_t>(40 * i), static_cast<uint8_t>(255 - 30 * i), 7, 128 + i);
        texture->SetPixels32(pixels);
        texture->Apply();
        return texture;
    }

    std::string Data(const std::string& name) const { return m_scratch.At("data/" + name); }
    // Directory iteration has no defined order, so the names are sorted before tests compare them
    // with a fixed list. A data folder that doesn't exist yet counts as empty instead of making
    // the iterator throw.
    std::vector<std::string> DataFiles() const
    {
        std::vector<std::string> names;
        if (std::filesystem::exists(m_scratch.At("data"))) {
            for (const auto& entry : std::filesystem::directory_iterator(m_scratch.At("data")))
                names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Looks at the written bytes, not at the name, so it shows which encoder really ran.
    static engine::ImageCodec::Kind KindOf(const std::string& path)
    {
        return engine::ImageCodec::Detect(Bytes(test::ScratchFolder::Read(path)));
    }

    // Declared first and so destroyed last, after the members that may refer to paths inside it.
    test::ScratchFolder m_scratch;
    // Optional so that the override can begin in SetUp and end at a chosen point in TearDown, not
    // with the fixture's own lifetime.
    std::optional<engine::test::EnvironmentScope> m_environment;
    std::vector<engine::Object*> m_owned;
};

// Only the end of the name counts, in any letter case and even without a dot: "photojpeg" gives
// JPEG, while "photo.jpg.png" gives PNG. An extension with no encoder of its own, such as bmp,
// falls back to PNG.
TEST_F(TextureUtilsTest, Save_Extension_ChoosesEncoder)
{
    struct Case
    {
        const char* name;
        engine::ImageCodec::Kind kind;
    };
    const Case cases[] = {
        {"photo.JPG", engine::ImageCodec::Kind::Jpeg}, {"photo.jpeg", engine::ImageCodec::Kind::Jpeg},
        {"photojpeg", engine::ImageCodec::Kind::Jpeg}, {"photo.bmp", engine::ImageCodec::Kind::Png},
        {"photo.png", engine::ImageCodec::Kind::Png},  {"photo.jpg.png", engine::ImageCodec::Kind::Png},
    };
    const Texture2D* texture = Pattern();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureUtils::Save(texture, m_scratch.At(std::string("out/") + c.name));
        EXPECT_EQ(KindOf(m_scratch.At(std::string("out/") + c.name)), c.kind);
    }
}

TEST_F(TextureUtilsTest, SaveAsPlayerPrefs_One_StoresNameAndLoadsBackPixels)
{
    const Texture2D* texture = Pattern();
    // The store keeps just the file name; the full path is put together from the data folder on
    // lookup.
    TextureUtils::SaveAsPlayerPrefs(texture, "face.png", "avatar");
    EXPECT_EQ(PlayerPrefs::GetString("avatar"), "face.png");
    EXPECT_EQ(TextureUtils::GetPlayerPrefsTexturePath("avatar"), Data("face.png"));

    Texture2D* loaded = Own(TextureUtils::LoadTextureFromPlayerPrefs("avatar"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->mipmapCount(), 1);
    // The loader picks this format itself, although the source was RGBA32. The pixel comparison
    // below still holds because it compares colours, not the byte layout.
    EXPECT_EQ(loaded->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(loaded->GetPixels32(), texture->GetPixels32());

    // The same file loads by name alone, without going through the preference key.
    Texture2D* again = Own(TextureUtils::LoadFromPersistentDataPath("face.png"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPixels32(), texture->GetPixels32());
}

// A set becomes one file per texture plus a single preference that lists the names, separated by
// line breaks. The second texture is RGB24, so the round trip also covers a source without alpha.
TEST_F(TextureUtilsTest, SaveAsPlayerPrefs_Set_NumberedFilesAndNames)
{
    std::vector<Texture2D*> textures{Pattern(), Pattern(engine::TextureFormat::RGB24)};
    TextureUtils::SaveAsPlayerPrefs(textures, "set.png", "album");
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"set000.png", "set001.png"}));
    EXPECT_EQ(PlayerPrefs::GetString("album"), "set000.png\nset001.png");

    std::optional<std::vector<Texture2D*>> loaded = TextureUtils::LoadTexturesFromPlayerPrefs("album");
    ASSERT_TRUE(loaded.has_value());
    Own(*loaded);
    ASSERT_EQ(loaded->size(), 2u);
    ASSERT_NE((*loaded)[1], nullptr);
    EXPECT_EQ((*loaded)[1]->GetPixels32(), textures[1]->GetPixels32());

    // A lost file leaves a null in its own slot and the list keeps its length, so the remaining
    // textures stay at their original positions.
    std::filesystem::remove(Data("set001.png"));
    loaded = TextureUtils::LoadTexturesFromPlayerPrefs("album");
    ASSERT_TRUE(loaded.has_value());
    // The second load made new textures; those from the first are already registered, so nothing
    // is listed twice.
    Own(*loaded);
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_NE((*loaded)[0], nullptr);
    EXPECT_EQ((*loaded)[1], nullptr);
}

// The index goes before the last dot, so "a.b.jpg" with 1 gives "a.b001.jpg". Three digits are a
// minimum: 1000 is written in full. Without a dot there is no place for the number, and the call
// throws.
TEST_F(TextureUtilsTest, NumberedFileName_Index_PaddedToThreeDigits)
{
    EXPECT_EQ(TextureUtils::NumberedFileName("shot.png", 0), "shot000.png");
    EXPECT_EQ(TextureUtils::NumberedFileName("shot.png", 42), "shot042.png");
    EXPECT_EQ(TextureUtils::NumberedFileName("shot.png", 1000), "shot1000.png");
    EXPECT_EQ(TextureUtils::NumberedFileName("a.b.jpg", 1), "a.b001.jpg");
    EXPECT_THROW(TextureUtils::NumberedFileName("shot", 0), base::ArgumentException);
}

TEST_F(TextureUtilsTest, BadNames_RefusedBeforeAnythingIsWritten)
{
    std::vector<Texture2D*> textures{Pattern(), Pattern()};
    EXPECT_THROW(TextureUtils::SaveAsPlayerPrefs(textures, "noextension", "album"), base::ArgumentException);
    // The first entry is valid and the second is null. The empty folder checked at the end shows
    // that the whole set is examined before the first file is written.
    std::vector<Texture2D*> withNull{Pattern(), nullptr};
    EXPECT_THROW(TextureUtils::SaveAsPlayerPrefs(withNull, "set.png", "album"), base::ArgumentNullException);

    // Covers a step up, a subfolder, the bare parent and an absolute path. Loading by such a name
    // throws as well, not just saving.
    const char* outside[] = {"../escape.png", "sub/face.png", "..", "/tmp/face.png"};
    for (const char* name : outside) {
        SCOPED_TRACE(name);
        EXPECT_THROW(TextureUtils::SaveAsPlayerPrefs(textures[0], name, "avatar"), base::ArgumentException);
        EXPECT_THROW(TextureUtils::SaveAsBytesToPlayerPrefs(textures[0], name, "raw"), base::ArgumentException);
        EXPECT_THROW(TextureUtils::SaveAsPlayerPrefs(textures, name, "album"), base::ArgumentException);
        EXPECT_THROW(TextureUtils::SaveToPersistentDataPath(textures[0], name), base::ArgumentException);
        EXPECT_THROW(TextureUtils::LoadFromPersistentDataPath(name), base::ArgumentException);
    }
    EXPECT_TRUE(DataFiles().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("avatar"));
    EXPECT_FALSE(PlayerPrefs::HasKey("raw"));
    EXPECT_FALSE(PlayerPrefs::HasKey("album"));
    // From the data folder, "../escape.png" would land here, one level up, where DataFiles doesn't
    // look.
    EXPECT_FALSE(std::filesystem::exists(m_scratch.At("escape.png")));
    EXPECT_FALSE(std::filesystem::exists(m_scratch.At("data/sub")));
}

// A name read back from the store is not trusted to stay inside the folder: it reads as missing.
TEST_F(TextureUtilsTest, StoredNameOutsideFolder_ReadsAsMissing)
{
    // The file really exists at the place the stored name leads to, so a null result can't be
    // explained by a missing file.
    TextureUtils::Save(Pattern(), m_scratch.At("escape.png"));
    // Written straight to the store, because the saving helpers would refuse this name.
    PlayerPrefs::SetString("avatar", "../escape.png");
    PlayerPrefs::SetString("album", "../escape.png\nsub/x.png");
    EXPECT_EQ(TextureUtils::GetPlayerPrefsTexturePath("avatar"), std::nullopt);
    EXPECT_EQ(TextureUtils::LoadTextureFromPlayerPrefs("avatar"), nullptr);
    EXPECT_EQ(TextureUtils::LoadPlayerPrefsImageFromBytes("avatar", engine::TextureFormat::RGBA32, 1, 1), nullptr);
    // The key exists, so the result is a list with one null per stored name, not an empty
    // optional.
    EXPECT_EQ(TextureUtils::LoadTexturesFromPlayerPrefs("album"), (std::vector<Texture2D*>{nullptr, nullptr}));
}

// Saving under an empty name is a silent no-op that leaves neither file nor key, and loading
// something absent returns null or an empty optional without throwing. A null texture is
// different: the saving and converting calls throw, except ToSprite, which returns null.
TEST_F(TextureUtilsTest, EmptyOrMissing_GiveNothing)
{
    const Texture2D* texture = Pattern();
    TextureUtils::Save(texture, "");
    TextureUtils::SaveToPersistentDataPath(texture, "");
    TextureUtils::SaveAsPlayerPrefs(texture, "", "avatar");
    TextureUtils::SaveAsBytes(texture, "");
    TextureUtils::SaveAsBytesToPlayerPrefs(texture, "", "raw");
    EXPECT_FALSE(PlayerPrefs::HasKey("avatar"));
    EXPECT_FALSE(PlayerPrefs::HasKey("raw"));
    EXPECT_TRUE(DataFiles().empty());

    // Taken after Pattern, whose texture stays alive throughout, so an equal count later means the
    // failed loads kept nothing.
    const std::size_t objects = engine::Object::LiveObjectCount();
    EXPECT_EQ(TextureUtils::GetPlayerPrefsTexturePath(""), std::nullopt);
    EXPECT_EQ(TextureUtils::GetPlayerPrefsTexturePath("none"), std::nullopt);
    EXPECT_EQ(TextureUtils::LoadTexture(""), nullptr);
    EXPECT_EQ(TextureUtils::LoadTexture(Data("missing.png")), nullptr);
    EXPECT_EQ(TextureUtils::LoadFromPersistentDataPath(""), nullptr);
    EXPECT_EQ(TextureUtils::LoadFromPersistentDataPath("missing.png"), nullptr);
    EXPECT_EQ(TextureUtils::LoadTextureFromPlayerPrefs("none"), nullptr);
    EXPECT_EQ(TextureUtils::LoadTexturesFromPlayerPrefs(""), std::nullopt);
    EXPECT_EQ(TextureUtils::LoadTexturesFromPlayerPrefs("none"), std::nullopt);
    EXPECT_EQ(TextureUtils::LoadImageFromBytes("", engine::TextureFormat::RGBA32, 1, 1), nullptr);
    EXPECT_EQ(TextureUtils::LoadPersistentDataImageFromBytes("missing.raw", engine::TextureFormat::RGBA32, 1, 1),
              nullptr);
    EXPECT_EQ(TextureUtils::LoadPlayerPrefsImageFromBytes("none", engine::TextureFormat::RGBA32, 1, 1), nullptr);
    EXPECT_EQ(TextureUtils::LoadSprite(Data("missing.png")), nullptr);
    EXPECT_EQ(TextureUtils::ToSprite(nullptr), nullptr);
    EXPECT_EQ(engine::Object::LiveObjectCount(), objects);

    EXPECT_THROW(TextureUtils::Save(nullptr, Data("x.png")), base::ArgumentNullException);
    EXPECT_THROW(TextureUtils::EncodeBase64(nullptr), base::ArgumentNullException);
    EXPECT_THROW(TextureUtils::ToTexture2D(nullptr, true), base::ArgumentNullException);
}

// Bytes that are no image give nothing instead of a blank texture passing for the player's picture.
TEST_F(TextureUtilsTest, Decoders_NotAnImage_GiveNullAndKeepNoTexture)
{
    // The 21 bytes are the 8-byte PNG signature and 13 characters of text. A check of the
    // signature alone would accept them; only real decoding finds that no image follows.
    m_scratch.Write("data/broken.png", std::string("\x89PNG\r\n\x1a\n then nothing", 21));
    const std::size_t objects = engine::Object::LiveObjectCount();
    EXPECT_EQ(TextureUtils::LoadFromPersistentDataPath("broken.png"), nullptr);
    EXPECT_EQ(TextureUtils::LoadTextureFromBytes(Bytes("plain text")), nullptr);
    EXPECT_EQ(TextureUtils::Decode(Bytes("")), nullptr);
    EXPECT_EQ(TextureUtils::LoadSprite(Data("broken.png")), nullptr);
    EXPECT_EQ(engine::Object::LiveObjectCount(), objects);
}

// Checks size and format but no pixels, since JPEG is lossy. JPEG carries no alpha, hence RGB24
// even though the source was RGBA32.
TEST_F(TextureUtilsTest, LoadTexture_Jpeg_TakesImageSizeAsRgb)
{
    Texture2D* big = Own(Texture2D::Create(5, 4, engine::TextureFormat::RGBA32, false));
    TextureUtils::Save(big, Data("photo.jpg"));
    Texture2D* loaded = Own(TextureUtils::LoadTexture(Data("photo.jpg")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 5);
    EXPECT_EQ(loaded->height(), 4);
    EXPECT_EQ(loaded->format(), engine::TextureFormat::RGB24);
}

// Raw files have no header, so the caller must give the same format and size again. Here that is 3
// * 2 * 4 = 24 bytes.
TEST_F(TextureUtilsTest, RawBytes_RoundTripThroughPlayerPrefs)
{
    const Texture2D* texture = Pattern();
    TextureUtils::SaveAsBytesToPlayerPrefs(texture, "face.raw", "raw");
    EXPECT_EQ(PlayerPrefs::GetString("raw"), "face.raw");
    EXPECT_EQ(Bytes(test::ScratchFolder::Read(Data("face.raw"))), texture->GetRawTextureData());

    Texture2D* loaded = Own(TextureUtils::LoadPlayerPrefsImageFromBytes("raw", engine::TextureFormat::RGBA32, 3, 2));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetRawTextureData(), texture->GetRawTextureData());
    EXPECT_EQ(loaded->mipmapCount(), 1);

    const std::size_t objects = engine::Object::LiveObjectCount();
    // A 4 by 4 RGBA32 texture needs 64 bytes and the file holds 24. The mismatch throws, and the
    // count below shows that no texture is left over.
    EXPECT_THROW(TextureUtils::LoadPersistentDataImageFromBytes("face.raw", engine::TextureFormat::RGBA32, 4, 4),
                 base::ArgumentException);
    EXPECT_EQ(engine::Object::LiveObjectCount(), objects);
}

TEST_F(TextureUtilsTest, Sprites_CoverWholeTextureAroundCentre)
{
    TextureUtils::Save(Pattern(), Data("face.png"));
    engine::Sprite* sprite = Own(TextureUtils::LoadSprite(Data("face.png")));
    ASSERT_NE(sprite, nullptr);
    // LoadSprite creates the texture along with the sprite, so both must be registered.
    Own(sprite->texture());
    EXPECT_EQ(sprite->rect().width(), 3.0f);
    EXPECT_EQ(sprite->rect().height(), 2.0f);
    // The pivot is in pixels: half of 3 by 2 is 1.5 and 1.
    EXPECT_EQ(sprite->pivot(), engine::Vector2(1.5f, 1.0f));

    // Pattern has already registered this texture, so only the sprite is added here.
    engine::Sprite* other = Own(TextureUtils::ToSprite(Pattern()));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->pivot(), engine::Vector2(1.5f, 1.0f));
}

TEST_F(TextureUtilsTest, ToTexture2D_ReadsRenderTargetAndLeavesItActive)
{
    engine::RenderTexture* target = Own(engine::RenderTexture::Create(4, 3));
    target->Fill(engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    struct Case
    {
        bool transparent;
        engine::TextureFormat format;
        Color32 pixel;
    };
    const Case cases[] = {
        {true, engine::TextureFormat::ARGB32, Color32(255, 0, 0, 128)},
        {false, engine::TextureFormat::RGB24, Color32(255, 0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transparent);
        // Cleared on each pass, so the check below can't succeed on a target left active by the
        // previous one.
        engine::RenderTexture::SetActive(nullptr);
        Texture2D* copy = Own(TextureUtils::ToTexture2D(target, c.transparent));
        EXPECT_EQ(engine::RenderTexture::active(), target);
        EXPECT_EQ(copy->width(), 4);
        EXPECT_EQ(copy->height(), 3);
        EXPECT_EQ(copy->format(), c.format);
        EXPECT_EQ(copy->mipmapCount(), 1);
        // The far corner of the 4 by 3 copy shows that the read reached the last column and row.
        // The next check reads the device side, which stays stale unless the copy is uploaded.
        EXPECT_EQ(Color32(copy->GetPixel(3, 2)), c.pixel);
        EXPECT_EQ(Color32(copy->GetDevicePixel(0, 0)), c.pixel) << "not uploaded";
    }
}

TEST_F(TextureUtilsTest, PointToPixel_AndBack)
{
    const engine::Rect rect(10.0f, 20.0f, 100.0f, 50.0f);
    struct PointCase
    {
        engine::Vector2 point;
        engine::Vector2Int pixel;
    };
    // The point is taken relative to the rect, scaled and clamped; the size arguments are height
    // 100, then width 200. For x = 60.9, 50.9 / 100 * 200 = 101.8 is cut to 101. The upper clamp
    // is the full size, so the far corner gives 200 and 100, one past the last pixel index.
    const PointCase points[] = {
        {{0.0f, 30.0f}, {0, 20}},      // left of the rect
        {{110.0f, 70.0f}, {200, 100}}, // top right corner
        {{60.0f, 45.0f}, {100, 50}},   // centre
        {{60.9f, 0.0f}, {101, 0}},     // cut toward zero; below the rect
        {{500.0f, 500.0f}, {200, 100}},
    };
    for (const PointCase& c : points) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(TextureUtils::PointToPixel(c.point, rect, 100, 200), c.pixel);
    }
    // A rect without extent would mean dividing by zero; the result is pixel 0, 0.
    EXPECT_EQ(TextureUtils::PointToPixel({10.0f, 20.0f}, engine::Rect(10.0f, 20.0f, 0.0f, 0.0f), 100, 200),
              engine::Vector2Int(0, 0));

    struct PixelCase
    {
        engine::Vector2Int pixel;
        int32_t height;
        int32_t width;
        engine::Vector2 point;
    };
    // The reverse mapping also takes height before width: 100 / 200 * 100 + 10 = 60 for x. Pixels
    // beyond the image are clamped to the rect's edges, and a zero-sized image gives the rect's
    // origin.
    const PixelCase pixels[] = {
        {{100, 50}, 100, 200, {60.0f, 45.0f}},
        {{400, -5}, 100, 200, {110.0f, 20.0f}},
        {{1, 1}, 0, 0, {10.0f, 20.0f}},
    };
    for (const PixelCase& c : pixels) {
        SCOPED_TRACE(testing::Message() << c.pixel.x << "," << c.pixel.y);
        EXPECT_EQ(TextureUtils::PixelToPoint(c.pixel, rect, c.height, c.width), c.point);
    }
}

TEST_F(TextureUtilsTest, Base64_RoundTrip)
{
    const Texture2D* texture = Pattern();
    const std::string text = TextureUtils::EncodeBase64(texture);
    Texture2D* decoded = Own(TextureUtils::DecodeBase64(text));
    ASSERT_NE(decoded, nullptr);
    // Unlike the PNG loaded from the preferences, which becomes ARGB32, decoded text gives RGBA32.
    EXPECT_EQ(decoded->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(decoded->GetPixels32(), texture->GetPixels32());
    // Column 2 of row 1 in a texture 3 wide is index 1 * 3 + 2 = 5, the last pixel.
    EXPECT_EQ(Color32(decoded->GetDevicePixel(2, 1)), texture->GetPixels32()[5]) << "not uploaded";
    EXPECT_THROW(TextureUtils::DecodeBase64("not base64!"), base::FormatException);
}

} // namespace
} // namespace QX::Vantel::Utils
