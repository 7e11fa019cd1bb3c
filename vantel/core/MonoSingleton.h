#pragma once
// The base of scene-component singletons; T is the deriving component class. Instance() gives the first
// active T in the loaded scenes, or else one created on a new object "<full type name> (Singleton)" that
// survives scene loads. Once any T has been destroyed, or a T was told the application quits, Instance()
// gives null until Restart(). The find-or-create step holds a re-entrant per-type lock, so a read from the
// new component's Awake does not block.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "vantel/core/TypeNames.h"

#include <mutex>
#include <typeindex>

namespace QX::Vantel::Utils {

template <class T> class MonoSingleton : public engine::MonoBehaviour
{
public:
    static T* Instance()
    {
        State& state = Statics();
        if (state.shuttingDown) {
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(state.lock);
        if (!state.instance) {
            state.instance = engine::Object::FindObjectOfType<T>();
            if (!state.instance) {
                engine::GameObject* go = engine::GameObject::Create();
                state.instance = go->AddComponent<T>();
                go->SetName(TypeNames::FullNameOf(typeid(T)) + " (Singleton)");
                engine::Object::DontDestroyOnLoad(go);
            }
        }
        return state.instance.get();
    }

    // Back to the start: not shutting down, nothing stored.
    static void Restart()
    {
        State& state = Statics();
        state.shuttingDown = false;
        state.instance.Reset();
    }

protected:
    MonoSingleton() = default;

    // Stores value when no live component is stored, when value is null or when it is the stored one; a
    // different component offered while a live one is stored is ignored.
    static void SetInstance(T* value)
    {
        State& state = Statics();
        if (!state.instance || value == nullptr || value == state.instance.get()) {
            state.instance = value;
        }
    }

    // A deriving class that overrides either hook without calling it here keeps the accessor alive.
    void OnApplicationQuit() override { Statics().shuttingDown = true; }
    void OnDestroy() override { Statics().shuttingDown = true; }

private:
    struct State
    {
        bool shuttingDown = false;
        std::recursive_mutex lock;
        engine::Ref<T> instance;
    };

    static State& Statics()
    {
        static State state;
        return state;
    }
};

} // namespace QX::Vantel::Utils
