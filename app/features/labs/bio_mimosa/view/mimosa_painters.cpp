#include "app/features/labs/bio_mimosa/view/mimosa_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::labs::bio_mimosa {

namespace {

constexpr quint32 kStem = 0xFF4F8A3B;
constexpr quint32 kDarkGreen = 0xFF2F5E25;
constexpr quint32 kLeafOpen = 0xFF62A045;
constexpr quint32 kLeafShut = 0xFF93BE6E;
constexpr quint32 kPulvinus = 0xFFB9C66A;
constexpr quint32 kPink = 0xFFF39BC0;
constexpr quint32 kDeepPink = 0xFFD9468A;
constexpr quint32 kPalePink = 0xFFFBD3E4;
constexpr quint32 kPot = 0xFFC8693E;
constexpr quint32 kRim = 0xFFA6512D;
constexpr quint32 kSoil = 0xFF573A28;
constexpr quint32 kOrange = lab_kit::kOrange;
constexpr double kPi = 3.14159265358979323846;

// The leaflets' lengths, in units, for the pairs 0 to 9.
constexpr std::array<double, 10> kLeafletLength = {10, 10.5, 10.5, 10.5, 10.5, 10.5, 10, 10, 9, 8};

QPen stroke(quint32 colour, double width)
{
    QPen pen(QColor::fromRgba(colour), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QColor leafFill(double g)
{
    return platform::ui::blendToward(QColor::fromRgba(kLeafOpen), QColor::fromRgba(kLeafShut), std::clamp(g, 0.0, 1.0));
}

void disc(QPainter& p, QPointF c, double r, const QColor& fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

// Qt's rotation for a direction given counterclockwise with y up.
double qtDegrees(double a)
{
    return -a;
}

}  // namespace

double mimosaPressShare(double held)
{
    return std::clamp(held / 0.6, 0.0, 1.0);
}

double mimosaClockHandDegrees(double progress)
{
    return progress * 3 * 360 - 90;
}

void MimosaPainter::paintLeaf(QPainter& p, const MimosaGeo& geo, int leaf) const
{
    const MimosaLab& lab = m_look.lab;
    const double now = m_look.now;
    const double u = geo.u();
    const double droop = lab.droopOf(leaf, now);
    const QPointF base = geo.pinnaBase(leaf, droop);
    const QPen edge = stroke(kDarkGreen, 0.7 * u);
    const QColor pulvinus = QColor::fromRgba(kPulvinus);
    for (int pinna = 0; pinna < MimosaLab::kPinnae; ++pinna) {
        const double f = lab.pinnaFoldOf(leaf, pinna, now);
        const double a = MimosaGeo::pinnaAngle(leaf, pinna, droop, f);
        const QPointF dir = mimosaDir(a);
        p.setPen(stroke(kDarkGreen, 1.6 * u));
        p.drawLine(base, base + dir * (kMimosaPinnaLength * u));
        for (int j = 0; j < MimosaLab::kPairs; ++j) {
            const double g = lab.foldOf(leaf, pinna, j, now);
            const QPointF at = base + dir * (kMimosaPairAt[j] * u);
            const double theta = j == 9 ? 62 - 52 * g : 80 - 68 * g;
            const double length = kLeafletLength[j] * u;
            const double half = (2.4 - 1.1 * g) * u * (j >= 8 ? 0.9 : 1);
            p.setPen(edge);
            p.setBrush(leafFill(g));
            for (int s : {1, -1}) {
                p.save();
                p.translate(at);
                p.rotate(qtDegrees(a + s * theta));
                p.drawEllipse(QRectF(0, -half, length, 2 * half));
                p.restore();
            }
            disc(p, at, 1.1 * u, pulvinus);
        }
        disc(p, base, 2.2 * u, pulvinus);
    }
    const QPointF node = geo.node(leaf);
    p.setPen(stroke(kStem, 2.4 * u));
    p.drawLine(node, base);
    const double angle = MimosaGeo::leafAngle(leaf, droop);
    p.save();
    p.translate(node + mimosaDir(angle) * (3 * u));
    p.rotate(qtDegrees(angle));
    p.setPen(stroke(kDarkGreen, u));
    p.setBrush(pulvinus);
    p.drawEllipse(QRectF(-4.5 * u, -3.2 * u, 9 * u, 6.4 * u));
    p.restore();
}

void MimosaPainter::paint(QPainter& p, QSizeF size) const
{
    const MimosaGeo geo(size);
    const double u = geo.u();
    p.setRenderHint(QPainter::Antialiasing);
    if (m_look.floor)
        paintLabFloor(p, size, geo.map(0, kMimosaFloorTop).y());

    QPainterPath stem(geo.map(270, 246));
    stem.cubicTo(geo.map(271, 200), geo.map(266, 140), geo.map(268, 64));
    QPainterPath flowerStalk(geo.map(268, 74));
    flowerStalk.cubicTo(geo.map(276, 66), geo.map(282, 62), geo.map(290, 58));
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(kStem, 4.5 * u));
    p.drawPath(stem);
    p.setPen(stroke(kStem, 2 * u));
    p.drawPath(flowerStalk);

    for (int leaf : {2, 0, 3, 1})
        paintLeaf(p, geo, leaf);

    const QPointF flower = geo.map(292, 56);
    disc(p, flower, 13 * u, QColor::fromRgba(kPink));
    p.setPen(stroke(kDeepPink, 1.1 * u));
    for (int k = 0; k < 16; ++k) {
        const QPointF d = mimosaDir(k * 22.5);
        p.drawLine(flower + d * (8 * u), flower + d * (13 * u));
    }
    disc(p, flower, 7 * u, QColor::fromRgba(kPalePink));
    p.setPen(stroke(kDeepPink, 1.5 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(flower, 13 * u, 13 * u);

    const QPolygonF pot({geo.map(226, 252), geo.map(314, 252), geo.map(304, 300), geo.map(236, 300)});
    p.setPen(stroke(lab_kit::kInk, 2.5));
    p.setBrush(QColor::fromRgba(kPot));
    p.drawPolygon(pot);
    p.setBrush(QColor::fromRgba(kRim));
    p.drawRoundedRect(QRectF(geo.map(218, 242), geo.map(322, 256)), 4 * u, 4 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kSoil));
    p.drawEllipse(geo.map(270, 243), 44 * u, 4 * u);

    if (m_look.hint) {
        // Twelve dashes of 15°, one every 30° from 0°.
        const double r = 3 * u + 15;
        const QRectF box(*m_look.hint - QPointF(r, r), QSizeF(2 * r, 2 * r));
        p.setPen(stroke(kOrange, 2.5));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 12; ++k)
            p.drawArc(box, k * 30 * 16, 15 * 16);
    }
    if (m_look.pressAt) {
        const double r = 24;
        const QRectF box(*m_look.pressAt - QPointF(r, r), QSizeF(2 * r, 2 * r));
        p.setBrush(Qt::NoBrush);
        p.setPen(stroke(lab_kit::kCream, 5));
        p.drawEllipse(box);
        const double share = mimosaPressShare(m_look.now - m_look.pressStart);
        if (share > 0) {
            p.setPen(stroke(kOrange, 5));
            // From twelve o'clock, clockwise (negative in Qt's counterclockwise sixteenths).
            p.drawArc(box, 90 * 16, -int(std::lround(share * 360 * 16)));
        }
    }
}

void MimosaClockPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double r = std::min(size.width(), size.height()) / 2 - 2;
    const QPointF c(size.width() / 2, size.height() / 2);
    p.setPen(stroke(lab_kit::kInk, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(stroke(lab_kit::kInk, 2));
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * (r - 5), c + d * (r - 2));
    }
    const double h = mimosaClockHandDegrees(m_progress) * kPi / 180;
    p.setPen(stroke(kOrange, 3));
    p.drawLine(c, c + QPointF(std::cos(h), std::sin(h)) * (r - 6));
    disc(p, c, 2.5, QColor::fromRgba(lab_kit::kInk));
}

bool MimosaClockPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const MimosaClockPainter*>(&old);
    return !o || o->m_progress != m_progress;
}

}  // namespace zirvel::labs::bio_mimosa
