#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <any>
#include <string>

namespace ui {

// A listener set up in a scene or prefab: a method, by name, of a target object. It is called through the
// target's registered message handlers (Component::ReceiveMessage for components), with the event's
// argument when the event has one.
struct PersistentCall
{
    engine::Ref<engine::Object> target;
    std::string methodName;

    // Calls the method; logs an error when the target is alive but has no such method. An empty target
    // (destroyed, or never set) is skipped.
    void Invoke(const std::any& argument) const;
};

} // namespace ui
