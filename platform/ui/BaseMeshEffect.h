#pragma once

#include "platform/ui/IMeshModifier.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Graphic;

// The base of the mesh effects: a component beside a graphic whose mesh it reworks while enabled. Turning
// it on or off, or changing a setting, makes the graphic rebuild.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier
{
public:
    // The graphic on the same object; null when there is none.
    Graphic* graphic() const;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    BaseMeshEffect() = default;

    void OnEnable() override;
    void OnDisable() override;
    // Asks the graphic to rebuild its mesh.
    void SetGraphicDirty() const;
};

} // namespace ui
