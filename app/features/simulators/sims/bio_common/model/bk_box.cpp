#include "app/features/simulators/sims/bio_common/model/bk_box.h"

#include <algorithm>

namespace zirvel::bio {

QRectF bkOutlineBox(const QPainterPath& path)
{
    if (path.isEmpty())
        return {};
    double left = path.elementAt(0).x, right = left;
    double top = path.elementAt(0).y, bottom = top;
    auto take = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    QPointF last(path.elementAt(0).x, path.elementAt(0).y);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPointF c1(e.x, e.y);
            const QPointF c2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            const QPointF end(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            for (int k = 1; k <= 12; ++k) {
                const double t = k / 12.0, u = 1 - t;
                const QPointF q =
                    u * u * u * last + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end;
                take(q.x(), q.y());
            }
            last = end;
            i += 2;
            continue;
        }
        take(e.x, e.y);
        last = QPointF(e.x, e.y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace zirvel::bio
