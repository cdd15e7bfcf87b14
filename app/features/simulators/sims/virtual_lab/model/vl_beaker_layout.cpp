#include "app/features/simulators/sims/virtual_lab/model/vl_beaker_layout.h"

#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/model/lab_numerals.h"
#include "app/features/simulators/sims/virtual_lab/model/lab_ui.h"
#include "platform/time/curves.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace zirvel::vl {

VlBeakerLayout vlBeakerLayout(QSizeF canvas, double volumeMl)
{
    VlBeakerLayout l;
    const double W = canvas.width();
    const double H = canvas.height();
    l.beaker = QRectF(0.16 * W, 0.14 * H, 0.68 * W, 0.80 * H);
    l.glass = labGlass(LabVessel::beaker, l.beaker);
    const QRectF inner = l.glass->interior().boundingRect();
    l.fill = std::clamp(volumeMl / 350, 0.0, 1.0);
    l.levelY = l.beaker.bottom() - l.beaker.height() * l.fill;
    l.floorY = l.glass->levelY(0);
    l.surfaceY = std::min(l.levelY, l.floorY - 1);
    const double top = std::min(l.surfaceY + 0.136 * l.glass->halfWidthAt(l.surfaceY), l.floorY);
    l.liquid = QRectF(QPointF(inner.left(), top), QPointF(inner.right(), l.floorY));
    l.pieceSize = 0.17 * l.beaker.width();
    return l;
}

int vlMetalPieceCount(double mol)
{
    return std::clamp(int(std::lround(mol)), 1, 3);
}

double vlSedimentHeight(double beakerHeight, double progress, bool grows)
{
    double g = 1;
    if (grows) {
        const double k = std::clamp(progress / 0.8, 0.0, 1.0);
        g = platform::time::curves::easeOut(k);
    }
    return 0.065 * beakerHeight * (0.25 + 0.75 * g);
}

std::vector<VlSplashDrop> vlSplashDrops(int vigor, double phase, double size)
{
    std::vector<VlSplashDrop> drops;
    if (vigor <= 2)
        return drops;
    const int count = vigor < 4 ? 5 : 9;
    for (int i = 0; i < count; ++i) {
        const double q = std::fmod(labHash(i) + 3 * phase, 1.0);
        double rise = std::sin(std::numbers::pi * q) * size * (0.6 + 0.6 * labHash(i + 3));
        if (vigor >= 4)
            rise *= 1.3;
        const double side = (labHash(i + 9) - 0.5) * 1.4 * size * q;
        drops.push_back({QPointF(side, -rise), 1.2 + 1.1 * labHash(i + 5)});
    }
    return drops;
}

namespace {
std::deque<std::pair<QRectF, QBrush>>& steelCache()
{
    static std::deque<std::pair<QRectF, QBrush>> cache;
    return cache;
}
}  // namespace

QBrush vlSteelFor(const QRectF& rect)
{
    auto& cache = steelCache();
    for (const auto& [r, brush] : cache)
        if (r == rect)
            return brush;
    if (cache.size() > 3)
        cache.pop_front();
    QLinearGradient g(rect.left(), 0, rect.right(), 0);
    g.setColorAt(0, QColor::fromRgba(0xFFE3E7EB));
    g.setColorAt(0.45, QColor::fromRgba(0xFFAEB6BE));
    g.setColorAt(1, QColor::fromRgba(0xFF59626A));
    g.setSpread(QGradient::PadSpread);
    cache.emplace_back(rect, QBrush(g));
    return cache.back().second;
}

int vlSteelCacheSize()
{
    return int(steelCache().size());
}

bool vlSteelCached(const QRectF& rect)
{
    const auto& cache = steelCache();
    return std::any_of(cache.begin(), cache.end(), [&](const auto& e) { return e.first == rect; });
}

VlMarks vlMarks(const QRectF& r, std::optional<quint32> liquid, std::optional<double> surfaceY)
{
    VlMarks out;
    const double gw = r.width();
    if (gw < 60)
        return out;
    const bool numbers = gw >= 125;
    const double k = gw / 118;
    const double ks = std::clamp(k, 0.55, 1.6);
    out.stroke = 1.3 * ks;
    const quint32 ink = kLabLook.inkColor;
    const quint32 contrast = liquid && surfaceY ? labMarksColor(kLabLook, liquid) : ink;
    const double cx = r.center().x();
    out.numeralSize = numbers ? labNumeralSize(8.5 * ks) : 0;
    std::vector<QRectF> boxes;
    for (int ml = 50; ml <= 300; ml += 50) {
        VlMark m;
        m.major = ml % 100 == 50;
        m.y = r.bottom() - ml / 350.0 * r.height();
        m.x0 = cx + (m.major ? 16 : 22) * k;
        m.x1 = cx + 34 * k;
        m.color = surfaceY && m.y > *surfaceY ? contrast : ink;
        if (numbers && m.major) {
            m.numeral = labNumeralBox(QString::number(ml), m.color, out.numeralSize, cx + 12 * k,
                                      true, m.y + 3 * k);
            boxes.push_back(m.numeral);
        }
        out.marks.push_back(m);
    }
    out.numerals =
        numbers && out.numeralSize > 0 && labNumeralsFit(boxes, cx - 55 * k, cx + 16 * k);
    return out;
}

}  // namespace zirvel::vl
