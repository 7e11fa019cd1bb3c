/*
 * Ties a script instance to a scene component and passes the engine's callbacks on to the script's
 * methods. Attach checks the instance, adds the component, links the two and then makes up for
 * callbacks that came before the link. Engine callbacks go through Forward, which asks Forwards()
 * and then uses Call to find and run the method through the cache. A Callback value picks both the
 * name and the cache slot, so the enum and the name table must keep the same order.
 */
#include "platform/script/BehaviourHost.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/script/CrossBindingAdaptor.h"
#include "platform/script/CrossBindingObject.h"
#include "platform/script/ScriptDomain.h"

#include <utility>

namespace script {

namespace {

// Indexed by BehaviourHost::Callback; each takes the arguments its engine callback gives.
constexpr const char* kCallbackNames[] = {
    "Awake",
    "OnEnable",
    "Start",
    "FixedUpdate",
    "Update",
    "LateUpdate",
    "OnDisable",
    "OnDestroy",
    "OnApplicationQuit",
    "OnApplicationPause",
    "OnApplicationFocus",
    "OnTransformParentChanged",
    "OnTransformChildrenChanged",
    "ToString",
};

} // namespace

std::shared_ptr<CrossBindingAdaptor> BehaviourHost::Adaptor()
{
    return std::make_shared<HostAdaptor>();
}

BehaviourHost* BehaviourHost::Attach(engine::GameObject& go, const ScriptObject& instance)
{
    ScriptDomain* domain = instance.domain();
    const ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
    // A null type also covers an instance without a domain, and the short-circuit keeps
    // FindAdaptor from being reached through a null domain.
    if (type == nullptr || type->nativeBase() != kBaseTypeName || domain->FindAdaptor(kBaseTypeName) == nullptr) {
        engine::Debug::Write(engine::LogType::Error,
                             "Only an instance of a script class derived from engine.MonoBehaviour, in a domain "
                             "with its adaptor, can be hosted.",
                             {});
        return nullptr;
    }
    // Checked before the component is added, so a refused instance leaves the object as it was.
    if (domain->HostOf(instance) != nullptr) {
        engine::Debug::Write(engine::LogType::Error,
                             "The script instance of '" + type->fullName() + "' is hosted already.", {});
        return nullptr;
    }
    // An active object wakes the host before this returns, when the host has no instance yet; the
    // script's Awake and OnEnable are forwarded here instead.
    BehaviourHost* host = go.AddComponent<BehaviourHost>();
    // The instance and its counterpart are set before any forwarding, because the script's Awake
    // may already use self.gameObject.
    host->SetInstance(instance);
    domain->SetCounterpart(instance, host, typeid(engine::MonoBehaviour));
    // False when the object is inactive: Awake has not run yet, and will forward in the usual way
    // when the engine calls it.
    if (host->m_awakeRan) {
        host->Forward(kAwake);
        // The script's Awake may have disabled or destroyed the host, and then OnEnable is not
        // forwarded.
        if (host->isActiveAndEnabled() && host->IsAlive()) {
            host->Forward(kOnEnable);
        }
    }
    return host;
}

void BehaviourHost::SetInstance(ScriptObject instance)
{
    m_instance = std::move(instance);
    // Methods found for the previous instance may belong to another class, so they must be looked
    // up afresh.
    m_methods.Clear();
}

bool BehaviourHost::HasMethod(Callback callback, int paramCount)
{
    // The name comes from the callback's place in the table: kStart is 2, which gives "Start".
    return m_methods.Find(callback, m_instance, kCallbackNames[callback], paramCount).has_value();
}

std::optional<ScriptValue> BehaviourHost::Call(Callback callback, std::span<const ScriptValue> args)
{
    return m_methods.Call(callback, m_instance, kCallbackNames[callback], args);
}

void BehaviourHost::Awake()
{
    // Set even when there is no instance to forward to, since Attach reads it to learn that the
    // engine's Awake has passed.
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
    m_methods.Clear();
    m_instance = {};
}

void BehaviourHost::OnApplicationQuit()
{
    Forward(kOnApplicationQuit);
}

void BehaviourHost::OnApplicationPause(bool pauseStatus)
{
    // The span handed on only views this local array, so it is valid no longer than the call.
    const ScriptValue args[] = {ScriptValue(pauseStatus)};
    Forward(kOnApplicationPause, args);
}

void BehaviourHost::OnApplicationFocus(bool hasFocus)
{
    const ScriptValue args[] = {ScriptValue(hasFocus)};
    Forward(kOnApplicationFocus, args);
}

void BehaviourHost::OnTransformParentChanged()
{
    Forward(kOnTransformParentChanged);
}

void BehaviourHost::OnTransformChildrenChanged()
{
    Forward(kOnTransformChildrenChanged);
}

void BehaviourHost::Forward(Callback callback, std::span<const ScriptValue> args)
{
    // Asked anew on each callback, so a derived host can change its answer over time. The script's
    // result is dropped.
    if (Forwards()) {
        Call(callback, args);
    }
}

} // namespace script
