#pragma once

#include "platform/engine/TypeRegistry.h"

namespace engine {

// Registers T through its own RegisterType unless some program registered it already; a folder whose
// types share a base with another folder's calls this so that either folder may register first.
template <class T> void RegisterOnce(TypeRegistry& registry)
{
    if (registry.Find<T>() == nullptr) {
        T::RegisterType(registry);
    }
}

} // namespace engine
