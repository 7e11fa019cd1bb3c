/*
 * Packs Lua sources into signed and, if the settings ask for it, enciphered images and loads them
 * into a script domain; the image made by the build is loaded too. Options places the image, its
 * signature settings and the development key in a scratch directory. Pack must run before
 * LoadPacked, which reads the image back and checks it against the public key from the settings
 * Pack wrote. Further tests cover how keys are made and reused, and which sources the packer
 * refuses.
 */
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ImagePublicKey.h"
#include "platform/script/ScriptImage.h"
#include "tests/platform/engine/ScratchDirectory.h"
#include "tests/platform/script/ScriptFixture.h"
#include "tools/hotupdate_pack/CryptoSettings.h"
#include "tools/hotupdate_pack/ImagePacker.h"
#include "tools/hotupdate_pack/SigningKey.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace script::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, not an error. A missing image thus shows as
// a failed load, and missing settings as a JSON parse error in SettingsKey.
Bytes ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path)
{
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call reads the file.
    std::ofstream(path, std::ios::binary) << text;
}

// The key the build's settings hold for the image.
ImagePublicKey SettingsKey(const fs::path& settings)
{
    // Missing settings, a missing mPublicKey or one that is not a string throw from the JSON
    // library. Text that gives no key throws below. Either way the test fails here and not later
    // with an unclear load error.
    const nlohmann::json document = nlohmann::json::parse(ReadText(settings));
    std::optional<ImagePublicKey> key = ImagePublicKey::FromBase64(document.at("mPublicKey").get<std::string>());
    if (!key) {
        throw std::runtime_error("the settings hold no public key");
    }
    return *key;
}

class HotUpdateImageTest : public ScriptTest
{
protected:
    // The paths are the same on each call within a test, so a second Options() names the same key
    // file and output. The sources are the project's real scripts, not test data.
    hotupdate_pack::PackOptions Options() const
    {
        hotupdate_pack::PackOptions options;
        options.sourceRoot = BINGO_HOTUPDATE_SOURCE_DIR;
        options.output = m_scratch.Path() / "out" / "HotUpdateProject.bytes";
        options.signatureConfig = m_scratch.Path() / "out" / "HotUpdateSignatureConfig.json";
        options.developmentKey = m_scratch.Path() / "keys" / "development.pem";
        return options;
    }

    // Without a cipherKey the image is loaded as a plain one. The public key is read from the
    // settings on each call, so it belongs to the latest Pack.
    bool LoadPacked(const hotupdate_pack::PackOptions& options, std::optional<std::string> cipherKey = std::nullopt)
    {
        return domain->LoadImage(ReadBytes(options.output),
                                 ImageTrust{SettingsKey(options.signatureConfig), std::move(cipherKey)});
    }

    engine::test::ScratchDirectory m_scratch;
};

TEST_F(HotUpdateImageTest, BuiltImage_VerifiesWithTheBuildsKey_AndRunGameLogsItsLine)
{
    const hotupdate_pack::CryptoSettings crypto = hotupdate_pack::CryptoSettings::Read(BINGO_CRYPTO_CONFIG);
    BindEngineTypes(*domain);
    // The cipher key is handed over only when the build's crypto settings say that scripts are
    // enciphered, so the test fits both kinds of build.
    ASSERT_TRUE(domain->LoadImage(ReadBytes(BINGO_HOTUPDATE_IMAGE),
                                  ImageTrust{SettingsKey(BINGO_HOTUPDATE_SIGNATURE_CONFIG),
                                             crypto.encipher ? std::optional(crypto.key) : std::nullopt}));

    const ScriptType* appMain = domain->GetType("QX.Vantel.HotUpdate.AppMain");
    ASSERT_NE(appMain, nullptr);
    std::optional<ScriptMethod> runGame = domain->FindMethod(*appMain, "RunGame", 0);
    ASSERT_TRUE(runGame);
    EXPECT_TRUE(runGame->isStatic());
    ASSERT_TRUE(domain->InvokeStatic("QX.Vantel.HotUpdate.AppMain", "RunGame"));
    const auto lines = Logs(engine::LogType::Log);
    // Exactly one log line: any further output while loading or starting the script breaks this.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].condition, "The game script is running.");

    const ScriptType* behaviour = domain->GetType("QX.Vantel.HotUpdate.Behaviour");
    ASSERT_NE(behaviour, nullptr);
    ASSERT_NE(behaviour->FindField("mGameObject"), nullptr);
    EXPECT_TRUE(behaviour->FindField("mGameObject")->isPublic);
    ASSERT_NE(behaviour->FindField("mInstanceID"), nullptr);
    EXPECT_FALSE(behaviour->FindField("mInstanceID")->isPublic);
    const ScriptObject first = domain->Instantiate("QX.Vantel.HotUpdate.Behaviour");
    const ScriptObject second = domain->Instantiate("QX.Vantel.HotUpdate.Behaviour");
    EXPECT_EQ(domain->GetField(first, "mInstanceID").kind(), ValueKind::String);
    // Each instance gets its own mInstanceID. GetField reads it from native code even though the
    // field is not public.
    EXPECT_NE(domain->GetField(first, "mInstanceID"), domain->GetField(second, "mInstanceID"));
    EXPECT_TRUE(Failures().empty());
}

