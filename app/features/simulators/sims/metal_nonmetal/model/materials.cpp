#include "app/features/simulators/sims/metal_nonmetal/model/materials.h"

namespace zirvel::mnm {

const std::vector<Material>& materials()
{
    static const std::vector<Material> table = {
        {QString::fromUtf8("Төмөр"), QString::fromUtf8("🔩"), true},
        {QString::fromUtf8("Зэс"), QString::fromUtf8("🟠"), true},
        {QString::fromUtf8("Алт"), QString::fromUtf8("🥇"), true},
        {QString::fromUtf8("Мод"), QString::fromUtf8("🪵"), false},
        {QString::fromUtf8("Резин"), QString::fromUtf8("🎈"), false},
        {QString::fromUtf8("Хүхэр"), QString::fromUtf8("🟡"), false},
    };
    return table;
}

CircuitGeometry circuitGeometry(QSizeF size)
{
    const double w = size.width(), h = size.height();
    CircuitGeometry g;
    g.bulbRadius = 0.16 * h;
    const double y = h > 260 ? 1.9 * g.bulbRadius : 0.26 * h;
    g.bulb = QPointF(0.5 * w, y);
    const double boxW = 0.34 * w, boxH = 0.24 * h;
    g.sample = QRectF(0.5 * w - boxW / 2, 0.78 * h - boxH / 2, boxW, boxH);
    const double a = g.bulbRadius;
    g.wireFrom[0] = QPointF(0.5 * w - 0.5 * a, y + a);
    g.wireTo[0] = QPointF(g.sample.left() + 10, g.sample.top());
    g.wireFrom[1] = QPointF(0.5 * w + 0.5 * a, y + a);
    g.wireTo[1] = QPointF(g.sample.right() - 10, g.sample.top());
    return g;
}

}  // namespace zirvel::mnm
