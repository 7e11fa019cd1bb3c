#pragma once

#include "platform/tasks/Task.h"

namespace QX::Vantel {

// A framework module: initialised once through an asynchronous hook, disposed once. Modules are held by
// shared pointer, since the host's list and a module type's own instance slot may both keep one.
class IModule
{
public:
    virtual ~IModule() = default;

    // The module's initialisation; a failure reaches the awaiter.
    [[nodiscard]] virtual tasks::Task<void> InitAsync() = 0;
    // Releases the module; only the first call does anything.
    virtual void Dispose() = 0;
};

} // namespace QX::Vantel
