#pragma once
// The hot-update bridge: the framework module that brings the game-script image to life. Its
// initialisation reads the image from content, deciphers it when the encryption settings say so, checks its
// signature against the built-in reference, loads it into a fresh script domain, makes every registration
// through which script and native code meet, and announces OnILRInited. When the image cannot be read,
// deciphered, verified or loaded, one error is logged and the initialisation completes without
// registrations or announcement: the domain stays empty and the game runs without its script layer.

#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"
#include "platform/tasks/Task.h"
#include "vantel/core/ModuleBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::ILRSolution {

class ILRuntimeManager : public ModuleBase<ILRuntimeManager>
{
public:
    static constexpr std::string_view HOTUPDATE_MAINSCRIPT = "QX.Vantel.HotUpdate.AppMain";
    static constexpr std::string_view HOTUPDATE_MAINSCRIPT_METHOD = "RunGame";
    static constexpr std::string_view DLL_EDITOR = "Assets/HotUpdateResources/Dll/Hidden~/HotUpdateProject.dll";
    static constexpr std::string_view PDB_EDITOR = "Assets/HotUpdateResources/Dll/Hidden~/HotUpdateProject.pdb";
    // The content key of the script image.
    static constexpr std::string_view kImageKey = "HotUpdateProject.bytes";

    ILRuntimeManager() = default;

    // The domain holding the loaded script; an empty one before the first load. Replaced, with everything
    // in it, at the start of each load.
    static script::ScriptDomain& appdomain();
    static void SetAppdomain(std::unique_ptr<script::ScriptDomain> domain);

    // The image as handed to the domain (empty until one was read); the debug symbols, never on a device.
    const std::vector<std::uint8_t>& fs() const noexcept { return m_fs; }
    const std::optional<std::vector<std::uint8_t>>& pdb() const noexcept { return m_pdb; }

    // Raised once the registrations of a load are made.
    static base::Event<>& OnILRInited();

    // Reads, deciphers, verifies and loads the image, then registers and announces (see the top).
    [[nodiscard]] tasks::Task<void> LoadHotFixAssembly();
    // The registrations, in order: cross-binding adaptors, method redirections, method delegates, function
    // delegates, delegate convertors, value binders, the protobuf hooks, the generated bindings. A step
    // that throws ends the sequence with its error.
    static void InitializeILRuntime(script::ScriptDomain& domain);
    // Announces OnILRInited.
    void OnHotFixLoaded();

    // A new instance of the script type of that full name in appdomain, its constructor run; empty when
    // there is no such type.
    static script::ScriptObject PType_CreateInstance(const std::string& typeName);
    // For a script instance, the full name of its script type, under which the protobuf registry finds its
    // message type; for any other value, "".
    static std::string PType_GetRealType(const script::ScriptValue& obj);

    // Runs RunGame of the entry type; nothing (and no error) when the type or method is missing.
    static void ExecuteHotClassMainMethod();
    // Runs the entry type's static method methodName with no argument, with a callback the script calls
    // as done:Invoke(), or with a progress sink the script calls as progress:Report(value). Each reaches
    // only a method of exactly that many parameters; results are ignored.
    static void ExecuteMethod(std::string_view methodName);
    static void ExecuteMethod(std::string_view methodName, base::Action<> onFinishCallback);
    static void ExecuteMethod(std::string_view methodName, base::Action<float> progressHandle);

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds the callback and progress objects ExecuteMethod hands to scripts.
    static void Bind(script::ScriptDomain& domain);

protected:
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override;
    // Does nothing: the domain and the image stay alive.
    void InternalDispose(bool disposing) override;

private:
    // The image's bytes from content, deciphered when the settings say so; nothing (logged) on failure.
    [[nodiscard]] tasks::Task<std::optional<std::vector<std::uint8_t>>> ReadImage();

    std::vector<std::uint8_t> m_fs;
    std::optional<std::vector<std::uint8_t>> m_pdb;
};

} // namespace QX::Vantel::ILRSolution
