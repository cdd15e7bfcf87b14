#include "app/features/simulators/sims/microbe_culture/view/mc_flask_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::microbe {

using namespace ::zirvel::bio;

namespace {

constexpr QRgb kClearBroth = 0xFFF6EDCF;
constexpr QRgb kCloudyBroth = 0xFFD9BE6E;
constexpr QRgb kSediment = 0xFF9C8A4E;

const QPointF kDots[kMcFlaskDots] = {
    {21.2, -27.6},  {37.2, -18.6},  {35.5, -21.5},  {-2.0, -58.5},  {12.5, -10.9},  {-32.5, -13.2},
    {-20.3, -35.6}, {6.2, -31.7},   {-16.5, -59.3}, {29.5, -45.5},  {-28.6, -20.2}, {-30.3, -18.5},
    {-32.6, -27.9}, {21.4, -59.9},  {-19.2, -49.1}, {31.3, -8.9},   {33.0, -45.0},  {14.9, -32.0},
    {29.7, -49.4},  {39.2, -24.1},  {-16.9, -13.5}, {-25.0, -41.2}, {-28.1, -52.4}, {7.4, -44.3},
    {10.3, -59.8},  {-14.0, -42.4}, {-1.6, -17.4},  {-1.4, -43.6},  {-37.2, -23.4}, {-40.1, -9.3},
    {29.0, -21.0},  {16.8, -59.1},  {5.9, -41.0},   {-26.2, -59.5}, {30.1, -50.6},  {17.1, -49.8},
    {37.1, -11.7},  {-10.8, -42.1}, {22.8, -32.7},  {15.6, -54.4},  {30.2, -18.5},  {26.4, -58.1},
    {-9.9, -55.3},  {36.4, -28.2},  {31.3, -42.3},  {-15.7, -31.7},
};

const QPainterPath& settlePath()
{
    static const QPainterPath path = [] {
        QPainterPath p(QPointF(-40, -14));
        p.quadTo(QPointF(0, -8), QPointF(40, -14));
        return p;
    }();
    return path;
}

QRgb blend(QRgb a, QRgb b, double t)
{
    const auto mix = [&](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)),
                 mix(qAlpha(a), qAlpha(b)));
}

QRgb withAlpha(QRgb c, double alpha)
{
    return qRgba(qRed(c), qGreen(c), qBlue(c), int(std::lround(255 * std::clamp(alpha, 0.0, 1.0))));
}

}  // namespace

int mcFlaskDots(double turbidity)
{
    return int(std::lround(kMcFlaskDots * std::clamp(turbidity, 0.0, 1.0)));
}

void paintMcFlask(QPainter& p, QSizeF size, const McFlaskView& flask)
{
    const QRectF inner(4, 44, size.width() - 8, size.height() - 88);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    const double s = std::min(inner.width() / 124, inner.height() / 179);
    if (!(s > 0))
        return;
    const QPointF base(inner.center().x(), inner.bottom() - 12 * s);
    const BioKitLook& look = BioKitLook::standard();
    bkBench(p, look, QRectF(QPointF(0, base.y() - 27 * s), QPointF(size.width(), size.height())));
    const double c = std::clamp(flask.turbidity, 0.0, 1.0);
    const QRgb broth = blend(kClearBroth, kCloudyBroth, c);
    const int dots = mcFlaskDots(c);
    bioKitPlace(
        p, look, base,
        [&](QPainter& q, const BioKitLook& l) {
            paintFlBack(q, l);
            q.save();
            q.setClipPath(flClip(), Qt::IntersectClip);
            bkLiquid(q, l, broth, -60, 60, -67, 0, 0.6 + 0.32 * c, 2.6, false);
            if (c > 0.01)
                bkStroke(q, l, settlePath(), withAlpha(kSediment, 0.35 * c), 3, bk_style::roundCap);
            if (dots > 0) {
                QPainterPath spots;
                for (int i = 0; i < dots; ++i)
                    spots.addEllipse(kDots[i] + QPointF(0.7 * std::sin(flask.time * 1.3 + i), 0), 1,
                                     1);
                bkFill(q, l, spots, withAlpha(kSediment, 0.6 * l.alpha()));
            }
            q.restore();
            bkLiquidSurface(q, l, broth, 0, -67, 31.5, 4.1);
            // The glass in front and the cork never change: one kept picture over the broth.
            bkCached(q, l, QStringLiteral("mc-flask-front"), [](QPainter& f, const BioKitLook& fl) {
                paintFlFront(f, fl);
                bioKitPlace(f, fl, QPointF(0, -150), paintBgCork);
            });
        },
        s);
}

}  // namespace zirvel::microbe
