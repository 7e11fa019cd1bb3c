#include "platform/script/BehaviourHost.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/script/CrossBindingAdaptor.h"
#include "platform/script/CrossBindingObject.h"
#include "platform/script/ScriptDomain.h"

namespace script {

namespace {

struct CallbackShape
{
    const char* name;
    int paramCount;
};

constexpr CallbackShape kCallbacks[] = {
    {"Awake", 0},
    {"OnEnable", 0},
    {"Start", 0},
    {"FixedUpdate", 0},
    {"Update", 0},
    {"LateUpdate", 0},
    {"OnDisable", 0},
    {"OnDestroy", 0},
    {"OnApplicationQuit", 0},
    {"OnApplicationPause", 1},
    {"OnApplicationFocus", 1},
};

class BehaviourAdaptor final : public CrossBindingAdaptor
{
public:
    const std::string& BaseTypeName() const noexcept override { return m_name; }
    std::shared_ptr<CrossBindingObject> CreateInstance(ScriptDomain&, const ScriptObject&) override { return nullptr; }

private:
    std::string m_name = BehaviourHost::kBaseTypeName;
};

} // namespace

std::shared_ptr<CrossBindingAdaptor> BehaviourHost::Adaptor()
{
    return std::make_shared<BehaviourAdaptor>();
}

BehaviourHost* BehaviourHost::Attach(engine::GameObject& go, const ScriptObject& instance)
{
    ScriptDomain* domain = instance.domain();
    const ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
    if (type == nullptr || type->nativeBase() != kBaseTypeName || domain->FindAdaptor(kBaseTypeName) == nullptr) {
        engine::Debug::Write(engine::LogType::Error,
                             "Only an instance of a script class derived from engine.MonoBehaviour, in a domain "
                             "with its adaptor, can be hosted.",
                             {});
        return nullptr;
    }
    if (domain->HostOf(instance) != nullptr) {
        engine::Debug::Write(engine::LogType::Error,
                             "The script instance of '" + type->fullName() + "' is hosted already.", {});
        return nullptr;
    }
    // An active object wakes the host before this returns, when the host has no instance yet; the
    // script's Awake and OnEnable are forwarded here instead.
    BehaviourHost* host = go.AddComponent<BehaviourHost>();
    host->m_instance = instance;
    domain->SetCounterpart(instance, host, typeid(engine::MonoBehaviour));
    if (host->m_awakeRan) {
        host->Forward(kAwake);
        if (host->isActiveAndEnabled() && host->IsAlive()) {
            host->Forward(kOnEnable);
        }
    }
    return host;
}

void BehaviourHost::Awake()
{
    m_awakeRan = true;
    Forward(kAwake);
}

void BehaviourHost::OnEnable()
{
    Forward(kOnEnable);
}

void BehaviourHost::Start()
{
    Forward(kStart);
}

void BehaviourHost::FixedUpdate()
{
    Forward(kFixedUpdate);
}

void BehaviourHost::Update()
{
    Forward(kUpdate);
}

void BehaviourHost::LateUpdate()
{
    Forward(kLateUpdate);
}

void BehaviourHost::OnDisable()
{
    Forward(kOnDisable);
}

void BehaviourHost::OnDestroy()
{
    Forward(kOnDestroy);
    // The owner is gone: the script instance and its methods are released with it.
    m_methods = {};
    m_instance = {};
}

void BehaviourHost::OnApplicationQuit()
{
    Forward(kOnApplicationQuit);
}

void BehaviourHost::OnApplicationPause(bool pauseStatus)
{
    const ScriptValue args[] = {ScriptValue(pauseStatus)};
    Forward(kOnApplicationPause, args);
}

void BehaviourHost::OnApplicationFocus(bool hasFocus)
{
    const ScriptValue args[] = {ScriptValue(hasFocus)};
    Forward(kOnApplicationFocus, args);
}

void BehaviourHost::Forward(Callback callback, std::span<const ScriptValue> args)
{
    ScriptDomain* domain = m_instance.domain();
    if (domain == nullptr) {
        return;
    }
    CachedMethod& cached = m_methods[callback];
    if (!cached.lookedUp) {
        cached.lookedUp = true;
        if (const ScriptType* type = domain->TypeOf(m_instance)) {
            std::optional<ScriptMethod> method =
                domain->FindMethod(*type, kCallbacks[callback].name, kCallbacks[callback].paramCount);
            if (method && !method->isStatic()) {
                cached.method = std::move(method);
            }
        }
    }
    if (cached.method) {
        // Keep the instance alive for the call even if the script destroys this host meanwhile.
        const ScriptObject instance = m_instance;
        const ScriptMethod method = *cached.method;
        domain->Invoke(method, instance, args);
    }
}

} // namespace script
