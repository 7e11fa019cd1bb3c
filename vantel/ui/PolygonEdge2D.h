#pragma once

#include "vantel/ui/PolygonPoint2D.h"

#include <cstdint>

namespace QX::Vantel::UI {

// A segment between two points of a triangulation, kept in construction order. Edges compare by key only:
// the key names the unordered pair of end-point indices exactly, so A to B and B to A share it and no two
// other pairs do.
struct PolygonEdge2D
{
    PolygonEdge2D() = default;
    PolygonEdge2D(const PolygonPoint2D& a, const PolygonPoint2D& b)
        : key(KeyOf(a.index, b.index)), vertexA(a), vertexB(b)
    {
    }

    // The key of the pair (a, b), whatever their order: the place of the pair in the triangle of all
    // pairs (larger index major), so every pair of non-negative 32-bit indices gets its own.
    static constexpr int64_t KeyOf(int32_t a, int32_t b)
    {
        const int64_t low = a < b ? a : b;
        const int64_t high = a < b ? b : a;
        return high * (high + 1) / 2 + low;
    }

    friend bool operator==(const PolygonEdge2D& left, const PolygonEdge2D& right) { return left.key == right.key; }

    int64_t key = 0;
    PolygonPoint2D vertexA;
    PolygonPoint2D vertexB;
};

} // namespace QX::Vantel::UI
