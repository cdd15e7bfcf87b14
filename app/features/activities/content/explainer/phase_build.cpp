#include "app/features/activities/content/explainer/phase_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_kit.h"
#include "app/features/activities/content/explainer/metallic_build.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kSolid = 0xFF5B8DEF;
constexpr quint32 kLiquid = 0xFF17B6A6;
constexpr quint32 kGas = 0xFFFF7A45;

QColor mix(quint32 a, quint32 b, double f)
{
    const QColor x = QColor::fromRgba(a);
    const QColor y = QColor::fromRgba(b);
    f = std::clamp(f, 0.0, 1.0);
    return QColor::fromRgbF(x.redF() + (y.redF() - x.redF()) * f,
                            x.greenF() + (y.greenF() - x.greenF()) * f,
                            x.blueF() + (y.blueF() - x.blueF()) * f);
}

QColor withAlpha(QColor c, double opacity)
{
    c.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return c;
}

double level(int step)
{
    return step <= 1 ? 0.0 : step == 2 ? 1.0 : 2.0;
}

QPointF homeFor(int i, double lambda, const QRectF& box, double r)
{
    const double cw = box.width();
    const double ch = box.height();
    const double spacing = 2.35 * r;
    const QPointF solid(box.center().x() - 1.5 * spacing + (i % 4) * spacing,
                        box.bottom() - 2.4 * r - 3 * spacing + (i / 4) * spacing);
    const QPointF liquid(box.left() + (0.1 + 0.8 * metallicHash(11 + i)) * cw,
                         box.top() + (0.48 + 0.46 * metallicHash(19 + i)) * ch);
    const QPointF gas(box.left() + (0.08 + 0.84 * metallicHash(23 + i)) * cw,
                      box.top() + (0.08 + 0.82 * metallicHash(31 + i)) * ch);
    if (lambda <= 1)
        return solid + (liquid - solid) * lambda;
    return liquid + (gas - liquid) * std::clamp(lambda - 1, 0.0, 1.0);
}

void particle(QPainter& painter, QPointF c, const QColor& colour, double rho, double alpha)
{
    painter.setPen(QPen(withAlpha(QColor::fromRgba(AppColors::ink), alpha), 2));
    painter.setBrush(withAlpha(colour, alpha));
    painter.drawEllipse(c, rho, rho);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, int(255 * 0.5 * alpha)));
    painter.drawEllipse(c + QPointF(-0.3 * rho, -0.32 * rho), 0.24 * rho, 0.24 * rho);
}

void thermometer(QPainter& painter, const QRectF& box, double f)
{
    f = std::clamp(f, 0.0, 1.0);
    const double w = box.width();
    const double cx = box.center().x();
    const QPointF bulb(cx, box.bottom() - 0.55 * w);
    const double top = box.top() + 0.2 * w;
    const QRectF tube(cx - 0.25 * w, top, 0.5 * w, bulb.y() - top);
    const double bulbR = 0.55 * w;
    // The outline under the fills, so tube and bulb read as one shape without a path union.
    painter.setPen(QPen(withAlpha(QColor::fromRgba(AppColors::ink), 0.7), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(tube, 0.25 * w, 0.25 * w);
    painter.drawEllipse(bulb, bulbR, bulbR);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 191));
    painter.drawRoundedRect(tube, 0.25 * w, 0.25 * w);
    painter.drawEllipse(bulb, bulbR, bulbR);
    const double length = bulb.y() - top;
    const double inner = 0.25 * w - 2.5;
    painter.setBrush(mix(kSolid, kGas, f));
    painter.drawRoundedRect(QRectF(cx - inner, bulb.y() - f * length, 2 * inner, f * length), inner,
                            inner);
    painter.drawEllipse(bulb, bulbR - 2.5, bulbR - 2.5);
}

