/*
 * Runs the application host on one process-wide state record shared by the static methods and the
 * engine callbacks. Start-up goes from AutoInitialize through Init, which guards against a second
 * run, to the StartUp coroutine; that builds the preload modules by name, hands them to
 * InstallModules and then signals completion. InstallModule appends to the module list, which
 * FindModule and UnInstallModule later search. The engine callbacks forward to the matching
 * events, and the fixed step also feeds the FPS counter.
 */
#include "vantel/core/ApplicationManager.h"

#include "platform/base/Exceptions.h"
#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/WhenAll.h"
#include "vantel/core/config/EngineConfig.h"
#include "vantel/core/config/GlobalConfig.h"
#include "vantel/core/TypeNames.h"

#include <algorithm>
#include <exception>
#include <typeindex>
#include <utility>

namespace QX::Vantel {

namespace {

constexpr const char* kHostObjectName = "Application Manager";

// Everything the host remembers sits in this one struct, so Reset can restore the starting values
// by assigning a fresh object. A new field added here is reset with the rest.
struct HostState
{
    // Tests as empty once the component is destroyed, which makes Instance() search the scenes
    // again.
    engine::Ref<ApplicationManager> instance;
    std::vector<ApplicationManager::ModulePtr> modules;
    bool isInited = false;
    base::Event<> onModulesInstallCompleted;
    base::Event<const ApplicationManager::ModulePtr&> onInstallModuleCompleted;
    base::Event<> onQuit;
    base::Event<bool> onPause;
    base::Event<bool> onFocus;
    base::Event<> onUpdate;
    base::Event<> onFixedUpdate;
    base::Event<> onLateUpdate;
    int32_t sFrames = 0;
    // Seconds of step time left in the current counting window.
    float sTimer = 1.0f;
    float sFPS = 0.0f;
};

// Built on first use, so events can be subscribed to before Init has run and whatever the order of
// static initialisation.
HostState& State()
{
    static HostState state;
    return state;
}

} // namespace

void ApplicationManager::AutoInitialize()
{
    Config::EngineConfig* config = Config::GlobalConfig<Config::EngineConfig>::Instance();
    if (config == nullptr) {
        throw base::NullReferenceException("There is no engine configuration 'EngineConfig' in the built-in folder '" +
                                           content::Resources::Root().string() + "'.");
    }
    if (config->IsRuntimeAutoInitializationEnabled()) {
        Init();
    }
}

void ApplicationManager::Init()
{
    HostState& state = State();
    if (state.isInited) {
        return;
    }
    // Set before the host exists and long before modules are installed: a repeated Init returns
    // even while start-up is still waiting. IsInited therefore means "started", not "modules
    // ready"; OnModulesInstallCompleted tells the latter.
    state.isInited = true;
    engine::GameObject* host = engine::GameObject::Create(kHostObjectName);
    // Stored before StartUp begins, so a module that asks for Instance() while initialising gets
    // the host without a scene search.
    SetInstance(host->AddComponent<ApplicationManager>());
    engine::Object::DontDestroyOnLoad(host);
    // Not awaited, so Init can return while modules are still being installed.
    StartUp().Forget();
}

ApplicationManager* ApplicationManager::Instance()
{
    HostState& state = State();
    if (!state.instance) {
        state.instance = engine::Object::FindObjectOfType<ApplicationManager>();
    }
    return state.instance.get();
}

void ApplicationManager::SetInstance(ApplicationManager* instance)
{
    State().instance = instance;
}

const std::vector<ApplicationManager::ModulePtr>& ApplicationManager::Modules()
{
    return State().modules;
}

bool ApplicationManager::IsInited()
{
    return State().isInited;
}

float ApplicationManager::FPS()
{
    return State().sFPS;
}

tasks::Task<void> ApplicationManager::StartUp()
{
    // Installation mostly waits for content read on the worker pool: frames start as the reads come back,
    // not at the frame rate, until the modules are installed (or the installation is dropped).
    struct PacingHold
    {
        PacingHold() noexcept { engine::Loop::HoldPacing(); }
        ~PacingHold() { engine::Loop::ReleasePacing(); }
        PacingHold(const PacingHold&) = delete;
        PacingHold& operator=(const PacingHold&) = delete;
    };
    // Released by its destructor, so the frame pacing comes back when the coroutine ends by an
    // exception too.
    const PacingHold hold;
    State().modules = {};
    // Builds the complete list before any installation starts. A bad name throws here, and then no
    // preload module is installed and the completion event below is not raised.
    std::vector<ModulePtr> modules = CreatePreloadModules();
    tasks::Task<void> installing = InstallModules(std::move(modules));
    co_await std::move(installing);
    // Reached even when single modules failed, because InstallModule swallows their exceptions.
    // Subscribers must check Modules or GetModule for what is really there.
    State().onModulesInstallCompleted.Invoke();
}

std::vector<ApplicationManager::ModulePtr> ApplicationManager::CreatePreloadModules()
{
    const Config::EngineConfig* config = Config::GlobalConfig<Config::EngineConfig>::Instance();
    if (config == nullptr) {
        throw base::NullReferenceException();
    }
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    const engine::TypeInfo* moduleType = registry.Find<IModule>();
    std::vector<ModulePtr> modules;
    for (const std::string& name : config->RegisterModulesPreload()) {
        const engine::TypeInfo* type = GetTypeByFullName(name);
        if (type == nullptr) {
            throw base::ArgumentNullException("type");
        }
        if (!type->HasPublicConstructor()) {
            throw base::InvalidOperationException("No parameterless constructor defined for type '" + name + "'.");
        }
        // When IModule itself is not registered, moduleType is null and each name takes the else
        // branch, giving a list of null entries.
        if (moduleType != nullptr && type->IsA(*moduleType)) {
            modules.push_back(ModulePtr(registry.Create<IModule>(*type)));
        } else {
            // Not a module: constructed as asked, then dropped, leaving an entry that installation skips.
            type->DeleteRaw(type->CreateRaw());
            modules.push_back(nullptr);
        }
    }
    return modules;
}

const engine::TypeInfo* ApplicationManager::GetTypeByFullName(std::string_view typeFullName)
{
    if (typeFullName.empty()) {
        return nullptr;
    }
    const engine::TypeInfo* type = engine::TypeRegistry::Main().Find(typeFullName);
    if (type == nullptr) {
        return nullptr;
    }
    // Full names are unique in the registry, so walking the groups only confirms the group is one we search.
    for (engine::TypeGroup group : engine::TypeRegistry::kLookupOrder) {
        if (type->group() == group) {
            return type;
        }
    }
    return nullptr;
}

tasks::Task<void> ApplicationManager::InstallModules(std::vector<ModulePtr> modules)
{
    std::size_t at = 0;
    while (at < modules.size()) {
        std::size_t end = at + 1;
        // Extends the run only over neighbours holding the same pointer. For [A, A, B] the first
        // run is 0 to 2, so both A entries start together, and then B is awaited alone. For [A, B,
        // A] there are three runs of one. Adjacent null entries also form a run, whose tasks
        // finish without doing anything.
        while (end < modules.size() && modules[end] == modules[at]) {
            ++end;
        }
        if (end - at == 1) {
            tasks::Task<void> installing = InstallModule(modules[at]);
            co_await std::move(installing);
        } else {
            std::vector<tasks::Task<void>> group;
            for (std::size_t i = at; i < end; ++i) {
                group.push_back(InstallModule(modules[i]));
            }
            tasks::Task<void> installing = tasks::WhenAll(std::move(group));
            co_await std::move(installing);
        }
        at = end;
    }
}

tasks::Task<void> ApplicationManager::InstallModule(ModulePtr module)
{
    if (!module) {
        co_return;
    }
    try {
        tasks::Task<void> initializing = module->InitAsync();
        co_await std::move(initializing);
        // Appended only after InitAsync has completed, so GetModule cannot find a module that is
        // still initialising. A subscriber that throws on the next line does not undo this: the
        // module stays in the list.
        State().modules.push_back(module);
        State().onInstallModuleCompleted.Invoke(module);
    } catch (...) {
        // Dropped on purpose: one failing module must not stop the others from installing.
    }
}

ApplicationManager::ModulePtr ApplicationManager::FindModule(const std::type_info& type)
{
    for (const ModulePtr& module : State().modules) {
        if (module == nullptr) {
            continue;
        }
        const IModule& installed = *module;
        // typeid on a reference to a polymorphic object yields its dynamic class, so the
        // comparison is exact and asking for a base class finds nothing.
        if (typeid(installed) == type) {
            return module;
        }
    }
    return nullptr;
}

void ApplicationManager::UnInstallModule(const ModulePtr& module)
{
    if (!module) {
        return;
    }
    std::vector<ModulePtr>& modules = State().modules;
    auto found = std::find(modules.begin(), modules.end(), module);
    if (found == modules.end()) {
        return;
    }
    // This copy keeps the module alive to the end of the method. The parameter may refer to an
    // element of the list itself, which Dispose or the erase below could change or destroy.
    ModulePtr kept = module;
    kept->Dispose();
    // Dispose may have changed the list.
    if (auto again = std::find(modules.begin(), modules.end(), kept); again != modules.end()) {
        modules.erase(again);
    }
}

void ApplicationManager::UnInstallModule(std::string_view moduleName)
{
    for (const ModulePtr& module : State().modules) {
        if (module == nullptr) {
            continue;
        }
        const IModule& installed = *module;
        if (TypeNames::ShortNameOf(typeid(installed)) == moduleName) {
            // Passes a copy, so the callee's argument does not refer to the list element it
            // erases. The return must follow directly, since the erase invalidates this loop's
            // iterators; as a result only the first module of that name is removed.
            UnInstallModule(ModulePtr(module));
            return;
        }
    }
}

base::Event<>& ApplicationManager::OnModulesInstallCompleted()
{
    return State().onModulesInstallCompleted;
}

base::Event<const ApplicationManager::ModulePtr&>& ApplicationManager::OnInstallModuleCompleted()
{
    return State().onInstallModuleCompleted;
}

base::Event<>& ApplicationManager::OnQuit()
{
    return State().onQuit;
}

base::Event<bool>& ApplicationManager::OnPause()
{
    return State().onPause;
}

base::Event<bool>& ApplicationManager::OnFocus()
{
    return State().onFocus;
}

base::Event<>& ApplicationManager::OnUpdate()
{
    return State().onUpdate;
}

base::Event<>& ApplicationManager::OnFixedUpdate()
{
    return State().onFixedUpdate;
}

base::Event<>& ApplicationManager::OnLateUpdate()
{
    return State().onLateUpdate;
}

void ApplicationManager::Update()
{
    State().onUpdate.Invoke();
}

void ApplicationManager::LateUpdate()
{
    State().onLateUpdate.Invoke();
}

void ApplicationManager::FixedUpdate()
{
    State().onFixedUpdate.Invoke();
    CountFixedStep();
}

// Counts steps until a second of step time is used up, then publishes the count. With steps of
// 0.25 s the timer goes 0.75, 0.5, 0.25, 0, so the fourth step sets FPS to 4. The timer restarts
// at exactly 1, so overshoot is not carried over: steps of 0.3 s also give 4, after 1.2 s.
void ApplicationManager::CountFixedStep()
{
    HostState& state = State();
    ++state.sFrames;
    state.sTimer -= engine::Time::deltaTime();
    if (state.sTimer <= 0.0f) {
        state.sFPS = static_cast<float>(state.sFrames);
        state.sFrames = 0;
        state.sTimer = 1.0f;
    }
}

void ApplicationManager::OnApplicationQuit()
{
    State().onQuit.Invoke();
}

void ApplicationManager::OnApplicationPause(bool pauseStatus)
{
    State().onPause.Invoke(pauseStatus);
}

void ApplicationManager::OnApplicationFocus(bool focusStatus)
{
    State().onFocus.Invoke(focusStatus);
}

void ApplicationManager::Reset()
{
    // Clears the started flag too, so Init can run again. The host's game object is not destroyed
    // here, and long-lived subscribers must subscribe anew.
    State() = HostState();
}

} // namespace QX::Vantel
