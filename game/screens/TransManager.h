#pragma once

#include "platform/engine/Ref.h"
#include "vantel/core/MonoSingleton.h"

namespace engine {
class TypeRegistry;
}
namespace ui {
class RectTransform;
}

namespace BingoGame {

// The screens' layer anchors of the main scene, reached through Instance().
class TransManager : public QX::Vantel::Utils::MonoSingleton<TransManager>
{
public:
    TransManager() = default;

    // The effects layer: tips and fly effects are placed under it. Made as a child "EffectsTrans" of this
    // object when the scene gives none.
    engine::Ref<ui::RectTransform> EffectsTrans;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
};

} // namespace BingoGame
