#include "app/features/activities/content/explainer/atom_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kViolet = 0xFF8E5CD4;
constexpr quint32 kNucleus = 0xFFE97A2B;
constexpr quint32 kProton = 0xFFD94B3D;
constexpr quint32 kNeutron = 0xFF8C8A99;
constexpr quint32 kElectron = 0xFF3D84C6;

QColor withAlpha(quint32 argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(std::clamp(opacity, 0.0, 1.0) * c.alphaF());
    return c;
}

// A ball flying in from 1.5 R out along its ray (the centre slot from straight above).
AtomScene::Ball nucleon(QPointF centre, QPointF p, double unit, double v, bool flying)
{
    const double length = std::hypot(p.x(), p.y());
    const QPointF d = length > 1e-9 ? p / length : QPointF(0, -1);
    const QPointF start = p + 1.5 * unit * d;
    const QPointF at = flying ? start + (p - start) * v : p;
    return {centre + at, 0.135 * unit * (0.6 + 0.4 * v), std::clamp(v, 0.0, 1.0)};
}

void glow(QPainter& painter, QPointF centre, double radius, quint32 colour, double opacity,
          double soft)
{
    softGlow(painter, centre, radius, QColor::fromRgba(colour), opacity, soft);
}

void ball(QPainter& painter, const AtomScene::Ball& b, quint32 colour, const QString& label)
{
    if (b.opacity <= 0.01)
        return;
    painter.setPen(QPen(withAlpha(AppColors::ink, b.opacity), 2.4));
    painter.setBrush(withAlpha(colour, b.opacity));
    painter.drawEllipse(b.centre, b.radius, b.radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, int(255 * 0.55 * b.opacity)));
    const double h = 0.24 * b.radius;
    painter.drawEllipse(b.centre + QPointF(-0.3 * b.radius, -0.34 * b.radius), h, h);
    if (label.isEmpty())
        return;
    chargeSign(painter, b.centre, 1.15 * b.radius, label == QStringLiteral("+"),
               QColor(255, 255, 255, int(255 * b.opacity)));
}

class AtomPicture : public StepPicture {
public:
    using StepPicture::StepPicture;
    void paint(QPainter& painter, QSizeF size) const override
    {
        const AtomScene s = atomScene(size, m_t, m_e, m_step);
        // Flying particles start outside the box and the stars circle beyond it: the layer
        // reaches as far as they do.
        const double R = s.unit;
        QRectF reach = QRectF(QPointF(0, 0), size)
                       | QRectF(s.centre - QPointF(1.45 * R, 1.3 * R), QSizeF(2.9 * R, 2.6 * R));
        for (const auto* balls : {&s.protons, &s.neutrons, &s.electrons})
            for (const auto& b : *balls)
                reach |= QRectF(b.centre, b.centre)
                             .adjusted(-b.radius - 3, -b.radius - 3, b.radius + 3, b.radius + 3);
        paintPictureLayer(painter, reach, [&](QPainter& p) { paintScene(p, s); });
    }

private:
    void paintScene(QPainter& painter, const AtomScene& s) const
    {
        const double R = s.unit;
        const double theta = 2 * M_PI * m_t;
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_step == 0) {
            const double f = 0.5 + 0.5 * std::sin(1.5 * theta);
            painter.setBrush(Qt::NoBrush);
            for (int i = 0; i < s.rings; ++i) {
                painter.setPen(QPen(withAlpha(kViolet, (0.3 - 0.08 * i) * (0.45 * f + 0.55)), 2.6));
                const double r = (0.34 + 0.2 * i + 0.05 * std::sin(1.2 * i + 1.5 * theta)) * R;
                painter.drawEllipse(s.centre, r, r);
            }
            glow(painter, s.centre, s.glowRadius, kViolet, 0.35 + 0.25 * f, 10);
            return;
        }
        const double g = 0.12 * theta;
        if (s.orbits > 0) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withAlpha(AppColors::ink, 0.55 * s.orbitOpacity), 3));
            for (int i = 0; i < s.orbits; ++i) {
                painter.save();
                painter.translate(s.centre);
                painter.rotate((i * M_PI / 3 + g) * 180 / M_PI);
                painter.drawEllipse(QPointF(0, 0), 1.02 * R, 0.42 * R);
                painter.restore();
            }
        }
        if (s.glows > 0)
            glow(painter, s.centre, s.glowRadius, kNucleus, 0.2 * reveal(1, m_step, m_e), 14);
        const auto nucleons = [&s](QPainter& p) {
            for (const auto& b : s.neutrons)
                ball(p, b, kNeutron, {});
            for (const auto& b : s.protons)
                ball(p, b, kProton, QStringLiteral("+"));
        };
        // Once every nucleon has landed the nucleus stands still: drawn once per size.
        if (m_step >= 4) {
            const double reach = 0.34 * R + 0.2 * R;
            stillLayer(
                painter, QStringLiteral("atom-nucleus:%1:%2").arg(s.centre.x()).arg(s.centre.y()),
                QRectF(s.centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)), nucleons);
        } else {
            nucleons(painter);
        }
        if (s.nucleusDisc) {
            const double r1 = reveal(1, m_step, m_e);
            painter.setPen(QPen(withAlpha(AppColors::ink, r1), 3));
            painter.setBrush(withAlpha(kNucleus, r1));
            painter.drawEllipse(s.centre, s.nucleusRadius, s.nucleusRadius);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, int(255 * 0.5 * r1)));
            const double h = 0.26 * s.nucleusRadius;
            painter.drawEllipse(s.centre + QPointF(-0.3, -0.32) * s.nucleusRadius, h, h);
        }
        for (const auto& b : s.electrons)
            ball(painter, b, kElectron, QString(QChar(0x2212)));
        static constexpr std::array<quint32, 4> colours = {0xFFFFD166, kProton, kElectron,
                                                           0xFF4F9E53};
        static constexpr std::array<double, 8> sizes = {0.2,  0.55, 0.8,  0.35,
                                                        0.66, 0.9,  0.12, 0.47};
        const double r5 = reveal(5, m_step, m_e);
        for (int i = 0; i < s.stars; ++i) {
            const double rho = (1.15 + 0.15 * std::sin(2 * theta + i)) * R;
            const double phi = 2 * i * M_PI / 8 + 0.5 * theta;
            star(
                painter, s.centre + QPointF(rho * std::cos(phi), 0.9 * rho * std::sin(phi)),
                withAlpha(colours[size_t(i % 4)], (0.5 + 0.5 * std::sin(1.7 * i + 3 * theta)) * r5),
                0.06 * R * (sizes[size_t(i)] + 0.7));
        }
    }
};

}  // namespace

