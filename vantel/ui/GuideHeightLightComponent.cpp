/*
 * Splits the highlight into a request and its execution: OnEnable raises RunGuide and Update
 * consumes it. SetHeightLight notes in status which components it added and the former sorting,
 * and ClearGuide reads those notes to decide between destroying and restoring, so status must not
 * be changed in between.
 */
#include "vantel/ui/GuideHeightLightComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace {

constexpr const char* kGuideLayer = "Guide";

} // namespace

void GuideHeightLightComponent::OnEnable()
{
    engine::MonoBehaviour::OnEnable();
    RunGuide = true;
}

void GuideHeightLightComponent::Update()
{
    if (RunGuide) {
        // Lowered before the call, so one request gives one highlight; raising the flag again from
        // outside asks for another.
        RunGuide = false;
        SetHeightLight();
    }
}

void GuideHeightLightComponent::SetHeightLight()
{
    engine::GameObject* go = gameObject();
    auto* canvas = go->GetComponent<ui::Canvas>();
    if (canvas == nullptr) {
        canvas = go->AddComponent<ui::Canvas>();
        status.isCreateCanvas = true;
    }
    if (go->GetComponent<ui::GraphicRaycaster>() == nullptr) {
        go->AddComponent<ui::GraphicRaycaster>();
        status.isCreateGraphic = true;
    }
    if (canvas == nullptr) {
        return;
    }
    // A second highlight keeps what the first one found, so ClearGuide restores the original sorting.
    if (!m_highlighted) {
        status.OldOverrideSorting = canvas->overrideSorting();
        status.OldSortingOrder = canvas->sortingOrder();
        status.oldSortingLayerName = canvas->sortingLayerName();
        m_highlighted = true;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    canvas->SetSortingLayerName(kGuideLayer);
}

void GuideHeightLightComponent::ClearGuide()
{
    engine::GameObject* go = gameObject();
    auto* canvas = go->GetComponent<ui::Canvas>();
    auto* raycaster = go->GetComponent<ui::GraphicRaycaster>();
    // The flag is reset ahead of the early return below; the copy tells whether status holds a
    // sorting worth restoring.
    const bool highlighted = m_highlighted;
    m_highlighted = false;
    if (raycaster != nullptr && status.isCreateGraphic) {
        engine::Object::Destroy(raycaster);
    }
    if (canvas != nullptr && status.isCreateCanvas) {
        engine::Object::Destroy(canvas);
        // An added canvas goes away whole, so there is no sorting to give back.
        return;
    }
    if (canvas != nullptr && highlighted) {
        canvas->SetOverrideSorting(status.OldOverrideSorting);
        canvas->SetSortingOrder(status.OldSortingOrder);
        canvas->SetSortingLayerName(status.oldSortingLayerName);
    }
}
