#include "app/features/labs/dry_ice/view/dry_ice_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/disc_sprites.h"
#include "platform/ui/paint/oval_marks.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/round_strokes.h"
#include "platform/ui/view/paint_layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::labs::dry_ice {

namespace curves = platform::time::curves;
using platform::time::CubicBezier;

namespace {

constexpr quint32 kGlove = 0xFF3D84C6;
constexpr quint32 kCuff = 0xFF2B6CA8;
constexpr quint32 kSkin = 0xFFF4C9A8;
constexpr quint32 kFrost = 0xFF2B6CA8;
constexpr quint32 kGlass = 0xFFF4FAFD;
constexpr quint32 kCoral = 0xFFF27A62;
constexpr quint32 kNeck = 0xFFE55B44;
constexpr quint32 kFogEdge = 0xFFC9D7E2;
constexpr quint32 kBoxWhite = 0xFFF7F7F2;
// The first number of the keys of the stage's kept parts.
constexpr double kPartTag = 0xD71CE;

QColor namedColour(const std::vector<ChemNamedLook>& table, const char* key, quint32 fallback)
{
    const auto look = chemNamedLook(table, QString::fromLatin1(key));
    return look ? look->color() : QColor::fromRgba(fallback);
}

const QColor& dryIceColour()
{
    static const QColor c = namedColour(funLabChem(), "dryIce", 0xFFEEF4F8);
    return c;
}

double hash(int a, int b)
{
    return fractSinHash(a, 78.233 * b);
}

// The triangle wave of t: 0 → 1 → 0 every whole unit.
double triangle(double t)
{
    const double q = t - std::floor(t);
    return q < 0.5 ? 2 * q : 2 - 2 * q;
}

// Ink outlines never look thinner than three quarters of their width, however small the stage.
struct Ink {
    double s;
    double width(double w) const { return std::max(w, 0.75 * w / s); }
    QPen pen(double w, quint32 colour = lab_kit::kInk) const { return labStroke(width(w), colour); }
    QPen pen(double w, const QColor& colour) const
    {
        QPen p = labStroke(width(w));
        p.setColor(colour);
        return p;
    }
};

void paintPiece(QPainter& p, const QRectF& r, const Ink& ink)
{
    p.setPen(ink.pen(2.5));
    p.setBrush(dryIceColour());
    p.drawRoundedRect(r, 6, 6);
    p.setPen(ink.pen(2, 0xFFFFFFFF));
    p.drawLine(QPointF(r.left() + 6, r.top() + 5), QPointF(r.left() + 0.45 * r.width(), r.top() + 5));
}

QPainterPath churnPath()
{
    static const QPainterPath path = [] {
        QPainterPath c(QPointF(150, 169));
        for (int j = 0; j < 8; ++j)
            c.quadTo(QPointF(162 + 24 * j, j % 2 ? 174 : 164), QPointF(174 + 24 * j, 169));
        return c;
    }();
    return path;
}

const std::array<QPainterPath, 3>& whooshPaths()
{
    static const std::array<QPainterPath, 3> paths = [] {
        const auto quad = [](QPointF a, QPointF c, QPointF b) {
            QPainterPath q(a);
            q.quadTo(c, b);
            return q;
        };
        return std::array<QPainterPath, 3>{quad({214, 176}, {218, 170}, {224, 172}),
                                           quad({256, 180}, {262, 174}, {268, 178}),
                                           quad({218, 186}, {224, 182}, {228, 180})};
    }();
    return paths;
}

// A bubble's opacity through its rise: in over the first 15 %, out over the rest.
double bubbleOpacity(double m)
{
    return m < 0.15 ? 0.95 * m / 0.15 : 0.95 * (1 - (m - 0.15) / 0.85);
}

void paintRing(QPainter& p, QPointF centre, double radius, double opacity, const QPen& pen)
{
    p.save();
    p.setOpacity(p.opacity() * std::clamp(opacity, 0.0, 1.0));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

}  // namespace

QColor dryIceWaterColour(DryIceWater water)
{
    static const QColor base = namedColour(everydayLooks(), "water", 0xFFCDE8F6);
    const double toWhite = water == DryIceWater::cold   ? 0.3
                           : water == DryIceWater::warm ? 0.5
                                                        : 0.68;
    return platform::ui::blendToward(base, Qt::white, toWhite);
}

void paintDryIceCloud(QPainter& p, const std::vector<DryIcePuffShape>& puffs, const QRectF& bounds,
                      double s, double alpha, bool pixels)
{
    if (alpha <= 0.01 || puffs.empty())
        return;
    const Ink ink{s};
    const double edgeWidth = ink.width(5);
    const auto oval = [](const DryIcePuffShape& puff) {
        return QRectF(puff.centre.x() - puff.width / 2, puff.centre.y() - puff.height / 2, puff.width,
                      puff.height);
    };
    const auto draw = [&](QPainter& q) {
        QPen edge = ink.pen(5, kFogEdge);
        q.setBrush(Qt::NoBrush);
        for (const DryIcePuffShape& puff : puffs) {
            if (puff.alpha <= 0.01)
                continue;
            edge.setColor(platform::ui::withAlpha(QColor::fromRgba(kFogEdge), puff.alpha));
            q.setPen(edge);
            q.drawEllipse(oval(puff));
        }
        q.setPen(Qt::NoPen);
        for (const DryIcePuffShape& puff : puffs) {
            if (puff.alpha <= 0.01)
                continue;
            q.setBrush(platform::ui::withAlpha(Qt::white, puff.alpha));
            q.drawEllipse(oval(puff));
        }
    };
    const double opacity = std::clamp(alpha, 0.0, 1.0);
    if (platform::ui::isRecording(&p)) {
        // Tests read the puffs themselves; the layer is an image there.
        p.save();
        p.setOpacity(p.opacity() * opacity);
        draw(p);
        p.restore();
        return;
    }
    // The layer covers only where the puffs reach and the painter can draw: pixels past them are
    // clear, and a smaller layer is cleared and blended in less time.
    QRectF reach;
    for (const DryIcePuffShape& puff : puffs)
        if (puff.alpha > 0.01)
            reach |= oval(puff).adjusted(-edgeWidth, -edgeWidth, edgeWidth, edgeWidth);
    reach &= bounds;
    if (p.hasClipping())
        reach &= p.clipBoundingRect();
    if (reach.isEmpty())
        return;
    platform::ui::PaintLayer layer(&p, reach, opacity);
    QPainter* q = layer.painter();
    if (!q)
        return;
    // The layer is an image of its own: its pixels are written straight in, rows of each oval at
    // a time, where Qt would flatten, offset and rasterise 76 large smooth shapes.
    QImage* image = pixels ? platform::ui::paintedImage(*q) : nullptr;
    if (!image) {
        draw(*q);
        return;
    }
    const QTransform t = q->deviceTransform();
    const double k = std::abs(t.m11());
    std::vector<platform::ui::OvalMark> marks;
    marks.reserve(2 * puffs.size());
    for (int pass = 0; pass < 2; ++pass)
        for (const DryIcePuffShape& puff : puffs) {
            if (puff.alpha <= 0.01)
                continue;
            marks.push_back({.centre = t.map(puff.centre),
                             .rx = puff.width / 2 * k,
                             .ry = puff.height / 2 * std::abs(t.m22()),
                             .color = platform::ui::withAlpha(pass == 0 ? QColor::fromRgba(kFogEdge) : QColor(Qt::white),
                                                              puff.alpha),
                             .width = pass == 0 ? edgeWidth * k : 0});
        }
    platform::ui::paintOvals(*image, marks);
}

void DryIceStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintLabFloor(p, size, m_geo.floorTop);
    if (m_look.step != DryIceStep::result) {
        p.setTransform(m_geo.designToStage(m_look.step), true);
        const double s = m_geo.unitFor(m_look.step);
        switch (m_look.step) {
        case DryIceStep::safety:
            paintSafety(p, s);
            break;
        case DryIceStep::fog:
            paintFog(p, s);
            break;
        case DryIceStep::balloon:
            paintBalloon(p, s);
            break;
        case DryIceStep::result:
            break;
        }
    }
    p.restore();
}

