#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/DrawKey.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
class Camera;
class Object;
class TypeRegistry;
} // namespace engine

namespace ui {

class Canvas;
class PointerEventData;

class Graphic;

// Makes the canvas on its object take pointer input: raycasts find the graphics whose nearest canvas is
// that canvas (a nested canvas without a raycaster of its own is not hit).
//
// The graphics it can hit, with their world matrices, screen boxes and facing, are kept between raycasts
// and rebuilt only when Transform::changeVersion or the screen size moved on since they were gathered:
// what changes without touching the tree (raycast targets, canvas groups, filters) is read at each raycast.
class GraphicRaycaster : public UIBehaviour
{
public:
    GraphicRaycaster() = default;

    // Skip graphics turned to face away from the screen.
    bool ignoreReversedGraphics() const noexcept { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) noexcept { m_ignoreReversedGraphics = value; }

    // The enabled canvas on this object; null when there is none.
    Canvas* canvas() const;
    // The camera the canvas is seen through: a camera canvas's camera (null when unset, so it works as an
    // overlay), a world canvas's camera or else the main camera; null for overlays.
    engine::Camera* eventCamera() const;

    // Appends the hits under eventData.position among this raycaster's graphics: raycast targets whose
    // rectangle holds the point and whose Raycast accepts it. Order is left to the caller (see
    // EventSystem::RaycastAll); each hit carries its drawing-order key.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    // Raycasters enabled on active objects, in the order they were enabled.
    static std::vector<GraphicRaycaster*> ActiveRaycasters();

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What only an exact test of a target needs, worked out the first time its screen box holds a point.
    struct ExactTest
    {
        // The plane of the rectangle in world space; a plane seen edge-on is never hit.
        bool hittable = false;
        engine::Vector3 origin;
        engine::Vector3 normal;
        engine::Matrix4x4 worldToLocal;
        engine::Vector3 facing;
    };
    struct Box
    {
        float minX;
        float minY;
        float maxX;
        float maxY;
    };

    // Brings the targets up to date; false when this raycaster has no active canvas.
    bool RefreshTargets();
    // The exact test of target i, worked out when first asked for.
    const ExactTest& ExactTestOf(std::size_t i);

    bool m_ignoreReversedGraphics = true;
    // The targets: the drawn graphics of this raycaster's canvas in drawing order, and side by side with
    // them their screen boxes (apart, so that the scan reads only these), handles and exact tests (an
    // index into m_exact, -1 until asked for).
    std::vector<DrawItem> m_targets;
    std::vector<Box> m_boxes;
    std::vector<engine::Ref<Graphic>> m_graphics;
    std::vector<int32_t> m_exactIndex;
    std::vector<ExactTest> m_exact;
    engine::Ref<Canvas> m_targetsCanvas;
    engine::Ref<Canvas> m_targetsRoot;
    uint64_t m_targetsVersion = std::numeric_limits<uint64_t>::max();
    int m_targetsScreenWidth = -1;
    int m_targetsScreenHeight = -1;
};

} // namespace ui
