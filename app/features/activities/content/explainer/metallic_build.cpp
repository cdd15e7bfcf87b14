#include "app/features/activities/content/explainer/metallic_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kMetal = 0xFF5B8DEF;
constexpr quint32 kElectron = 0xFFFF7A45;
constexpr quint32 kYellow = 0xFFFFD166;

QColor withAlpha(quint32 argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return c;
}

class MetallicPicture : public StepPicture {
public:
    using StepPicture::StepPicture;
    void paint(QPainter& painter, QSizeF size) const override
    {
        const MetallicScene s = metallicScene(size, m_t, m_e, m_step);
        const double rho = s.ionRadius;
        const QPointF centre(size.width() / 2, size.height() / 2);
        // The stars circle beyond the lattice; electrons wander with their glows.
        const double d = 1.65 * s.spacing + rho;
        QRectF reach =
            QRectF(QPointF(0, 0), size) | QRectF(centre - QPointF(d, d), QSizeF(2 * d, 2 * d));
        for (QPointF c : s.ions)
            reach |= QRectF(c - QPointF(1.5 * rho, 1.5 * rho), QSizeF(3 * rho, 3 * rho));
        for (QPointF c : s.electrons)
            reach |= QRectF(c - QPointF(rho + 12, rho + 12), QSizeF(2 * rho + 24, 2 * rho + 24));
        paintPictureLayer(painter, reach, [&](QPainter& p) { paintScene(p, size, s); });
    }

private:
    void paintScene(QPainter& painter, QSizeF size, const MetallicScene& s) const
    {
        const double rho = s.ionRadius;
        const double theta = 2 * M_PI * m_t;
        const QPointF centre(size.width() / 2, size.height() / 2);
        painter.setRenderHint(QPainter::Antialiasing);
        if (s.rings) {
            const double p = 0.5 + 0.5 * std::sin(2 * theta);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withAlpha(kYellow, 0.4 + 0.3 * p), 3.5));
            for (const QPointF& ion : s.ions)
                painter.drawEllipse(ion, (1.18 + 0.07 * p) * rho, (1.18 + 0.07 * p) * rho);
        }
        const auto ions = [&s, rho](QPainter& p) {
            for (const QPointF& ion : s.ions) {
                p.setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
                p.setBrush(QColor::fromRgba(kMetal));
                p.drawEllipse(ion, rho, rho);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 102));
                p.drawEllipse(ion + QPointF(-0.3 * rho, -0.32 * rho), 0.22 * rho, 0.22 * rho);
                if (s.ionised > 0.01)
                    chargeSign(p, ion, rho, true, withAlpha(0xFFFFFFFF, s.ionised));
            }
        };
        // The settled lattice of charged ions stands still: drawn once per size.
        if (s.lattice >= 1 && s.ionised >= 1) {
            const double half = s.spacing + 1.2 * rho;
            stillLayer(painter,
                       QStringLiteral("metallic-ions:%1:%2").arg(size.width()).arg(size.height()),
                       QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half)), ions);
        } else {
            ions(painter);
        }
        if (s.ionised > 0.01 || s.sea > 0.01) {
            const double r = 0.28 * rho;
            const double a = s.ionised;
            for (const QPointF& e : s.electrons) {
                softGlow(painter, e, 0, QColor::fromRgba(kElectron), 0.25 * a, (1.7 * r + 10) / 2);
                painter.setPen(QPen(withAlpha(AppColors::ink, a), 2));
                painter.setBrush(withAlpha(kElectron, a));
                painter.drawEllipse(e, r, r);
                chargeSign(painter, e, 1.4 * r, false, withAlpha(0xFFFFFFFF, a));
            }
        }
        static constexpr quint32 colours[] = {kYellow, kElectron, kMetal};
        for (int j = 0; j < s.stars; ++j) {
            const double twinkle = std::sin(1.7 * j + 3 * theta);
            const double d = (1.5 + 0.12 * std::sin(2 * theta + j)) * s.spacing;
            const double angle = 2 * j * M_PI / 7 + 0.5 * theta;
            star(painter, centre + QPointF(d * std::cos(angle), 0.7 * d * std::sin(angle)),
                 withAlpha(colours[j % 3], 0.5 + 0.5 * twinkle), 0.3 * rho * (1.2 + 0.5 * twinkle));
        }
    }
};

// 0 before `step`, the eased entrance during it, 1 after.
double stage(int at, int step, double e)
{
    return step < at ? 0.0 : step == at ? ease(e) : 1.0;
}

}  // namespace

double metallicHash(double k)
{
    const double v = std::sin(127.1 * k + 311.7) * 43758.5453;
    return v - std::floor(v);
}

MetallicScene metallicScene(QSizeF size, double t, double e, int step)
{
    MetallicScene s;
    const double side = std::min(size.width(), size.height());
    const double d = 0.27 * side;
    const double rho = 0.11 * side;
    const double theta = 2 * M_PI * t;
    const QPointF c(size.width() / 2, size.height() / 2);
    s.spacing = d;
    s.ionRadius = rho;
    s.lattice = stage(1, step, e);
    s.ionised = stage(2, step, e);
    s.sea = stage(3, step, e);
    for (int i = 0; i < 9; ++i) {
        const QPointF heap =
            c
            + QPointF((metallicHash(i + 1) - 0.5) * 1.7 * d, (metallicHash(i + 7) - 0.5) * 1.4 * d)
            + QPointF(3 * std::sin(theta + i), 3 * std::cos(theta + 1.3 * i));
        const QPointF place = c + QPointF((i % 3 - 1) * d, (i / 3 - 1) * d);
        s.ions[size_t(i)] = heap + (place - heap) * s.lattice;
    }
    for (int j = 0; j < 9; ++j) {
        const double phi = 2 * M_PI * metallicHash(j + 3);
        const QPointF own = s.ions[size_t(j)] + 1.25 * rho * QPointF(std::cos(phi), std::sin(phi));
        const QPointF sea = c
                            + QPointF(1.2 * d
                                          * std::sin((0.6 + 0.5 * metallicHash(j)) * theta
                                                     + 6.28 * metallicHash(j + 2)),
                                      1.05 * d
                                          * std::cos((0.5 + 0.5 * metallicHash(j + 4)) * theta
                                                     + 6.28 * metallicHash(j + 5)));
        s.electrons[size_t(j)] = own + (sea - own) * s.sea;
    }
    s.rings = step == 1;
    s.stars = step == 4 ? 7 : 0;
    return s;
}

platform::ui::PainterPtr metallicPainter(double t, double e, int step)
{
    return std::make_shared<MetallicPicture>(t, e, step);
}

}  // namespace zirvel::explainer