std::optional<QRectF> DryIceStagePainter::changedArea(const Painter& old, QSizeF size) const
{
    const DryIceStageLook& was = static_cast<const DryIceStagePainter&>(old).m_look;
    const auto settled = [](const DryIceStageLook& l) {
        return l.step == DryIceStep::fog && l.drop >= 1 && l.splash >= 1;
    };
    if (!settled(m_look) || !settled(was) || m_geo.size != size || was.pieces != m_look.pieces
        || was.water != m_look.water)
        return std::nullopt;
    // The bubbles and the churning line inside the tub, and every puff of both clouds with its
    // outline.
    QRectF area(QPointF(140, 120), QPointF(340, 278));
    for (const DryIceStageLook* look : {&was, &m_look}) {
        const DryIceCloud cloud = dryIceFogCloud(look->fog);
        const double edge = Ink{m_geo.u}.width(5);
        for (const DryIcePuffShape& puff : dryIceCloudShapes(dryIceFogPuffs(), cloud, look->time))
            if (puff.alpha > 0.01)
                area |= QRectF(puff.centre.x() - puff.width / 2 - edge, puff.centre.y() - puff.height / 2 - edge,
                               puff.width + 2 * edge, puff.height + 2 * edge);
    }
    area &= QRectF(QPointF(-60, 30), QPointF(540, 300));
    return m_geo.designToStage(DryIceStep::fog).mapRect(area).adjusted(-2, -2, 2, 2);
}

