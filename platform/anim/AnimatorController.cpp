/*
 * Builds the state machine data in memory: Create makes a controller and hands it to the object
 * table, and the Add methods append an element and return it for the caller to fill in. Layer is
 * the bounds check that the state and transition methods go through. Links between states are kept
 * as names, and nothing here plays them.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/ObjectTable.h"

#include <algorithm>

namespace engine {

AnimatorController::AnimatorController(std::string name) : Object(std::move(name))
{
    // Layer arguments default to 0, so this layer lets AddState work on a new controller.
    m_layers.push_back({.name = "Base Layer"});
}

AnimatorController* AnimatorController::Create(std::string name)
{
    auto* controller = new AnimatorController(std::move(name));
    ObjectTable::Instance().Adopt(*controller);
    return controller;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type)
{
    m_parameters.push_back({.name = std::move(name), .type = type});
    // Parameters live in a vector, not a deque, so this reference holds only until the next
    // AddParameter may reallocate it.
    return m_parameters.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name)
{
    m_layers.push_back({.name = std::move(name)});
    return m_layers.back();
}

AnimatorControllerLayer& AnimatorController::Layer(int layer)
{
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (layer < 0 || static_cast<std::size_t>(layer) >= m_layers.size()) {
        throw base::ArgumentOutOfRangeException("layer");
    }
    return m_layers[static_cast<std::size_t>(layer)];
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip* motion, int layer)
{
    auto& states = Layer(layer).states;
    states.push_back({.name = std::move(name), .motion = motion});
    return states.back();
}

AnimatorStateTransition& AnimatorController::AddTransition(std::string_view from, std::string to, int layer)
{
    auto& states = Layer(layer).states;
    // With duplicate names the first state added is the one found.
    auto source = std::find_if(states.begin(), states.end(), [from](const AnimatorState& s) { return s.name == from; });
    if (source == states.end()) {
        throw base::ArgumentException("No state named '" + std::string(from) + "' in layer " + std::to_string(layer) +
                                      ".");
    }
    // The destination is stored without a lookup, so that state may be added afterwards.
    source->transitions.push_back({.destinationState = std::move(to)});
    return source->transitions.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string to, int layer)
{
    auto& transitions = Layer(layer).anyStateTransitions;
    transitions.push_back({.destinationState = std::move(to)});
    return transitions.back();
}

std::vector<AnimationClip*> AnimatorController::animationClips() const
{
    std::vector<AnimationClip*> clips;
    for (const AnimatorControllerLayer& layer : m_layers) {
        for (const AnimatorState& state : layer.states) {
            AnimationClip* clip = state.motion.get();
            // States without a motion are skipped; the linear search drops repeats while keeping
            // first-seen order.
            if (clip != nullptr && std::find(clips.begin(), clips.end(), clip) == clips.end()) {
                clips.push_back(clip);
            }
        }
    }
    return clips;
}

} // namespace engine
