#pragma once
// The scene component that hosts a script instance whose class derives from engine.MonoBehaviour. The host
// is the instance's native counterpart: the script reaches the component's bound members through self
// (self.gameObject) and passes as the host to native code. The host forwards the engine's callbacks to the
// script methods of the same names and parameter counts (Awake, OnEnable, Start, FixedUpdate, Update,
// LateUpdate, OnDisable, OnDestroy, OnApplicationQuit, OnApplicationPause(paused), OnApplicationFocus(focused)),
// each looked up once on first use; a method the class lacks is skipped, a failing one is logged. The host
// holds the instance until it is destroyed.

#include "platform/engine/MonoBehaviour.h"
#include "platform/script/ScriptMethodCache.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <memory>
#include <span>

namespace engine {
class GameObject;
}

namespace script {

class CrossBindingAdaptor;

class BehaviourHost final : public engine::MonoBehaviour
{
public:
    static constexpr char kBaseTypeName[] = "engine.MonoBehaviour";

    // The adaptor to register on a domain (RegisterCrossBindingAdaptor) so that its scripts may derive
    // classes from engine.MonoBehaviour. It makes no objects itself: instances are hosted by Attach.
    static std::shared_ptr<CrossBindingAdaptor> Adaptor();

    // Adds a host for instance to go. On an active object the script's Awake and then OnEnable run before
    // this returns, as for a native behaviour; Start runs before its first Update. Null (logged) when the
    // instance's class does not derive from engine.MonoBehaviour, its domain lacks the adaptor, or the
    // instance has a host already.
    static BehaviourHost* Attach(engine::GameObject& go, const ScriptObject& instance);

    // The hosted instance; empty once the host is destroyed.
    const ScriptObject& instance() const noexcept { return m_instance; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    enum Callback
    {
        kAwake,
        kOnEnable,
        kStart,
        kFixedUpdate,
        kUpdate,
        kLateUpdate,
        kOnDisable,
        kOnDestroy,
        kOnApplicationQuit,
        kOnApplicationPause,
        kOnApplicationFocus,
        kCallbackCount
    };

    void Forward(Callback callback, std::span<const ScriptValue> args = {});

    ScriptObject m_instance;
    ScriptMethodCache m_methods{kCallbackCount};
    bool m_awakeRan = false;
};

} // namespace script
