#pragma once
// The application host. Once the first scene has loaded it creates the persistent object
// "Application Manager" carrying this component, creates the modules of the engine configuration's preload
// list by full type name and installs them one at a time, each initialisation awaited before the next
// starts. For the rest of the process it re-raises the engine's frame, quit, pause and focus callbacks as
// static events and counts fixed steps into FPS. Everything but the engine callbacks is static; main
// thread only, no locks.

#include "platform/base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tasks/Task.h"
#include "vantel/core/AppMode.h"
#include "vantel/core/IModule.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class TypeInfo;
class TypeRegistry;
} // namespace engine

namespace script {
class ScriptDomain;
}

namespace QX::Vantel {

class ApplicationManager final : public engine::MonoBehaviour
{
public:
    using ModulePtr = std::shared_ptr<IModule>;

    // Start hook run after the first scene loads: Init() when the engine configuration enables automatic
    // start-up. Throws NullReferenceException, naming the built-in folder, when there is no engine
    // configuration.
    static void AutoInitialize();
    // Creates the host object and starts the start-up sequence without waiting; only the first call acts.
    static void Init();

    // The host component; when none is stored (or it was destroyed), the first active one in the loaded
    // scenes, stored for next time. Null when there is none.
    static ApplicationManager* Instance();
    // Stores the given component as it is (null included).
    static void SetInstance(ApplicationManager* instance);

    // Installed modules, in the order their installation finished.
    static const std::vector<ModulePtr>& Modules();
    static bool IsInited();
    // Always Release.
    static QX::Vantel::AppMode AppMode() { return QX::Vantel::AppMode::Release; }
    // Fixed steps counted over the last second of step time; 0 until the first second has passed.
    static float FPS();

    // Installs modules in list order; runs of the very same module object are started together and
    // awaited as one. Null entries are skipped.
    [[nodiscard]] static tasks::Task<void> InstallModules(std::vector<ModulePtr> modules);
    // Awaits the module's InitAsync, then appends it to Modules and raises OnInstallModuleCompleted. A
    // failed initialisation (or a failing subscriber) is dropped silently; a failed module is not added.
    [[nodiscard]] static tasks::Task<void> InstallModule(ModulePtr module);
    // Creates a T with its parameterless constructor and installs it. A non-public constructor needs
    // ApplicationManager as a friend.
    // A failing constructor fails the task.
    template <class T> [[nodiscard]] static tasks::Task<void> InstallModule()
    {
        tasks::Task<void> installing = InstallModule(ModulePtr(new T()));
        co_await std::move(installing);
    }

    // The first installed module whose class is exactly T (not a subclass), or null.
    template <class T> static std::shared_ptr<T> GetModule()
    {
        return std::dynamic_pointer_cast<T>(FindModule(typeid(T)));
    }
    // Disposes an installed module and removes it from Modules; anything else does nothing.
    static void UnInstallModule(const ModulePtr& module);
    template <class T> static void UnInstallModule() { UnInstallModule(FindModule(typeid(T))); }
    // By the class's simple name (without namespace), ordinal comparison.
    static void UnInstallModule(std::string_view moduleName);

    // Raised once, when the start-up installation has finished.
    static base::Event<>& OnModulesInstallCompleted();
    // After each successful installation, with the module.
    static base::Event<const ModulePtr&>& OnInstallModuleCompleted();
    static base::Event<>& OnQuit();
    static base::Event<bool>& OnPause();
    static base::Event<bool>& OnFocus();
    static base::Event<>& OnUpdate();
    static base::Event<>& OnFixedUpdate();
    static base::Event<>& OnLateUpdate();

    ApplicationManager() = default;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds subscribing to OnQuit and reading FPS for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

    // Tests: forgets the host, the modules, every subscriber and the FPS count.
    static void Reset();

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool focusStatus) override;

private:
    [[nodiscard]] static tasks::Task<void> StartUp();
    // Creates one instance per name of the preload list; throws when a name has no creatable type.
    static std::vector<ModulePtr> CreatePreloadModules();
    // The registered type of that full name, walking the registry's groups in lookup order; null for an
    // empty or unknown name.
    static const engine::TypeInfo* GetTypeByFullName(std::string_view typeFullName);
    static ModulePtr FindModule(const std::type_info& type);
    static void CountFixedStep();
};

} // namespace QX::Vantel
