/*
 * Polls the screen every frame and turns its safe area into the panel's anchors. Awake finds the
 * panel, Refresh compares the screen with the values last applied, and ApplySafeArea does the
 * arithmetic.
 */
#include "vantel/ui/SafeArea.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace QX::Vantel {

void SafeArea::Awake()
{
    engine::MonoBehaviour::Awake();
    m_panel = dynamic_cast<ui::RectTransform*>(transform());
    // Without a RectTransform there are no anchors to set, so the whole object is destroyed, not
    // just this component.
    if (!m_panel) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Refresh();
}

void SafeArea::Update()
{
    Refresh();
}

void SafeArea::Refresh()
{
    if (!m_panel) {
        return;
    }
    const engine::Rect area = engine::Screen::safeArea();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    if (area != LastSafeArea || width != LastScreenSize.x || height != LastScreenSize.y ||
        orientation != LastOrientation) {
        LastScreenSize = {width, height};
        LastOrientation = orientation;
        ApplySafeArea(area);
    }
}

void SafeArea::ApplySafeArea(engine::Rect area)
{
    // Recorded before the range check below, so an area that is refused is not tried again until
    // the screen reports a change.
    LastSafeArea = area;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    float x = area.x();
    float y = area.y();
    float w = area.width();
    float h = area.height();
    if (!ConformX) {
        x = 0.0f;
        w = width;
    }
    if (!ConformY) {
        y = 0.0f;
        h = height;
    }
    if (width < 1.0f || height < 1.0f || x < 0.0f || y < 0.0f || w < 0.0f || h < 0.0f) {
        return;
    }
    // On a 1000x2000 screen an area with y=100 and h=1800 gives vertical anchors from 0.05 to
    // 0.95.
    m_panel->SetAnchorMin({x / width, y / height});
    m_panel->SetAnchorMax({(x + w) / width, (y + h) / height});
    if (Logging) {
        engine::Debug::LogFormat("Safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on a {5}x{6} screen",
                                 gameObject()->name(), x, y, w, h, width, height);
    }
}

} // namespace QX::Vantel
