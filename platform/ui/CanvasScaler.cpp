/*
 * Works out the pixels per canvas unit for the root canvas on its own object. Handle does this on
 * enable, on each update and from the setters here: it picks a factor by scale mode and passes it
 * to Apply, which writes it to the canvas. A nested canvas or an inactive scaler is left alone.
 * Disabling puts the canvas back to fixed defaults.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

float UnitsPerInch(CanvasScaler::Unit unit)
{
    switch (unit) {
    case CanvasScaler::Unit::Centimeters:
        return 2.54f;
    case CanvasScaler::Unit::Millimeters:
        return 25.4f;
    case CanvasScaler::Unit::Inches:
        return 1.0f;
    case CanvasScaler::Unit::Points:
        return 72.0f;
    case CanvasScaler::Unit::Picas:
        return 6.0f;
    }
    // Reached only for a value outside the enum, which is treated as points.
    return 72.0f;
}

} // namespace

void CanvasScaler::SetScaleFactor(float value)
{
    // Kept above zero because the canvas ignores a factor of 0 or below and would stay at its old
    // one.
    m_scaleFactor = std::max(0.01f, value);
    Handle();
}

void CanvasScaler::SetReferenceResolution(engine::Vector2 value)
{
    constexpr float kMinimum = 0.00001f;
    // Handle divides the screen size by these, so neither may reach zero.
    m_referenceResolution = {std::max(kMinimum, value.x), std::max(kMinimum, value.y)};
    Handle();
}

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    m_matchWidthOrHeight = engine::Mathf::Clamp01(value);
    Handle();
}

Canvas* CanvasScaler::RootCanvas() const
{
    engine::GameObject* go = gameObject();
    if (go == nullptr) {
        return nullptr;
    }
    Canvas* canvas = go->GetComponent<Canvas>();
    return canvas != nullptr && canvas->isRootCanvas() ? canvas : nullptr;
}

void CanvasScaler::Apply(Canvas& canvas, float scaleFactor, float referencePixelsPerUnit)
{
    // SetScaleFactor refits the canvas, so it is called only on a real change; Handle comes here
    // on each update.
    if (canvas.scaleFactor() != scaleFactor) {
        canvas.SetScaleFactor(scaleFactor);
    }
    canvas.SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::Handle()
{
    Canvas* canvas = RootCanvas();
    if (canvas == nullptr || !IsActive()) {
        return;
    }
    // A world canvas is not sized to the screen, so the scale mode plays no part for it.
    if (canvas->renderMode() == RenderMode::WorldSpace) {
        Apply(*canvas, m_dynamicPixelsPerUnit, m_referencePixelsPerUnit);
        return;
    }
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    switch (m_uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        Apply(*canvas, m_scaleFactor, m_referencePixelsPerUnit);
        break;
    case ScaleMode::ScaleWithScreenSize: {
        // A screen without area has no usable ratio, and the logarithm of 0 is not finite; the
        // canvas keeps its last factor.
        if (screen.x <= 0.0f || screen.y <= 0.0f) {
            break;
        }
        const float byWidth = screen.x / m_referenceResolution.x;
        const float byHeight = screen.y / m_referenceResolution.y;
        float factor = 1.0f;
        switch (m_screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float logWidth = std::log2(byWidth);
            const float logHeight = std::log2(byHeight);
            // Blending logarithms lets opposite ratios cancel out: with 2 by width, 0.5 by height
            // and a match of 0.5, the factor is exp2(0) = 1, where a plain average would give
            // 1.25.
            factor = std::exp2(engine::Mathf::Lerp(logWidth, logHeight, m_matchWidthOrHeight));
            break;
        }
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the canvas at least as large as the reference: a 1600 by 600
            // screen against 800 by 600 gives min(2, 1) = 1 and a canvas of 1600 by 600 units.
            factor = std::min(byWidth, byHeight);
            break;
        case ScreenMatchMode::Shrink:
            // The larger ratio keeps the canvas within the reference: the same screen gives 2 and
            // a canvas of 800 by 300 units.
            factor = std::max(byWidth, byHeight);
            break;
        }
        Apply(*canvas, factor, m_referencePixelsPerUnit);
        break;
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float screenDpi = engine::Screen::dpi();
        const float dpi = screenDpi > 0.0f ? screenDpi : m_fallbackScreenDPI;
        const float perInch = UnitsPerInch(m_physicalUnit);
        // At 144 dots per inch and in points, the factor is 144 / 72 = 2 pixels per point. With
        // 100 reference pixels per unit and a sprite DPI of 96, the second value is 100 * 72 / 96
        // = 75.
        Apply(*canvas, dpi / perInch, m_referencePixelsPerUnit * perInch / m_defaultSpriteDPI);
        break;
    }
    }
}

void CanvasScaler::OnEnable()
{
    UIBehaviour::OnEnable();
    Handle();
}

void CanvasScaler::OnDisable()
{
    // Calls Apply directly, since Handle does nothing once the scaler is inactive.
    if (Canvas* canvas = RootCanvas()) {
        Apply(*canvas, 1.0f, 100.0f);
    }
    UIBehaviour::OnDisable();
}

void CanvasScaler::Update()
{
    // Polls on each update, which is how a change of screen size or resolution reaches the canvas.
    Handle();
}

} // namespace ui
