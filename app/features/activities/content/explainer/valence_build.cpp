#include "app/features/activities/content/explainer/valence_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kBlue = 0xFF5B8DEF;
constexpr quint32 kOrange = 0xFFFF7A45;
constexpr quint32 kNucleus = 0xFFE97A2B;

quint32 blend(quint32 from, quint32 to, double k)
{
    const QColor a = QColor::fromRgba(from), b = QColor::fromRgba(to);
    const auto mix = [k](int x, int y) { return int(std::lround(x + (y - x) * k)); };
    return qRgba(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), 255);
}

void drawElectron(QPainter& painter, QPointF centre, double d, double opacity, quint32 colour,
                  bool glow)
{
    if (opacity <= 0.01)
        return;
    if (glow) {
        painter.save();
        painter.setOpacity(0.3 * opacity);
        platform::ui::paintGlow(
            &painter,
            platform::ui::ShadowShape::ellipse(QRectF(centre - QPointF(1.9 * d, 1.9 * d),
                                                      QSizeF(3.8 * d, 3.8 * d))),
            QColor::fromRgba(kOrange), 12);
        painter.restore();
    }
    painter.setPen(QPen(withOpacity(AppColors::ink, opacity), 2.2));
    painter.setBrush(withOpacity(colour, opacity));
    painter.drawEllipse(centre, d, d);
    chargeSign(painter, centre, 1.35 * d, false, withOpacity(0xFFFFFFFF, opacity));
}

void paintValence(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double m = std::min(size.width(), size.height());
    const QPointF o(size.width() / 2, size.height() / 2);
    const double theta = 2 * M_PI * t;
    const double d = 0.062 * m, r1 = 0.19 * m, r2 = 0.37 * m;
    const ValenceLevels lv = valenceLevels(step, e);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.25 + 0.35 * lv.inner), 2.5));
    painter.drawEllipse(o, r1, r1);
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.25 + 0.35 * lv.outer), 2.5));
    painter.drawEllipse(o, r2, r2);
    if (lv.valence > 0.01) {
        const double pulse = 0.5 + 0.5 * std::sin(2 * theta);
        painter.setPen(QPen(withOpacity(kOrange, (0.35 + 0.3 * pulse) * lv.valence), 5));
        painter.drawEllipse(o, r2, r2);
    }
    ball(painter, o, 0.1 * m, kNucleus, 1,
         {.outline = 3, .highlight = 0.45, .highlightAt = {-0.3, -0.33}, .highlightRadius = 0.24});
    for (int k = 0; k < kValenceInner; ++k) {
        const double a = M_PI * k + 0.9 * theta;
        drawElectron(painter, o + r1 * QPointF(std::cos(a), std::sin(a)), d, lv.inner, kBlue, false);
    }
    const quint32 outer = blend(kBlue, kOrange, lv.valence);
    for (int k = 0; k < kValenceOuter; ++k) {
        const double a = M_PI * k / 2 + 0.55 * theta;
        drawElectron(painter, o + r2 * QPointF(std::cos(a), std::sin(a)), d, lv.outer, outer,
                     lv.valence > 0.05);
    }
    if (step > 3)
        starRing(painter, {.centre = o, .theta = theta, .distance = r2, .base = 1.25, .swing = 0.12,
                           .squash = 0.8, .colours = {0xFFFFD166, kOrange, kBlue}, .size = 0.7 * d});
}

}  // namespace

ValenceLevels valenceLevels(int step, double e)
{
    return {reveal(1, step, e), reveal(2, step, e), reveal(3, step, e)};
}

platform::ui::PainterPtr valencePainter(double t, double e, int step)
{
    return pictureOf(paintValence, t, e, step);
}

}  // namespace zirvel::explainer