QPointF atomSlotOffset(int slot, double unit)
{
    if (slot == 0)
        return {0, 0};
    const double m = 0.34 * unit;
    const double angle = (slot - 1) * M_PI / 3;
    return {0.62 * m * std::cos(angle), 0.62 * m * std::sin(angle)};
}

QPointF atomElectronOffset(int i, double unit, double t)
{
    const double theta = 2 * M_PI * t;
    const double a = 1.02 * unit;
    const double b = 0.42 * unit;
    const double A = 2 * i * M_PI / 3 + theta;
    const double B = i * M_PI / 3 + 0.12 * theta;
    return {a * std::cos(A) * std::cos(B) - b * std::sin(A) * std::sin(B),
            a * std::cos(A) * std::sin(B) + b * std::sin(A) * std::cos(B)};
}

AtomScene atomScene(QSizeF size, double t, double e, int step)
{
    AtomScene s;
    s.centre = QPointF(size.width() / 2, size.height() / 2);
    s.unit = 0.42 * std::min(size.width(), size.height());
    const double R = s.unit;
    const double theta = 2 * M_PI * t;
    if (step <= 0) {
        const double f = 0.5 + 0.5 * std::sin(1.5 * theta);
        s.rings = 3;
        s.glows = 1;
        s.glowRadius = 0.16 * R * (0.8 + 0.35 * f);
        return s;
    }
    const double m = 0.34 * R;
    const double r1 = reveal(1, step, e);
    const double r2 = reveal(2, step, e);
    const double r3 = reveal(3, step, e);
    const double r4 = reveal(4, step, e);
    const double orbitFactor = 0.35 + 0.65 * r4;
    if (step >= 4 && orbitFactor > 0.01) {
        s.orbits = 3;
        s.orbitOpacity = orbitFactor;
    }
    if (r1 > 0.01) {
        s.glows = 1;
        s.glowRadius = (1.7 + 0.12 * std::sin(1.6 * theta)) * m * r1;
    }
    if (step >= 3)
        for (int slot : kAtomNeutronSlots) {
            const auto b = nucleon(s.centre, atomSlotOffset(slot, R), R, r3, r3 < 1);
            if (b.opacity > 0.01)
                s.neutrons.push_back(b);
        }
    if (step >= 2)
        for (int slot : kAtomProtonSlots) {
            const auto b = nucleon(s.centre, atomSlotOffset(slot, R), R, r2, r2 < 1);
            if (b.opacity > 0.01)
                s.protons.push_back(b);
        }
    if (step == 1 && r1 > 0) {
        s.nucleusDisc = true;
        s.nucleusRadius = m * r1;
        s.highlight = true;
    }
    if (step >= 4 && r4 > 0.01)
        for (int i = 0; i < kAtomElectrons; ++i) {
            const QPointF p = atomElectronOffset(i, R, t);
            const QPointF drawn = p * (1.9 + (1 - 1.9) * r4);
            s.electrons.push_back({s.centre + drawn, 0.11 * R, r4});
        }
    if (step >= 5)
        s.stars = 8;
    return s;
}

platform::ui::PainterPtr atomPainter(double t, double e, int step)
{
    return std::make_shared<AtomPicture>(t, e, step);
}

}  // namespace zirvel::explainer
