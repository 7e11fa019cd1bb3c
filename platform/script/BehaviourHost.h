#pragma once
// The scene component that hosts a script instance whose class derives from engine.MonoBehaviour. The host
// is the instance's native counterpart: the script reaches the component's bound members through self
// (self.gameObject) and passes as the host to native code. The host forwards the engine's callbacks to the
// script methods of the same names and parameter counts (Awake, OnEnable, Start, FixedUpdate, Update,
// LateUpdate, OnDisable, OnDestroy, OnApplicationQuit, OnApplicationPause(paused), OnApplicationFocus(focused),
// OnTransformParentChanged, OnTransformChildrenChanged), each looked up once on first use; a method the
// class lacks is skipped, a failing one is logged. The host holds the instance until it is destroyed.
//
// A host with rules of its own (when to wake, which classes get the callbacks) derives from this one: it
// overrides the callbacks it treats differently, and Forwards() to hold the others back.

#include "platform/engine/MonoBehaviour.h"
#include "platform/script/CrossBindingAdaptor.h"
#include "platform/script/ScriptMethodCache.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {
class GameObject;
}

namespace script {

class BehaviourHost : public engine::MonoBehaviour
{
public:
    static constexpr char kBaseTypeName[] = "engine.MonoBehaviour";

    // The cross-binding registration for engine.MonoBehaviour: lets a domain's scripts derive classes from
    // it. It makes no objects itself: instances are hosted by a component added to a scene object.
    class HostAdaptor : public CrossBindingAdaptor
    {
    public:
        const std::string& BaseTypeName() const noexcept override { return m_name; }
        // Null: a component is never made free-standing.
        std::shared_ptr<CrossBindingObject> CreateInstance(ScriptDomain&, const ScriptObject&) override
        {
            return nullptr;
        }

    private:
        std::string m_name = kBaseTypeName;
    };

    // The adaptor to register on a domain (RegisterCrossBindingAdaptor).
    static std::shared_ptr<CrossBindingAdaptor> Adaptor();

    // Adds a host for instance to go. On an active object the script's Awake and then OnEnable run before
    // this returns, as for a native behaviour; Start runs before its first Update. Null (logged) when the
    // instance's class does not derive from engine.MonoBehaviour, its domain lacks the adaptor, or the
    // instance has a host already.
    static BehaviourHost* Attach(engine::GameObject& go, const ScriptObject& instance);

    // The hosted instance; empty until set and once the host is destroyed.
    const ScriptObject& instance() const noexcept { return m_instance; }

protected:
    // The script methods a host calls, by the engine callback (or the member) they stand for.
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
        kOnTransformParentChanged,
        kOnTransformChildrenChanged,
        kToString,
        kCallbackCount
    };

    // Hosts instance from now on; the methods found for the one before are forgotten.
    void SetInstance(ScriptObject instance);
    // Whether the hosted class has the method of callback taking paramCount parameters.
    bool HasMethod(Callback callback, int paramCount);
    // Runs the script method of callback when the class has one, whatever Forwards() says; gives its result
    // (nothing when there is none or it failed).
    std::optional<ScriptValue> Call(Callback callback, std::span<const ScriptValue> args = {});
    // Whether the engine's callbacks reach the script; this host forwards them all.
    virtual bool Forwards() const { return true; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    // Forwards, then lets the instance and its methods go.
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

private:
    void Forward(Callback callback, std::span<const ScriptValue> args = {});

    ScriptObject m_instance;
    ScriptMethodCache m_methods{kCallbackCount};
    bool m_awakeRan = false;
};

} // namespace script
