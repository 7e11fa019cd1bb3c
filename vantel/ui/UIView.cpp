/*
 * Forwards a view's properties to its scene object, transform and canvas group. IsThere is tested
 * first, so a getter or setter called after destruction ends quietly instead of reaching a dead
 * object. Alpha and interactable access goes through RequireCanvasGroup, which turns a missing
 * canvas group into an exception, and CanvasGroup, which caches the one it finds. Enabling and
 * disabling both end in the OnVisibilityChanged hook.
 */
#include "vantel/ui/UIView.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace QX::Vantel::UI {

bool UIView::IsThere() const noexcept
{
    return IsAlive() && gameObject() != nullptr;
}

std::string UIView::Name() const
{
    return IsThere() ? name() : std::string();
}

void UIView::SetName(std::string name)
{
    if (IsThere()) {
        ui::UIBehaviour::SetName(std::move(name));
    }
}

engine::Transform* UIView::Parent() const
{
    return IsThere() ? transform()->parent() : nullptr;
}

engine::GameObject* UIView::Owner() const
{
    return IsThere() ? gameObject() : nullptr;
}

engine::Transform* UIView::Transform() const
{
    return IsThere() ? transform() : nullptr;
}

ui::RectTransform* UIView::RectTransform()
{
    return IsThere() ? rectTransform() : nullptr;
}

bool UIView::Visibility() const
{
    return IsThere() && gameObject()->activeSelf();
}

void UIView::SetVisibility(bool value)
{
    if (IsThere() && gameObject()->activeSelf() != value) {
        gameObject()->SetActive(value);
    }
}

ui::CanvasGroup* UIView::CanvasGroup()
{
    if (!IsThere()) {
        return nullptr;
    }
    // Only a group that was found is kept, so one added to the object later is picked up by the
    // next call.
    if (!m_canvasGroup) {
        m_canvasGroup = GetComponent<ui::CanvasGroup>();
    }
    return m_canvasGroup.get();
}

ui::CanvasGroup& UIView::RequireCanvasGroup()
{
    ui::CanvasGroup* group = CanvasGroup();
    if (group == nullptr) {
        throw base::NullReferenceException();
    }
    return *group;
}

float UIView::Alpha()
{
    return IsThere() ? RequireCanvasGroup().alpha() : 0.0f;
}

void UIView::SetAlpha(float value)
{
    if (IsThere()) {
        RequireCanvasGroup().SetAlpha(value);
    }
}

bool UIView::Interactable()
{
    return IsThere() && RequireCanvasGroup().interactable();
}

void UIView::SetInteractable(bool value)
{
    if (IsThere()) {
        RequireCanvasGroup().SetInteractable(value);
    }
}

void UIView::OnEnable()
{
    // The base class goes first, so an overriding OnVisibilityChanged runs after UIBehaviour has
    // done its own enabling work.
    ui::UIBehaviour::OnEnable();
    OnVisibilityChanged();
}

void UIView::OnDisable()
{
    ui::UIBehaviour::OnDisable();
    OnVisibilityChanged();
}

} // namespace QX::Vantel::UI