TEST_F(HotUpdateImageTest, Packer_DevelopmentKey_IsMadeOnceForItsOwnerOnly)
{
    const hotupdate_pack::PackOptions options = Options();
    const hotupdate_pack::PackResult made = hotupdate_pack::ImagePacker::Pack(options);
    EXPECT_TRUE(made.developmentKeyCreated);
    EXPECT_FALSE(made.releaseKey);
    // One chunk for each Lua module under the source root, so adding or removing a script there
    // changes this number.
    EXPECT_EQ(made.chunks, 2u);
    // Compared for equality, so extra rights for the group or others fail the test: the key file
    // is readable and writable by its owner, and its directory is open to the owner alone.
    EXPECT_EQ(fs::status(options.developmentKey).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(options.developmentKey.parent_path()).permissions(), fs::perms::owner_all);
    // Neither file that leaves the packer may contain the private key's PEM text.
    for (const fs::path& written : {options.output, options.signatureConfig}) {
        EXPECT_EQ(ReadText(written).find("PRIVATE KEY"), std::string::npos) << written;
    }
    // Read now, because the second Pack writes the signature settings again.
    const ImagePublicKey key = SettingsKey(options.signatureConfig);
    EXPECT_TRUE(LoadPacked(options));

    // The next build signs with the same key.
    const hotupdate_pack::PackResult again = hotupdate_pack::ImagePacker::Pack(options);
    EXPECT_FALSE(again.developmentKeyCreated);
    EXPECT_EQ(SettingsKey(options.signatureConfig).bytes(), key.bytes());
}

TEST_F(HotUpdateImageTest, Packer_ReleaseKey_SignsTheImage_AndAnUnusableOneFails)
{
    hotupdate_pack::PackOptions options = Options();
    bool created = false;
    options.releaseKey = m_scratch.Path() / "release" / "signing.pem";
    // Nothing exists at this path yet, so the call makes the key and stores it there, where Pack
    // then finds it.
    const hotupdate_pack::SigningKey release = hotupdate_pack::SigningKey::LoadOrCreate(options.releaseKey, created);
    // With the development path empty, the release key is the one key Pack is given to sign with.
    options.developmentKey.clear();
    EXPECT_TRUE(hotupdate_pack::ImagePacker::Pack(options).releaseKey);
    EXPECT_EQ(SettingsKey(options.signatureConfig).bytes(), release.PublicKey().bytes());
    // options.developmentKey was cleared above, so a fresh Options() supplies the path to look at.
    EXPECT_FALSE(fs::exists(Options().developmentKey));

    WriteText(m_scratch.Path() / "release" / "garbage.pem", "not a key");
    // A release key that is missing must fail and not be created, unlike the development key. Both
    // errors have to name the file.
    for (const fs::path& unusable :
         {m_scratch.Path() / "release" / "missing.pem", m_scratch.Path() / "release" / "garbage.pem"}) {
        SCOPED_TRACE(unusable.string());
        options.releaseKey = unusable;
        try {
            hotupdate_pack::ImagePacker::Pack(options);
            ADD_FAILURE() << "packed with an unusable key";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(unusable.string()), std::string::npos) << e.what();
        }
    }
}