class PhasePicture : public StepPicture {
public:
    using StepPicture::StepPicture;
    void paint(QPainter& painter, QSizeF size) const override
    {
        const PhaseScene s = phaseScene(size, m_t, m_e, m_step);
        const QRectF c = s.container;
        // The stars circle about the container's middle.
        const double d = 0.62 * std::min(c.width(), c.height()) + s.particleRadius;
        const QRectF reach = QRectF(QPointF(0, 0), size) | c.adjusted(-4, -4, 4, 4)
                             | QRectF(c.center() - QPointF(d, d), QSizeF(2 * d, 2 * d))
                             | s.thermometer.adjusted(-4, -4, 4, 4);
        paintPictureLayer(painter, reach, [&](QPainter& p) { paintScene(p, size, s); });
    }

private:
    void paintScene(QPainter& painter, QSizeF, const PhaseScene& s) const
    {
        const double theta = 2 * M_PI * m_t;
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF c = s.container;
        // The container and the thermometer stand still but while the thermometer rises: drawn
        // once per size and level.
        const auto still = [&s, c](QPainter& p) {
            p.setBrush(QColor(255, 255, 255, 82));
            p.setPen(QPen(withAlpha(QColor::fromRgba(AppColors::ink), 0.7), 3.5));
            p.drawPath(platform::ui::roundedRectPath(c, 12, 28));
            thermometer(p, s.thermometer, s.thermometerFill);
        };
        const bool rising = (m_step == 2 || m_step == 3) && m_e < 1;
        if (rising)
            still(painter);
        else
            stillLayer(painter,
                       QStringLiteral("phase-still:%1:%2:%3")
                           .arg(c.width())
                           .arg(c.height())
                           .arg(s.thermometerFill),
                       (c | s.thermometer).adjusted(-4, -4, 4, 4), still);
        const double r = s.particleRadius;
        for (int i = 0; i < 16; ++i) {
            const QColor colour = s.ring ? mix(kSolid, kLiquid, metallicHash(i)) : s.colour;
            particle(painter, s.particles[size_t(i)], colour, s.scale * r, s.ring ? 0.8 : 1.0);
        }
        static constexpr quint32 colours[] = {0xFFFFD166, kGas, kLiquid};
        const double m = std::min(c.width(), c.height());
        for (int i = 0; i < s.stars; ++i) {
            const double twinkle = std::sin(1.7 * i + 3 * theta);
            const double d = m * (0.5 + 0.08 * std::sin(2 * theta + i));
            const double a = 2 * i * M_PI / 7 + 0.5 * theta;
            star(painter, c.center() + QPointF(d * std::cos(a), 0.7 * d * std::sin(a)),
                 withAlpha(QColor::fromRgba(colours[i % 3]), 0.5 + 0.5 * twinkle),
                 0.55 * r * (1.2 + 0.5 * twinkle));
        }
    }
};

}  // namespace

double phaseState(int step, double e)
{
    return easedLevel(level, step, e);
}

PhaseScene phaseScene(QSizeF size, double t, double e, int step)
{
    PhaseScene s;
    const double W = size.width();
    const double H = size.height();
    const double theta = 2 * M_PI * t;
    s.thermometer = QRectF(0.015 * W, 0.1 * H, 0.12 * W, 0.84 * H);
    s.container = QRectF(0.2 * W, 0.06 * H, 0.78 * W, 0.88 * H);
    const QRectF& box = s.container;
    const double r = 0.052 * box.width();
    const QPointF k = box.center();
    s.particleRadius = r;
    s.state = phaseState(step, e);
    const double lambda = s.state;
    s.thermometerFill = step == 0 ? 0.12 : 0.16 + 0.32 * lambda;
    if (step <= 0) {
        s.ring = true;
        const double m = std::min(box.width(), box.height());
        for (int i = 0; i < 16; ++i) {
            const double a = 2 * M_PI * i / 16 + 0.25 * theta;
            const double rho = m * (0.12 + 0.07 * metallicHash(i + 2))
                               * (0.9 + 0.18 * (0.5 + 0.5 * std::sin(theta)));
            s.particles[size_t(i)] = k + QPointF(rho * std::cos(a), 0.78 * rho * std::sin(a));
            s.homes[size_t(i)] = s.particles[size_t(i)];
        }
        return s;
    }
    s.scale = step == 1 ? std::clamp(platform::time::curves::easeOutBack(std::clamp(e, 0.0, 1.0)),
                                     0.0, 1.0)
                        : 1.0;
    s.jiggle = lambda <= 1 ? 0.28 * r + (0.95 * r - 0.28 * r) * lambda
                           : 0.95 * r + (2.4 * r - 0.95 * r) * (lambda - 1);
    s.colour = lambda <= 1 ? mix(kSolid, kLiquid, lambda) : mix(kLiquid, kGas, lambda - 1);
    for (int i = 0; i < 16; ++i) {
        const QPointF home = homeFor(i, lambda, box, r);
        const double phase = (0.6 + 0.95 * lambda) * theta * (0.7 + 0.9 * metallicHash(i + 3));
        QPointF p = home
                    + QPointF(s.jiggle * std::sin(6.283 * metallicHash(i + 1) + phase),
                              s.jiggle * std::cos(1.13 * phase + 6.283 * metallicHash(i + 7)));
        p.setX(std::clamp(p.x(), box.left() + r, box.right() - r));
        p.setY(std::clamp(p.y(), box.top() + r, box.bottom() - r));
        s.homes[size_t(i)] = home;
        s.particles[size_t(i)] = p;
    }
    s.stars = step == 4 ? 7 : 0;
    return s;
}

platform::ui::PainterPtr phasePainter(double t, double e, int step)
{
    return std::make_shared<PhasePicture>(t, e, step);
}

}  // namespace zirvel::explainer
