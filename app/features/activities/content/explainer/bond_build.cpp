#include "app/features/activities/content/explainer/bond_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kSodium = 0xFF5B8DEF;
constexpr quint32 kChlorine = 0xFF2BB673;
constexpr quint32 kElectron = 0xFFFF7A45;
constexpr quint32 kPlus = 0xFFD94B3D;
constexpr quint32 kYellow = 0xFFFFD166;

QColor withAlpha(quint32 argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return c;
}

void text(QPainter& painter, QPointF centre, double size, const QString& s, double opacity = 1)
{
    QFont font = AppText::display(size, {.weight = 900}).font();
    font.setPixelSize(std::max(1, int(std::lround(size))));
    painter.setFont(font);
    painter.setPen(withAlpha(0xFFFFFFFF, opacity));
    painter.drawText(QRectF(centre - QPointF(2 * size, size), QSizeF(4 * size, 2 * size)),
                     Qt::AlignCenter, s);
}

void softDisc(QPainter& painter, QPointF centre, double radius, quint32 colour, double opacity,
              double soft)
{
    softGlow(painter, centre, radius, QColor::fromRgba(colour), opacity, soft);
}

void atom(QPainter& painter, QPointF c, quint32 colour, const QString& symbol,
          const QString& charge, double R, double v)
{
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawEllipse(c, R, R);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 102));
    painter.drawEllipse(c + QPointF(-0.32 * R, -0.34 * R), 0.2 * R, 0.2 * R);
    text(painter, c, 0.72 * R, symbol);
    if (v <= 0.01)
        return;
    const QPointF b = c + QPointF(0.82 * R, -0.82 * R);
    painter.setPen(QPen(withAlpha(AppColors::ink, v), 2));
    painter.setBrush(withAlpha(charge == QStringLiteral("+") ? kPlus : kSodium, v));
    painter.drawEllipse(b, 0.34 * R, 0.34 * R);
    chargeSign(painter, b, 0.51 * R, charge == QStringLiteral("+"), withAlpha(0xFFFFFFFF, v));
}

class BondPicture : public StepPicture {
public:
    using StepPicture::StepPicture;
    void paint(QPainter& painter, QSizeF size) const override
    {
        const BondScene s = bondScene(size, m_t, m_e, m_step);
        const double R = s.unit;
        const QPointF middle = (s.sodium + s.chlorine) / 2;
        // Only where something is drawn: the stars circle beyond the atoms, the glow is
        // within them.
        QRectF reach(middle - QPointF(2.6 * R, 2.0 * R), QSizeF(5.2 * R, 4.0 * R));
        for (QPointF c : {s.sodium, s.chlorine, s.electron})
            reach |= QRectF(c - QPointF(1.8 * R, 1.8 * R), QSizeF(3.6 * R, 3.6 * R));
        paintPictureLayer(painter, reach, [&](QPainter& p) { paintScene(p, size, s); });
    }

private:
    void paintScene(QPainter& painter, QSizeF, const BondScene& s) const
    {
        const double R = s.unit;
        const double theta = 2 * M_PI * m_t;
        const QPointF middle = (s.sodium + s.chlorine) / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        if (s.glow)
            softDisc(painter, middle, 1.5 * R * s.approach, kYellow, 0.2 * s.approach, 16);
        if (s.ringOn >= 0) {
            const double p = 0.5 + 0.5 * std::sin(2 * theta);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withAlpha(kYellow, 0.45 + 0.35 * p), 4));
            const QPointF c = s.ringOn == 0 ? s.sodium : s.chlorine;
            painter.drawEllipse(c, R * (1.22 + 0.08 * p), R * (1.22 + 0.08 * p));
        }
        // l10n: source only (element symbols)
        atom(painter, s.sodium, kSodium, QStringLiteral("Na"), QStringLiteral("+"), R, s.badges);
        atom(painter, s.chlorine, kChlorine, QStringLiteral("Cl"), QString(QChar(0x2212)), R,
             s.badges);
        const double r = 0.2 * R;
        softDisc(painter, s.electron, 1.7 * r, kElectron, 0.28, 6);
        painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        painter.setBrush(QColor::fromRgba(kElectron));
        painter.drawEllipse(s.electron, r, r);
        chargeSign(painter, s.electron, 1.35 * r, false, Qt::white);
        static constexpr quint32 colours[] = {kYellow, kElectron, kChlorine};
        for (int i = 0; i < s.stars; ++i) {
            const double twinkle = std::sin(1.7 * i + 3 * theta);
            const double d = (2 + 0.25 * std::sin(2 * theta + i)) * R;
            const double a = 2 * i * M_PI / 7 + 0.5 * theta;
            star(painter, middle + QPointF(d * std::cos(a), 0.75 * d * std::sin(a)),
                 withAlpha(colours[i % 3], 0.5 + 0.5 * twinkle), 0.16 * R * (1.2 + 0.5 * twinkle));
        }
    }
};

}  // namespace

BondScene bondScene(QSizeF size, double t, double e, int step)
{
    BondScene s;
    const double W = size.width();
    const double H = size.height();
    const double theta = 2 * M_PI * t;
    const double R = 0.19 * std::min(W, H);
    const double eased = ease(e);
    s.unit = R;
    s.transfer = step <= 2 ? 0.0 : step == 3 ? eased : 1.0;
    s.approach = step >= 4 ? eased : 0.0;
    const double h = 0.27 * W - (0.27 * W - 1.16 * R) * s.approach;
    s.sodium = QPointF(W / 2 - h, 0.5 * H + 3 * std::sin(theta));
    s.chlorine = QPointF(W / 2 + h, 0.5 * H + 3 * std::sin(theta + 1));
    s.glow = s.approach > 0.01;
    s.ringOn = step == 1 ? 0 : step == 2 ? 1 : -1;
    s.badges = std::clamp((s.transfer - 0.55) / 0.45, 0.0, 1.0);
    const QPointF start = s.sodium + QPointF(1.02 * R, -0.15 * R);
    const QPointF end = s.chlorine + QPointF(-0.28 * R, -0.08 * R);
    if (step >= 4)
        s.electron = end;
    else if (s.transfer <= 0)
        s.electron = s.sodium + QPointF(1.02 * R, -0.15 * R + 2.5 * std::sin(2 * theta));
    else
        s.electron =
            start + (end - start) * s.transfer - QPointF(0, 0.75 * R * std::sin(M_PI * s.transfer));
    s.stars = step == 4 ? 7 : 0;
    return s;
}

platform::ui::PainterPtr bondPainter(double t, double e, int step)
{
    return std::make_shared<BondPicture>(t, e, step);
}

}  // namespace zirvel::explainer
