#include "app/features/simulators/sims/skeleton_muscle/view/sm_joint_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_bone_steps.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_body_painter.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace zirvel::sm {

namespace {

using namespace zirvel::bio;
using namespace zirvel::sm::bone;

constexpr double kDeg = std::numbers::pi / 180;

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath rect(double x1, double y1, double x2, double y2, double radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), radius, radius);
    else
        path.addRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    return path;
}

QPainterPath circle(double r, QPointF at = {})
{
    QPainterPath path;
    path.addEllipse(at, r, r);
    return path;
}

// An arc about the pivot from `from` to `to` degrees, measured clockwise from the right on screen.
QPainterPath arc(double r, double from, double to, double ry = -1)
{
    if (ry < 0)
        ry = r;
    QPainterPath path;
    const QRectF box(-r, -ry, 2 * r, 2 * ry);
    path.arcMoveTo(box, -from);
    path.arcTo(box, -from, -(to - from));
    return path;
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

// The lower shaft from `start` to a rounded cap at `length`.
QPainterPath shaft(double start, double length)
{
    QPainterPath path;
    const double capTop = length - 16;
    path.moveTo(-11, start);
    path.lineTo(-11, capTop);
    path.cubicTo(-11, length - 2, 11, length - 2, 11, capTop);
    path.lineTo(11, start);
    path.closeSubpath();
    return path;
}

// ---- The joint ends and the fixed shapes (figure units about the pivot) ----

QPointF tooth(int i)
{
    static const double lift[13] = {-3.5, 4.5, -5.5, 3, -4, 5.5, -2.5, 4, -5, 3.5, -4.5, 5, -3};
    return {13.0 * i - 78, lift[i]};
}

QPainterPath seam(bool forwards)
{
    QPainterPath path;
    const auto mid = [](int i) { return (tooth(i) + tooth(i + 1)) / 2; };
    if (forwards) {
        path.moveTo(mid(0));
        for (int i = 1; i <= 11; ++i)
            path.quadTo(tooth(i), mid(i));
        path.lineTo(tooth(12));
    } else {
        path.moveTo(tooth(12));
        path.lineTo(mid(11));
        for (int i = 11; i >= 1; --i)
            path.quadTo(tooth(i), mid(i - 1));
    }
    return path;
}

QPainterPath suturePlate(bool upper)
{
    const double y = upper ? -40 : 40;
    QPainterPath path;
    path.moveTo(-80, y);
    path.quadTo(0, upper ? -120 : 120, 80, y);
    path.lineTo(tooth(12));
    path.connectPath(seam(false));
    path.lineTo(-80, y);
    path.closeSubpath();
    return path;
}

const QPainterPath& platePores()
{
    static const QPainterPath pores = [] {
        QPainterPath path;
        const QPointF at[8] = {{-44, -52}, {-12, -60}, {26, -48}, {52, -34}, {-56, 30}, {-20, 44}, {18, 56}, {48, 36}};
        const double d[8] = {3.2, 4.2, 3.6, 4.8, 4.0, 3.4, 4.6, 3.8};
        for (int i = 0; i < 8; ++i)
            path.addEllipse(at[i], d[i] / 2, d[i] / 2);
        return path;
    }();
    return pores;
}

QPainterPath hingeSideEnd()
{
    // A hook whose notch wraps the pivot on radius 27 from the lower right round the bottom to the
    // upper left, its tip reaching up behind the pivot.
    QPainterPath ring = circle(36).subtracted(circle(27));
    QPainterPath open;
    open.moveTo(0, 0);
    for (double a = -108; a <= 30; a += 6)
        open.lineTo(60 * std::cos(a * kDeg), 60 * std::sin(a * kDeg));
    open.closeSubpath();
    QPainterPath hook = ring.subtracted(open);
    hook = unite(hook, polygon({{-20, 22}, {20, 22}, {14, 52}, {-14, 52}}));
    return hook;
}

double headHalfWidth(SmView view)
{
    return view == SmView::front ? 37 : 23;
}

double lowerShaftStart(SmJoint type, SmView view)
{
    switch (type) {
    case SmJoint::ball:
        return 42;
    case SmJoint::hinge:
        return 62;
    case SmJoint::pivot:
        return 54;
    case SmJoint::ellipsoid:
        return 46;
    case SmJoint::saddle:
        return view == SmView::side ? 74 : 50;
    default:
        break;
    }
    return -1;
}

std::optional<double> upperShaftEnd(SmJoint type, SmView view)
{
    switch (type) {
    case SmJoint::hinge:
        return view == SmView::side ? -52 : -64;
    case SmJoint::pivot:
        return -40;
    case SmJoint::ellipsoid:
        return -80;
    case SmJoint::saddle:
        return view == SmView::side ? -62 : -72;
    default:
        break;
    }
    return std::nullopt;
}

double minLower(SmJoint type, SmView view)
{
    switch (type) {
    case SmJoint::ball:
        return 54;
    case SmJoint::hinge:
        return view == SmView::side ? 70 : 74;
    case SmJoint::pivot:
        return 66;
    case SmJoint::ellipsoid:
        return 56;
    case SmJoint::saddle:
        return view == SmView::side ? 86 : 60;
    default:
        break;
    }
    return 60;
}

QPainterPath lowerSil(SmJoint type, SmView view, double length)
{
    const double start = lowerShaftStart(type, view);
    switch (type) {
    case SmJoint::ball:
        return unite(unite(circle(25), polygon({{-18, 14}, {18, 14}, {11, 36}, {-11, 36}})), shaft(start - 6, length));
    case SmJoint::hinge:
        if (view == SmView::side)
            return unite(hingeSideEnd(), shaft(52, length));
        return unite(polygon({{-26, 14}, {-26, 9}, {-12, 11}, {0, 6}, {12, 11}, {26, 9}, {26, 14}, {11, 56}, {-11, 56}}),
                     shaft(56, length));
    case SmJoint::pivot: {
        QPainterPath peg = rect(-9, -42, 9, 14, 6);
        peg = unite(peg, polygon({{-30, 12}, {30, 12}, {30, 36}, {11, 48}, {-11, 48}, {-30, 36}}));
        return unite(peg, shaft(48, length));
    }
    case SmJoint::ellipsoid: {
        const double a = headHalfWidth(view);
        return unite(unite(oval(0, a, 21), polygon({{-0.55 * a, 14}, {0.55 * a, 14}, {11, 38}, {-11, 38}})),
                     shaft(38, length));
    }
    case SmJoint::saddle: {
        QPainterPath top;
        if (view == SmView::side) {
            top.moveTo(-32, 4);
            for (double x = -25; x <= 25; x += 2.5)
                top.lineTo(x, std::sqrt(std::max(0.0, 625 - x * x)));
            top.lineTo(32, 4);
            top.lineTo(32, 50);
            top.lineTo(11, 68);
            top.lineTo(-11, 68);
            top.lineTo(-32, 50);
        } else {
            top.moveTo(-32, 10);
            for (double x = -22; x <= 22; x += 2.2)
                top.lineTo(x, -std::sqrt(std::max(0.0, 484 - x * x)));
            top.lineTo(32, 10);
            top.lineTo(32, 26);
            top.lineTo(11, 42);
            top.lineTo(-11, 42);
            top.lineTo(-32, 26);
        }
        top.closeSubpath();
        return unite(top, shaft(view == SmView::side ? 68 : 42, length));
    }
    case SmJoint::gliding:
        return rect(-48, 2, 47, 66, 10);
    case SmJoint::disc:
        return unite(rect(-43, -8.5, 43, 8.5, 4), rect(-43, 7, 43, 72, 9));
    case SmJoint::suture:
        break;
    }
    return suturePlate(false);
}

QPainterPath upperSil(SmJoint type, SmView view)
{
    switch (type) {
    case SmJoint::ball:
        return rect(-65, -128, 65, -4, 14).subtracted(circle(29));
    case SmJoint::hinge:
        if (view == SmView::side)
            return unite(polygon({{-12, -400}, {12, -400}, {12, -60}, {21, -8}, {-21, -8}, {-12, -60}}), circle(22));
        return polygon({{-12, -400}, {12, -400}, {12, -64}, {33, -22}, {33, 3}, {6, 3}, {0, -3}, {-6, 3}, {-33, 3},
                        {-33, -22}, {-12, -64}});
    case SmJoint::pivot:
        return polygon({{-13, -400}, {13, -400}, {13, -35}, {16, -25}, {-16, -25}, {-13, -35}});
    case SmJoint::ellipsoid: {
        const double a = headHalfWidth(view);
        return polygon({{-12, -400}, {12, -400}, {12, -80}, {a + 18, -34}, {a + 18, 4}, {-(a + 18), 4}, {-(a + 18), -34},
                        {-12, -80}})
            .subtracted(oval(0, a + 3, 24));
    }
    case SmJoint::saddle:
        if (view == SmView::side) {
            QPainterPath path;
            path.moveTo(-12, -400);
            path.lineTo(12, -400);
            path.lineTo(12, -56);
            path.lineTo(30, -30);
            path.lineTo(30, -10);
            for (double x = 22; x >= -22; x -= 2.2)
                path.lineTo(x, std::sqrt(std::max(0.0, 484 - x * x)));
            path.lineTo(-30, -10);
            path.lineTo(-30, -30);
            path.lineTo(-12, -56);
            path.closeSubpath();
            return path;
        }
        return polygon({{-12, -400}, {12, -400}, {12, -66}, {32, -40}, {32, 0}, {-32, 0}, {-32, -40}, {-12, -66}})
            .subtracted(circle(25));
    case SmJoint::gliding:
        return rect(-46, -64, 45, -2, 10);
    case SmJoint::disc:
        return rect(-43, -72, 43, -7, 9);
    case SmJoint::suture:
        break;
    }
    return suturePlate(true);
}

// The pivot's ring round the peg.
void paintRing(QPainter& q, const BioKitLook& l)
{
    static const QPainterPath ring = oval(-12, 48, 17).subtracted(oval(-12, 32, 9.5));
    static const QPainterPath hole = oval(-12, 32, 9.5);
    bkFill(q, l, ring, kBoneFill);
    rimShade(q, l, ring, 3, QStringLiteral("sm-ring"));
    bkStroke(q, l, hole, kCartilage, 3, bk_style::round);
    bkInk(q, l, ring, 2.4);
}

QString key(const char* tag, std::initializer_list<double> values)
{
    QString k = QLatin1String(tag);
    for (double v : values)
        k += QLatin1Char('/') + n2(v);
    return k;
}

void handle(QPainter& p, QPointF at)
{
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor::fromRgba(kBkInk), 2.2));
    p.drawEllipse(at, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kBkInk));
    p.drawEllipse(at, 3, 3);
}

