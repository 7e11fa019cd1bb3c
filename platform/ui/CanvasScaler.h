#pragma once
// Sets the scale factor of the root canvas on its object, so that the canvas is laid out in its own
// units whatever the screen. ConstantPixelSize uses scaleFactor as given; ScaleWithScreenSize scales a
// referenceResolution layout to the screen: by the width, the height or a blend of the two
// (MatchWidthOrHeight, 0 the width and 1 the height, blended on a logarithmic scale so that halving one
// side and doubling the other cancel out), or so that it fits inside (Expand) or covers (Shrink) the
// screen; ConstantPhysicalSize keeps sizes in physical units by the screen's dpi (fallbackScreenDPI when
// it is unknown). World canvases only take dynamicPixelsPerUnit. It also gives the canvas the sprite
// pixels that make one canvas unit. It applies when enabled and every frame; disabling returns the canvas
// to a scale of 1.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Canvas;

class CanvasScaler : public UIBehaviour
{
public:
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
        ConstantPhysicalSize
    };
    enum class ScreenMatchMode
    {
        MatchWidthOrHeight,
        Expand,
        Shrink
    };
    enum class Unit
    {
        Centimeters,
        Millimeters,
        Inches,
        Points,
        Picas
    };

    CanvasScaler() = default;

    ScaleMode uiScaleMode() const noexcept { return m_uiScaleMode; }
    void SetUiScaleMode(ScaleMode value) { Change(m_uiScaleMode, value); }
    float referencePixelsPerUnit() const noexcept { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { Change(m_referencePixelsPerUnit, value); }
    // The factor of ConstantPixelSize (and the "scale factor" a text fit reads); at least 0.01.
    float scaleFactor() const noexcept { return m_scaleFactor; }
    void SetScaleFactor(float value);
    engine::Vector2 referenceResolution() const noexcept { return m_referenceResolution; }
    // Each side at least 0.00001.
    void SetReferenceResolution(engine::Vector2 value);
    ScreenMatchMode screenMatchMode() const noexcept { return m_screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode value) { Change(m_screenMatchMode, value); }
    float matchWidthOrHeight() const noexcept { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);
    Unit physicalUnit() const noexcept { return m_physicalUnit; }
    void SetPhysicalUnit(Unit value) { Change(m_physicalUnit, value); }
    float fallbackScreenDPI() const noexcept { return m_fallbackScreenDPI; }
    void SetFallbackScreenDPI(float value) { Change(m_fallbackScreenDPI, value); }
    float defaultSpriteDPI() const noexcept { return m_defaultSpriteDPI; }
    void SetDefaultSpriteDPI(float value) { Change(m_defaultSpriteDPI, value); }
    float dynamicPixelsPerUnit() const noexcept { return m_dynamicPixelsPerUnit; }
    void SetDynamicPixelsPerUnit(float value) { Change(m_dynamicPixelsPerUnit, value); }

    // Applies the settings to the canvas now.
    void Handle();

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class T> void Change(T& field, T value)
    {
        field = value;
        Handle();
    }
    Canvas* RootCanvas() const;
    void Apply(Canvas& canvas, float scaleFactor, float referencePixelsPerUnit);

    ScaleMode m_uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float m_referencePixelsPerUnit = 100.0f;
    float m_scaleFactor = 1.0f;
    engine::Vector2 m_referenceResolution{720.0f, 1280.0f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0.0f;
    Unit m_physicalUnit = Unit::Points;
    float m_fallbackScreenDPI = 96.0f;
    float m_defaultSpriteDPI = 96.0f;
    float m_dynamicPixelsPerUnit = 1.0f;
};

} // namespace ui
