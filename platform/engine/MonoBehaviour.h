#pragma once
// The scripted behaviour. Its callbacks run in this order: Awake (once, when its object is first active),
// OnEnable, Start (once, before its first frame callback), FixedUpdate / Update / LateUpdate each frame
// while enabled and active, OnDisable, OnDestroy (only when Awake ran). A behaviour joins the per-frame
// lists only for the frame callbacks its type overrides, so one without an Update costs nothing per frame.

#include "platform/engine/Behaviour.h"
#include "platform/tasks/RoutineRunner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class TypeRegistry;

// Names a routine started by StartCoroutine; a default one names none.
using Coroutine = tasks::RoutineRunner::Handle;

// Which frame callbacks a behaviour needs.
struct FrameCallbacks
{
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;
};

class MonoBehaviour : public Behaviour
{
public:
    ~MonoBehaviour() override;

    // Engine use: also records which frame callbacks Self overrides.
    template <class Self> void PrepareCreated()
    {
        Behaviour::PrepareCreated<Self>();
        m_callbacks = FrameCallbacksOf<Self>();
    }

    // The frame callbacks that T declares itself or inherits from a class between it and MonoBehaviour.
    template <class T> static constexpr FrameCallbacks FrameCallbacksOf()
    {
        static_assert(std::is_base_of_v<MonoBehaviour, T>);
        return {Overrides<T>(0), Overrides<T>(1), Overrides<T>(2)};
    }

    // For components made by other means (script adaptors): which frame callbacks to call. Takes effect
    // from the next enable; components made by AddComponent or the registry have it set already.
    void SetFrameCallbacks(FrameCallbacks callbacks) noexcept { m_callbacks = callbacks; }
    FrameCallbacks frameCallbacks() const noexcept { return m_callbacks; }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(TypeRegistry& registry);

    // Starts a routine owned by this behaviour (a Task, or a callable giving one); it runs at once until its
    // first wait. Routines stop when the behaviour is destroyed or its object is deactivated, not when the
    // behaviour is merely disabled. On an inactive or dying object, logs an error and starts nothing.
    template <class Routine> Coroutine StartCoroutine(Routine&& routine)
    {
        if (!CanStartRoutine()) {
            return {};
        }
        if (!m_routines) {
            m_routines = std::make_unique<tasks::RoutineRunner>();
        }
        return m_routines->Start(std::forward<Routine>(routine));
    }
    // False when the routine had ended or been stopped already.
    bool StopCoroutine(Coroutine routine);
    void StopAllCoroutines();
    // Routines started and not yet ended or stopped.
    std::size_t RunningCoroutineCount();

protected:
    MonoBehaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool pauseStatus) { (void)pauseStatus; }
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    // This object's parent, or an ancestor's, changed (see Transform::SetParent).
    virtual void OnTransformParentChanged() {}
    // A child joined or left this object's transform.
    virtual void OnTransformChildrenChanged() {}

    void OnActivationChanged() override;
    void OnDisableForDestroy() override;
    void OnDestroyNotify() override;
    void MarkDestroyPending() override;

private:
    friend class FrameDispatcher;
    friend class Transform;

    // A pointer to the member named through T has MonoBehaviour's type only when no class from T up to
    // MonoBehaviour declares it. An inaccessible one was declared below MonoBehaviour, so it is overridden.
    template <class T> static constexpr bool Overrides(int which)
    {
        if (which == 0) {
            if constexpr (requires { &T::FixedUpdate; }) {
                return !std::is_same_v<decltype(&T::FixedUpdate), void (MonoBehaviour::*)()>;
            }
        } else if (which == 1) {
            if constexpr (requires { &T::Update; }) {
                return !std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>;
            }
        } else {
            if constexpr (requires { &T::LateUpdate; }) {
                return !std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>;
            }
        }
        return true;
    }

    bool CanStartRoutine() const;

    std::unique_ptr<tasks::RoutineRunner> m_routines;
    FrameCallbacks m_callbacks;
    // Positions in the dispatcher's start queue and fixed / update / late lists; -1 when absent.
    std::array<int32_t, 4> m_listIndex{-1, -1, -1, -1};
    bool m_awakeCalled = false;
    bool m_live = false;
    bool m_started = false;
};

} // namespace engine
