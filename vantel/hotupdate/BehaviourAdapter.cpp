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

// Indexed by Adaptor::Callback; each takes the arguments its engine callback gives.
constexpr const char* kCallbackNames[] = {
    "Awake",
    "Start",
    "OnEnable",
    "OnDisable",
    "FixedUpdate",
    "Update",
    "LateUpdate",
    "OnDestroy",
    "OnApplicationQuit",
    "OnApplicationPause",
    "OnApplicationFocus",
    "OnTransformParentChanged",
    "OnTransformChildrenChanged",
    "ToString",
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
    m_methods.Clear();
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
    if (!m_methods.Find(kAwake, m_instance, kCallbackNames[kAwake], 0) || m_isAwaking) {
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
    m_methods.Clear();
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

std::optional<script::ScriptValue> BehaviourAdapter::Adaptor::Call(Callback callback,
                                                                   std::span<const script::ScriptValue> args)
{
    return m_methods.Call(callback, m_instance, kCallbackNames[callback], args);
}

void BehaviourAdapter::Adaptor::Forward(Callback callback, std::span<const script::ScriptValue> args)
{
    if (isEngineComponent && !isScriptBehaviour) {
        Call(callback, args);
    }
}

} // namespace QX::Vantel::ILRSolution
