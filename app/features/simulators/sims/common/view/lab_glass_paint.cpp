#include "app/features/simulators/sims/common/view/lab_glass_paint.h"

#include "app/features/simulators/sims/common/model/lab_dropper_burette.h"
#include "app/features/simulators/sims/common/model/lab_numerals.h"
#include "app/features/simulators/sims/common/view/lab_glass_layers.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/pens.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <limits>

namespace zirvel {

using namespace labglass;

void labGlassFill(QPainter* painter, const QPainterPath& path, const QColor& color)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPath(path);
}

void labGlassLine(QPainter* painter, const QPainterPath& path, const QColor& color, double width)
{
    painter->setPen(platform::ui::roundPen(color, width));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

namespace {

void inkPath(QPainter* painter, const QPainterPath& path, const QPen& pen)
{
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

QColor withAlphaOf(quint32 argb, double alpha)
{
    return argbAlpha(argb, alpha);
}

}  // namespace

void labLiquidSurface(QPainter* painter, const LabLook& look, const QColor& color, QPointF center,
                      double a, double inkWidth)
{
    if (!(a > 0))
        return;
    const QRectF oval(center.x() - a, center.y() - 0.136 * a, 2 * a, 0.272 * a);
    const QPen ink = look.ink(inkWidth, 0.3);
    const auto draw = [&](QPainter* p) {
        p->setPen(Qt::NoPen);
        p->setBrush(color);
        p->drawEllipse(oval);
        p->setBrush(sheen());
        p->drawEllipse(oval);
        p->setPen(ink);
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(oval);
    };
    // A flat oval's smooth rim is many short spans a row, which Qt fills on its pool; kept as an
    // image it is one span a row.
    const std::array<double, 4> place{oval.x(), oval.y(), a, inkWidth};
    QByteArray key(reinterpret_cast<const char*>(place.data()), sizeof(place));
    const std::array<QRgb, 2> colours{color.rgba(), ink.color().rgba()};
    key.append(reinterpret_cast<const char*>(colours.data()), sizeof(colours));
    const double margin = inkWidth + 1;
    if (!paintKeptDrawing(painter, key, oval.adjusted(-margin, -margin, margin, margin), draw))
        draw(painter);
    painter->setPen(ink);
    painter->setBrush(Qt::NoBrush);
}

void paintLabNumeral(QPainter* painter, const QString& text, quint32 argb, double size,
                     QPointF topLeft)
{
    const LabNumeral n = labNumeral(text, argb, size);
    n->box.paint(painter, topLeft, n->color);
}

namespace {

void drawGlassBack(QPainter* painter, const LabGlass& glass, const LabLook& look, bool shadow)
{
    const LabGlassForm& s = glass.def();
    const LabGlass::Paths& p = glass.paths();
    if (shadow && s.shadowW > 0)
        paintLabShadow(painter, QPointF(glass.centerX(), glass.rect().bottom() + 2 * glass.sy()),
                       s.shadowW * glass.sx());
    labGlassFill(painter, p.tint, s.tintColor);
    if (p.mouth)
        labGlassFill(painter, *p.mouth, s.mouthColor);
    inkPath(painter, p.backArc, look.ink(s.backArcW * glass.k(), 0.45));
}

}  // namespace

void paintGlassInside(QPainter* painter, const LabGlass& glass,
                      const std::function<void(QPainter*)>& draw)
{
    if (glass.empty())
        return;
    // Everything drawn under a clip path goes through the clip's spans, several a row, which Qt
    // fills on its pool. On a layer the inside is drawn unclipped and the rim cut out once.
    const bool layered = platform::ui::paintOnLayer(
        *painter, glass.interior().boundingRect(), [&](QPainter& q, const QRectF& reach) {
            q.setRenderHint(QPainter::Antialiasing);
            draw(&q);
            QPainterPath outside;
            outside.addRect(reach);
            outside.addPath(glass.interior());
            outside.setFillRule(Qt::OddEvenFill);
            q.setOpacity(1);
            q.setCompositionMode(QPainter::CompositionMode_Clear);
            q.setPen(Qt::NoPen);
            q.setBrush(Qt::black);
            q.drawPath(outside);
        });
    if (layered)
        return;
    // The raster engine clips to a path with smooth edges when antialiasing is on as the clip
    // is set (checked at 2x in the gallery).
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(glass.interior(), Qt::IntersectClip);
    draw(painter);
    painter->restore();
}

void paintGlassLiquid(QPainter* painter, const LabGlass& glass, const QColor& color, double top,
                      double opacity)
{
    if (glass.empty())
        return;
    const QRectF b = glass.interior().boundingRect();
    painter->setPen(Qt::NoPen);
    painter->setBrush(platform::ui::scaleAlpha(color, std::clamp(opacity, 0.0, 1.0)));
    painter->drawRect(QRectF(QPointF(b.left() - 1, top), QPointF(b.right() + 1, b.bottom() + 1)));
}

void paintGlassSurface(QPainter* painter, const LabGlass& glass, const LabLook& look,
                       const QColor& color, double y)
{
    labLiquidSurface(painter, look, color, QPointF(glass.centerX(), y), glass.halfWidthAt(y),
                     1.2 * glass.k());
}

namespace {

void drawGlassFront(QPainter* painter, const LabGlass& glass, const LabLook& look,
                    std::optional<LabMarks> marks, std::optional<quint32> behindMarks,
                    std::optional<double> liquidTop)
{
    const LabGlassForm& s = glass.def();
    const LabGlass::Paths& p = glass.paths();
    const double k = glass.k(), sx = glass.sx(), sy = glass.sy();
    const double bottom = glass.rect().bottom();

    painter->setPen(Qt::NoPen);
    painter->setBrush(p.round);
    painter->drawPath(p.shade);
    for (size_t i = 0; i < s.hi.size(); ++i)
        labGlassLine(painter, p.hi[i], *s.hi[i].color, s.hi[i].width * k);

    const LabMarks shown = marks.value_or(labDefaultMarks(glass.vessel(), glass.rect()));
    if (shown != LabMarks::none) {
        const quint32 ink = look.inkColor;
        const quint32 marksColor =
            behindMarks && liquidTop ? labMarksColor(look, behindMarks) : ink;
        auto colourAt = [&](double y) { return liquidTop && y > *liquidTop ? marksColor : ink; };
        for (size_t i = 0; i < s.ticks.size(); ++i)
            labGlassLine(painter, p.ticks[i],
                         withAlphaOf(colourAt(s.ticks[i].y * sy + bottom), 0.6),
                         s.ticks[i].width * k);
        if (shown == LabMarks::numbers && !s.numbers.empty()) {
            const double size = labNumeralSize(8.5 * k);
            std::vector<QRectF> boxes;
            std::vector<quint32> colours;
            for (const LabGlassNumber& n : s.numbers) {
                colours.push_back(colourAt((n.y - 3) * sy + bottom));
                boxes.push_back(labNumeralBox(n.text, colours.back(), size,
                                              glass.centerX() + n.x * sx, true, n.y * sy + bottom));
            }
            if (labNumeralsFit(boxes, glass.centerX() - (s.width / 2 - s.wall) * sx,
                               glass.centerX() + s.ticksLeft * sx))
                for (size_t i = 0; i < boxes.size(); ++i)
                    paintLabNumeral(painter, s.numbers[i].text, colours[i], size,
                                    boxes[i].topLeft());
        }
    }
    if (s.innerLine && p.inner)
        inkPath(painter, *p.inner, look.ink(s.innerLine->width * k, s.innerLine->opacity));
    inkPath(painter, p.outline, look.ink(s.outlineW * k));
    inkPath(painter, p.frontArc, look.ink(s.frontArcW * k));
    for (size_t i = 0; i < s.extras.size(); ++i) {
        if (s.extras[i].fill)
            labGlassFill(painter, p.extras[i], *s.extras[i].fill);
        inkPath(painter, p.extras[i], look.ink(s.extras[i].width * k));
    }
    for (size_t i = 0; i < s.extraLines.size(); ++i) {
        const LabGlassStroke& l = s.extraLines[i];
        if (l.color)
            labGlassLine(painter, p.extraLines[i], *l.color, l.width * k);
        else
            inkPath(painter, p.extraLines[i], look.ink(l.width * k, l.opacity));
    }
}

}  // namespace

void paintGlassBack(QPainter* painter, const LabGlass& glass, const LabLook& look, bool shadow)
{
    if (glass.empty())
        return;
    const LabGlassLayerKey key{0, glass.vessel(), glass.rect(), look.inkColor, shadow, -1, {}, {}};
    if (!paintCachedGlassLayer(painter, key, glassLayerBounds(glass),
                               [&](QPainter* q) { drawGlassBack(q, glass, look, shadow); }))
        drawGlassBack(painter, glass, look, shadow);
}

void paintGlassFront(QPainter* painter, const LabGlass& glass, const LabLook& look,
                     std::optional<LabMarks> marks, std::optional<quint32> behindMarks,
                     std::optional<double> liquidTop)
{
    if (glass.empty())
        return;
    // The liquid's top only decides which marks take the liquid's colour: a glass filling up
    // keeps one image until its surface passes the next mark.
    std::optional<int> covered;
    if (behindMarks && liquidTop
        && marks.value_or(labDefaultMarks(glass.vessel(), glass.rect())) != LabMarks::none) {
        const LabGlassForm& s = glass.def();
        const double bottom = glass.rect().bottom(), sy = glass.sy();
        int under = 0;
        for (const auto& t : s.ticks)
            under += t.y * sy + bottom > *liquidTop;
        for (const LabGlassNumber& n : s.numbers)
            under += (n.y - 3) * sy + bottom > *liquidTop;
        covered = under;
    }
    const LabGlassLayerKey key{1,     glass.vessel(),           glass.rect(), look.inkColor,
                               false, marks ? int(*marks) : -1, covered ? behindMarks : std::nullopt,
                               covered};
    if (!paintCachedGlassLayer(painter, key, glassLayerBounds(glass), [&](QPainter* q) {
            drawGlassFront(q, glass, look, marks, behindMarks, liquidTop);
        }))
        drawGlassFront(painter, glass, look, marks, behindMarks, liquidTop);
}

void paintLabDropper(QPainter* painter, const LabLook& look, const QColor& color, QPointF tip,
                     double size)
{
    if (!(size > 0))
        return;
    const double s = size / 88, k = std::clamp(s, 0.55, 1.6);
    const LabDropperShapes& d = labDropperShapes();
    const auto draw = [&](QPainter* painter) {
        painter->save();
        painter->translate(tip);
        painter->scale(s, s);
        labGlassFill(painter, d.glass, argbAlpha(0xFFCFE6F1, 0.45));
        painter->save();
        painter->setClipPath(d.clip, Qt::IntersectClip);
        painter->setPen(Qt::NoPen);
        painter->setBrush(platform::ui::scaleAlpha(color, 0.85));
        painter->drawRect(QRectF(QPointF(-6, -34), QPointF(6, 2)));
        painter->restore();
        labLiquidSurface(painter, look, color, QPointF(0, -34), 3.4, 1.2 * k / s);
        labGlassLine(painter, d.shine, hi(0.85), 1.5 * k / s);
        inkPath(painter, d.glass, look.ink(2 * k / s));
        labGlassFill(painter, d.bulb, QColor::fromRgba(0xFFC94A3B));
        inkPath(painter, d.bulb, look.ink(2 * k / s));
        labGlassLine(painter, d.bulbShine, hi(0.55), 2 * k / s);
        labGlassFill(painter, d.collar, QColor::fromRgba(0xFF3A2E28));
        inkPath(painter, d.collar, look.ink(1.6 * k / s));
        painter->restore();
    };
    // Its tall smooth shapes would each be filled on Qt's pool; on a layer they fill inline.
    const QRectF shapes = d.glass.controlPointRect() | d.bulb.controlPointRect()
                          | d.collar.controlPointRect() | d.shine.controlPointRect()
                          | d.bulbShine.controlPointRect() | QRectF(-6, -36, 12, 4);
    const double margin = 3 * k / s + 1 / s;
    const QRectF reach = QTransform::fromTranslate(tip.x(), tip.y())
                             .scale(s, s)
                             .mapRect(shapes.adjusted(-margin, -margin, margin, margin));
    if (!platform::ui::paintOnLayer(*painter, reach, [&](QPainter& q, const QRectF&) { draw(&q); }))
        draw(painter);
}

void paintLabBurette(QPainter* painter, std::optional<QColor> color, bool open, QPointF base,
                     const QRectF& visible, double height)
{
    if (!(height > 0) || !std::isfinite(height))
        return;
    const LabLook& look = kLabLook;
    const double s = height / 300, k = std::clamp(s, 0.55, 1.6);
    const LabBuretteShapes& b = labBuretteShapes();
    const double u = labBuretteMeniscus(1);
    const LabMarks marks = labMarksFor(0.42 * height);
    const auto body = [&](QPainter* painter) {
        painter->save();
        painter->translate(base);
        painter->scale(s, s);
        labGlassFill(painter, b.back, argbAlpha(0xFFCFE6F1, 0.34));
        if (color) {
            painter->save();
            painter->setClipRect(QRectF(QPointF(-5.5, -306), QPointF(5.5, -44)), Qt::IntersectClip);
            painter->setPen(Qt::NoPen);
            painter->setBrush(platform::ui::scaleAlpha(*color, 0.85));
            painter->drawRect(QRectF(QPointF(-6, u), QPointF(6, -44)));
            painter->restore();
            labLiquidSurface(painter, look, *color, QPointF(0, u), 5.5, 1.2 * k / s);
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(b.round);
        painter->drawPath(b.shade);
        labGlassLine(painter, b.shine, hi(0.85), 2 * k / s);
        if (marks != LabMarks::none) {
            const quint32 marksColor = color ? labMarksColor(look, color->rgba()) : 0xFF2A1F1D;
            for (const LabGlassTick& t : b.ticks) {
                const quint32 c = color && t.y > u ? marksColor : 0xFF2A1F1D;
                labGlassLine(painter, t.path, argbAlpha(c, 0.6), t.width * k / s);
            }
        }
        inkPath(painter, b.walls, look.ink(2.4 * k / s));
        labGlassFill(painter, b.rim, argbAlpha(kMouth, 0.8));
        inkPath(painter, b.rim, look.ink(2 * k / s));
        labGlassFill(painter, b.tip, argbAlpha(0xFFDCEEF6, 0.75));
        if (color && open)
            labGlassFill(painter, b.tip, platform::ui::scaleAlpha(*color, 0.5));
        inkPath(painter, b.tip, look.ink(2.1 * k / s));
        labGlassFill(painter, b.collar, QColor::fromRgba(0xFFDCEEF6));
        inkPath(painter, b.collar, look.ink(2.2 * k / s));
        for (const QPainterPath& r : open ? b.tapOpen : b.tapShut) {
            labGlassFill(painter, r, QColor::fromRgba(0xFF3D84C6));
            inkPath(painter, r, look.ink(2 * k / s));
        }
        labGlassLine(painter, open ? b.tapOpenShine : b.tapShutShine, hi(0.55), 1.6 * k / s);
        painter->restore();
    };
    // Its tall smooth shapes would each be filled on Qt's pool; on a layer they fill inline.
    QRectF shapes = b.back.controlPointRect() | b.walls.controlPointRect()
                    | b.rim.controlPointRect() | b.tip.controlPointRect()
                    | b.collar.controlPointRect() | QRectF(-6, u - 2, 12, 4);
    for (const QPainterPath& r : open ? b.tapOpen : b.tapShut)
        shapes |= r.controlPointRect();
    for (const LabGlassTick& t : b.ticks)
        shapes |= t.path.controlPointRect();
    shapes |= b.shade.controlPointRect() | b.shine.controlPointRect();
    const double margin = 3 * k / s + 1 / s;
    const QRectF reach = QTransform::fromTranslate(base.x(), base.y())
                             .scale(s, s)
                             .mapRect(shapes.adjusted(-margin, -margin, margin, margin));
    // The body changes only with its colour, tap and place, so it is kept as an image; a kept
    // image is blitted at the painter's opacity as a whole, which matches shapes drawn one by one
    // only when opaque.
    QByteArray key("burette");
    const std::array<double, 3> place{base.x(), base.y(), height};
    key.append(reinterpret_cast<const char*>(place.data()), sizeof(place));
    const std::array<QRgb, 2> tint{color ? color->rgba() : 0, QRgb(color ? 1 : 0) | (open ? 2 : 0)};
    key.append(reinterpret_cast<const char*>(tint.data()), sizeof(tint));
    if (!(painter->opacity() == 1 && paintKeptDrawing(painter, key, reach, body))
        && !platform::ui::paintOnLayer(*painter, reach,
                                       [&](QPainter& q, const QRectF&) { body(&q); }))
        body(painter);

    if (marks != LabMarks::numbers)
        return;
    const double size = labNumeralSize(7.5 * k);
    std::vector<QRectF> boxes;
    for (const LabBuretteNumeral& n : labBuretteNumerals())
        boxes.push_back(
            labNumeralBox(n.text, 0xFF2A1F1D, size, base.x() + 13 * s, false, base.y() + n.y * s));
    if (!labNumeralsFit(boxes, base.x() + 8 * s, std::numeric_limits<double>::infinity()))
        return;
    auto inside = [&](QPointF c) {
        return visible.left() <= c.x() && c.x() < visible.right() && visible.top() <= c.y()
               && c.y() < visible.bottom();
    };
    for (size_t i = 0; i < boxes.size(); ++i)
        if (inside(boxes[i].topLeft()) && inside(boxes[i].bottomRight()))
            paintLabNumeral(painter, labBuretteNumerals()[i].text, 0xFF2A1F1D, size,
                            boxes[i].topLeft());
}

QPainterPath labBeakerPath(const QRectF& b, double top, bool closed, double corner)
{
    const double d = corner * b.width();
    QPainterPath path;
    path.moveTo(b.left(), top);
    path.lineTo(b.left(), b.bottom() - d);
    path.quadTo(b.bottomLeft(), QPointF(b.left() + d, b.bottom()));
    path.lineTo(b.right() - d, b.bottom());
    path.quadTo(b.bottomRight(), QPointF(b.right(), b.bottom() - d));
    path.lineTo(b.right(), top);
    if (closed)
        path.closeSubpath();
    return path;
}

}  // namespace zirvel
