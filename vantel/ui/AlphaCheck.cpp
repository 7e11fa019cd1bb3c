/*
 * On enabling, brings in an alpha-testing raycaster unless one is present or there is no graphic
 * raycaster to replace.
 */
#include "vantel/ui/AlphaCheck.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/GraphicRaycaster.h"
#include "vantel/ui/AlphaRaycaster.h"

namespace QX::Vantel::UI {

void AlphaCheck::OnEnable()
{
    engine::MonoBehaviour::OnEnable();
    if (GetComponentInParent<AlphaRaycaster>() != nullptr) {
        return;
    }
    ui::GraphicRaycaster* nearest = GetComponentInParent<ui::GraphicRaycaster>();
    if (nearest == nullptr) {
        return;
    }
    // Read before the add, because the new raycaster's OnEnable destroys nearest.
    engine::GameObject* host = nearest->gameObject();
    if (auto* added = host->AddComponent<AlphaRaycaster>()) {
        // Selective, so that images without a check keep taking taps over their whole area.
        added->SelectiveMode = true;
    }
}

} // namespace QX::Vantel::UI
