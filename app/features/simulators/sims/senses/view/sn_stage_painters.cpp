#include "app/features/simulators/sims/senses/view/sn_stage_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/senses/model/sn_fits.h"
#include "app/features/simulators/sims/senses/model/sn_model.h"
#include "platform/time/curves.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::senses {

using namespace zirvel::bio;

namespace {

struct SnWave {
    QPointF centre;
    double rx, ry, alpha;
};
constexpr SnWave kWaves[] = {{{11.7, 136.3}, 12.2, 17.4, 0.45},
                             {{22.0, 136.3}, 19.9, 28.4, 0.65},
                             {{32.2, 136.3}, 27.7, 39.5, 0.85}};

double eased(double phase)
{
    return platform::time::curves::easeInOut(std::clamp(phase, 0.0, 1.0));
}

QString scaledKey(const char* name, double scale)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(std::lround(100 * scale));
}

}  // namespace

void SnEarPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const SnEarFit fit = SnEarFit::of(size);
    const double a = fit.scale;
    p.fillRect(QRectF(QPointF(), size), QColor::fromRgba(0xFFFBEFE4));
    p.save();
    p.setClipRect(QRectF(QPointF(), size));

    if (m_step > 0) {
        for (const SnWave& w : kWaves) {
            const QPointF c = fit.to(w.centre);
            const QRectF box(c.x() - w.rx * a, c.y() - w.ry * a, 2 * w.rx * a, 2 * w.ry * a);
            QPainterPath half;
            half.arcMoveTo(box, 90);
            half.arcTo(box, 90, -180);
            bkStroke(p, look, half, bkA(0xFF3D84C6, w.alpha), 2.4 * a, bk_style::round);
        }
    }

    const int step = m_step;
    const double phase = m_phase;
    const std::optional<double> place = m_place;
    const auto figure = [a, step, phase, place](QPainter& q, const BioKitLook& l) {
        bkCached(q, l, scaledKey("sn-ear-section", a), paintBoEarSection);
        if (step == 3 || step == 4) {
            q.save();
            q.translate(1.5 * (step == 3 ? eased(phase) : 1.0), 0);
            paintBoOssicles(q, l);
            q.restore();
        }
        QPainterPath nerve(QPointF(132, -16));
        nerve.cubicTo(141, -32, 145, -50, 146.5, -66);
        bkInk(q, l, nerve, 5.7, 1, bk_style::round);
        bkStroke(q, l, nerve, 0xFFF4C430, 3.3, bk_style::round);
        bioKitPlace(q, l, QPointF(143.4, -91.8),
                    [a](QPainter& r, const BioKitLook& m) {
                        bkCached(r, m, scaledKey("sn-ear-brain", a), paintBoBrain);
                    },
                    0.295);
        if (place) {
            const QPointF c = snCochleaKit(1 - *place);
            QPainterPath dot;
            dot.addEllipse(c, 4.6, 4.6);
            bkFill(q, l, dot, 0xFFFFFFFF);
            bkInk(q, l, dot, 1.8);
            QPainterPath inner;
            inner.addEllipse(c, 2.2, 2.2);
            bkFill(q, l, inner, 0xFF3D84C6);
        }
        if (step >= 1) {
            const int s = std::min(step, kSnEarStepCount);
            const QPointF from = kSnEarStations[static_cast<std::size_t>(s - 1)];
            const QPointF to = kSnEarStations[static_cast<std::size_t>(s)];
            const QPointF m = from + (to - from) * eased(phase);
            bkSoftOval(q, l, QRectF(m.x() - 10.7, m.y() - 10.7, 21.4, 21.4), 0x8CFFD166, 3.3);
            QPainterPath ring;
            ring.addEllipse(m, 7.4, 7.4);
            bkStroke(q, l, ring, 0xFF3D84C6, 2);
        }
    };
    bioKitPlace(p, look, fit.to(kSnEarFigureX, kSnEarFigureY), figure, kSnEarFigureScale * a);
    p.restore();
}

bool SnEarPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SnEarPainter&>(old);
    return o.m_step != m_step || o.m_phase != m_phase || o.m_place != m_place;
}

QPointF SnPupilChartPainter::at(QSizeF size, double light, double pupilMm)
{
    const double h = size.height() - 23;
    const double l = std::clamp(light, 0.0, 1.0);
    const double d = std::clamp(pupilMm, 2.0, 8.0);
    return {40 + l * (size.width() - 47), 7 + (8 - d) / 6 * h};
}

void SnPupilChartPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const double h = size.height() - 23;
    for (int i = 0; i <= 3; ++i) {
        const double y = 7 + i * h / 3;
        QPainterPath grid(QPointF(40, y));
        grid.lineTo(size.width() - 7, y);
        bkStroke(p, look, grid, bkA(kBkInk, 0.12), 1);
    }
    QPainterPath steady(at(size, 0, snPupilFor(0)));
    steady.lineTo(at(size, 1, snPupilFor(1)));
    bkStroke(p, look, steady, 0xFF3D84C6, 2.5);
    QPainterPath point;
    point.addEllipse(at(size, m_light, m_pupil), 5, 5);
    bkFill(p, look, point, 0xFFE8873A);
    bkStroke(p, look, point, kBkInk, 1.3);
}

bool SnPupilChartPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SnPupilChartPainter&>(old);
    return o.m_light != m_light || o.m_pupil != m_pupil;
}

}  // namespace zirvel::senses
