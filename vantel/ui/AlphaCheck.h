#pragma once
// Marks an image for alpha-tested raycasts and carries its own settings for them. When enabled with no
// AlphaRaycaster on its object or above it, it puts one in selective mode on the object of the nearest
// graphic raycaster above it (which that raycaster then replaces).

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::UI {

class AlphaCheck : public engine::MonoBehaviour
{
public:
    AlphaCheck() = default;

    float AlphaThreshold = 0.9f;
    bool IncludeMaterialAlpha = false;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
};

} // namespace QX::Vantel::UI
