/*
 * Turns the targets' rectangles and sprites into material properties on each mesh rebuild, while
 * the mesh itself comes from MaskableGraphic. OnPopulateMesh picks a fill method by
 * graphicClassify; the Scene and Mask ones pass straight on to OnFillExceptMask, which does the
 * work for all three unless a subclass overrides them. mMaxTextureNum carries over between
 * rebuilds and tells ClearTextureSlots how many slots to blank.
 */
#include "vantel/ui/UIGraphicMaskShader.h"

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/TextureFormat.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/VertexHelper.h"
#include "vantel/ui/Geometry2DUtility.h"
#include "vantel/utils/UGUIUtils.h"

#include <algorithm>
#include <string>

namespace QX::Vantel::UI {

using engine::Mathf;
using engine::Rect;
using engine::Vector4;

void UIGraphicMaskShader::OnPopulateMesh(ui::VertexHelper& vh)
{
    const std::vector<ui::Graphic*> targets = LiveTargets();
    if (!targets.empty()) {
        const Rect scene = UGUIUtils::GraphicLocalRectForVertexHelper(this);
        switch (graphicClassify) {
        case enGraphicMaskClassify::Scene:
            OnFillScene(scene, targets);
            break;
        case enGraphicMaskClassify::Mask:
            OnFillMask(scene, targets);
            break;
        case enGraphicMaskClassify::ExceptMask:
            OnFillExceptMask(scene, targets);
            break;
        }
        // Only grows, so the slots of an earlier, longer list stay known: after 3 targets and then
        // 1 it is still 3, and an empty list then blanks slots 0 to 2.
        mMaxTextureNum = std::max(mMaxTextureNum, static_cast<int32_t>(targets.size()));
    } else {
        ClearTextureSlots();
    }
    ui::MaskableGraphic::OnPopulateMesh(vh);
}

void UIGraphicMaskShader::OnFillScene(const Rect& scene, const std::vector<ui::Graphic*>& targets)
{
    OnFillExceptMask(scene, targets);
}

void UIGraphicMaskShader::OnFillMask(const Rect& scene, const std::vector<ui::Graphic*>& targets)
{
    OnFillExceptMask(scene, targets);
}

void UIGraphicMaskShader::OnFillExceptMask(const Rect& scene, const std::vector<ui::Graphic*>& targets)
{
    engine::Material* shared = material();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        ui::Graphic* target = targets[i];
        const std::string slot = std::to_string(i);
        const Rect rect = UGUIUtils::GraphicLocalRectForVertexHelper(target);
        const auto* image = dynamic_cast<const ui::Image*>(target);
        // The sprite the image draws, so that its coordinates go with the texture handed over.
        const engine::Sprite* shown = image != nullptr ? image->activeSprite() : nullptr;

        // The target's edges as fractions of the scene, minimum corner in x and y, maximum in z
        // and w, held within 0 to 1. A scene from 0 to 200 and a target from 50 to 100 give 0.25
        // and 0.5.
        const Vector4 lowHigh(Mathf::InverseLerp(scene.xMin(), scene.xMax(), rect.xMin()),
                              Mathf::InverseLerp(scene.yMin(), scene.yMax(), rect.yMin()),
                              Mathf::InverseLerp(scene.xMin(), scene.xMax(), rect.xMax()),
                              Mathf::InverseLerp(scene.yMin(), scene.yMax(), rect.yMax()));
        // Only the minimum side is clipped: the share of the target's size lying before the scene's edge.
        Vector4 clip(0.0f, 0.0f, 1.0f, 1.0f);
        if (!Geometry2DUtility::IsPointInRect(rect.min(), scene)) {
            // A fraction of 0 means the target starts at or before the scene's edge. With the
            // scene from 0 to 100 and the target from -20 to 60, 20 of its 80 units lie before the
            // edge, so clip.x is 0.25. An axis that starts inside keeps 0.
            clip.x = lowHigh.x == 0.0f ? Mathf::InverseLerp(rect.xMin(), rect.xMax(), scene.xMin()) : 0.0f;
            clip.y = lowHigh.y == 0.0f ? Mathf::InverseLerp(rect.yMin(), rect.yMax(), scene.yMin()) : 0.0f;
        }

        // These values stand for a target without a sprite, so every property of the slot is still
        // written and nothing of an earlier target lingers there.
        Vector4 borderRatio = Vector4::zero();
        Vector4 outerUv = uvDefault;
        Vector4 rectBorder = Vector4::zero();
        if (shown != nullptr) {
            const Vector4 border = shown->border();
            const Rect textureRect = shown->textureRect();
            // Borders as shares of the sprite's texture rectangle: 10 of 40 pixels give 0.25.
            borderRatio = Vector4(border.x / textureRect.width(), border.y / textureRect.height(),
                                  border.z / textureRect.width(), border.w / textureRect.height());
            outerUv = shown->outerUV();
            const Rect adjusted = target->GetPixelAdjustedRect();
            const float w = adjusted.width();
            const float h = adjusted.height();
            // Half of each border as a share of the drawn size, the far sides counted back from 1:
            // borders of 10 on a width of 100 give 0.05 and 0.95.
            rectBorder = Vector4(0.5f * border.x / w, 0.5f * border.y / h, 1.0f - 0.5f * border.z / w,
                                 1.0f - 0.5f * border.w / h);
        }
        const bool sliced =
            image != nullptr && (image->type() == ui::Image::Type::Sliced || image->type() == ui::Image::Type::Tiled);

        shared->SetTexture("_GraphicTex" + slot, target->mainTexture());
        shared->SetVector("_GraphicUvSlicedBorderRatio" + slot, borderRatio);
        shared->SetVector("_SceneGraphicWh" + slot,
                          Vector4(scene.width(), scene.height(), rect.width(), rect.height()));
        shared->SetVector("_GraphicUvMinMax" + slot, outerUv);
        shared->SetVector("_GraphicUvMinMaxClip" + slot, clip);
        shared->SetVector("_GraphicUvMaskForScene" + slot, lowHigh);
        shared->SetInt("_isGraphicSliced" + slot, sliced ? 1 : 0);
        shared->SetVector("_GraphicRectSlicedBorder" + slot, rectBorder);
    }
}

void UIGraphicMaskShader::ClearTextureSlots()
{
    // Made on first need and then kept: one transparent pixel serves every slot.
    if (!mTextureClear) {
        engine::Texture2D* clear = engine::Texture2D::Create(1, 1, engine::TextureFormat::ARGB32, false);
        clear->SetPixel(0, 0, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        clear->Apply();
        mTextureClear = clear;
    }
    engine::Material* shared = material();
    for (int32_t i = 0; i < mMaxTextureNum; ++i) {
        shared->SetTexture("_GraphicTex" + std::to_string(i), mTextureClear.get());
    }
}

void UIGraphicMaskShader::OnDestroy()
{
    // The component created this texture itself, so it has to destroy it too.
    engine::Object::DestroyImmediate(mTextureClear.get());
    AbsUIGraphicMask::OnDestroy();
}

} // namespace QX::Vantel::UI
