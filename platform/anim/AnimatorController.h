#pragma once
// The data an Animator plays: parameters, and layers of states joined by transitions. States, layers and
// transitions live in deques, so the references the Add functions return stay valid as more are added.
//
// A transition leaves its state (or any state) when all its conditions hold and, with hasExitTime, once
// the state's normalised time has reached exitTime (for a looping state and an exitTime below 1, in the
// part of every loop from exitTime on). A transition with neither conditions nor an exit time never fires.

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

enum class AnimatorControllerParameterType
{
    Float = 1,
    Int = 3,
    Bool = 4,
    // A bool that a transition resets when it uses it.
    Trigger = 9
};

struct AnimatorControllerParameter
{
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode
{
    // A bool or trigger parameter is set.
    If = 1,
    IfNot = 2,
    // A float or int parameter compared with the threshold.
    Greater = 3,
    Less = 4,
    // An int parameter equal or not to the threshold.
    Equals = 6,
    NotEqual = 7
};

struct AnimatorCondition
{
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorStateTransition
{
    // A state of the same layer.
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state.
    float exitTime = 1.0f;
    // With a fixed duration, seconds; otherwise a share of the source state's length.
    bool hasFixedDuration = true;
    float duration = 0.0f;
    // Normalised time at which the destination starts.
    float offset = 0.0f;
    // For transitions from any state: whether one may restart the state the layer is in.
    bool canTransitionToSelf = true;
};

struct AnimatorState
{
    std::string name;
    std::string tag;
    // Without a motion a state lasts 1 second and does not loop.
    Ref<AnimationClip> motion;
    float speed = 1.0f;
    // When set, the float parameter of that name multiplies the speed.
    std::string speedParameter;
    std::deque<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer
{
    std::string name;
    std::deque<AnimatorState> states;
    // The state the layer enters first; the first state when empty.
    std::string defaultState;
    std::deque<AnimatorStateTransition> anyStateTransitions;
    float defaultWeight = 1.0f;
};

class AnimatorController final : public Object
{
public:
    // A new controller owned by the engine until Object::Destroy, with one layer, "Base Layer".
    static AnimatorController* Create(std::string name = "");

    std::vector<AnimatorControllerParameter>& parameters() noexcept { return m_parameters; }
    const std::vector<AnimatorControllerParameter>& parameters() const noexcept { return m_parameters; }
    std::deque<AnimatorControllerLayer>& layers() noexcept { return m_layers; }
    const std::deque<AnimatorControllerLayer>& layers() const noexcept { return m_layers; }

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(std::string name);
    // Adds a state to a layer (0 to layerCount - 1; ArgumentOutOfRangeException otherwise).
    AnimatorState& AddState(std::string name, AnimationClip* motion, int layer = 0);
    // Adds a transition from the state named `from` (ArgumentException when there is none) to `to`.
    AnimatorStateTransition& AddTransition(std::string_view from, std::string to, int layer = 0);
    AnimatorStateTransition& AddAnyStateTransition(std::string to, int layer = 0);

    // Every distinct clip its states play, in state order.
    std::vector<AnimationClip*> animationClips() const;

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

private:
    explicit AnimatorController(std::string name);

    AnimatorControllerLayer& Layer(int layer);

    std::vector<AnimatorControllerParameter> m_parameters;
    std::deque<AnimatorControllerLayer> m_layers;
};

} // namespace engine
