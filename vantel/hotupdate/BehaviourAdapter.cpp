/*
 * Hosts a script instance on a scene object and decides when its script methods run. AddTo
 * attaches the adaptor, gives it the instance and sets the flags that Forwards() reads; the caller
 * then starts Awake(). WakeUp polls until the object is active, calls the script's Awake and only
 * then lets the enable forward through. The flags m_isAwaking, m_awaked and m_destoryed carry this
 * state between the engine's callbacks and the waiting task.
 */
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

constexpr std::chrono::milliseconds kActiveCheckInterval{20};
constexpr std::chrono::milliseconds kInstanceWait{1};

} // namespace

BehaviourAdapter::Adaptor* BehaviourAdapter::Adaptor::AddTo(engine::GameObject& go,
                                                            const script::ScriptObject& instance, bool enabled,
                                                            std::string_view scriptBehaviourBase)
{
    // An empty instance or a closed domain has no domain, so both end in the logged null result
    // before a component is added.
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
    // The lookup gives null when the domain has no class of that name; the instance then counts as
    // no script behaviour.
    const script::ScriptType* behaviourBase = domain->GetType(scriptBehaviourBase);
    adaptor->isScriptBehaviour = behaviourBase != nullptr && type->IsSubclassOf(*behaviourBase);
    adaptor->isEngineComponent = type->nativeBase() == kBaseTypeName;
    if (adaptor->isEngineComponent) {
        domain->SetCounterpart(instance, adaptor, typeid(engine::MonoBehaviour));
    }
    return adaptor;
}

void BehaviourAdapter::Adaptor::Awake()
{
    // Leaving before m_isAwaking is set keeps a later Awake() possible, once the instance has been
    // given.
    if (!ILInstance().IsValid()) {
        return;
    }
    if (!HasMethod(kAwake, 0) || m_isAwaking) {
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
    // The loop also ends on destruction or when play stops, and neither may reach the script's
    // Awake.
    if (m_destoryed || !engine::Application::isPlaying()) {
        co_return;
    }
    Call(kAwake);
    // This must be set before OnEnable() below, which forwards nothing while it is false.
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
    // Waits once, not until an instance arrives; an adaptor whose flags were never set still fails
    // Forwards() and calls nothing.
    if (!ILInstance().IsValid()) {
        co_await tasks::Delay(kInstanceWait, tasks::DelayType::Realtime);
    }
    if (Forwards()) {
        Call(kStart);
    }
}

void BehaviourAdapter::Adaptor::OnEnable()
{
    if (m_awaked) {
        BehaviourHost::OnEnable();
    }
}

void BehaviourAdapter::Adaptor::OnDestroy()
{
    m_destoryed = true;
    BehaviourHost::OnDestroy();
}

std::string BehaviourAdapter::Adaptor::ToString()
{
    script::ScriptDomain* domain = AppDomain();
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(ILInstance()) : nullptr;
    if (type == nullptr) {
        return {};
    }
    // A ToString that returns something other than a string falls through to the type's full name.
    if (std::optional<script::ScriptValue> text = Call(kToString); text && text->kind() == script::ValueKind::String) {
        return text->AsString();
    }
    return type->fullName();
}

} // namespace QX::Vantel::ILRSolution
