/*
 * Loads the script image and calls its entry methods. LoadHotFixAssembly installs a fresh domain,
 * takes the deciphered bytes from ReadImage, has the domain check them against the built-in public
 * key, then registers helpers and bindings and raises OnILRInited; a failed read, key lookup or
 * image load ends the sequence early. The domain, the event and the objects handed to scripts sit
 * in one static state. The ExecuteMethod overloads run against whichever domain is current, so the
 * load has to come first.
 */
#include "vantel/hotupdate/ILRuntimeManager.h"

#include "platform/content/ContentSystem.h"
#include "platform/content/TextAsset.h"
#include "platform/script/ImageTrust.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/core/config/CryptoConfig.h"
#include "vantel/core/Logger.h"
#include "vantel/hotupdate/CLRBindings.h"
#include "vantel/hotupdate/HotUpdateSignatureConfig.h"
#include "vantel/hotupdate/NativeCallback.h"
#include "vantel/hotupdate/NativeProgress.h"
#include "vantel/hotupdate/PType.h"
#include "vantel/hotupdate/RegisterCLRMethodRedirectionHelper.h"
#include "vantel/hotupdate/RegisterCrossBindingAdaptorHelper.h"
#include "vantel/hotupdate/RegisterDelegateConvertorHelper.h"
#include "vantel/hotupdate/RegisterFunctionDelegateHelper.h"
#include "vantel/hotupdate/RegisterMethodDelegateHelper.h"
#include "vantel/hotupdate/RegisterValueTypeBinderHelper.h"
#include "vantel/utils/CryptoUtils.h"

#include <exception>
#include <utility>

