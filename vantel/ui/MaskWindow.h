#pragma once

#include "vantel/ui/Window.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::GuideSystem {

// The dimming layer of a running guide: a window with nothing of its own to build. Its template, remote
// content "Mask.prefab", is a full-screen layer drawn at canvas sorting order GuideSystem::MASK_ORDER.
class MaskWindow : public UI::Window
{
public:
    MaskWindow() = default;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnCreate() override {}
};

} // namespace QX::Vantel::GuideSystem
