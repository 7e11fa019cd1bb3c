#pragma once

#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace engine {
class Object;
class TypeRegistry;
} // namespace engine

namespace ui {

class Canvas;
class PointerEventData;

// Makes the canvas on its object take pointer input: raycasts find the graphics whose nearest canvas is
// that canvas (a nested canvas without a raycaster of its own is not hit).
class GraphicRaycaster : public UIBehaviour
{
public:
    GraphicRaycaster() = default;

    // Skip graphics turned to face away from the screen.
    bool ignoreReversedGraphics() const noexcept { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) noexcept { m_ignoreReversedGraphics = value; }

    // The enabled canvas on this object; null when there is none.
    Canvas* canvas() const;
    // The camera of a camera-mode canvas; null for overlays (and cameras left unset).
    engine::Object* eventCamera() const;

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
    bool m_ignoreReversedGraphics = true;
};

} // namespace ui