TEST_F(HotUpdateImageTest, Packer_EncryptionSettings_EncipherUnderTheirKey_OrFailWithoutShowingIt)
{
    const std::string key16 = "AbCdEfGhIjKlMnOp";
    const std::string key32 = "AbCdEfGhIjKlMnOpQrStUvWxYz012345";
    struct Case
    {
        const char* name;
        std::string settings; // empty: no settings file
        bool enciphered;
        std::string key;
    };
    // The flag may be a name, a number or several names with commas. Scripts are enciphered when
    // it covers HotupdateScript, alone, as 2, in a list or through All. "Bundle" alone leaves them
    // plain even though a key is given. The keys have 16 and 32 characters.
    const Case cases[] = {
        {"no settings", "", false, ""},
        {"no flag", R"({"mEncryptAssets": 0, "mKey": ")" + key16 + R"("})", false, ""},
        {"Bundle only", R"({"mEncryptAssets": "Bundle", "mKey": ")" + key16 + R"("})", false, ""},
        {"All by name", R"({"mEncryptAssets": "All", "mKey": ")" + key16 + R"("})", true, key16},
        {"HotupdateScript by number", R"({"mEncryptAssets": 2, "mKey": ")" + key32 + R"("})", true, key32},
        {"flags by names", R"({"mEncryptAssets": "HotupdateScript, Bundle", "mKey": ")" + key16 + R"("})", true, key16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        hotupdate_pack::PackOptions options = Options();
        // The row's name is the directory, so no row finds the settings of another. For the first
        // row no file is written, and Pack must then take the image as plain instead of failing.
        options.cryptoConfig = m_scratch.Path() / c.name / "CryptoConfig.json";
        if (!c.settings.empty()) {
            WriteText(options.cryptoConfig, c.settings);
        }
        EXPECT_EQ(hotupdate_pack::ImagePacker::Pack(options).enciphered, c.enciphered);
        if (c.enciphered) {
            EXPECT_FALSE(LoadPacked(options)) << "an enciphered image loaded without its key";
            // A new domain for the second attempt, so the load with the key does not depend on
            // what the failed one left behind.
            Restart();
            EXPECT_TRUE(LoadPacked(options, c.key));
        } else {
            EXPECT_TRUE(LoadPacked(options));
        }
    }

    hotupdate_pack::PackOptions options = Options();
    options.cryptoConfig = m_scratch.Path() / "bad" / "CryptoConfig.json";
    // The key has 12 characters, neither 16 nor 32, so Pack must refuse it. The error names the
    // settings file but must not repeat the key, since such messages end up in build logs.
    WriteText(options.cryptoConfig, R"({"mEncryptAssets": "All", "mKey": "short-secret"})");
    try {
        hotupdate_pack::ImagePacker::Pack(options);
        ADD_FAILURE() << "packed with a key of a wrong length";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(options.cryptoConfig.string()), std::string::npos) << message;
        EXPECT_EQ(message.find("short-secret"), std::string::npos) << "the error shows the key";
    }
}

TEST_F(HotUpdateImageTest, CollectSources_NamesModulesByPath_AndRefusesBadSources)
{
    const fs::path root = m_scratch.Path() / "scripts";
    WriteText(root / "QX" / "B.lua", "return 2");
    WriteText(root / "QX" / "A" / "C.lua", "return 3");
    WriteText(root / "README.md", "not a script");
    const std::vector<ScriptChunk> chunks = hotupdate_pack::ImagePacker::CollectSources(root);
    ASSERT_EQ(chunks.size(), 2u);
    // The name is the path below the root with dots for separators and without the extension. C
    // comes before B although it was written later, so the order follows the names and not the
    // time of writing. README.md is skipped.
    EXPECT_EQ(chunks[0].name, "QX.A.C");
    EXPECT_EQ(chunks[1].name, "QX.B");
    EXPECT_EQ(chunks[1].source, "return 2");

    struct Case
    {
        const char* file;
        const char* source;
        const char* error;
    };
    // The first source fails to compile, and the error gives the path below the root and the line.
    // The second compiles, but its hyphen does not fit a module name.
    const Case cases[] = {
        {"Broken.lua", "local = 1", "QX/Broken.lua:1:"},
        {"bad-name.lua", "return 1", "cannot name a script module"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case gets a root of its own, named after its file, so one bad source cannot cause
        // the other's error. For Broken.lua the root is "Broken.lua" in the scratch directory, and
        // going up twice from the file leads back to it.
        const fs::path bad = m_scratch.Path() / c.file / "QX" / c.file;
        WriteText(bad, c.source);
        try {
            hotupdate_pack::ImagePacker::CollectSources(bad.parent_path().parent_path());
            ADD_FAILURE() << "collected a bad source";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace script::test
