#include "app/features/simulators/sims/ion_test/model/ion_tube.h"

#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ion {

bool ionStageDrawn(QSizeF size)
{
    return size.width() >= kIonTubeMinCanvas && size.height() >= kIonTubeMinCanvas;
}

double ionEasedReveal(double reveal)
{
    if (!(reveal > 0))
        return 0;
    return platform::time::curves::easeOut(std::min(reveal, 1.0));
}

IonTubeGeometry ionTubeGeometry(QSizeF size, double reveal, double flick, int bubbles,
                                bool precipitate)
{
    const double W = size.width(), H = size.height();
    IonTubeGeometry g;
    g.cx = W / 2;
    g.b = std::min(0.42 * W, std::max(0.13 * H, 78.0));
    g.c = std::min(0.9 * H, 4.2 * g.b);
    g.left = g.cx - g.b / 2;
    g.top = (H - g.c) / 2;
    g.right = g.left + g.b;
    g.bottom = g.top + g.c;
    g.liquidTop = g.top + 0.3 * g.c;
    g.t = ionEasedReveal(reveal);
    const double column = g.bottom - g.liquidTop;
    const double half = g.b / 2;

    if (precipitate) {
        g.layer = 0.3 * column * g.t;
        g.surface = g.bottom - g.layer;
        for (int i = 0; i < kIonGrains; ++i) {
            const double x = g.cx + std::sin(1.77 * i) * 0.72 * half;
            const double y = g.surface + 5 + ((53 * i) % 100) / 100.0 * std::max(g.layer - 8, 4.0);
            g.grains.push_back({{x, y}, (i % 3) * 0.5 + 1.3});
        }
        for (int i = 0; i < kIonFlakes; ++i) {
            const double x = g.cx + std::sin(2.13 * i) * 0.62 * half;
            const double y0 = g.liquidTop + 6 + ((37 * i) % 100) / 100.0 * (column - 24);
            const double y = y0 + (g.surface - 6 - y0) * g.t;
            g.flakes.push_back({{x, y}, (i % 3) * 0.6 + 1.6});
        }
    }
    for (int i = 0; i < bubbles; ++i) {
        const double m = std::fmod(double(i) / bubbles + flick, 1.0);
        const double phase = m < 0 ? m + 1 : m;
        const double x = g.cx + std::sin(3.31 * i + 6.283 * phase) * 0.5 * half;
        const double y = g.bottom - 8 - phase * (column - 6);
        g.bubbles.push_back({{x, y}, (i % 3) * 0.9 + 1.8});
    }
    g.highlight = QRectF(g.cx - 0.62 * half, g.top + 8, 4.5, 0.58 * g.c);
    g.meniscus = QRectF(g.cx - (g.b - 6) / 2, g.liquidTop - 3, g.b - 6, 6);
    g.rim = QRectF(g.cx - g.b / 2, g.top - 3.5, g.b, 7);
    return g;
}

IonBurnerGeometry ionBurnerGeometry(QSizeF size)
{
    const double W = size.width(), H = size.height();
    IonBurnerGeometry g;
    g.cx = W / 2;
    g.a = std::min(0.44 * W, 84.0);
    g.bh = std::min(0.26 * H, 54.0);
    g.n = std::min(0.08 * H, 13.0);
    g.e = 0.95 * H - g.bh;
    g.f = g.e - g.n - 8;
    g.fh = std::clamp(std::min(0.52 * H, g.f - 4), 20.0, 200.0);
    g.haloCentre = QPointF(g.cx, g.f - 0.42 * g.fh);
    g.body = QRectF(g.cx - g.a / 2, g.e, g.a, g.bh);
    g.shadeFrom = g.e + 0.42 * g.bh;
    g.collar = QRectF(g.cx - 15, g.e - 6, 30, 9);
    g.neck = QRectF(g.cx - 8, g.e - g.n - 4, 16, g.n + 6);
    g.nozzle = QRectF(g.cx - 3, g.f, 6, 9);
    g.flameBase = QPointF(g.cx, g.f + 4);
    g.flameHalfWidth = std::max(0.16 * g.a, 9.0);
    const double tipY = g.f - 0.52 * g.fh;
    g.tip = QPointF(g.cx + 2, tipY);
    g.wireStart = QPointF(W - 6, tipY - 0.2 * H);
    g.wireControl1 = QPointF(0.74 * W, tipY - 0.12 * H);
    g.wireControl2 = QPointF(g.cx + 0.17 * W, tipY - 3);
    return g;
}

}  // namespace zirvel::ion
