/*
 * Runs a controller's state machine: on each step every layer moves its play time, sends the clip
 * events it passed, and then looks for a transition to take. Parameter values and layer states
 * live here, in arrays indexed like the controller's own lists, so EnsureBound has to run before
 * they are indexed. Event handlers may call back into the Animator or destroy it in the middle of
 * a step. The epoch (changed by a rebind) and each layer's generation (changed by Play and the
 * cross-fades) let the step notice this and stop.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/ClipEvents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Builds the lookup table of the reflected CRC-32, one entry per byte value. For n = 128, seven
// plain shifts bring the bit down to 1, and the eighth step yields 0xEDB88320.
std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

bool IsBoolLike(AnimatorControllerParameterType type)
{
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

} // namespace

Animator::~Animator()
{
    // The tick's callback captures this, so the subscription must not outlive the object.
    m_tick.Dispose();
}

// The standard CRC-32 of the name's bytes, reinterpreted as signed, so many hashes are negative:
// "123456789" gives 0xCBF43926, which is -873187034. An empty name gives 0.
int32_t Animator::StringToHash(std::string_view name)
{
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t crc = 0xFFFFFFFFU;
    for (char ch : name) {
        crc = table[(crc ^ static_cast<uint8_t>(ch)) & 0xFFU] ^ (crc >> 8);
    }
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFU);
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller)
{
    m_controller = controller;
    // Rebinds even when the controller is the same one, so this call also resets all parameters
    // and layers.
    Rebind();
}

bool Animator::isInitialized() const
{
    const AnimatorController* controller = m_controller.get();
    return controller != nullptr && !controller->layers().empty();
}

// Brings the runtime arrays in line with the controller. Methods that index m_layers or m_values
// call it first, and it costs little when nothing has changed.
void Animator::EnsureBound()
{
    const AnimatorController* controller = m_controller.get();
    if (controller != m_bound) {
        // Rebind sets m_bound and calls back into this method, which then passes this test and
        // fills the empty arrays.
        Rebind();
        return;
    }
    if (controller == nullptr) {
        return;
    }
    // Parameters and layers added to the controller since binding join with their defaults.
    const auto& parameters = controller->parameters();
    // Starting at the current size leaves values already set alone: with 2 values and 3
    // parameters, just index 2 is added.
    for (std::size_t i = m_values.size(); i < parameters.size(); ++i) {
        m_values.push_back({parameters[i].defaultFloat, parameters[i].defaultInt, parameters[i].defaultBool});
    }
    const auto& layers = controller->layers();
    for (std::size_t i = m_layers.size(); i < layers.size(); ++i) {
        LayerRuntime runtime;
        runtime.current.state = FindStateIndex(static_cast<int>(i), layers[i].defaultState);
        // The first layer starts at full weight, whatever default weight the controller gives it.
        runtime.weight = i == 0 ? 1.0f : layers[i].defaultWeight;
        m_layers.push_back(runtime);
    }
}

// Drops all play positions and parameter values and starts again from the controller's defaults.
// Clearing m_rebindOnEnable keeps a later enable from discarding what is set after this call.
void Animator::Rebind()
{
    // Tells a step in progress that its layer indexes and references no longer hold.
    ++m_epoch;
    m_layers.clear();
    m_values.clear();
    m_bound = m_controller.get();
    m_rebindOnEnable = false;
    EnsureBound();
}

// Returns the index of the first state with this name, or -1. An empty name means the layer's
// first state, which is how a layer without a default state gets its starting point.
int Animator::FindStateIndex(int layer, std::string_view name) const
{
    const AnimatorController* controller = m_controller.get();
    if (controller == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= controller->layers().size()) {
        return -1;
    }
    const auto& states = controller->layers()[static_cast<std::size_t>(layer)].states;
    if (states.empty()) {
        return -1;
    }
    if (name.empty()) {
        return 0;
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The bounds-checked way to reach a state; a negative index gives null. The pointer leads into the
// controller's own vector, so don't keep it across changes to that list.
const AnimatorState* Animator::StateData(int layer, int state) const
{
    const AnimatorController* controller = m_controller.get();
    if (controller == nullptr || layer < 0 || state < 0 ||
        static_cast<std::size_t>(layer) >= controller->layers().size()) {
        return nullptr;
    }
    const auto& states = controller->layers()[static_cast<std::size_t>(layer)].states;
    return static_cast<std::size_t>(state) < states.size() ? &states[static_cast<std::size_t>(state)] : nullptr;
}

float Animator::LengthOf(const AnimatorState& state) const
{
    const AnimationClip* clip = state.motion.get();
    // A state without a clip counts as one second long, so its normalized time equals its seconds.
    // A clip may have length 0, which is why divisions by this result use a small minimum.
    return clip != nullptr ? clip->length() : 1.0f;
}

// The state's speed times the current value of its speed parameter: speed 2 with a parameter of
// 0.5 gives 1. A name that matches no Float parameter leaves the multiplier at 1. The controller
// must not be null here.
float Animator::SpeedOf(const AnimatorState& state) const
{
    float multiplier = 1.0f;
    if (!state.speedParameter.empty()) {
        const auto& parameters = m_controller->parameters();
        for (std::size_t i = 0; i < parameters.size() && i < m_values.size(); ++i) {
            if (parameters[i].name == state.speedParameter &&
                parameters[i].type == AnimatorControllerParameterType::Float) {
                multiplier = m_values[i].f;
                break;
            }
        }
    }
    return state.speed * multiplier;
}

void Animator::OnActivationChanged()
{
    SetLive(isActiveAndEnabled() && !isDestroying());
}

void Animator::OnDisableForDestroy()
{
    SetLive(false);
}

// Starts or stops the per-frame tick. Repeated calls with the same value do nothing, so there is
// never a second subscription.
void Animator::SetLive(bool live)
{
    if (live == m_live) {
        return;
    }
    m_live = live;
    if (live) {
        if (m_rebindOnEnable) {
            // The reset is put off from disabling until here, so the old state stays readable
            // while disabled. Parameters set in that time are lost, unless a rebind has already
            // cleared the flag.
            Rebind();
        }
        m_tick = rx::EveryUpdate().Subscribe([this](int64_t) { Tick(); });
        m_tick.AddTo(*this);
    } else {
        m_tick.Dispose();
        m_rebindOnEnable = !m_keepStateOnDisable;
    }
}

void Animator::Tick()
{
    // AnimatePhysics takes the same scaled frame time as Normal; just UnscaledTime is treated
    // differently.
    const float dt = m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    try {
        // An exception from an event handler is logged here, so it does not reach the update
        // stream. It still cuts the current step short.
        Advance(dt * m_speed);
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
}

// Steps the Animator by hand, whether or not it is enabled. Unlike Tick, it lets exceptions
// through to the caller.
void Animator::Update(float deltaTime)
{
    Advance(deltaTime * m_speed);
}

// Moves all layers by a time already scaled by the Animator's speed. A layer in transition
// advances both its states and tests no new transitions; otherwise it advances one state and then
// evaluates them.
void Animator::Advance(float deltaTime)
{
    EnsureBound();
    if (!isInitialized()) {
        return;
    }
    // A handler may destroy this Animator, so the reference is tested before any member is touched
    // again.
    const Ref<Animator> self(this);
    const uint32_t epoch = m_epoch;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        const int layer = static_cast<int>(i);
        const uint32_t generation = m_layers[i].generation;
        // The order of the tests matters: the object must still exist before m_epoch is read, and
        // the epoch must match before m_layers is indexed, since a rebind rebuilds that array.
        auto changed = [&] { return !self || m_epoch != epoch || m_layers[i].generation != generation; };
        if (StateData(layer, m_layers[i].current.state) == nullptr) {
            continue;
        }
        if (m_layers[i].transitioning) {
            if (!AdvancePlaying(layer, false, deltaTime) || changed()) {
                // Leaves the whole step, so the layers after this one do not advance this time.
                return;
            }
            if (!AdvancePlaying(layer, true, deltaTime) || changed()) {
                return;
            }
            LayerRuntime& runtime = m_layers[i];
            // The fade runs on the Animator's time, not on either state's speed. The absolute
            // value lets it finish when playing backwards too. With a duration of 0.25 and steps
            // of 0.1, it ends on the third step.
            runtime.transitionElapsed += std::abs(deltaTime);
            if (runtime.transitionElapsed >= runtime.transitionDuration) {
                // The target keeps the time it has played during the fade, so it continues without
                // a jump.
                runtime.current = runtime.next;
                runtime.next = Playing{};
                runtime.transitioning = false;
            }
            continue;
        }
        const AnimatorState& state = *StateData(layer, m_layers[i].current.state);
        // Taken before the time moves, because EvaluateTransitions needs both ends of the step to
        // see whether an exit point was passed.
        const float previous = m_layers[i].current.time / std::max(LengthOf(state), 1e-6f);
        if (!AdvancePlaying(layer, false, deltaTime) || changed()) {
            return;
        }
        EvaluateTransitions(layer, previous);
    }
}

// Moves one of the layer's two play positions and sends the clip's events for the stretch covered.
// A false result tells Advance to stop; a missing state or nothing to send counts as success.
bool Animator::AdvancePlaying(int layer, bool next, float deltaTime)
{
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(layer)];
    Playing& playing = next ? runtime.next : runtime.current;
    const AnimatorState* state = StateData(layer, playing.state);
    if (state == nullptr) {
        return true;
    }
    const float from = playing.time;
    const float to = from + deltaTime * SpeedOf(*state);
    // Stored before the events go out, so a handler that asks for the state's time sees the new
    // one.
    playing.time = to;

    const AnimationClip* clip = state->motion.get();
    GameObject* go = gameObject();
    if (!m_fireEvents || clip == nullptr || go == nullptr) {
        return true;
    }
    const Ref<Animator> self(this);
    const uint32_t epoch = m_epoch;
    const uint32_t generation = runtime.generation;
    return ClipEvents::Send(*go, *clip, from, to, clip->isLooping(), [&] {
        // Looks the layer up again instead of using the reference from above, which a rebind
        // inside a handler would leave dangling. The epoch test comes first for the same reason.
        return self && m_epoch == epoch && m_layers[static_cast<std::size_t>(layer)].generation == generation;
    });
}

// All conditions must hold, so an empty list gives true. A condition on an unknown parameter
// fails, which blocks the transition.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const
{
    const auto& parameters = m_controller->parameters();
    for (const AnimatorCondition& condition : transition.conditions) {
        std::size_t index = 0;
        while (index < parameters.size() && parameters[index].name != condition.parameter) {
            ++index;
        }
        if (index >= parameters.size() || index >= m_values.size()) {
            return false;
        }
        const Value& value = m_values[index];
        const bool isInt = parameters[index].type == AnimatorControllerParameterType::Int;
        // Greater and Less compare as floats, so an Int is converted first. Both are strict: a
        // value equal to the threshold passes neither.
        const float number = isInt ? static_cast<float>(value.i) : value.f;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = value.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !value.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // Equality is for Int parameters; a Float fails both Equals and NotEqual. The
            // threshold is cut to a whole number, so 2.7 compares as 2.
            holds = isInt && value.i == static_cast<int32_t>(condition.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            holds = isInt && value.i != static_cast<int32_t>(condition.threshold);
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Takes the first transition that qualifies, trying those from any state before the current
// state's own, so list order is priority. The layer's current state must be valid, which Advance
// has checked.
void Animator::EvaluateTransitions(int layer, float previousNormalized)
{
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = *StateData(layer, runtime.current.state);
    const float length = LengthOf(state);
    const float now = runtime.current.time / std::max(length, 1e-6f);
    const bool loops = state.motion && state.motion->isLooping();
    const AnimatorControllerLayer& data = m_controller->layers()[static_cast<std::size_t>(layer)];

    auto tryTransition = [&](const AnimatorStateTransition& transition, bool fromAnyState) {
        const int destination = FindStateIndex(layer, transition.destinationState);
        // FindStateIndex turns an empty name into state 0, so an empty destination has to be
        // refused separately.
        if (destination < 0 || transition.destinationState.empty()) {
            return false;
        }
        // Without this, an any-state transition whose condition stays true would restart its own
        // target again and again.
        if (fromAnyState && destination == runtime.current.state && !transition.canTransitionToSelf) {
            return false;
        }
        const bool exitTimed = transition.hasExitTime && !fromAnyState;
        // With neither an exit time nor a condition nothing would ever hold the transition back,
        // so it is not taken. Exit times do not count for any-state transitions.
        if (!exitTimed && transition.conditions.empty()) {
            return false;
        }
        if (exitTimed) {
            const float exit = transition.exitTime;
            bool reached = now >= exit;
            // An exit time of 1 or more is compared with the total time instead, so 2.5 waits for
            // two and a half loops.
            if (loops && exit < 1.0f) {
                // From exitTime to the end of every loop, or an exit point passed within this step.
                const bool crossed = std::floor(now - exit) > std::floor(previousNormalized - exit);
                // With exit 0.75, a step from 0.7 to 1.1 ends at fraction 0.1, below the exit
                // point; but the floors of -0.05 and 0.35 are -1 and 0, so the crossing is caught.
                reached = now - std::floor(now) >= exit || crossed;
            }
            if (!reached) {
                return false;
            }
        }
        // Comes after the exit-time test, so a trigger set early stays set until the exit point is
        // reached.
        if (!ConditionsHold(transition)) {
            return false;
        }
        // The triggers this transition tested are used up.
        const auto& parameters = m_controller->parameters();
        for (const AnimatorCondition& condition : transition.conditions) {
            for (std::size_t i = 0; i < parameters.size() && i < m_values.size(); ++i) {
                if (parameters[i].name == condition.parameter &&
                    parameters[i].type == AnimatorControllerParameterType::Trigger) {
                    m_values[i].b = false;
                }
            }
        }
        // A relative duration is a fraction of the source state's length: 0.25 of a 2-second state
        // fades for 0.5 seconds. The offset below is a fraction of the target's length.
        const float seconds = transition.hasFixedDuration ? transition.duration : transition.duration * length;
        const AnimatorState* target = StateData(layer, destination);
        StartTransition(layer, destination, seconds, transition.offset * LengthOf(*target));
        return true;
    };

    for (const AnimatorStateTransition& transition : data.anyStateTransitions) {
        if (tryTransition(transition, true)) {
            return;
        }
    }
    for (const AnimatorStateTransition& transition : state.transitions) {
        if (tryTransition(transition, false)) {
            return;
        }
    }
}

// Makes the destination the layer's next state, or its current one at once when there is no fade
// time. If a fade is already running, its target is dropped and the new fade starts from the same
// current state. The generation is left alone; callers that can run inside an event handler raise
// it themselves.
void Animator::StartTransition(int layer, int destination, float seconds, float offsetSeconds)
{
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(layer)];
    runtime.next = Playing{destination, offsetSeconds};
    if (seconds <= 0.0f) {
        runtime.current = runtime.next;
        runtime.next = Playing{};
        runtime.transitioning = false;
        return;
    }
    runtime.transitioning = true;
    runtime.transitionElapsed = 0.0f;
    runtime.transitionDuration = seconds;
}

// Searches by name, or by hash when the name is empty. A negative layer searches all layers in
// order and the first match wins; an index past the end finds nothing. Both "Run" and "Base.Run"
// match state Run of layer Base.
Animator::Found Animator::FindState(std::string_view name, int32_t hash, int layer) const
{
    const AnimatorController* controller = m_controller.get();
    if (controller == nullptr) {
        return {};
    }
    const auto& layers = controller->layers();
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? static_cast<int>(layers.size()) - 1 : layer;
    for (int l = first; l <= last && static_cast<std::size_t>(l) < layers.size(); ++l) {
        const AnimatorControllerLayer& data = layers[static_cast<std::size_t>(l)];
        for (std::size_t s = 0; s < data.states.size(); ++s) {
            const std::string& stateName = data.states[s].name;
            const bool matches =
                !name.empty() ? (stateName == name || data.name + "." + stateName == name)
                              : (StringToHash(stateName) == hash || StringToHash(data.name + "." + stateName) == hash);
            if (matches) {
                return {l, static_cast<int>(s)};
            }
        }
    }
    return {};
}

// Jumps to a state without a fade and cancels any transition on that layer. The start time is a
// fraction of the state's length, so 0.5 in a 2-second state starts at 1 second.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    EnsureBound();
    const Found found = FindState(stateName, 0, layer);
    if (found.state < 0) {
        Debug::LogWarning("Animator.GotoState: State could not be found: '" + std::string(stateName) + "'.");
        return;
    }
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(found.layer)];
    const float length = LengthOf(*StateData(found.layer, found.state));
    float time = 0.0f;
    // Negative infinity means that no start time was asked for: a state already playing alone
    // keeps its position, and any other starts at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        if (runtime.current.state == found.state && !runtime.transitioning) {
            time = runtime.current.time;
        }
    } else {
        time = normalizedTime * length;
    }
    runtime.current = Playing{found.state, time};
    runtime.next = Playing{};
    runtime.transitioning = false;
    // If an event handler made this call, the step in progress now stops and does not advance or
    // transition the newly chosen state.
    ++runtime.generation;
}

void Animator::Play(int32_t stateNameHash, int layer, float normalizedTime)
{
    EnsureBound();
    const Found found = FindState({}, stateNameHash, layer);
    if (found.state < 0) {
        Debug::LogWarning("Animator.GotoState: State could not be found: hash " + std::to_string(stateNameHash) + ".");
        return;
    }
    const AnimatorControllerLayer& data = m_controller->layers()[static_cast<std::size_t>(found.layer)];
    // Passes on the layer that was found, so the second search by name cannot end up in another
    // layer.
    Play(data.states[static_cast<std::size_t>(found.state)].name, found.layer, normalizedTime);
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime)
{
    EnsureBound();
    const Found found = FindState(stateName, 0, layer);
    if (found.state < 0) {
        Debug::LogWarning("Animator.GotoState: State could not be found: '" + std::string(stateName) + "'.");
        return;
    }
    // Play multiplies by the length again, so 0.5 seconds of a 2-second state goes through as
    // 0.25. The minimum avoids dividing by zero, and negative infinity passes through with its
    // meaning intact.
    const float length = std::max(LengthOf(*StateData(found.layer, found.state)), 1e-6f);
    Play(stateName, found.layer, fixedTime / length);
}

// Converts fractions to seconds and leaves the rest to CrossFadeInFixedTime. The duration is
// measured against the current state and the offset against the target: from a 2-second to a
// 4-second state, 0.25 and 0.5 give a fade of 0.5 seconds starting at 2 seconds.
void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    EnsureBound();
    const Found found = FindState(stateName, 0, layer);
    if (found.state < 0) {
        Debug::LogWarning("Animator.CrossFade: State could not be found: '" + std::string(stateName) + "'.");
        return;
    }
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(found.layer)];
    const AnimatorState* current = StateData(found.layer, runtime.current.state);
    const float sourceLength = current != nullptr ? LengthOf(*current) : 0.0f;
    // An infinite offset stands for none given, and it must not reach the multiplication below.
    const float offset = std::isinf(normalizedTimeOffset) ? 0.0f : normalizedTimeOffset;
    CrossFadeInFixedTime(stateName, normalizedTransitionDuration * sourceLength, found.layer,
                         offset * LengthOf(*StateData(found.layer, found.state)));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset)
{
    EnsureBound();
    const Found found = FindState(stateName, 0, layer);
    if (found.state < 0) {
        Debug::LogWarning("Animator.CrossFade: State could not be found: '" + std::string(stateName) + "'.");
        return;
    }
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(found.layer)];
    ++runtime.generation;
    // With no current state there is nothing to fade from, so the target starts directly.
    if (runtime.current.state < 0) {
        runtime.current = Playing{found.state, fixedTimeOffset};
        return;
    }
    StartTransition(found.layer, found.state, fixedTransitionDuration, fixedTimeOffset);
}

// Tests against the runtime layers, so callers run EnsureBound first. A bad index is logged as an
// error and callers return a neutral value.
bool Animator::CheckLayer(int layer) const
{
    if (layer < 0 || static_cast<std::size_t>(layer) >= m_layers.size()) {
        Debug::LogError("Invalid layer index '" + std::to_string(layer) + "'.");
        return false;
    }
    return true;
}

// Takes a snapshot of one play position; a position without a valid state gives a default info.
AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const
{
    const AnimatorState* state = StateData(layer, playing.state);
    if (state == nullptr) {
        return {};
    }
    const std::string& layerName = m_controller->layers()[static_cast<std::size_t>(layer)].name;
    AnimatorStateInfo info;
    info.shortNameHash = StringToHash(state->name);
    info.fullPathHash = StringToHash(layerName + "." + state->name);
    info.tagHash = StringToHash(state->tag);
    info.length = LengthOf(*state);
    // The whole loops stay in the number: 2.5 means halfway through the third pass.
    info.normalizedTime = playing.time / std::max(info.length, 1e-6f);
    info.speed = state->speed;
    // The multiplier is recovered by dividing the combined speed by the state's own, so a state
    // speed of 0 reports 1 instead of dividing by zero.
    info.speedMultiplier = state->speed != 0.0f ? SpeedOf(*state) / state->speed : 1.0f;
    info.loop = state->motion && state->motion->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer)
{
    EnsureBound();
    return CheckLayer(layer) ? InfoOf(layer, m_layers[static_cast<std::size_t>(layer)].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer)
{
    EnsureBound();
    if (!CheckLayer(layer)) {
        return {};
    }
    const LayerRuntime& runtime = m_layers[static_cast<std::size_t>(layer)];
    // Outside a transition the result is a default info, with no message logged.
    return runtime.transitioning ? InfoOf(layer, runtime.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer)
{
    EnsureBound();
    return CheckLayer(layer) && m_layers[static_cast<std::size_t>(layer)].transitioning;
}

bool Animator::HasState(int layer, int32_t stateId)
{
    EnsureBound();
    // FindState would take a negative layer as a search of all layers, so it is refused here.
    return layer >= 0 && FindState({}, stateId, layer).state >= 0;
}

// Read straight from the controller, so it is right even before binding.
int Animator::layerCount() const
{
    const AnimatorController* controller = m_controller.get();
    return controller != nullptr ? static_cast<int>(controller->layers().size()) : 0;
}

std::string Animator::GetLayerName(int layer) const
{
    const AnimatorController* controller = m_controller.get();
    if (controller == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= controller->layers().size()) {
        return {};
    }
    return controller->layers()[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const
{
    // Without a controller the count is 0, so the loop body never dereferences a null one.
    for (int i = 0; i < layerCount(); ++i) {
        if (m_controller->layers()[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer)
{
    EnsureBound();
    return CheckLayer(layer) ? m_layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    EnsureBound();
    if (CheckLayer(layer)) {
        // Stored as given, without a limit to 0..1. Advance does not consult it, so a layer at
        // weight 0 still plays and sends its events.
        m_layers[static_cast<std::size_t>(layer)].weight = weight;
    }
}

int Animator::parameterCount() const
{
    const AnimatorController* controller = m_controller.get();
    return controller != nullptr ? static_cast<int>(controller->parameters().size()) : 0;
}

// Finds the runtime value of a parameter by name, or by hash when the name is empty. A failed
// search logs a warning and gives null. The pointer leads into m_values, which a later bind may
// move or clear, so use it at once.
Animator::Value* Animator::FindValue(std::string_view name, int32_t id, AnimatorControllerParameterType type)
{
    EnsureBound();
    if (const AnimatorController* controller = m_controller.get()) {
        const auto& parameters = controller->parameters();
        for (std::size_t i = 0; i < parameters.size() && i < m_values.size(); ++i) {
            // Bool and Trigger are interchangeable here, which lets SetTrigger and ResetTrigger
            // work through SetBool. Int and Float are not converted: SetFloat on an Int parameter
            // finds nothing.
            const bool sameType = IsBoolLike(type) ? IsBoolLike(parameters[i].type) : parameters[i].type == type;
            const bool sameName = !name.empty() ? parameters[i].name == name : StringToHash(parameters[i].name) == id;
            if (sameType && sameName) {
                return &m_values[i];
            }
        }
    }
    Debug::LogWarning("Parameter '" + (!name.empty() ? std::string(name) : "Hash " + std::to_string(id)) +
                      "' does not exist.");
    return nullptr;
}

// The value stays true until a transition that tests it is taken, or until ResetTrigger. On a
// plain Bool parameter it stays true, since transitions clear just triggers.
void Animator::SetTrigger(std::string_view name)
{
    SetBool(name, true);
}

void Animator::SetTrigger(int32_t id)
{
    SetBool(id, true);
}

void Animator::ResetTrigger(std::string_view name)
{
    SetBool(name, false);
}

void Animator::ResetTrigger(int32_t id)
{
    SetBool(id, false);
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (Value* v = FindValue(name, 0, AnimatorControllerParameterType::Bool)) {
        v->b = value;
    }
}

void Animator::SetBool(int32_t id, bool value)
{
    if (Value* v = FindValue({}, id, AnimatorControllerParameterType::Bool)) {
        v->b = value;
    }
}

// Also reads a trigger, without using it up. An unknown name gives false, plus the warning from
// FindValue.
bool Animator::GetBool(std::string_view name)
{
    const Value* v = FindValue(name, 0, AnimatorControllerParameterType::Bool);
    return v != nullptr && v->b;
}

bool Animator::GetBool(int32_t id)
{
    const Value* v = FindValue({}, id, AnimatorControllerParameterType::Bool);
    return v != nullptr && v->b;
}

void Animator::SetInteger(std::string_view name, int32_t value)
{
    if (Value* v = FindValue(name, 0, AnimatorControllerParameterType::Int)) {
        v->i = value;
    }
}

void Animator::SetInteger(int32_t id, int32_t value)
{
    if (Value* v = FindValue({}, id, AnimatorControllerParameterType::Int)) {
        v->i = value;
    }
}

// An unknown parameter reads as 0, the same as a real value of 0; the logged warning is what tells
// them apart.
int32_t Animator::GetInteger(std::string_view name)
{
    const Value* v = FindValue(name, 0, AnimatorControllerParameterType::Int);
    return v != nullptr ? v->i : 0;
}

int32_t Animator::GetInteger(int32_t id)
{
    const Value* v = FindValue({}, id, AnimatorControllerParameterType::Int);
    return v != nullptr ? v->i : 0;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (Value* v = FindValue(name, 0, AnimatorControllerParameterType::Float)) {
        v->f = value;
    }
}

void Animator::SetFloat(int32_t id, float value)
{
    if (Value* v = FindValue({}, id, AnimatorControllerParameterType::Float)) {
        v->f = value;
    }
}

float Animator::GetFloat(std::string_view name)
{
    const Value* v = FindValue(name, 0, AnimatorControllerParameterType::Float);
    return v != nullptr ? v->f : 0.0f;
}

// The id is the StringToHash of the parameter's name; computing it once saves the caller the name,
// though FindValue still hashes the names it compares.
float Animator::GetFloat(int32_t id)
{
    const Value* v = FindValue({}, id, AnimatorControllerParameterType::Float);
    return v != nullptr ? v->f : 0.0f;
}

} // namespace engine
