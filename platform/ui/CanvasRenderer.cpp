/*
 * Stores what a graphic is drawn with and works out its colour from the clock. A fade is kept as
 * two colours, a start time and a duration, and GetColor blends between them when asked, so no
 * per-frame update is needed. Setting the colour ends a fade.
 */
#include "platform/ui/CanvasRenderer.h"

#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"

namespace ui {

double CanvasRenderer::Now(bool unscaled)
{
    return unscaled ? engine::Time::unscaledTimeAsDouble() : engine::Time::timeAsDouble();
}

engine::Color CanvasRenderer::GetColor() const
{
    if (!m_fading) {
        return m_color;
    }
    // CrossFade starts a fade only for a duration above 0, so this does not divide by zero. The
    // clock has to be the one the start time was read from.
    const double t = (Now(m_fade.unscaled) - m_fade.start) / m_fade.duration;
    return engine::Color::Lerp(m_fade.from, m_fade.to, static_cast<float>(t));
}

bool CanvasRenderer::IsFading() const
{
    return m_fading && Now(m_fade.unscaled) - m_fade.start < m_fade.duration;
}

void CanvasRenderer::SetColor(engine::Color color)
{
    m_fading = false;
    m_color = color;
}

void CanvasRenderer::SetAlpha(float alpha)
{
    // Takes the colour shown now, so a fade in progress stops with its red, green and blue as they
    // are at this moment.
    engine::Color color = GetColor();
    color.a = alpha;
    SetColor(color);
}

void CanvasRenderer::CrossFade(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB)
{
    // A fade begun during another one starts from the blended colour, without a jump. Channels not
    // asked for keep that blended value as their target.
    const engine::Color current = GetColor();
    engine::Color to = current;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) {
        to.a = target.a;
    }
    // Written as a negation so that a NaN duration also jumps straight to the target.
    if (!(duration > 0.0f)) {
        SetColor(to);
        return;
    }
    m_color = to;
    m_fade = Fade{current, to, Now(ignoreTimeScale), static_cast<double>(duration), ignoreTimeScale};
    m_fading = true;
}

void CanvasRenderer::SetMesh(std::vector<UIVertex> vertices, std::vector<int32_t> indices)
{
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    ++m_meshVersion;
}

void CanvasRenderer::SetMaterial(engine::Material* material, engine::Texture* texture)
{
    m_material = material;
    m_texture = texture;
}

void CanvasRenderer::Clear()
{
    m_vertices.clear();
    m_indices.clear();
    // Clearing counts as a new mesh, so a reader that compares versions notices that it is gone.
    ++m_meshVersion;
    m_material.Reset();
    m_texture.Reset();
    m_popMaterial.Reset();
}

} // namespace ui
