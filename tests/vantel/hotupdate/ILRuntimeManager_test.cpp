/*
 * Takes signed script images through the bridge's whole loading path and checks what is left
 * behind: types in the domain, the registered adaptor, the announcement and the logged errors. A
 * test first writes the signature and encryption settings, then installs the image and runs the
 * initialisation with Load, and after that calls into the script through the static functions of
 * ILRuntimeManager. Since the domain and the announcement event are shared by the process, tables
 * of cases call NextCase to start each one afresh.
 */
#include "vantel/hotupdate/ILRuntimeManager.h"

#include "platform/crypto/AesEcb.h"
#include "platform/script/ScriptDomain.h"
#include "tests/vantel/hotupdate/HotUpdateFixture.h"
#include "vantel/core/config/CryptoConfig.h"
#include "vantel/ui/StateManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::ILRSolution::testing {
namespace {

using script::ScriptValue;

// The methods differ in parameter count and log a line or use their argument, so a test can tell
// which one was reached. The class name has to equal HOTUPDATE_MAINSCRIPT, or the entry calls find
// nothing.
const std::vector<script::ScriptChunk> kScript = {
    {"QX.Vantel.HotUpdate.AppMain", R"lua(
        local AppMain = Class("QX.Vantel.HotUpdate.AppMain")
        function AppMain.RunGame() engine.Debug.Log("RunGame ran") end
        function AppMain.Finish(done) engine.Debug.Log("Finish(done)") done:Invoke() end
        function AppMain.Begin() engine.Debug.Log("Begin()") end
        function AppMain.Progress(progress) progress:Report(0.5) end
        return AppMain
    )lua"},
};

class ILRuntimeManagerTest : public HotUpdateTest
{
protected:
    void SetUp() override
    {
        HotUpdateTest::SetUp();
        // The handler holds this fixture, and the event outlives it; HotUpdateTest's TearDown
        // clears the event before the fixture goes.
        ILRuntimeManager::OnILRInited().Subscribe([this] { ++announced; });
    }

