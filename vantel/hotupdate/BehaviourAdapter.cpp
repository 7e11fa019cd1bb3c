#include "vantel/hotupdate/BehaviourAdapter.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/script/ScriptDomain.h"
#include "platform/tasks/UnobservedHandler.h"
#include "platform/tasks/Waits.h"
#include "vantel/core/Logger.h"

#include <chrono>
#include <exception>
#include <utility>

namespace QX::Vantel::ILRSolution {

namespace {

struct CallbackShape
{
    const char* name;
    int paramCount;
};

// Indexed by Adaptor::Callback.
constexpr CallbackShape kCallbacks[] = {
    {"Awake", 0},
    {"Start", 0},
    {"OnEnable", 0},
    {"OnDisable", 0},
    {"FixedUpdate", 0},
    {"Update", 0},
    {"LateUpdate", 0},
    {"OnDestroy", 0},
    {"OnApplicationQuit", 0},
    {"OnApplicationPause", 1},
    {"OnApplicationFocus", 1},
    {"OnTransformParentChanged", 0},
    {"OnTransformChildrenChanged", 0},
    {"ToString", 0},
};

constexpr std::chrono::milliseconds kActiveCheckInterval{20};
constexpr std::chrono::milliseconds kInstanceWait{1};

} // namespace

const std::string& BehaviourAdapter::BaseTypeName() const noexcept
{
    return m_baseTypeName;
}

std::shared_ptr<script::CrossBindingObject> BehaviourAdapter::CreateInstance(script::ScriptDomain&,
                                                                             const script::ScriptObject&)
{
    return nullptr;
}

BehaviourAdapter::Adaptor* BehaviourAdapter::Adaptor::AddTo(engine::GameObject& go,
                                                            const script::ScriptObject& instance, bool enabled,
                                                            std::string_view scriptBehaviourBase)
{
    script::ScriptDomain* domain = instance.domain();
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
    if (type == nullptr) {
        Logger::Error("Only a script instance can be hosted by a component adaptor.");
        return nullptr;
    }
    Adaptor* adaptor = go.AddComponent<Adaptor>();
    if (!enabled) {
        adaptor->SetEnabled(false);
    }
    adaptor->SetILInstance(instance);
    const script::ScriptType* behaviourBase = domain->GetType(scriptBehaviourBase);
    adaptor->isScriptBehaviour = behaviourBase != nullptr && type->IsSubclassOf(*behaviourBase);
    adaptor->isEngineComponent = type->nativeBase() == kBaseTypeName;
    if (adaptor->isEngineComponent) {
        domain->SetCounterpart(instance, adaptor, typeid(engine::MonoBehaviour));
    }
    return adaptor;
}

void BehaviourAdapter::Adaptor::SetILInstance(script::ScriptObject instance)
{
    m_instance = std::move(instance);
    m_methods = {};
}

script::ScriptDomain* BehaviourAdapter::Adaptor::AppDomain() const noexcept
{
    return m_instance.domain();
}

void BehaviourAdapter::Adaptor::Awake()
{
    if (!m_instance.IsValid()) {
        return;
    }
    if (!Lookup(kAwake) || m_isAwaking) {
        return;
    }
    m_isAwaking = true;
    WakeUp().AttachTo(*this).Forget();
}

tasks::Task<void> BehaviourAdapter::Adaptor::WakeUp()
{
    // The task dies with this component: a destroyed adaptor ends the wait quietly.
    try {
        while (engine::Application::isPlaying() && !m_destoryed && !gameObject()->activeInHierarchy()) {
            co_await tasks::Delay(kActiveCheckInterval, tasks::DelayType::Realtime);
        }
    } catch (const base::NullReferenceException&) {
        // A new wake-up, which stops at once while this one is still marked as waiting.
        Awake();
        co_return;
    } catch (const base::OperationCanceledException&) {
        co_return;
    } catch (...) {
        tasks::ReportUnobserved(std::current_exception());
        co_return;
    }
    if (m_destoryed || !engine::Application::isPlaying()) {
        co_return;
    }
    Call(kAwake);
    m_awaked = true;
    m_isAwaking = false;
    OnEnable();
}

void BehaviourAdapter::Adaptor::Start()
{
    if (isScriptBehaviour) {
        return;
    }
    StartAsync().AttachTo(*this).Forget();
}

tasks::Task<void> BehaviourAdapter::Adaptor::StartAsync()
{
    if (!m_instance.IsValid()) {
        co_await tasks::Delay(kInstanceWait, tasks::DelayType::Realtime);
    }
    if (isEngineComponent && !isScriptBehaviour) {
        Call(kStart);
    }
}

void BehaviourAdapter::Adaptor::OnEnable()
{
    if (m_awaked) {
        Forward(kOnEnable);
    }
}

void BehaviourAdapter::Adaptor::OnDisable()
{
    Forward(kOnDisable);
}

void BehaviourAdapter::Adaptor::FixedUpdate()
{
    Forward(kFixedUpdate);
}

void BehaviourAdapter::Adaptor::Update()
{
    Forward(kUpdate);
}

void BehaviourAdapter::Adaptor::LateUpdate()
{
    Forward(kLateUpdate);
}

void BehaviourAdapter::Adaptor::OnDestroy()
{
    m_destoryed = true;
    Forward(kOnDestroy);
    // The owner is gone: the script instance and its methods are released with it.
    m_methods = {};
    m_instance = {};
}

void BehaviourAdapter::Adaptor::OnApplicationQuit()
{
    Forward(kOnApplicationQuit);
}

void BehaviourAdapter::Adaptor::OnApplicationPause(bool pauseStatus)
{
    const script::ScriptValue args[] = {script::ScriptValue(pauseStatus)};
    Forward(kOnApplicationPause, args);
}

void BehaviourAdapter::Adaptor::OnApplicationFocus(bool hasFocus)
{
    const script::ScriptValue args[] = {script::ScriptValue(hasFocus)};
    Forward(kOnApplicationFocus, args);
}

void BehaviourAdapter::Adaptor::OnTransformParentChanged()
{
    Forward(kOnTransformParentChanged);
}

void BehaviourAdapter::Adaptor::OnTransformChildrenChanged()
{
    Forward(kOnTransformChildrenChanged);
}

std::string BehaviourAdapter::Adaptor::ToString()
{
    script::ScriptDomain* domain = AppDomain();
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(m_instance) : nullptr;
    if (type == nullptr) {
        return {};
    }
    if (std::optional<script::ScriptValue> text = Call(kToString); text && text->kind() == script::ValueKind::String) {
        return text->AsString();
    }
    return type->fullName();
}

const std::optional<script::ScriptMethod>& BehaviourAdapter::Adaptor::Lookup(Callback callback)
{
    CachedMethod& cached = m_methods[callback];
    if (!cached.lookedUp) {
        script::ScriptDomain* domain = AppDomain();
        const script::ScriptType* type = domain != nullptr ? domain->TypeOf(m_instance) : nullptr;
        if (type == nullptr) {
            return cached.method;
        }
        cached.lookedUp = true;
        std::optional<script::ScriptMethod> method =
            domain->FindMethod(*type, kCallbacks[callback].name, kCallbacks[callback].paramCount);
        if (method && !method->isStatic()) {
            cached.method = std::move(method);
        }
    }
    return cached.method;
}

std::optional<script::ScriptValue> BehaviourAdapter::Adaptor::Call(Callback callback,
                                                                   std::span<const script::ScriptValue> args)
{
    if (!Lookup(callback)) {
        return std::nullopt;
    }
    script::ScriptDomain* domain = AppDomain();
    if (domain == nullptr) {
        return std::nullopt;
    }
    // Keep both alive for the call even if the script destroys this adaptor meanwhile.
    const script::ScriptObject instance = m_instance;
    const script::ScriptMethod method = *m_methods[callback].method;
    return domain->Invoke(method, instance, args);
}

void BehaviourAdapter::Adaptor::Forward(Callback callback, std::span<const script::ScriptValue> args)
{
    if (isEngineComponent && !isScriptBehaviour) {
        Call(callback, args);
    }
}

} // namespace QX::Vantel::ILRSolution
