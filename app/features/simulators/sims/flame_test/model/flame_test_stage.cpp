#include "app/features/simulators/sims/flame_test/model/flame_test_stage.h"

#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ft {

namespace {

double hash(int k)
{
    return fractSinHash(k);
}

}  // namespace

QRectF ftOval(QPointF c, double w, double h)
{
    return {c.x() - w / 2, c.y() - h / 2, w, h};
}

FtStageGeometry ftStageGeometry(const FtStageInputs& in, QSizeF size, double t, double d)
{
    FtStageGeometry g;
    const double W = size.width(), H = size.height(), cx = W / 2;
    const double R = std::min(0.52 * W, 300.0), e = 0.24 * R;
    g.dishWidth = R;
    g.dishHeight = e;
    g.dishCentre = QPointF(cx, 0.8 * H);
    g.dish = ftOval(g.dishCentre, R, e);
    g.shadow = ftOval(QPointF(cx, 0.8 * H + 0.42 * e), 1.14 * R, 0.6 * e);
    g.well = ftOval(QPointF(cx, 0.8 * H - 0.06 * e), 0.8 * R, 0.56 * e);

    for (int i = 0; i < 24; ++i)
        g.backdrop.push_back({QPointF(hash(3 * i + 1) * W, hash(7 * i + 2) * H), 0.9});

    const QPointF wellCentre = g.well.center();
    if (in.showPool) {
        const double p = g.well.width() * (0.35 + 0.45 * std::min(in.ethanol / 10.0, 1.0));
        g.pool = ftOval(wellCentre, p, 0.32 * p);
    }
    if (in.saltDrops > 0) {
        const int n = std::min(in.saltDrops + 4, 16);
        for (int i = 0; i < n; ++i)
            g.specks.push_back(
                {QPointF(wellCentre.x() + (hash(5 * i + 3) - 0.5) * 0.55 * g.well.width(),
                         wellCentre.y() + (hash(11 * i + 4) - 0.5) * 0.5 * g.well.height()),
                 1.1 + 1.4 * hash(i)});
    }

    if (in.lit) {
        g.flame = true;
        g.glowRadius = 0.95 * R;
        const double fill = std::min(in.ethanol / 8.0, 1.0);
        g.base = QPointF(cx, 0.8 * H - 0.18 * e);
        const double L = (0.24 + 0.2 * fill) * H;
        const double F = 0.17 * R + 0.04 * L;
        g.flameHeight = L;
        g.halfWidth = F;
        g.haloCentre = QPointF(cx, g.base.y() - 0.45 * L);
        g.haloRadius = 0.85 * L;
        g.tongues = {{{L, F, 0}, {0.78 * L, 0.7 * F, 2.1}, {0.5 * L, 0.42 * F, 4.2},
                      {0.2 * L, 0.8 * F, 1.3}}};
        if (in.spark) {
            for (int i = 0; i < 16; ++i) {
                const double p = labFract(hash(13 * i + 7) + 1.6 * t);
                g.sparks.push_back({QPointF(cx + std::sin(2.399 * i) * F * (0.5 + 1.6 * p),
                                            g.base.y() - (0.25 + 1.2 * p) * L),
                                    1.1 + 0.7 * (i % 3), p,
                                    std::clamp(0.95 * (1 - p), 0.0, 1.0)});
            }
        }
    }

    const double T = std::clamp(0.05 * W, 12.0, 20.0);
    const double x0 = cx - T / 2;
    g.tubeWidth = T;
    g.glass = QRectF(QPointF(x0, -4), QPointF(x0 + T, 0.15 * H));
    g.liquid = QRectF(QPointF(x0 + 2.5, 0), QPointF(x0 + T - 2.5, 0.15 * H));
    const double S = std::clamp(0.045 * H, 9.0, 15.0);
    g.stopcock = S;
    g.stopcockBody = ftOval(QPointF(cx, 0.15 * H + S / 2 + 2), 3.1 * T, S);
    g.handle = ftOval(QPointF(cx + 1.95 * T, g.stopcockBody.center().y()), 7, 1.7 * S);
    g.highlight = ftOval(QPointF(cx, g.stopcockBody.center().y() - 0.22 * S),
                         0.9 * g.stopcockBody.width(), 0.3 * S);
    const double bottom = g.stopcockBody.bottom();
    g.tip << QPointF(x0, bottom) << QPointF(x0 + T, bottom) << QPointF(cx + 1.6, 0.285 * H)
          << QPointF(cx - 1.6, 0.285 * H);

    if (d > 0 && d < 1) {
        const double k = platform::time::curves::easeIn(d);
        const double y0 = 0.285 * H + 4, y1 = 0.8 * H - 0.3 * e;
        g.drop = QPointF(cx, y0 + (y1 - y0) * k);
    }
    return g;
}

}  // namespace zirvel::ft