    // The next case of a table: a fresh engine, content system and built-in folder.
    void NextCase()
    {
        // The settings files are removed so that a case which writes none does not read those of
        // the case before. Removing a file that does not exist is no error, so this can also run
        // ahead of the first case.
        content::ContentSystem::Main().Reset();
        RestartEngine();
        std::filesystem::remove(builtIn() / "HotUpdateSignatureConfig.json");
        std::filesystem::remove(builtIn() / "CryptoConfig.json");
        announced = 0;
    }
    bool Registered() { return ILRuntimeManager::appdomain().FindAdaptor("engine.MonoBehaviour") != nullptr; }
    int announced = 0;
};

TEST_F(ILRuntimeManagerTest, Image_IsDecipheredOnlyWhenTheSettingsSaySo_ThenLoadedRegisteredAndAnnounced)
{
    // The bit of value 2 alone decides: 4 does not contain it and the image is read as it is,
    // while 6 is 4 + 2 and the image is deciphered.
    const struct
    {
        int flags;
        bool enciphered;
    } cases[] = {{0, false}, {4, false}, {2, true}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        NextCase();
        Trust();
        PutCrypto(c.flags);
        // The image is signed first and enciphered as a whole afterwards, so loading has to
        // decipher it before the signature can be verified.
        std::vector<std::uint8_t> image = Image(kScript);
        if (c.enciphered) {
            image = *crypto::AesEcb::Encrypt(image, kKey);
        }
        Load(image);
        EXPECT_EQ(announced, 1);
        EXPECT_TRUE(Registered());
        EXPECT_NE(ILRuntimeManager::appdomain().GetType(ILRuntimeManager::HOTUPDATE_MAINSCRIPT), nullptr);
        // An Ed25519 signature takes the first 64 bytes, so the body with its leading mark starts
        // at offset 64. Finding the mark there shows that fs is no longer enciphered.
        EXPECT_EQ(Text(manager->fs()).substr(64, 4), "QXSI") << "fs holds the deciphered image";
        EXPECT_FALSE(manager->pdb()) << "no symbols on a device";
        ILRuntimeManager::ExecuteHotClassMainMethod();
        EXPECT_TRUE(Ran("RunGame ran"));
        EXPECT_TRUE(Messages(engine::LogType::Error).empty());
    }
}

TEST_F(ILRuntimeManagerTest, ImageThatCannotBeReadDecipheredOrVerified_IsNotLoaded_NothingRegisteredOrAnnounced)
{
    SigningKey other;
    // Each row spoils one thing and keeps the rest valid, so the refusal can be put down to that
    // row's cause. The short key has 9 characters, while AES takes 16, 24 or 32 bytes.
    const struct
    {
        const char* name;
        int flags;
        std::string key;
        bool enciphered;
        bool ownSignature;
        bool trusted;
        bool tamper;
    } cases[] = {
        {"wrong key", 2, kKey, true, true, true, false},
        {"key of a bad length", 2, "short key", false, true, true, false},
        {"plain image where a cipher is expected", 2, kKey, false, true, true, false},
        {"signed by someone else", 0, kKey, false, false, true, false},
        {"changed after signing", 0, kKey, false, true, true, true},
        {"no signature settings", 0, kKey, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        if (c.trusted) {
            Trust();
        }
        PutCrypto(c.flags, c.key);
        std::vector<std::uint8_t> image = Image(kScript, c.ownSignature ? nullptr : &other);
        if (c.tamper) {
            // The last byte belongs to the signed body, so flipping one bit there leaves the
            // signature intact but no longer matching.
            image.back() ^= 0x20;
        }
        if (c.enciphered) {
            image = *crypto::AesEcb::Encrypt(image, "fedcba9876543210fedcba9876543210");
        }
        // Load also expects the task to succeed and IsInited to be true, even for a refused image.
        // Whether a script is there has to be asked of the domain or the announcement, not of
        // IsInited.
        Load(image);
        EXPECT_EQ(announced, 0);
        EXPECT_FALSE(Registered());
        EXPECT_TRUE(ILRuntimeManager::appdomain().types().empty());
        EXPECT_EQ(Messages(engine::LogType::Error).size(), 1u);
        ILRuntimeManager::ExecuteHotClassMainMethod();
        EXPECT_FALSE(Ran("RunGame ran"));
        EXPECT_EQ(Messages(engine::LogType::Error).size(), 1u) << "running over an empty domain is quiet";
    }
}

TEST_F(ILRuntimeManagerTest, MissingAssetOrSettings_CompletesWithoutLoading)
{
    Trust();
    PutContent({{"Other.bytes", "x"}});
    // The content holds another asset, so the content system itself works and just the lookup of
    // the script image fails.
    LoadFromContent();
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(Messages(engine::LogType::Error).size(), 1u);

    NextCase();
    Trust();
    Load(Image(kScript)); // no encryption settings
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(Registered());
}

TEST_F(ILRuntimeManagerTest, ExecuteMethod_FindsTheEntryMethodByNameAndArgumentCount)
{
    Trust();
    PutCrypto(0);
    Load(Image(kScript));
    int done = 0;
    float reported = 0.0f;
    ILRuntimeManager::ExecuteMethod("Finish", base::Action<>([&done] { ++done; }));
    EXPECT_TRUE(Ran("Finish(done)"));
    EXPECT_EQ(done, 1);
    // Begin exists but takes no parameter, while this call passes one. The callback is not run in
    // its place either, so a caller waiting for it gets no signal.
    ILRuntimeManager::ExecuteMethod("Begin", base::Action<>([&done] { ++done; }));
    EXPECT_FALSE(Ran("Begin()")) << "a method of that name without parameters is not reached";
    EXPECT_EQ(done, 1);
    ILRuntimeManager::ExecuteMethod("Progress", base::Action<float>([&reported](float value) { reported = value; }));
    EXPECT_FLOAT_EQ(reported, 0.5f);
    // The reverse mismatch: Progress takes one parameter and gets none, so it is treated like the
    // missing method on the next line.
    ILRuntimeManager::ExecuteMethod("Progress");
    ILRuntimeManager::ExecuteMethod("Missing");
    EXPECT_TRUE(Messages(engine::LogType::Error).empty()) << "a missing method gives nothing, quietly";
}

TEST_F(ILRuntimeManagerTest, LoadedScript_ReachesTheFrameworksBoundMembers)
{
    Trust();
    PutCrypto(0);
    // The gold line is logged straight after Send, so it shows 250 only if the handler runs within
    // Send. One times 2 prints as 2.0 because the vector's parts are floating-point numbers in
    // Lua.
    Load(Image({{"QX.Vantel.HotUpdate.AppMain", R"lua(
        local AppMain = Class("QX.Vantel.HotUpdate.AppMain")
        function AppMain.RunGame()
            local gold = 0
            QX.Vantel.EventManager.Int32.Register("GoldAmountChange", function(amount) gold = amount end)
            QX.Vantel.EventManager.Int32.Send("GoldAmountChange", 250)
            engine.Debug.Log("gold " .. gold)
            local key = QX.Vantel.Config.CryptoConfig.Instance.Key
            engine.Debug.Log("key " .. tostring(key == "0123456789abcdef0123456789abcdef"))
            engine.Debug.Log("state " .. tostring(QX.Vantel.UI.StateManager.Instance ~= nil))
            engine.Debug.Log("v " .. (engine.Vector3.one * 2).x)
            engine.Debug.Log("game " .. tostring(BingoGame == nil))
        end
        return AppMain
    )lua"}}));
    ILRuntimeManager::ExecuteHotClassMainMethod();
    EXPECT_TRUE(Ran("gold 250"));
    EXPECT_TRUE(Ran("key true"));
    EXPECT_TRUE(Ran("state true"));
    EXPECT_TRUE(Ran("v 2.0"));
    EXPECT_TRUE(Ran("game true")) << "without the program's hook the bridge binds the framework only";
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
    // The script reached the StateManager singleton, which is not among the state that
    // HotUpdateTest's TearDown clears, so it is reset here.
    UI::StateManager::ResetInstance();
}

TEST_F(ILRuntimeManagerTest, PTypeHooks_MakeAndRecogniseScriptInstancesOfTheLoadedDomain)
{
    Trust();
    PutCrypto(0);
    // This image has no AppMain and still loads: the entry class is looked up when it is called,
    // not during initialisation.
    Load(Image(
        {{"QX.Test.Card", "local Card = Class('QX.Test.Card', nil, { fields = { { 'n', 'int32', default = 5 } } })"}}));
    const script::ScriptObject card = ILRuntimeManager::PType_CreateInstance("QX.Test.Card");
    ASSERT_TRUE(card.IsValid());
    EXPECT_EQ(ILRuntimeManager::appdomain().GetField(card, "n"), ScriptValue(5)) << "the constructor ran";
    EXPECT_EQ(ILRuntimeManager::PType_GetRealType(ScriptValue(card)), "QX.Test.Card");
    // A value that is no script instance gives an empty name, and an unknown type an invalid
    // object, so callers must check the result of both hooks.
    EXPECT_EQ(ILRuntimeManager::PType_GetRealType(ScriptValue(3)), "");
    EXPECT_FALSE(ILRuntimeManager::PType_CreateInstance("QX.Test.Missing").IsValid());
}

} // namespace
} // namespace QX::Vantel::ILRSolution::testing
