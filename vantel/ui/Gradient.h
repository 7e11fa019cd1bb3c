#pragma once
// A mesh effect that tints a graphic's vertices with two colours. Local mode colours each quad of the mesh
// by the corner's place in it (vertex i % 4, in the order quads are built: bottom left, top left, top
// right, bottom right); Global mode spreads one gradient over the whole mesh, measured between the first
// and the last vertex of its triangle stream. Only vertices still in the graphic's own colour are tinted,
// unless OverwriteAllColor.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/BaseMeshEffect.h"
#include "vantel/ui/GradientDir.h"
#include "vantel/ui/GradientMode.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {
class Graphic;
class VertexHelper;
} // namespace ui

namespace QX::Vantel::UI {

class Gradient : public ui::BaseMeshEffect
{
public:
    Gradient() = default;

    // Each setter stores the value and marks the graphic's vertices dirty.
    UI::GradientMode GradientMode() const noexcept { return m_gradientMode; }
    void SetGradientMode(UI::GradientMode value);
    // Global mode has no diagonal: a diagonal direction turns into Vertical at the next mesh build.
    UI::GradientDir GradientDir() const noexcept { return m_gradientDir; }
    void SetGradientDir(UI::GradientDir value);
    bool OverwriteAllColor() const noexcept { return m_overwriteAllColor; }
    void SetOverwriteAllColor(bool value);
    engine::Color Vertex1() const noexcept { return m_vertex1; }
    void SetVertex1(engine::Color value);
    engine::Color Vertex2() const noexcept { return m_vertex2; }
    void SetVertex2(engine::Color value);

    // The graphic on the same object as found when the component woke; null when there was none.
    ui::Graphic* targetGraphic() const noexcept { return m_targetGraphic.get(); }

    void ModifyMesh(ui::VertexHelper& vh) override;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    void ModifyLocal(ui::VertexHelper& vh, engine::Color graphicColor) const;
    void ModifyGlobal(ui::VertexHelper& vh, engine::Color graphicColor);
    void Changed();

    UI::GradientMode m_gradientMode = UI::GradientMode::Global;
    UI::GradientDir m_gradientDir = UI::GradientDir::Vertical;
    bool m_overwriteAllColor = false;
    engine::Color m_vertex1 = engine::Color::white();
    engine::Color m_vertex2 = engine::Color::black();
    engine::Ref<ui::Graphic> m_targetGraphic;
};

} // namespace QX::Vantel::UI
