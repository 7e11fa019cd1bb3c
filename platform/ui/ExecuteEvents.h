#pragma once
// Sending pointer events to the components that handle them. A component handles event H when it
// derives from H and is live: a behaviour must be enabled on an active object, other components need
// only be on one. Handlers are collected before the first call, so a handler that adds, removes or
// destroys components changes nothing in this send; destroyed ones are skipped.

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <exception>
#include <utility>
#include <vector>

namespace ui {

class PointerEventData;

class ExecuteEvents
{
public:
    template <class H> using Method = void (H::*)(PointerEventData&);

    ExecuteEvents() = delete;

    // Calls method on every component of target that handles H, in component order; whether any was
    // called. A handler that throws is logged and the others still run. Null target: false.
    template <class H> static bool Execute(engine::GameObject* target, PointerEventData& eventData, Method<H> method)
    {
        if (target == nullptr || !target->activeInHierarchy()) {
            return false;
        }
        std::vector<std::pair<engine::Ref<engine::Component>, H*>> handlers;
        for (engine::Component* component : target->components()) {
            if (H* handler = dynamic_cast<H*>(component); handler != nullptr && ShouldSendTo(*component)) {
                handlers.emplace_back(component, handler);
            }
        }
        bool any = false;
        for (auto& [ref, handler] : handlers) {
            engine::Component* component = ref.get();
            if (component == nullptr || !ShouldSendTo(*component)) {
                continue;
            }
            any = true;
            try {
                (handler->*method)(eventData);
            } catch (...) {
                LogFailure(std::current_exception());
            }
        }
        return any;
    }

    // Sends to the nearest handler of H up from root (GetEventHandler); that object, or null when there is
    // none or a handler destroyed it.
    template <class H>
    static engine::GameObject* ExecuteHierarchy(engine::GameObject* root, PointerEventData& eventData, Method<H> method)
    {
        const engine::Ref<engine::GameObject> handler = GetEventHandler<H>(root);
        if (handler) {
            Execute<H>(handler.get(), eventData, method);
        }
        return handler.get();
    }

    // The nearest object, root itself first and then each parent, with a component that handles H; null
    // when there is none.
    template <class H> static engine::GameObject* GetEventHandler(engine::GameObject* root)
    {
        for (engine::Transform* t = root ? root->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (CanHandleEvent<H>(t->gameObject())) {
                return t->gameObject();
            }
        }
        return nullptr;
    }

    // Whether go has a component that handles H.
    template <class H> static bool CanHandleEvent(const engine::GameObject* go)
    {
        if (go == nullptr || !go->activeInHierarchy()) {
            return false;
        }
        for (engine::Component* component : go->components()) {
            if (dynamic_cast<H*>(component) != nullptr && ShouldSendTo(*component)) {
                return true;
            }
        }
        return false;
    }

private:
    static bool ShouldSendTo(const engine::Component& component);
    static void LogFailure(std::exception_ptr failure);
};

} // namespace ui
