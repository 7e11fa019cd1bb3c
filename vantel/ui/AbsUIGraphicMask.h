#pragma once
// An overlay graphic over its own rectangle (the scene) that treats a list of other graphics, the targets,
// as holes or as the only visible parts, and decides which taps reach what lies below it. All geometry is
// in the local space of the canvas the graphic belongs to (UGUIUtils::GraphicLocalCornersForVertexHelper).
// The variants build the drawing (OnFillScene, OnFillMask, OnFillExceptMask, by graphicClassify); the base
// keeps the targets, watches their layout in the late update and filters raycasts.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/MaskableGraphic.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Object;
class Texture;
class TypeRegistry;
} // namespace engine

namespace ui {
class RectTransform;
} // namespace ui

namespace QX::Vantel::UI {

// Which taps the mask catches on its rectangle.
enum class enTriggerEventClassiy : int32_t
{
    // All of them: nothing below can be touched.
    DisableAll = 0,
    // Those on a target.
    MaskDisable = 1,
    // Those beside the targets: taps on a target reach it.
    MaskEnable = 2,
    // None.
    OpenAll = 3
};

// What the mask draws.
enum class enGraphicMaskClassify : int32_t
{
    Scene = 0,
    Mask = 1,
    ExceptMask = 2
};

// How the mesh variant maps its picture onto the targets when it draws them alone.
enum class enGraphicSpriteFillClassify : int32_t
{
    // One picture over the whole scene, showing through the targets.
    SceneRatioFill = 0,
    // The whole picture on each target.
    MaskAloneFill = 1
};

class AbsUIGraphicMask : public ui::MaskableGraphic, public ui::ICanvasRaycastFilter
{
public:
    // A snapshot of a target's rectangle layout.
    struct GraphicVariable
    {
        GraphicVariable() = default;
        explicit GraphicVariable(ui::RectTransform& target) { SetVariable(target); }

        void SetVariable(ui::RectTransform& target);
        // Whether the target's layout moved away from the snapshot (squared distance 1e-10 or more).
        bool isDifferent(ui::RectTransform& target) const;

        engine::Vector2 mAnchoredPosition;
        engine::Vector3 mAnchoredPosition3D;
        engine::Vector2 mAnchorMin;
        engine::Vector2 mAnchorMax;
        engine::Vector2 mOffsetMin;
        engine::Vector2 mOffsetMax;
        engine::Vector2 mPivot;
        engine::Vector2 mSizeDelta;
        engine::Vector3 mLocalEulerAngles;
        engine::Vector3 mLocalScale;
    };

    enTriggerEventClassiy triggerEventClassify = enTriggerEventClassiy::MaskEnable;
    enGraphicMaskClassify graphicClassify = enGraphicMaskClassify::ExceptMask;
    enGraphicSpriteFillClassify graphicSpriteFillClassify = enGraphicSpriteFillClassify::SceneRatioFill;
    // The mask's own picture; may be empty.
    engine::Ref<engine::Sprite> sprite;

    // Appends target (once) and rebuilds the mask whenever it is marked dirty; marks the mask dirty.
    void AddGraphicMask(ui::Graphic* target);
    // Takes target out of the list and stops hearing it; marks the mask dirty.
    void RemoveGraphicMask(ui::Graphic* target);
    // The targets, in list order. Destroyed ones read empty and take no part.
    const std::vector<engine::Ref<ui::Graphic>>& graphicMasks() const noexcept { return mGraphicMasks; }

    // The sprite's texture, else the plain white one.
    engine::Texture* mainTexture() const override;
    // Whether the mask catches a tap at screenPoint, by triggerEventClassify.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Object* eventCamera) const override;
    // Whether screenPoint falls in any live target's rectangle under eventCamera.
    bool IsPointInAnyMask(engine::Vector2 screenPoint, const engine::Object* eventCamera) const;
    // Whether a target's layout changed since the last look (the first changed one, in list order, takes a
    // fresh snapshot; a changed set of targets retakes them all).
    bool IsChangeGraphicMaskVariable(const std::vector<ui::Graphic*>& targets);

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    AbsUIGraphicMask() = default;

    // The live targets, in list order.
    std::vector<ui::Graphic*> LiveTargets() const;
    // Marks the mask's own mesh dirty; what a target's dirty notifications call.
    void DirtyAction();

    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<ui::Graphic>> mGraphicMasks;
    std::unordered_map<int32_t, GraphicVariable> mLastDrawGraphicMaskMaping;
};

} // namespace QX::Vantel::UI
