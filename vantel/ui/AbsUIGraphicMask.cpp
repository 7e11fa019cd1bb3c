/*
 * Keeps a list of target graphics and marks the mask's own mesh dirty whenever one of them
 * changes. Two paths lead there: the dirty callbacks registered on each target, and a late-update
 * comparison of each live target's rectangle with a stored snapshot, keyed by the instance id of
 * its game object. The same list answers raycasts, where triggerEventClassify decides whether a
 * hit on a target is caught or let through. Targets can be destroyed while listed, so code that
 * uses one checks its reference first.
 */
#include "vantel/ui/AbsUIGraphicMask.h"

#include "platform/engine/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace QX::Vantel::UI {

using engine::Vector2;
using engine::Vector3;

// Copies the same ten values that isDifferent compares. A value compared but not copied would
// report a change on every look; one copied but not compared would never report any.
void AbsUIGraphicMask::GraphicVariable::SetVariable(ui::RectTransform& target)
{
    mAnchoredPosition = target.anchoredPosition();
    mAnchoredPosition3D = target.anchoredPosition3D();
    mAnchorMin = target.anchorMin();
    mAnchorMax = target.anchorMax();
    mOffsetMin = target.offsetMin();
    mOffsetMax = target.offsetMax();
    mPivot = target.pivot();
    mSizeDelta = target.sizeDelta();
    mLocalEulerAngles = target.localEulerAngles();
    mLocalScale = target.localScale();
}

bool AbsUIGraphicMask::GraphicVariable::isDifferent(ui::RectTransform& target) const
{
    // The vectors' equality is a squared distance below 1e-10.
    return mAnchoredPosition != target.anchoredPosition() || mAnchorMin != target.anchorMin() ||
           mAnchorMax != target.anchorMax() || mOffsetMin != target.offsetMin() || mOffsetMax != target.offsetMax() ||
           mPivot != target.pivot() || mSizeDelta != target.sizeDelta() ||
           mAnchoredPosition3D != target.anchoredPosition3D() || mLocalScale != target.localScale() ||
           mLocalEulerAngles != target.localEulerAngles();
}

void AbsUIGraphicMask::AddGraphicMask(ui::Graphic* target)
{
    // Null and already listed targets return before anything is registered, so each listed target
    // carries one set of callbacks and one removal undoes it.
    if (target == nullptr || std::any_of(mGraphicMasks.begin(), mGraphicMasks.end(),
                                         [target](const auto& g) { return g.get() == target; })) {
        return;
    }
    mGraphicMasks.emplace_back(target);
    // RemoveGraphicMask and OnDestroy build this delegate again from the same object and method to
    // unregister it, so the three places must change together.
    const base::Action<> dirty(this, &AbsUIGraphicMask::DirtyAction);
    target->RegisterDirtyLayoutCallback(dirty);
    target->RegisterDirtyMaterialCallback(dirty);
    target->RegisterDirtyVerticesCallback(dirty);
    SetVerticesDirty();
}

void AbsUIGraphicMask::RemoveGraphicMask(ui::Graphic* target)
{
    if (target == nullptr) {
        return;
    }
    const auto found =
        std::find_if(mGraphicMasks.begin(), mGraphicMasks.end(), [target](const auto& g) { return g.get() == target; });
    // A target that is not listed still goes through the unregistering below and marks the mask
    // dirty.
    if (found != mGraphicMasks.end()) {
        mGraphicMasks.erase(found);
    }
    const base::Action<> dirty(this, &AbsUIGraphicMask::DirtyAction);
    target->UnregisterDirtyLayoutCallback(dirty);
    target->UnregisterDirtyMaterialCallback(dirty);
    target->UnregisterDirtyVerticesCallback(dirty);
    SetVerticesDirty();
}

// The raw pointers neither own nor track the targets, so the result is for immediate use and must
// not be kept across frames.
std::vector<ui::Graphic*> AbsUIGraphicMask::LiveTargets() const
{
    std::vector<ui::Graphic*> live;
    live.reserve(mGraphicMasks.size());
    for (const engine::Ref<ui::Graphic>& target : mGraphicMasks) {
        if (target) {
            live.push_back(target.get());
        }
    }
    return live;
}

void AbsUIGraphicMask::DirtyAction()
{
    SetVerticesDirty();
}

