#pragma once

#include "platform/engine/MonoBehaviour.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel {

// A component called by the frame dispatcher (BehaviourManager) instead of the engine's own frame
// callbacks, in ascending priority. It joins the dispatcher each time it is enabled and leaves it when it
// is destroyed; a disabled component stays and keeps being called.
class BehaviourExtend : public engine::MonoBehaviour
{
public:
    BehaviourExtend() = default;

    // The dispatcher's order, lower first; set per component in the scene data.
    int32_t priority = 1;

    // Call the hooks of the same name.
    void UpdateEx() { OnUpdate(); }
    void FixedUpdateEx() { OnFixedUpdate(); }
    void LateUpdateEx() { OnLateUpdate(); }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    friend class BehaviourManager;

    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace QX::Vantel
