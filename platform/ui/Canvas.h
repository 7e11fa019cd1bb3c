#pragma once
// The root of a tree of user-interface graphics. A root overlay canvas (one with no enabled canvas above
// it) covers the screen: its RectTransform is sized to the screen divided by the scale factor and centred
// on it, so one canvas unit is scaleFactor pixels and world x, y are screen pixels. A root camera canvas
// with a camera is sized the same way and placed facing the camera at planeDistance, scaled to fill its
// view there; a world canvas is left where it is. A nested canvas draws as part of its parent unless it
// overrides sorting, in which case it draws with its own sorting layer and order.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RenderMode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Canvas : public engine::MonoBehaviour
{
public:
    Canvas() = default;

    RenderMode renderMode() const noexcept { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    // Higher orders draw later, over lower ones. Only roots and nested canvases that override sorting draw
    // by their own order; others keep theirs for when they do.
    int32_t sortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int32_t order) noexcept;
    bool overrideSorting() const noexcept { return m_overrideSorting; }
    void SetOverrideSorting(bool value) noexcept;
    // The sorting layer (see engine::SortingLayer): canvases of later layers draw over earlier ones,
    // whatever their sorting order. Unknown names count as "Default".
    const std::string& sortingLayerName() const noexcept { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int32_t sortingLayerID() const;
    void SetSortingLayerID(int32_t id);
    // The layer's place in the drawing order (0 for "Default").
    int32_t sortingLayerValue() const;
    // The camera of a camera or world canvas; null when none is set (a camera canvas then behaves as an
    // overlay, a world canvas uses the main camera).
    engine::Camera* worldCamera() const noexcept { return m_worldCamera.get(); }
    void SetWorldCamera(engine::Camera* camera);
    float planeDistance() const noexcept { return m_planeDistance; }
    void SetPlaneDistance(float distance);
    // Pixels per canvas unit of a root canvas; values of 0 or below are ignored.
    float scaleFactor() const noexcept { return m_scaleFactor; }
    void SetScaleFactor(float factor);
    // Sprite pixels that make one canvas unit (what images size themselves by); 100 unless a scaler sets
    // it. A nested canvas reads its root's.
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value) noexcept { m_referencePixelsPerUnit = value > 0.0f ? value : 100.0f; }

    // No enabled canvas lies above this one.
    bool isRootCanvas() const;
    // The topmost enabled canvas of this one's tree (this one when it is a root).
    Canvas* rootCanvas() const;
    // A canvas that starts its own batch in the drawing order: a root, or one that overrides sorting.
    bool isSortingRoot() const { return isRootCanvas() || m_overrideSorting; }
    // Increases each time a canvas is enabled; breaks ties between roots of equal order (later on top).
    uint64_t enableSerial() const noexcept { return m_enableSerial; }

    // Fits this canvas to the screen when it is an active root; does nothing otherwise.
    void UpdateRootRect();
    // Fits every active root canvas to the screen, then runs the canvas update at once (pending layouts,
    // then pending graphic rebuilds; see CanvasUpdateRegistry).
    static void ForceUpdateCanvases();
    // Canvases enabled on active objects, in the order they were enabled.
    static std::vector<Canvas*> ActiveCanvases();

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int32_t m_sortingOrder = 0;
    bool m_overrideSorting = false;
    std::string m_sortingLayerName = "Default";
    engine::Ref<engine::Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
    uint64_t m_enableSerial = 0;
};

} // namespace ui