void DryIceStagePainter::paintSafety(QPainter& p, double s) const
{
    const Ink ink{s};
    // The insulated box and its lid.
    p.setPen(ink.pen(3.5));
    p.setBrush(QColor::fromRgba(kBoxWhite));
    p.drawPolygon(QPolygonF({{120, 170}, {300, 170}, {292, 268}, {128, 268}}));
    p.setPen(ink.pen(6));
    p.drawLine(QPointF(120, 170), QPointF(300, 170));
    for (const QRectF& r : {QRectF(QPointF(146, 150), QPointF(176, 172)),
                            QRectF(QPointF(182, 144), QPointF(216, 172)),
                            QRectF(QPointF(222, 150), QPointF(252, 172)),
                            QRectF(QPointF(258, 152), QPointF(284, 172))})
        paintPiece(p, r, ink);
    paintDryIceCloud(p, dryIceCloudShapes(dryIceBoxWisps(), {8, 0.75, 0.95}, m_look.time),
                     QRectF(QPointF(80, 40), QPointF(360, 200)), s, 0.95);

    // The hand dips toward the box and back during the reach.
    const double r = std::sin(M_PI * std::clamp(m_look.reach, 0.0, 1.0));
    p.save();
    p.translate(330 - 30 * r, 66 + 34 * r);
    p.rotate(18 - 8 * r);
    if (m_look.grab == DryIceGrab::ok)
        paintPiece(p, QRectF(QPointF(12, -12), QPointF(40, 10)), ink);
    QPainterPath hand(QPointF(0, 0));
    hand.cubicTo(-6, 26, -4, 52, 6, 74);
    hand.lineTo(46, 74);
    hand.cubicTo(54, 56, 58, 34, 52, 10);
    hand.closeSubpath();
    p.setPen(ink.pen(3));
    p.setBrush(QColor::fromRgba(m_look.gloves ? kGlove : kSkin));
    p.drawPath(hand);
    p.setPen(ink.pen(2.5));
    for (QPointF f : {QPointF(13, 2.5), QPointF(26, 5), QPointF(39, 7.5)})
        p.drawLine(f, f + QPointF(-0.5, 18));
    QPainterPath thumb(QPointF(-2, 18));
    thumb.cubicTo(-22, 24, -30, 40, -22, 50);
    p.setPen(ink.pen(3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(thumb);
    p.setBrush(QColor::fromRgba(m_look.gloves ? kCuff : kSkin));
    p.drawRoundedRect(QRectF(QPointF(0, 70), QPointF(52, 92)), 6, 6);
    if (m_look.grab == DryIceGrab::noGloves) {
        p.setPen(ink.pen(2.5, kFrost));
        for (auto [c, size] : {std::pair{QPointF(-10, -6), 6.0}, std::pair{QPointF(24, -14), 7.0},
                               std::pair{QPointF(60, 0), 6.0}})
            for (double deg : {0.0, 60.0, 120.0}) {
                const QPointF d(size * std::cos(qDegreesToRadians(deg)),
                                size * std::sin(qDegreesToRadians(deg)));
                p.drawLine(c - d, c + d);
            }
    }
    p.restore();

    // The thermometer.
    p.setPen(ink.pen(3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(QPointF(372, 186), QPointF(390, 256)), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kGlove));
    p.drawRoundedRect(QRectF(QPointF(377, 230), QPointF(385, 252)), 4, 4);
    p.setPen(ink.pen(3));
    p.drawEllipse(QPointF(381, 256), 11, 11);
    QFont font = p.font();
    font.setPixelSize(15);
    font.setWeight(QFont::Black);
    p.setFont(font);
    const QString label = dryIceSublimationText();
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(label), h = fm.height();
    p.setPen(QColor::fromRgba(kFrost));
    p.drawText(QRectF(381 - w / 2 - 2, 178 - 0.85 * h, w + 4, h), Qt::AlignCenter, label);
}

void DryIceStagePainter::paintFog(QPainter& p, double s) const
{
    const Ink ink{s};
    const QColor water = dryIceWaterColour(m_look.water);
    const double factor = dryIceFogFactor(m_look.water);
    QPainterPath tub;
    tub.moveTo(150, 130);
    tub.lineTo(330, 130);
    tub.lineTo(318, 256);
    tub.quadTo(316, 268, 304, 268);
    tub.lineTo(176, 268);
    tub.quadTo(164, 268, 162, 256);
    tub.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kGlass));
    p.drawPath(tub);
    QPainterPath inside;
    inside.moveTo(155, 168);
    inside.lineTo(325, 168);
    inside.lineTo(315, 254);
    inside.quadTo(314, 264, 304, 264);
    inside.lineTo(176, 264);
    inside.quadTo(166, 264, 165, 254);
    inside.closeSubpath();
    p.setBrush(water);
    p.drawPath(inside);

    const int pieces = std::clamp(m_look.pieces, 0, DryIceLab::kMaxPieces);
    if (pieces > 0) {
        // A bubble wholly inside the water needs no clip and is blitted from a kept ring; one that
        // reaches the water's edge is drawn clipped to it.
        const QRectF deep(QPointF(166, 169), QPointF(314, 250));
        const QPen ring = ink.pen(2.5, 0xFFFFFFFF);
        struct Bubble {
            QPointF centre;
            double radius, opacity;
        };
        std::vector<Bubble> atEdge;
        for (int i = 0; i < 3 * pieces + 3; ++i) {
            const double period = (1.1 + 0.6 * hash(i, 7)) / (0.55 + 0.85 * factor);
            double m = (1.5 * hash(i, 8) + m_look.time) / period;
            m -= std::floor(m);
            const double x = dryIceColumn(i % pieces) + 13 + std::round((hash(i, 5) - 0.5) * 16);
            const Bubble bubble{{x, 236 - 62 * m}, 2.5 + 2.5 * hash(i, 6), bubbleOpacity(m)};
            const double reach = bubble.radius + ring.widthF() / 2 + 1;
            if (deep.contains(QRectF(bubble.centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))))
                platform::ui::paintDisc(p, bubble.centre,
                                        {.radius = bubble.radius, .outline = Qt::white, .outlineWidth = ring.widthF()},
                                        std::clamp(bubble.opacity, 0.0, 1.0));
            else
                atEdge.push_back(bubble);
        }
        if (!atEdge.empty()) {
            p.save();
            p.setClipPath(inside, Qt::IntersectClip);
            for (const Bubble& bubble : atEdge)
                paintRing(p, bubble.centre, bubble.radius, bubble.opacity, ring);
            p.restore();
        }
        // The churning surface, clipped to the water, kept as an image for each place it swings
        // to (to an eighth of a device pixel).
        const double swing =
            platform::ui::nearestEighth(p, QPointF(-14 * curves::easeInOut(triangle(m_look.time / 1.1)), 0)).x();
        const double churnKey[] = {kPartTag, 1, s, swing};
        platform::ui::paintPart(p, churnKey, QPointF(150, 160), QRectF(QPointF(150, 158), QPointF(330, 180)),
                                [&](QPainter& q) {
                                    q.save();
                                    q.setClipPath(inside, Qt::IntersectClip);
                                    q.translate(swing, 0);
                                    q.setOpacity(q.opacity() * 0.9);
                                    q.setPen(ink.pen(3, 0xFFFFFFFF));
                                    q.setBrush(Qt::NoBrush);
                                    q.drawPath(churnPath());
                                    q.restore();
                                });
    }
    // The pieces at rest, the tub's outline and its highlight do not change from frame to frame:
    // they are kept as one image while no piece falls or splashes.
    const auto outline = [&](QPainter& q) {
        q.setPen(ink.pen(3.5));
        q.setBrush(Qt::NoBrush);
        q.drawPath(tub);
        q.setPen(Qt::NoPen);
        q.setBrush(platform::ui::withAlpha(Qt::white, 0.7));
        q.drawRoundedRect(QRectF(QPointF(160, 138), QPointF(166, 248)), 3, 3);
    };
    if (pieces > 0 && (m_look.drop < 1 || m_look.splash < 1)) {
        for (int i = 0; i < pieces; ++i) {
            double y = 236;
            if (i == pieces - 1) {
                const double d = std::clamp(m_look.drop, 0.0, 1.0);
                const double eased = d > 0 && d < 1 ? CubicBezier(0.5, 0, 0.9, 0.4)(d) : d;
                y = 92 + 144 * eased;
            }
            paintPiece(p, QRectF(dryIceColumn(i), y, 26, 20), ink);
        }
        if (m_look.splash < 1) {
            const double tau = 1.03 * std::max(m_look.splash, 0.0);
            if (tau >= 0.48) {
                const double x0 = dryIceColumn(pieces - 1) + 13;
                const double v = tau - 0.48;
                const double e = curves::easeOut(std::clamp(v / 0.55, 0.0, 1.0));
                p.save();
                p.setOpacity(p.opacity() * (1 - e));
                p.setPen(ink.pen(2.5, 0xFFFFFFFF));
                p.setBrush(Qt::NoBrush);
                const double grow = 0.3 + 1.9 * e;
                p.drawEllipse(QPointF(x0, 168), 16 * grow, 5 * grow);
                p.restore();
                if (v < 0.5) {
                    const double e2 = curves::easeOut(v / 0.5);
                    p.save();
                    p.setOpacity(p.opacity() * (1 - e2));
                    p.setPen(ink.pen(1.5));
                    p.setBrush(water);
                    for (double side : {-1.0, 1.0})
                        p.drawEllipse(QPointF(x0 + side * (6 + 14 * e2), 166 - 20 * e2), 2.5, 2.5);
                    p.restore();
                }
            }
        }
        outline(p);
    } else {
        const double key[] = {kPartTag, 2, s, double(pieces)};
        platform::ui::paintPart(p, key, QPointF(150, 130), QRectF(QPointF(140, 120), QPointF(340, 278)),
                                [&](QPainter& q) {
                                    for (int i = 0; i < pieces; ++i)
                                        paintPiece(q, QRectF(dryIceColumn(i), 236, 26, 20), ink);
                                    outline(q);
                                });
    }

    const DryIceCloud cloud = dryIceFogCloud(m_look.fog);
    paintDryIceCloud(p, dryIceCloudShapes(dryIceFogPuffs(), cloud, m_look.time),
                     QRectF(QPointF(-60, 30), QPointF(540, 300)), s, cloud.alpha);
}

