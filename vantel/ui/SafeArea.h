#pragma once
// Fits its object's rectangle to the screen's safe area, through the anchors: the area, in screen pixels,
// becomes the anchor rectangle in normalized screen coordinates, so the rectangle should have no offsets of
// its own and sit under a full-screen parent. It refreshes when it wakes and then every frame, applying
// the area again only when the area, the screen size or the orientation changed.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2Int.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {
class RectTransform;
} // namespace ui

namespace QX::Vantel {

class SafeArea : public engine::MonoBehaviour
{
public:
    SafeArea() = default;

    // The rectangle it fits: the object's own.
    ui::RectTransform* Panel() const noexcept { return m_panel.get(); }
    // The area last applied, and the screen it was applied for.
    engine::Rect LastSafeArea;
    engine::Vector2Int LastScreenSize{0, 0};
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::AutoRotation;
    // Off: the panel spans the whole screen along that axis, whatever the safe area.
    bool ConformX = true;
    bool ConformY = true;
    // Log each area applied.
    bool Logging = false;

    // Applies the screen's safe area when it, the screen size or the orientation changed.
    void Refresh();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplySafeArea(engine::Rect area);

    engine::Ref<ui::RectTransform> m_panel;
};

} // namespace QX::Vantel
