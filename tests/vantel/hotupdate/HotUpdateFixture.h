#pragma once
// The application core's fixture (scratch built-in folder and content root) with the presentation and
// bridge types registered, plus script images signed with a key made for the test: Image() packs and signs
// Lua chunks, Trust() writes the signature settings holding the key, PutCrypto() the encryption settings,
// Load() installs an image as content and runs the bridge's loading, Ran() tells whether the script logged
// a line. The bridge's process-wide state (domain, announcement, protobuf registry, event bus) is cleared
// after each test.

#include "platform/script/ImagePublicKey.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptImage.h"
#include "tests/vantel/core/CoreFixture.h"
#include "vantel/core/events/EventManager.h"
#include "vantel/hotupdate/ILRuntimeManager.h"
#include "vantel/hotupdate/PType.h"
#include "vantel/hotupdate/ProtoSchema.h"
#include "vantel/hotupdate/RegisterTypes.h"
#include "vantel/ui/RegisterTypes.h"

#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace QX::Vantel::ILRSolution::testing {

// An Ed25519 key pair made for one test.
class SigningKey
{
public:
    SigningKey()
    {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        if (context == nullptr || EVP_PKEY_keygen_init(context) <= 0 || EVP_PKEY_keygen(context, &m_key) <= 0) {
            EVP_PKEY_CTX_free(context);
            throw std::runtime_error("cannot make a test key");
        }
        EVP_PKEY_CTX_free(context);
    }
    ~SigningKey() { EVP_PKEY_free(m_key); }
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    std::vector<std::uint8_t> Sign(const std::vector<std::uint8_t>& body) const
    {
        std::vector<std::uint8_t> signature(script::ScriptImage::kSignatureSize);
        std::size_t size = signature.size();
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        const bool ok = context != nullptr && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key) > 0 &&
                        EVP_DigestSign(context, signature.data(), &size, body.data(), body.size()) > 0;
        EVP_MD_CTX_free(context);
        if (!ok) {
            throw std::runtime_error("cannot sign");
        }
        return signature;
    }

    std::string PublicKeyBase64() const
    {
        std::array<std::uint8_t, script::ImagePublicKey::kSize> bytes{};
        std::size_t size = bytes.size();
        if (EVP_PKEY_get_raw_public_key(m_key, bytes.data(), &size) <= 0) {
            throw std::runtime_error("cannot read the public key");
        }
        return script::ImagePublicKey(bytes).ToBase64();
    }

private:
    EVP_PKEY* m_key = nullptr;
};

// The key of the encryption settings that PutCrypto writes by default.
inline constexpr char kKey[] = "0123456789abcdef0123456789abcdef";

class HotUpdateTest : public Vantel::testing::CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        UI::RegisterTypes(engine::TypeRegistry::Main());
        ILRSolution::RegisterTypes(engine::TypeRegistry::Main());
    }

    void TearDown() override
    {
        manager.reset();
        ILRuntimeManager::OnILRInited().Clear();
        ILRuntimeManager::SetAppdomain(nullptr);
        ProtoBuf::PType::Clear();
        ProtoBuf::ProtoSchema::Clear();
        EventManager::Dispose();
        CoreTest::TearDown();
    }

    // The chunks packed and signed with key (the test's own key by default).
    std::vector<std::uint8_t> Image(const std::vector<script::ScriptChunk>& chunks, const SigningKey* key = nullptr)
    {
        const std::vector<std::uint8_t> body = script::ScriptImage::PackBody(chunks);
        const std::vector<std::uint8_t> signature = (key != nullptr ? *key : m_key).Sign(body);
        return script::ScriptImage::Assemble(signature, body);
    }
    // The signature settings holding the test's key.
    void Trust() { PutBuiltIn("HotUpdateSignatureConfig", R"({"mPublicKey": ")" + m_key.PublicKeyBase64() + "\"}"); }

    // Runs frames until the task has ended, each letting a millisecond of wall-clock time pass for the
    // content system's file reads off the main thread.
    template <class T> static void Drive(const tasks::Task<T>& task, int maxFrames = 2000)
    {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
            engine::Loop::Step(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

    void PutCrypto(int flags, const std::string& key = kKey)
    {
        PutBuiltIn("CryptoConfig", R"({"mEncryptAssets": )" + std::to_string(flags) + R"(, "mKey": ")" + key + "\"}");
    }
    // Installs the image bytes as the content asset and runs the bridge's initialisation.
    void Load(const std::vector<std::uint8_t>& image)
    {
        PutContent({{"HotUpdateProject.bytes", Text(image)}});
        LoadFromContent();
    }
    void LoadFromContent()
    {
        manager = std::make_shared<ILRuntimeManager>();
        tasks::Task<void> init = manager->InitAsync();
        Drive(init);
        ASSERT_EQ(init.Status(), tasks::TaskStatus::Succeeded);
        EXPECT_TRUE(manager->IsInited());
    }
    // Whether the script logged message (the script's stack trace follows it).
    bool Ran(const std::string& message)
    {
        for (const std::string& log : Messages(engine::LogType::Log)) {
            if (log.rfind(message + "\n", 0) == 0 || log == message) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<ILRuntimeManager> manager;

private:
    SigningKey m_key;
};

} // namespace QX::Vantel::ILRSolution::testing