namespace QX::Vantel::ILRSolution {

namespace {

struct Statics
{
    std::unique_ptr<script::ScriptDomain> domain;
    base::Event<> onILRInited;
    // The callbacks and progress sinks handed to the script of the current domain.
    std::vector<std::unique_ptr<engine::Object>> arguments;
};

Statics& State()
{
    static Statics state;
    return state;
}

// The result is discarded, so a caller does not learn from here whether the entry method ran.
void InvokeEntry(std::string_view methodName, std::span<const script::ScriptValue> args)
{
    (void)ILRuntimeManager::appdomain().InvokeStatic(ILRuntimeManager::HOTUPDATE_MAINSCRIPT, methodName, args);
}

template <class T, class D> void InvokeEntryWith(std::string_view methodName, D delegate)
{
    // The script gets a raw pointer, so the object is stored before the call and kept after it,
    // letting a script invoke the callback later. Moving the unique_ptr does not move the object.
    // Entries pile up, one per call, until SetAppdomain clears them.
    auto argument = std::make_unique<T>(std::move(delegate));
    const script::ScriptValue args[] = {script::ScriptValue(static_cast<engine::Object*>(argument.get()))};
    State().arguments.push_back(std::move(argument));
    InvokeEntry(methodName, args);
}

} // namespace

script::ScriptDomain& ILRuntimeManager::appdomain()
{
    Statics& state = State();
    if (!state.domain) {
        state.domain = std::make_unique<script::ScriptDomain>();
    }
    return *state.domain;
}

void ILRuntimeManager::SetAppdomain(std::unique_ptr<script::ScriptDomain> domain)
{
    Statics& state = State();
    // The old domain goes first, while the arguments its scripts may still point to exist; only
    // then are those freed. With a null domain, the next appdomain() call makes an empty one.
    // Subscribers of OnILRInited are kept across the change.
    state.domain = std::move(domain);
    state.arguments.clear();
}

base::Event<>& ILRuntimeManager::OnILRInited()
{
    return State().onILRInited;
}

tasks::Task<void> ILRuntimeManager::InternalInitAsync()
{
    tasks::Task<void> loading = LoadHotFixAssembly();
    co_await std::move(loading);
}

void ILRuntimeManager::InternalDispose(bool) {}

tasks::Task<void> ILRuntimeManager::LoadHotFixAssembly()
{
    // The previous scripts are gone from this point on, even if the load then fails: what remains
    // is an empty domain, and OnILRInited is not raised.
    SetAppdomain(std::make_unique<script::ScriptDomain>());
    m_pdb.reset();
    m_fs.clear();

    tasks::Task<std::optional<std::vector<std::uint8_t>>> reading = ReadImage();
    std::optional<std::vector<std::uint8_t>> image = co_await std::move(reading);
    if (!image) {
        co_return;
    }
    // Set before the key check, so a filled m_fs does not mean that the image was accepted.
    m_fs = std::move(*image);

    const HotUpdateSignatureConfig* signature = HotUpdateSignatureConfig::Instance();
    std::optional<script::ImagePublicKey> publicKey = signature != nullptr ? signature->PublicKey() : std::nullopt;
    if (!publicKey) {
        Logger::Error("The script image is not loaded: the built-in settings hold no key to check it against.");
        co_return;
    }
    // Deciphered already: the domain only checks the signature, then parses and runs the chunks.
    const script::ImageTrust trust{*publicKey, std::nullopt};
    if (!appdomain().LoadImage(m_fs, trust)) {
        co_return;
    }
    // Comes before the event, so that subscribers which call into the script find adaptors,
    // delegates and bindings in place.
    InitializeILRuntime(appdomain());
    OnHotFixLoaded();
}

tasks::Task<std::optional<std::vector<std::uint8_t>>> ILRuntimeManager::ReadImage()
{
    content::ContentSystem& content = content::ContentSystem::Main();
    engine::Ref<content::TextAsset> asset;
    // Covers both starting the content system and loading the asset; an exception from either
    // becomes a logged empty result, as does a load that ends with a null asset.
    try {
        if (!content.IsInitialized()) {
            tasks::Task<void> initializing = content.InitializeAsync();
            co_await std::move(initializing);
        }
        tasks::Task<engine::Ref<content::TextAsset>> loading =
            content.LoadAsync<content::TextAsset>(std::string(kImageKey));
        asset = co_await std::move(loading);
    } catch (const std::exception& e) {
        Logger::Error("The script image could not be read from content.", e);
        co_return std::nullopt;
    }
    if (!asset) {
        Logger::Error("The script image could not be read from content.");
        co_return std::nullopt;
    }
    // Copied out because the asset is released on the next line.
    std::vector<std::uint8_t> bytes(asset->bytes().begin(), asset->bytes().end());
    content.Release(asset.get());

    const Config::CryptoConfig* crypto = Config::CryptoConfig::Instance();
    if (crypto == nullptr) {
        Logger::Error("The script image is not loaded: there are no encryption settings.");
        co_return std::nullopt;
    }
    // Only an image flagged as encrypted is deciphered; otherwise the bytes go on as they were
    // read. An empty plain text counts as a failure too, so the later check for emptiness concerns
    // unencrypted images.
    if (Config::HasFlag(crypto->CryptoAssets(), Config::EncryptAsset::HotupdateScript)) {
        std::optional<std::vector<std::uint8_t>> plain = Utils::CryptoUtils::AesDecrypt(bytes, crypto->Key());
        if (!plain || plain->empty()) {
            Logger::Error("The script image is not loaded: it could not be deciphered.");
            co_return std::nullopt;
        }
        bytes = std::move(*plain);
    }
    if (bytes.empty()) {
        Logger::Error("The script image is not loaded: it is empty.");
        co_return std::nullopt;
    }
    co_return bytes;
}

void ILRuntimeManager::InitializeILRuntime(script::ScriptDomain& domain)
{
    RegisterCrossBindingAdaptorHelper::HelperRegister(domain);
    RegisterCLRMethodRedirectionHelper::HelperRegister(domain);
    RegisterMethodDelegateHelper::HelperRegister(domain);
    RegisterFunctionDelegateHelper::HelperRegister(domain);
    RegisterDelegateConvertorHelper::HelperRegister(domain);
    RegisterValueTypeBinderHelper::HelperRegister(domain);
    // These hooks take no domain. PType_CreateInstance asks appdomain() at the time of the call,
    // so it follows a later SetAppdomain.
    ProtoBuf::PType::RegisterFunctionCreateInstance(&ILRuntimeManager::PType_CreateInstance);
    ProtoBuf::PType::RegisterFunctionGetRealType(&ILRuntimeManager::PType_GetRealType);
    CLRBindings::Initialize(domain);
}

void ILRuntimeManager::OnHotFixLoaded()
{
    // The raise runs over the subscribers present when it began; one that subscribes meanwhile waits.
    OnILRInited().Invoke();
}

script::ScriptObject ILRuntimeManager::PType_CreateInstance(const std::string& typeName)
{
    return appdomain().Instantiate(typeName);
}

// Uses the domain the object belongs to, not the current one. A value that is no script instance,
// such as a number or nil, gives "".
std::string ILRuntimeManager::PType_GetRealType(const script::ScriptValue& obj)
{
    if (obj.kind() != script::ValueKind::Script) {
        return {};
    }
    script::ScriptDomain* domain = obj.AsScript().domain();
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(obj.AsScript()) : nullptr;
    if (type == nullptr) {
        return {};
    }
    return type->fullName();
}

void ILRuntimeManager::ExecuteHotClassMainMethod()
{
    InvokeEntry(HOTUPDATE_MAINSCRIPT_METHOD, {});
}

void ILRuntimeManager::ExecuteMethod(std::string_view methodName)
{
    InvokeEntry(methodName, {});
}

// The type of the delegate picks the overload: one without parameters reaches the script as a
// NativeCallback, one taking a float as a NativeProgress.
void ILRuntimeManager::ExecuteMethod(std::string_view methodName, base::Action<> onFinishCallback)
{
    InvokeEntryWith<NativeCallback>(methodName, std::move(onFinishCallback));
}

void ILRuntimeManager::ExecuteMethod(std::string_view methodName, base::Action<float> progressHandle)
{
    InvokeEntryWith<NativeProgress>(methodName, std::move(progressHandle));
}

} // namespace QX::Vantel::ILRSolution
