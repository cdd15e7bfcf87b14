#include "app/features/activities/content/explainer/covalent_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kHydrogen = 0xFF17B6A6;
constexpr quint32 kElectron = 0xFFFF7A45;
constexpr quint32 kYellow = 0xFFFFD166;

QColor withAlpha(quint32 argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return c;
}

void softDisc(QPainter& painter, QPointF centre, double radius, quint32 colour, double opacity,
              double soft)
{
    softGlow(painter, centre, radius, QColor::fromRgba(colour), opacity, soft);
}

void label(QPainter& painter, QPointF centre, double size, const QString& text)
{
    QFont font = AppText::display(size, {.weight = 900}).font();
    font.setPixelSize(std::max(1, int(std::lround(size))));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(centre - QPointF(size, size), QSizeF(2 * size, 2 * size)),
                     Qt::AlignCenter, text);
}

class CovalentPicture : public StepPicture {
public:
    using StepPicture::StepPicture;
    void paint(QPainter& painter, QSizeF size) const override
    {
        const CovalentScene s = covalentScene(size, m_t, m_e, m_step);
        const double R = s.unit;
        const QPointF middle(size.width() / 2, size.height() / 2);
        // Only where something is drawn: the stars circle beyond the atoms, the glow is
        // within them.
        QRectF reach(middle - QPointF(2.5 * R, 1.9 * R), QSizeF(5.0 * R, 3.8 * R));
        for (QPointF c : s.atoms)
            reach |= QRectF(c - QPointF(1.5 * R, 1.5 * R), QSizeF(3.0 * R, 3.0 * R));
        paintPictureLayer(painter, reach, [&](QPainter& p) { paintScene(p, size, s); });
    }

private:
    void paintScene(QPainter& painter, QSizeF size, const CovalentScene& s) const
    {
        const double R = s.unit;
        const double theta = 2 * M_PI * m_t;
        const QPointF middle(size.width() / 2, size.height() / 2);
        painter.setRenderHint(QPainter::Antialiasing);
        if (s.glow)
            softDisc(painter, middle, 1.15 * R * s.closeness, kYellow, 0.2 * s.closeness, 14);
        if (s.rings) {
            const double p = 0.5 + 0.5 * std::sin(2 * theta);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withAlpha(kYellow, 0.45 + 0.35 * p), 4));
            for (const QPointF& atom : s.atoms)
                painter.drawEllipse(atom, R * (1.22 + 0.08 * p), R * (1.22 + 0.08 * p));
        }
        for (const QPointF& atom : s.atoms) {
            painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
            painter.setBrush(QColor::fromRgba(kHydrogen));
            painter.drawEllipse(atom, R, R);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 102));
            painter.drawEllipse(atom + QPointF(-0.32 * R, -0.34 * R), 0.2 * R, 0.2 * R);
            label(painter, atom, 0.72 * R, QStringLiteral("H"));  // l10n: source only
        }
        const double r = 0.2 * R;
        for (const QPointF& electron : s.electrons) {
            softDisc(painter, electron, r, kElectron, 0.35, 6);
            painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2.4));
            painter.setBrush(QColor::fromRgba(kElectron));
            painter.drawEllipse(electron, r, r);
            chargeSign(painter, electron, 1.3 * r, false, Qt::white);
        }
        static constexpr quint32 colours[] = {kYellow, kElectron, kHydrogen};
        for (int i = 0; i < s.stars; ++i) {
            const double twinkle = std::sin(1.7 * i + 3 * theta);
            const double d = (1.9 + 0.25 * std::sin(2 * theta + i)) * R;
            const double a = 2 * i * M_PI / 7 + 0.5 * theta;
            star(painter, middle + QPointF(d * std::cos(a), 0.75 * d * std::sin(a)),
                 withAlpha(colours[i % 3], 0.5 + 0.5 * twinkle), 0.16 * R * (1.2 + 0.5 * twinkle));
        }
    }
};

double level(int step)
{
    return step <= 1 ? 0.0 : step == 2 ? 0.6 : 1.0;
}

}  // namespace

double covalentCloseness(int step, double e)
{
    return easedLevel(level, step, e);
}

CovalentScene covalentScene(QSizeF size, double t, double e, int step)
{
    CovalentScene s;
    const double W = size.width();
    const double H = size.height();
    const double theta = 2 * M_PI * t;
    const double R = 0.185 * std::min(W, H);
    s.unit = R;
    s.closeness = covalentCloseness(step, e);
    const double g = s.closeness;
    const double h = 0.26 * W - (0.26 * W - 0.72 * R) * g;
    s.atoms = {QPointF(W / 2 - h, 0.5 * H + 3 * std::sin(theta)),
               QPointF(W / 2 + h, 0.5 * H + 3 * std::sin(theta + 1))};
    const QPointF middle(W / 2, H / 2);
    for (int i = 0; i < 2; ++i) {
        const QPointF own =
            s.atoms[size_t(i)]
            + QPointF((i == 0 ? -1.05 : 1.05) * R, 2.5 * std::sin(2 * i + 2 * theta));
        const double a = i * M_PI + 1.2 * theta;
        const QPointF shared = middle + QPointF(0.5 * R * std::cos(a), 0.3 * R * std::sin(a));
        s.electrons[size_t(i)] = own + (shared - own) * g;
    }
    s.rings = step == 1;
    s.glow = g > 0.05;
    s.stars = step == 4 ? 7 : 0;
    return s;
}

platform::ui::PainterPtr covalentPainter(double t, double e, int step)
{
    return std::make_shared<CovalentPicture>(t, e, step);
}

}  // namespace zirvel::explainer
