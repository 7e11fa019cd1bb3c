#pragma once

#include "vantel/ui/WindowManager.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// The window manager that every scene with windows carries: windows given no manager use it, and the view
// locator hands it to the windows it loads.
class GlobalWindowManager : public WindowManager
{
public:
    GlobalWindowManager() = default;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
