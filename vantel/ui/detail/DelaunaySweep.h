#pragma once
// The triangulation with the sweep's retirement switched on or off. Off, every triangle stays active until
// the end, which gives the same triangles (in another order) at the cost of testing them all at each
// insertion: the baseline the sweep is measured against.

#include "platform/engine/math/Vector3.h"
#include "vantel/ui/PolygonDelaunayResult2D.h"
#include "vantel/ui/PolygonPoint2D.h"
#include "vantel/ui/PolygonTriangle2D.h"

#include <cstdint>
#include <vector>

namespace QX::Vantel::UI::detail {

enum class SweepRetirement
{
    On,
    Off
};

PolygonDelaunayResult2D BuildDelaunay2D(const std::vector<engine::Vector3>& vertexs,
                                        const std::vector<int32_t>* polygonBoundsPointIndexs,
                                        SweepRetirement retirement);

std::vector<PolygonTriangle2D> InsertPoint(const PolygonPoint2D& point, std::vector<PolygonTriangle2D>& active,
                                           SweepRetirement retirement);

} // namespace QX::Vantel::UI::detail
