#include "app/features/simulators/sims/bio_common/model/bio_poly_path.h"

namespace zirvel {

QPainterPath f2PolyPath(const std::vector<QPointF>& points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    path.closeSubpath();
    return path;
}

}  // namespace zirvel
