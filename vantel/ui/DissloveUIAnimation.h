#pragma once
// A window animation kind named for a dissolve effect; no dissolve is defined, so playing it fails.

#include "vantel/ui/UIAnimation.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class DissloveUIAnimation : public UIAnimation
{
public:
    DissloveUIAnimation() = default;

    // Throws NotImplementedException.
    UIAnimation* Play() override;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
