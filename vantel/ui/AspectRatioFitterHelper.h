#pragma once
// Gives the aspect-ratio fitter on its object the proportions (width over height) of the sprite of the
// image on the same object, once, when it starts.

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class AspectRatioFitterHelper : public engine::MonoBehaviour
{
public:
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Start() override;
};

} // namespace QX::Vantel::UI
