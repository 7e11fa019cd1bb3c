#pragma once
// The services keep each kind of process-wide state in one object, made on first use and kept for the
// process; the engine's Reset (tests) hands it to reset, which returns it to its start.

#include "platform/engine/Loop.h"

namespace Harbinet {

template <class T> T& ProcessState(void (*reset)(T&))
{
    static T* const state = [reset] {
        T* made = new T();
        engine::Loop::AddResetHook([made, reset] { reset(*made); });
        return made;
    }();
    return *state;
}

} // namespace Harbinet
