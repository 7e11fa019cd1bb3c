#pragma once
// Lets script classes stand on scene objects as components. BehaviourAdapter is the cross-binding
// registration for the engine's component base ("engine.MonoBehaviour"); the component it stands for is
// BehaviourAdapter::Adaptor, added to a scene object and given the script instance. The adaptor is the
// platform's script host (script::BehaviourHost) with the bridge's rules: the script's Awake waits until the
// object is active, the enable forward waits for that wake-up, and a script behaviour (a class of the script
// base QX.Vantel.HotUpdate.Behaviour) receives only the wake-up.

#include "platform/script/BehaviourHost.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"
#include "platform/tasks/Task.h"

#include <string>
#include <string_view>
#include <utility>

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::ILRSolution {

class BehaviourAdapter final : public script::BehaviourHost::HostAdaptor
{
public:
    static constexpr const char* kBaseTypeName = script::BehaviourHost::kBaseTypeName;

    class Adaptor;

    static void RegisterType(engine::TypeRegistry& registry);
};

// The engine component that hosts one script instance.
class BehaviourAdapter::Adaptor final : public script::BehaviourHost
{
public:
    Adaptor() = default;

    // Adds an adaptor to go (enabled or not) holding instance, with its flags set from the instance's class:
    // isEngineComponent when it derives from engine.MonoBehaviour (the adaptor then becomes the instance's
    // native counterpart, so self.gameObject is go), isScriptBehaviour when it derives from the script
    // class named scriptBehaviourBase. Runs no wake-up: call Awake() for that. Null (logged) for an instance
    // that is no script instance.
    static Adaptor* AddTo(engine::GameObject& go, const script::ScriptObject& instance, bool enabled,
                          std::string_view scriptBehaviourBase = "QX.Vantel.HotUpdate.Behaviour");

    // The hosted script instance; empty until set and once the adaptor is destroyed.
    const script::ScriptObject& ILInstance() const noexcept { return instance(); }
    // Sets the hosted instance; the cached script methods are forgotten.
    void SetILInstance(script::ScriptObject instance) { SetInstance(std::move(instance)); }
    // The domain of the hosted instance; null when none is set or the domain is closed.
    script::ScriptDomain* AppDomain() const noexcept { return instance().domain(); }

    // The instance's class derives from the script base of script behaviours.
    bool isScriptBehaviour = false;
    // The instance's class derives from the engine's component base.
    bool isEngineComponent = false;

    // Whether the script's Awake has run, a wake-up is waiting, the adaptor has been destroyed.
    bool awaked() const noexcept { return m_awaked; }
    bool isAwaking() const noexcept { return m_isAwaking; }
    bool destoryed() const noexcept { return m_destoryed; }

    // The wake-up, started without waiting: once the object is active in the scene (checked every 20 ms),
    // runs the script's Awake and then the enable forward. Does nothing without an instance, without an
    // Awake method, or while a wake-up is waiting already. The engine runs it too, on the object's first
    // activation.
    void Awake() override;

    // The script class's own ToString when it has one, otherwise the script type's full name; "" when no
    // instance is set.
    std::string ToString();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    // The engine callbacks reach only component classes that are not script behaviours.
    bool Forwards() const override { return isEngineComponent && !isScriptBehaviour; }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] tasks::Task<void> WakeUp();
    [[nodiscard]] tasks::Task<void> StartAsync();

    bool m_destoryed = false;
    bool m_awaked = false;
    bool m_isAwaking = false;
};

} // namespace QX::Vantel::ILRSolution
