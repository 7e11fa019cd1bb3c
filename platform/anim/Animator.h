#pragma once
// Plays an AnimatorController: each layer is in one state at a time, whose time advances with the frame
// clock (scaled, or unscaled in UnscaledTime mode) times the animator's and the state's speed, in the
// scheduler's Update phase after every behaviour's Update. After a state's time advances, its clip's
// events due in that stretch are sent to the object's components, then the layer's transitions are
// checked: any-state transitions first, then the state's own, the first whose conditions hold wins and
// the triggers it tested are reset. A transition with a duration keeps the source as the current state
// and the destination as the next one, both advancing, until the duration has passed.
//
// The controller is bound on first use and on Rebind: every layer goes to its default state at time 0
// and every parameter to its default. Disabling the animator (or deactivating its object) rebinds it on
// the next enable, unless keepAnimatorStateOnDisable.

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

enum class AnimatorUpdateMode
{
    Normal = 0,
    // Advances with the scaled frame clock, as Normal does.
    AnimatePhysics = 1,
    UnscaledTime = 2
};

class Animator final : public Behaviour
{
public:
    Animator() = default;
    ~Animator() override;

    // The CRC-32 of the text as a signed integer: the ids of states, tags and parameters.
    static int32_t StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const noexcept { return m_controller.get(); }
    // Binds the new controller at once.
    void SetRuntimeAnimatorController(AnimatorController* controller);
    // Has a controller with at least one layer.
    bool isInitialized() const;

    float speed() const noexcept { return m_speed; }
    void SetSpeed(float speed) noexcept { m_speed = speed; }
    AnimatorUpdateMode updateMode() const noexcept { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) noexcept { m_updateMode = mode; }
    bool keepAnimatorStateOnDisable() const noexcept { return m_keepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool keep) noexcept { m_keepStateOnDisable = keep; }
    // Whether clips' events are sent.
    bool fireEvents() const noexcept { return m_fireEvents; }
    void SetFireEvents(bool fire) noexcept { m_fireEvents = fire; }

    // Parameters are found by name (or by the hash of the name) among those of the matching type, bool and
    // trigger counting as one; an unknown one logs a warning, changes nothing and reads as 0 or false.
    int parameterCount() const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name);
    bool GetBool(int32_t id);
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name);
    int32_t GetInteger(int32_t id);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name);
    float GetFloat(int32_t id);

    int layerCount() const;
    // Empty outside the layers.
    std::string GetLayerName(int layer) const;
    // -1 when no layer has that name.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    // The layer's current state; with a layer outside the controller, an error logged and empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    // The state a transition leads to; empty info when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    // Whether the layer has a state of that short-name or full-path hash.
    bool HasState(int layer, int32_t stateId);

    // Puts a layer (-1: the first layer that has the state) into a state at once, ending any transition.
    // The time is normalizedTime of the state's length; left out, the state starts at 0, or keeps its time
    // when the layer is in it already. An unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int32_t stateNameHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // The same with the time in seconds.
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = 0.0f);
    // Starts a transition from the current state to stateName lasting normalizedTransitionDuration of the
    // current state's length; the destination starts at normalizedTimeOffset (left out: 0).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
    // The same with the duration and offset in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    // Back to the controller's default states and parameter values.
    void Rebind();
    // Advances by deltaTime seconds (times speed) now, whatever the frame clock does.
    void Update(float deltaTime);

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDisableForDestroy() override;

private:
    struct Playing
    {
        int state = -1;
        // Seconds into the state (clip time, speed applied).
        float time = 0.0f;
    };
    struct LayerRuntime
    {
        Playing current;
        Playing next;
        bool transitioning = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
        // Grows with every Play or CrossFade, so that work in progress sees the change.
        uint32_t generation = 0;
    };
    struct Value
    {
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };
    struct Found
    {
        int layer = -1;
        int state = -1;
    };

    void EnsureBound();
    void SetLive(bool live);
    void Tick();
    void Advance(float deltaTime);
    // False when the animator changed under the events it sent, so the caller must stop.
    bool AdvancePlaying(int layer, bool next, float deltaTime);
    void EvaluateTransitions(int layer, float previousNormalized);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void StartTransition(int layer, int destination, float seconds, float offsetSeconds);
    Found FindState(std::string_view name, int32_t hash, int layer) const;
    int FindStateIndex(int layer, std::string_view name) const;
    const AnimatorState* StateData(int layer, int state) const;
    float LengthOf(const AnimatorState& state) const;
    float SpeedOf(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
    // The value of the parameter of that name (or, for an empty name, of that hash) and type.
    Value* FindValue(std::string_view name, int32_t id, AnimatorControllerParameterType type);
    bool CheckLayer(int layer) const;

    Ref<AnimatorController> m_controller;
    const AnimatorController* m_bound = nullptr;
    std::vector<LayerRuntime> m_layers;
    std::vector<Value> m_values;
    uint32_t m_epoch = 0;
    float m_speed = 1.0f;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    bool m_keepStateOnDisable = false;
    bool m_fireEvents = true;
    bool m_live = false;
    bool m_rebindOnEnable = false;
    rx::Disposable m_tick;
};

} // namespace engine
