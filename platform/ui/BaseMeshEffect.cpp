/*
 * Marks the graphic on the same object for a vertex rebuild when an effect is enabled or disabled,
 * and does nothing when the object has no graphic.
 */
#include "platform/ui/BaseMeshEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace ui {

Graphic* BaseMeshEffect::graphic() const
{
    engine::GameObject* go = gameObject();
    return go ? go->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::SetGraphicDirty() const
{
    if (Graphic* target = graphic()) {
        target->SetVerticesDirty();
    }
}

void BaseMeshEffect::OnEnable()
{
    UIBehaviour::OnEnable();
    SetGraphicDirty();
}

void BaseMeshEffect::OnDisable()
{
    UIBehaviour::OnDisable();
    SetGraphicDirty();
}

} // namespace ui