QPen roundPen(QRgb colour, double width)
{
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

SmJointPainter::SmJointPainter(SmJoint type, SmView view, double flex, double side, double twist,
                               std::optional<SmStop> stop)
    : type(type)
    , view(view)
    , flex(flex)
    , side(side)
    , twist(twist)
    , stop(stop)
{
}

SmJointPainter SmJointPainter::of(const SmJointModel& joint, SmView view)
{
    return SmJointPainter(joint.type(), view, joint.angle(SmMove::flex), joint.angle(SmMove::side),
                          joint.angle(SmMove::twist), joint.currentStop());
}

double SmJointPainter::lowerLength(const SmJointLayout& layout) const
{
    const double c = std::max(std::cos(outOfPlane() * kDeg), 0.4);
    const double g = (c - 0.04) * layout.radius;
    return std::max(minLower(type, view), g / unit(layout) + 6);
}

std::optional<double> SmJointPainter::ghostAngle() const
{
    const SmMove move = smDraggedMove(view);
    const SmJointTraits& traits = smJointTraits(type);
    if (!stop || stop->move != move || traits.slides || type == SmJoint::suture)
        return std::nullopt;
    const SmRange& range = traits.range(move);
    const double base = stop->impossible ? 0 : stop->dir < 1 ? range.min : range.max;
    return base + stop->dir * 22;
}

std::optional<QPointF> SmJointPainter::handleAt(const SmJointLayout& layout) const
{
    if (type == SmJoint::suture)
        return std::nullopt;
    const double theta = shown() * kDeg;
    const double r = layout.radius;
    if (smJointTraits(type).slides)
        return layout.center + QPointF(shown() / 8 * 0.14 * r, 0.3 * r);
    if (type == SmJoint::disc)
        return layout.center + 0.3 * r * QPointF(std::sin(theta), std::cos(theta));
    const double c = std::max(std::cos(outOfPlane() * kDeg), 0.4);
    return layout.center + (c - 0.04) * r * QPointF(std::sin(theta), std::cos(theta));
}

void SmJointPainter::paintUpper(QPainter& p) const
{
    const BioKitLook& look = BioKitLook::standard();
    const QPainterPath sil = cachedPath(key("sm-up", {double(type), double(view)}), [&] { return upperSil(type, view); });
    const std::optional<double> end = upperShaftEnd(type, view);
    bonePart(p, look, sil, [&] {
        if (end)
            shine(p, look, cachedPath(key("sm-ush", {*end}), [&] { return line({-7, -390}, {-7, *end}); }));
        switch (type) {
        case SmJoint::ball:
            shine(p, look, line({-50, -100}, {-50, -30}));
            break;
        case SmJoint::hinge:
            if (view == SmView::side) {
                cartilage(p, look, arc(19.5, 150, 390), 5);
                bkStroke(p, look, arc(8, 200, 300).translated(4, -26), bkA(kStripe, 0.5), 1.4, bk_style::round);
            } else {
                cartilage(p, look, polyline({{-23, 3}, {-6, 8.5}, {6, 8.5}, {23, 3}}), 3.5);
            }
            break;
        case SmJoint::gliding:
            cartilage(p, look, line({-44, -4.75}, {43, -4.75}), 4);
            shine(p, look, line({-38, -54}, {-38, -14}));
            break;
        case SmJoint::ellipsoid: {
            const double r = headHalfWidth(view) + 1.5;
            cartilage(p, look, cachedPath(key("sm-ell-up", {double(view)}), [&] { return arc(r, 180, 360, 22.5); }), 3);
            break;
        }
        case SmJoint::saddle:
            cartilage(p, look, view == SmView::side ? arc(20, 20, 160) : arc(27, 200, 340), view == SmView::side ? 4 : 3);
            break;
        case SmJoint::disc:
            shine(p, look, line({-37, -64}, {-37, -16}));
            break;
        case SmJoint::suture:
            bkFill(p, look, platePores().intersected(sil), kRim);
            shine(p, look, line({-30, -68}, {24, -68}));
            break;
        case SmJoint::pivot:
            break;
        }
    });
    if (type == SmJoint::ball) {
        const QPainterPath cup = arc(27, 185, 355);
        cartilage(p, look, cup, 4);
        bkInk(p, look, cup, 1.2, 0.55);
    } else if (type == SmJoint::pivot) {
        paintRing(p, look);
    }
}

void SmJointPainter::paintLower(QPainter& p, double length) const
{
    const BioKitLook& look = BioKitLook::standard();
    const double rounded = std::round(length);
    const QString silKey = key("sm-low", {double(type), double(view), rounded});
    const QPainterPath sil = cachedPath(silKey, [&] { return lowerSil(type, view, rounded); });
    if (type == SmJoint::disc) {
        const QPainterPath slab = rect(-43, -8.5, 43, 8.5, 4);
        bkFill(p, look, slab, kCartilage);
        bkFill(p, look, oval(0, 17, 3.2), bkA(0xFFFFFFFF, 0.45));
        bkInk(p, look, slab, 1.8);
        bonePart(p, look, rect(-43, 7, 43, 72, 9), [&] { shine(p, look, line({-37, 16}, {-37, 64})); });
        return;
    }
    bonePart(p, look, sil, [&] {
        const double start = lowerShaftStart(type, view);
        if (start > 0 && start < length - 18)
            shine(p, look, cachedPath(key("sm-lsh", {start, rounded}), [&] { return line({-6, start}, {-6, rounded - 18}); }));
        switch (type) {
        case SmJoint::ball:
            cartilage(p, look, arc(22.5, 200, 340), 4);
            shine(p, look, arc(15, 200, 250));
            break;
        case SmJoint::hinge:
            if (view == SmView::side)
                cartilage(p, look, arc(25, -30, 250), 4);
            else
                cartilage(p, look, polyline({{-23, 12}, {-12, 11}, {0, 8.5}, {12, 11}, {23, 12}}), 3);
            break;
        case SmJoint::pivot:
            cartilage(p, look, line({-7, -40}, {7, -40}), 3);
            break;
        case SmJoint::ellipsoid: {
            const double r = headHalfWidth(view) - 2.5;
            cartilage(p, look, cachedPath(key("sm-ell-low", {double(view)}), [&] { return arc(r, 180, 360, 18.5); }), 4);
            break;
        }
        case SmJoint::saddle:
            cartilage(p, look, view == SmView::side ? arc(27, 45, 135) : arc(20, 200, 340), view == SmView::side ? 3 : 4);
            break;
        case SmJoint::gliding:
            cartilage(p, look, line({-46, 4.75}, {45, 4.75}), 4);
            shine(p, look, line({-40, 14}, {-40, 56}));
            break;
        case SmJoint::suture:
            bkFill(p, look, platePores().intersected(sil), kRim);
            break;
        case SmJoint::disc:
            break;
        }
        if (type == SmJoint::ball || type == SmJoint::hinge || type == SmJoint::pivot || type == SmJoint::ellipsoid
            || type == SmJoint::saddle) {
            if (length - 18.5 > 46.9) {
                const double x = 10.1 * std::sin(twist * kDeg);
                bkStroke(p, look, line({x, 46.9}, {x, length - 18.5}), bkA(kStripe, 0.6), 3, bk_style::round);
            }
        }
    }, 2.4, 5, silKey);
    if (type == SmJoint::suture)
        bkInk(p, look, seam(true), 2.4);
}

void SmJointPainter::paint(QPainter& p, QSizeF size) const
{
    const SmJointLayout layout = SmJointLayout::of(size);
    const double r = layout.radius;
    const double s = unit(layout);
    if (!(s > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const SmJointTraits& traits = smJointTraits(type);
    const SmRange& range = traits.range(smDraggedMove(view));
    const double theta = shown();

    // The range the view allows, or the marks of a move the joint does not have: the same for a
    // type, view and stage size, kept as a picture.
    if (!traits.slides) {
        const QString rangeKey = QStringLiteral("sm-range/%1/%2/%3x%4")
                                     .arg(int(type))
                                     .arg(int(view))
                                     .arg(size.width())
                                     .arg(size.height());
        bkCachedDrawn(p, BioKitLook::standard(), rangeKey, [&](QPainter& q, const BioKitLook&) {
            const QRectF box(layout.center - QPointF(0.78 * r, 0.78 * r), QSizeF(1.56 * r, 1.56 * r));
            if (range.exists()) {
                QPainterPath wedge;
                wedge.moveTo(layout.center);
                wedge.arcTo(box, range.max - 90, -(range.max - range.min));
                wedge.closeSubpath();
                q.fillPath(wedge, QColor::fromRgba(bkA(kSmGreen, 0.1)));
                QPainterPath rim;
                rim.arcMoveTo(box, range.max - 90);
                rim.arcTo(box, range.max - 90, -(range.max - range.min));
                q.strokePath(rim, roundPen(bkA(kSmGreen, 0.75), 3));
            } else {
                const QPen before = q.pen();
                for (double a : {-14.0, 14.0}) {
                    const QPointF along(std::sin(a * kDeg), std::cos(a * kDeg));
                    const QPointF across(along.y(), -along.x());
                    const QPointF at = layout.center + 0.78 * r * along;
                    q.setPen(roundPen(kSmRed, 4.5));
                    q.drawLine(at - 0.09 * r * across, at + 0.09 * r * across);
                }
                q.setPen(before);
            }
        });
    }

    const double length = lowerLength(layout);
    if (const std::optional<double> ghost = ghostAngle()) {
        const double rounded = std::round(length);
        const QPainterPath sil = cachedPath(key("sm-low", {double(type), double(view), rounded}),
                                             [&] { return lowerSil(type, view, rounded); });
        // The same for a stop of a type, view, stage size and reach each time: kept as a picture.
        const QString ghostKey = QStringLiteral("sm-ghost/%1/%2/%3x%4/%5/%6")
                                     .arg(int(type))
                                     .arg(int(view))
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(rounded)
                                     .arg(*ghost);
        bkCachedDrawn(p, BioKitLook::standard(), ghostKey, [&](QPainter& q, const BioKitLook&) {
            QTransform place;
            place.translate(layout.center.x(), layout.center.y());
            place.rotate(-*ghost);
            place.scale(s, s);
            const QPainterPath placed = place.map(sil);
            q.fillPath(placed, QColor::fromRgba(0x99FFFFFF));
            q.strokePath(bkDashed(placed, {9 * s, 8 * s}), roundPen(kSmRed, 2));
        });
    }

    const BioKitLook& look = BioKitLook::standard();
    // The fixed upper bone is kept as a picture per type, view and stage size.
    const QString upperKey = QStringLiteral("sm-upper/%1/%2/%3x%4")
                                 .arg(int(type))
                                 .arg(int(view))
                                 .arg(size.width())
                                 .arg(size.height());
    const auto upper = [&] {
        bkCachedDrawn(p, look, upperKey, [&](QPainter& q, const BioKitLook& l) {
            bioKitPlace(q, l, layout.center, [&](QPainter& f, const BioKitLook&) { paintUpper(f); }, s);
        });
    };
    const auto lower = [&] {
        if (type == SmJoint::suture) {
            bioKitPlace(p, look, layout.center, [&](QPainter& q, const BioKitLook&) { paintLower(q, length); }, s);
        } else if (traits.slides) {
            bioKitPlace(p, look, layout.center + QPointF(theta / 8 * 0.14 * r, 0),
                        [&](QPainter& q, const BioKitLook&) { paintLower(q, length); }, s);
        } else {
            bioKitPlace(p, look, layout.center, [&](QPainter& q, const BioKitLook&) { paintLower(q, length); }, s, false,
                        -theta * kDeg);
        }
    };
    if (type == SmJoint::ball) {
        upper();
        lower();
        p.save();
        QTransform place;
        place.translate(layout.center.x(), layout.center.y());
        place.scale(s, s);
        p.setClipPath(place.map(circle(34, {0, -2})), Qt::IntersectClip);
        upper();
        p.restore();
    } else if (type == SmJoint::ellipsoid || (type == SmJoint::saddle && view == SmView::front)) {
        lower();
        upper();
    } else {
        upper();
        lower();
        if (type == SmJoint::pivot) {
            // The ring's front half passes in front of the peg.
            p.save();
            QTransform place;
            place.translate(layout.center.x(), layout.center.y());
            place.scale(s, s);
            p.setClipPath(place.map(rect(-60, -12, 60, 12)), Qt::IntersectClip);
            bioKitPlace(p, look, layout.center, paintRing, s);
            p.restore();
        }
    }

    if (const std::optional<QPointF> at = handleAt(layout)) {
        if (!traits.slides && type != SmJoint::disc && std::abs(twist) > 3) {
            QPainterPath sweep;
            const QRectF box(*at - QPointF(0.25 * r, 0.1 * r), QSizeF(0.5 * r, 0.2 * r));
            const double sign = twist > 0 ? 1 : -1;
            sweep.arcMoveTo(box, -27);
            sweep.arcTo(box, -27, -126 * sign);
            p.strokePath(sweep, roundPen(kSmGreen, 2.6));
        }
        handle(p, *at);
    }
    p.restore();
}

QTransform SmJointPainter::lowerPlace(const SmJointLayout& layout) const
{
    QTransform place;
    if (smJointTraits(type).slides && type != SmJoint::suture)
        place.translate(layout.center.x() + shown() / 8 * 0.14 * layout.radius, layout.center.y());
    else
        place.translate(layout.center.x(), layout.center.y());
    if (type != SmJoint::suture && !smJointTraits(type).slides)
        place.rotate(-shown());
    const double s = unit(layout);
    place.scale(s, s);
    return place;
}

std::vector<QRectF> SmJointPainter::movingParts(const SmJointLayout& layout) const
{
    const double s = unit(layout);
    const double r = layout.radius;
    const double rounded = std::round(lowerLength(layout));
    const QPainterPath sil = cachedPath(key("sm-low", {double(type), double(view), rounded}),
                                        [&] { return lowerSil(type, view, rounded); });
    // The outline's ink, the rim and the smoothing reach a little past the silhouette.
    const double ink = 3 * s + 2;
    std::vector<QRectF> parts;
    parts.push_back(lowerPlace(layout).map(sil).controlPointRect().adjusted(-ink, -ink, ink, ink));
    if (const std::optional<QPointF> at = handleAt(layout)) {
        // The handle's ring, and the twist's arc about it.
        const QSizeF reach(std::max(12.0, 0.25 * r + 3), std::max(12.0, 0.1 * r + 3));
        parts.push_back(QRectF(*at - QPointF(reach.width(), reach.height()), 2 * reach));
    }
    if (const std::optional<double> ghost = ghostAngle()) {
        QTransform place;
        place.translate(layout.center.x(), layout.center.y());
        place.rotate(-*ghost);
        place.scale(s, s);
        parts.push_back(place.map(sil).controlPointRect().adjusted(-3, -3, 3, 3));
    }
    return parts;
}

std::optional<std::vector<QRectF>> SmJointPainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const SmJointPainter&>(old);
    if (o.type != type || o.view != view)
        return std::nullopt;
    const SmJointLayout layout = SmJointLayout::of(size);
    if (!(unit(layout) > 0))
        return std::nullopt;
    std::vector<QRectF> areas = o.movingParts(layout);
    for (const QRectF& part : movingParts(layout))
        areas.push_back(part);
    return areas;
}

bool SmJointPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SmJointPainter&>(old);
    const bool sameStop = o.stop.has_value() == stop.has_value()
                          && (!stop || (o.stop->move == stop->move && o.stop->impossible == stop->impossible
                                        && o.stop->dir == stop->dir));
    return o.type != type || o.view != view || !sameStop || o.flex != flex || o.side != side || o.twist != twist;
}

}  // namespace zirvel::sm