void DryIceStagePainter::paintBalloon(QPainter& p, double s) const
{
    const Ink ink{s};
    const double b = m_look.balloon;
    const double fizz = m_look.inflated ? std::clamp(3 * b, 0.0, 1.0) : 0.0;
    if (b > 0.001) {
        const double big = DryIceLab::balloonRadius(m_look.liters);
        const double h = std::max(4.0, 14 + (big - 14) * m_look.balloonSize);
        p.save();
        if (m_look.inflated) {
            p.translate(240, 160);
            p.rotate((4 * curves::easeInOut(triangle(m_look.time / 2.8)) - 2) * std::clamp(b, 0.0, 1.0));
            p.translate(-240, -160);
        }
        p.setPen(ink.pen(3.5));
        p.setBrush(QColor::fromRgba(kCoral));
        p.drawEllipse(QPointF(240, 160 - 1.02 * h), h, 1.08 * h);
        const double k = h / 40;
        const QPointF start(240 - 0.55 * h, 160 - 1.3 * h);
        QPainterPath shine(start);
        shine.quadTo(start + QPointF(10 * k, -14 * k), start + QPointF(26 * k, -16 * k));
        QPen pen = ink.pen(5 * k);
        pen.setColor(platform::ui::withAlpha(Qt::white, 0.8));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(shine);
        p.restore();
    } else {
        QPainterPath limp(QPointF(226, 160));
        limp.cubicTo(210, 150, 214, 126, 240, 120);
        limp.cubicTo(266, 126, 270, 150, 254, 160);
        limp.closeSubpath();
        p.setPen(ink.pen(3));
        p.setBrush(QColor::fromRgba(kCoral));
        p.drawPath(limp);
    }
    const double e = m_look.inflated
                         ? CubicBezier(0.3, 1.2, 0.5, 1.0)(std::clamp(1.25 * b, 0.0, 1.0))
                         : b;
    p.setPen(ink.pen(3));
    p.setBrush(QColor::fromRgba(kNeck));
    p.drawRoundedRect(QRectF(QPointF(226, 170 - 12 * (1 + 0.35 * e)), QPointF(254, 170)), 4, 4);

    if (fizz > 0) {
        const auto& whoosh = whooshPaths();
        for (int i = 0; i < 3; ++i) {
            double m = (m_look.time - 0.3 * i) / 0.9;
            m -= std::floor(m);
            const double a = m < 0.3 ? curves::easeOut(m / 0.3) : 1 - curves::easeOut((m - 0.3) / 0.7);
            p.save();
            p.setOpacity(p.opacity() * std::clamp(a * fizz, 0.0, 1.0));
            p.translate(0, -16 * curves::easeOut(m));
            p.setPen(ink.pen(2.5, kFogEdge));
            p.setBrush(Qt::NoBrush);
            p.drawPath(whoosh[size_t(i)]);
            p.restore();
        }
    }

    QPainterPath bottle(QPointF(228, 170));
    bottle.lineTo(228, 186);
    bottle.cubicTo(200, 194, 196, 214, 196, 232);
    bottle.lineTo(196, 258);
    bottle.quadTo(196, 270, 208, 270);
    bottle.lineTo(272, 270);
    bottle.quadTo(284, 270, 284, 258);
    bottle.lineTo(284, 232);
    bottle.cubicTo(284, 214, 280, 194, 252, 186);
    bottle.lineTo(252, 170);
    bottle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kGlass));
    p.drawPath(bottle);
    QPainterPath water(QPointF(200, 232));
    water.lineTo(280, 232);
    water.lineTo(280, 258);
    water.quadTo(280, 266, 272, 266);
    water.lineTo(208, 266);
    water.quadTo(200, 266, 200, 258);
    water.closeSubpath();
    p.setBrush(dryIceWaterColour(m_look.water));
    p.drawPath(water);
    if (fizz > 0) {
        p.save();
        p.setClipPath(water, Qt::IntersectClip);
        const QPen ring = ink.pen(2, 0xFFFFFFFF);
        struct Bubble {
            double x, y, r, phase, period;
        };
        static constexpr Bubble bubbles[] = {{212, 262, 2.5, 0.0, 0.9}, {226, 264, 3.0, 0.3, 0.8},
                                             {240, 262, 2.5, 0.5, 1.0}, {254, 264, 3.0, 0.15, 0.85},
                                             {268, 262, 2.5, 0.65, 0.95}};
        for (const Bubble& bubble : bubbles) {
            double m = (m_look.time - bubble.phase) / bubble.period;
            m -= std::floor(m);
            paintRing(p, {bubble.x, bubble.y - 62 * m}, bubble.r, bubbleOpacity(m) * fizz, ring);
        }
        p.restore();
    }
    std::vector<QRectF> pieces;
    if (m_look.grams > 10)
        pieces = {QRectF(QPointF(205, 246), QPointF(225, 260)), QRectF(QPointF(229, 244), QPointF(251, 260)),
                  QRectF(QPointF(255, 246), QPointF(275, 260))};
    else if (m_look.grams > 5)
        pieces = {QRectF(QPointF(216, 244), QPointF(238, 260)), QRectF(QPointF(242, 246), QPointF(260, 260))};
    else
        pieces = {QRectF(QPointF(229, 245), QPointF(251, 261))};
    for (const QRectF& r : pieces)
        paintPiece(p, r, ink);
    p.setPen(ink.pen(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bottle);
    p.setPen(Qt::NoPen);
    p.setBrush(platform::ui::withAlpha(Qt::white, 0.7));
    p.drawRoundedRect(QRectF(QPointF(204, 196), QPointF(210, 254)), 3, 3);
}

void DryIceGearIconPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 24, size.height() / 24);
    QPen pen = labStroke(2.4);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    if (m_icon == DryIceGearIcon::glove) {
        // A raised hand: the palm's side, then each finger up, over its tip and down.
        path.moveTo(7, 21);
        path.lineTo(7, 13);
        path.lineTo(5, 10);
        path.lineTo(5, 5);
        path.arcTo(QRectF(5, 3.5, 3, 3), 180, -180);
        path.lineTo(8, 9);
        path.moveTo(8, 9);
        path.lineTo(8, 3.5);
        path.arcTo(QRectF(8, 2, 3, 3), 180, -180);
        path.lineTo(11, 9);
        path.moveTo(11, 9);
        path.lineTo(11, 4.5);
        path.arcTo(QRectF(11, 3, 3, 3), 180, -180);
        path.lineTo(14, 10);
        path.moveTo(14, 10);
        path.lineTo(14, 6.5);
        path.arcTo(QRectF(14, 5, 3, 3), 180, -180);
        path.lineTo(17, 15);
        path.arcTo(QRectF(5, 9, 12, 12), 0, -90);
        path.lineTo(7, 21);
    } else {
        path.moveTo(2, 12);
        path.lineTo(22, 12);
        path.moveTo(3, 12);
        path.arcTo(QRectF(3, 8, 8, 8), 180, 180);
        path.moveTo(13, 12);
        path.arcTo(QRectF(13, 8, 8, 8), 180, 180);
    }
    p.drawPath(path);
    p.restore();
}

bool DryIceGearIconPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const DryIceGearIconPainter&>(old).m_icon != m_icon;
}

}  // namespace zirvel::labs::dry_ice
