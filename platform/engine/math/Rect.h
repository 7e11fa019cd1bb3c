#pragma once
// A 2D rectangle stored as its minimum corner (x, y) and size. Width and height may be negative; the
// min/max accessors then read the stored corner and corner + size as they are.

#include "platform/base/Culture.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace engine {

class Rect
{
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : m_x(x), m_y(y), m_width(width), m_height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect zero() { return {}; }
    // The rectangle spanning [xmin, xmax] x [ymin, ymax].
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float x() const { return m_x; }
    constexpr void SetX(float value) { m_x = value; }
    constexpr float y() const { return m_y; }
    constexpr void SetY(float value) { m_y = value; }
    constexpr float width() const { return m_width; }
    constexpr void SetWidth(float value) { m_width = value; }
    constexpr float height() const { return m_height; }
    constexpr void SetHeight(float value) { m_height = value; }
    constexpr Vector2 position() const { return {m_x, m_y}; }
    constexpr void SetPosition(Vector2 value)
    {
        m_x = value.x;
        m_y = value.y;
    }
    constexpr Vector2 size() const { return {m_width, m_height}; }
    constexpr void SetSize(Vector2 value)
    {
        m_width = value.x;
        m_height = value.y;
    }
    constexpr Vector2 center() const { return {m_x + m_width / 2.0f, m_y + m_height / 2.0f}; }
    // Moves the rectangle so that its centre is value; the size is kept.
    constexpr void SetCenter(Vector2 value)
    {
        m_x = value.x - m_width / 2.0f;
        m_y = value.y - m_height / 2.0f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr void SetMin(Vector2 value)
    {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr void SetMax(Vector2 value)
    {
        SetXMax(value.x);
        SetYMax(value.y);
    }
    constexpr float xMin() const { return m_x; }
    // Moves the left edge and keeps the right edge.
    constexpr void SetXMin(float value)
    {
        const float right = xMax();
        m_x = value;
        m_width = right - m_x;
    }
    constexpr float yMin() const { return m_y; }
    // Moves the bottom edge and keeps the top edge.
    constexpr void SetYMin(float value)
    {
        const float top = yMax();
        m_y = value;
        m_height = top - m_y;
    }
    constexpr float xMax() const { return m_x + m_width; }
    // Moves the right edge and keeps the left edge.
    constexpr void SetXMax(float value) { m_width = value - m_x; }
    constexpr float yMax() const { return m_y + m_height; }
    // Moves the top edge and keeps the bottom edge.
    constexpr void SetYMax(float value) { m_height = value - m_y; }

    // True for xMin <= x < xMax and yMin <= y < yMax: the max edges are outside. A rectangle of
    // negative size contains nothing unless allowInverse, which reads it with its edges swapped.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    constexpr bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    constexpr bool Contains(Vector3 point, bool allowInverse) const
    {
        return allowInverse ? Normalised().Contains(point) : Contains(point);
    }
    // True when the interiors overlap (touching edges do not count).
    constexpr bool Overlaps(Rect other) const
    {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    constexpr bool Overlaps(Rect other, bool allowInverse) const
    {
        return allowInverse ? Normalised().Overlaps(other.Normalised()) : Overlaps(other);
    }

    // The point at normalised coordinates (each clamped to [0, 1]) inside the rectangle.
    static constexpr Vector2 NormalizedToPoint(Rect rectangle, Vector2 normalizedRectCoordinates)
    {
        return {Mathf::Lerp(rectangle.m_x, rectangle.xMax(), normalizedRectCoordinates.x),
                Mathf::Lerp(rectangle.m_y, rectangle.yMax(), normalizedRectCoordinates.y)};
    }
    // The normalised coordinates (each clamped to [0, 1]) of a point.
    static constexpr Vector2 PointToNormalized(Rect rectangle, Vector2 point)
    {
        return {Mathf::InverseLerp(rectangle.m_x, rectangle.xMax(), point.x),
                Mathf::InverseLerp(rectangle.m_y, rectangle.yMax(), point.y)};
    }

    // "(x:x, y:y, width:w, height:h)" with each value in format ("F2" when empty).
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const base::Culture& culture) const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;

private:
    // The same area with a non-negative width and height.
    constexpr Rect Normalised() const
    {
        Rect r = *this;
        if (r.m_width < 0.0f) {
            r.m_x += r.m_width;
            r.m_width = -r.m_width;
        }
        if (r.m_height < 0.0f) {
            r.m_y += r.m_height;
            r.m_height = -r.m_height;
        }
        return r;
    }

    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
};

// Composite-formatting hook: an empty spec gives ToString().
std::string FormatValue(Rect value, std::string_view spec, const base::Culture& culture);

} // namespace engine