engine::Texture* AbsUIGraphicMask::mainTexture() const
{
    // A sprite can be set while its texture is absent; it then counts as no sprite.
    if (engine::Sprite* own = sprite.get(); own != nullptr && own->texture() != nullptr) {
        return own->texture();
    }
    return engine::Texture2D::whiteTexture();
}

bool AbsUIGraphicMask::IsPointInAnyMask(Vector2 screenPoint, const engine::Object* eventCamera) const
{
    // A null eventCamera, or one that is not a Camera, goes on to the rectangle test as a null
    // camera.
    const auto* camera = dynamic_cast<const engine::Camera*>(eventCamera);
    for (const engine::Ref<ui::Graphic>& target : mGraphicMasks) {
        if (!target) {
            continue;
        }
        const auto* rect = dynamic_cast<const ui::RectTransform*>(target->transform());
        if (rect != nullptr && ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera)) {
            return true;
        }
    }
    return false;
}

// True means the mask catches the tap. Under MaskEnable a tap on a target gives IsPointInAnyMask
// true, so the result is false and the tap passes through. With no live targets, MaskDisable
// catches nothing and MaskEnable catches everything.
bool AbsUIGraphicMask::IsRaycastLocationValid(Vector2 screenPoint, const engine::Object* eventCamera) const
{
    switch (triggerEventClassify) {
    case enTriggerEventClassiy::DisableAll:
        return true;
    case enTriggerEventClassiy::MaskDisable:
        return IsPointInAnyMask(screenPoint, eventCamera);
    case enTriggerEventClassiy::MaskEnable:
        return !IsPointInAnyMask(screenPoint, eventCamera);
    case enTriggerEventClassiy::OpenAll:
        return false;
    }
    // Reached only when the stored number is none of the four values; the mask then catches the
    // tap, as with DisableAll.
    return true;
}

bool AbsUIGraphicMask::IsChangeGraphicMaskVariable(const std::vector<ui::Graphic*>& targets)
{
    // Equal counts plus every id known means the same set in any order: snapshots 5 and 9 match
    // targets 9 and 5, but not 5 and 7. No snapshots and no targets also match, so an empty mask
    // reports no change.
    const bool sameSet = mLastDrawGraphicMaskMaping.size() == targets.size() &&
                         std::all_of(targets.begin(), targets.end(), [this](ui::Graphic* target) {
                             return mLastDrawGraphicMaskMaping.contains(target->gameObject()->GetInstanceID());
                         });
    if (sameSet) {
        for (ui::Graphic* target : targets) {
            GraphicVariable& snapshot = mLastDrawGraphicMaskMaping[target->gameObject()->GetInstanceID()];
            if (ui::RectTransform* rect = target->rectTransform(); rect != nullptr && snapshot.isDifferent(*rect)) {
                // Without this refresh the same move would be reported again on each later call.
                // If two targets moved, this call refreshes the first and the next call finds the
                // second.
                snapshot.SetVariable(*rect);
                return true;
            }
        }
        return false;
    }
    // Snapshots of targets no longer listed must go, or the count above would never match again.
    mLastDrawGraphicMaskMaping.clear();
    for (ui::Graphic* target : targets) {
        if (ui::RectTransform* rect = target->rectTransform()) {
            mLastDrawGraphicMaskMaping.insert_or_assign(target->gameObject()->GetInstanceID(), GraphicVariable(*rect));
        }
    }
    return true;
}

// Finds layout changes that arrive without a dirty callback. Only live targets are passed, so the
// destruction of one changes the count and marks the mesh dirty too.
void AbsUIGraphicMask::LateUpdate()
{
    if (IsChangeGraphicMaskVariable(LiveTargets())) {
        SetVerticesDirty();
    }
}

void AbsUIGraphicMask::OnDestroy()
{
    // The targets can outlive the mask and their callbacks point to it, so they are unregistered
    // before the base class tears down.
    const base::Action<> dirty(this, &AbsUIGraphicMask::DirtyAction);
    for (ui::Graphic* target : LiveTargets()) {
        target->UnregisterDirtyLayoutCallback(dirty);
        target->UnregisterDirtyMaterialCallback(dirty);
        target->UnregisterDirtyVerticesCallback(dirty);
    }
    ui::MaskableGraphic::OnDestroy();
}

} // namespace QX::Vantel::UI
