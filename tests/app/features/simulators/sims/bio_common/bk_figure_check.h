#pragma once
// Checks shared by the figure files' tests: a figure recorded on the recording device is matched
// step by step against its generated layer table, and the properties every figure keeps are
// checked on it (a look's alpha, ink and ink scale reach only their layers; the painter is left as
// found; shapes are parsed once; the drawing stays inside the figure's extent).
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_shape_lists.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "bk_figure_steps.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace zirvel::bio::figure_table {

inline void PrintTo(const Figure& figure, std::ostream* os)
{
    *os << figure.name;
}

}  // namespace zirvel::bio::figure_table

namespace zirvel::bio::figure_check {

using figure_table::Op;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

using Paint = std::function<void(QPainter&, const BioKitLook&)>;

inline const BkShapes* listNamed(const QString& name)
{
    for (const BkShapes* list : bkEveryShapeList()) {
        if (list->name() == name)
            return list;
    }
    return nullptr;
}

inline std::vector<PaintRecord> recordFigure(const Paint& paint, const BioKitLook& look)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paint(p, look);
    }
    return device.records();
}

inline QTransform transformOf(const double (&t)[6])
{
    return QTransform(t[0], t[1], t[2], t[3], t[4], t[5]);
}

inline bool near(const QTransform& a, const QTransform& b, double tolerance = 1e-9)
{
    return std::abs(a.m11() - b.m11()) < tolerance && std::abs(a.m12() - b.m12()) < tolerance
           && std::abs(a.m21() - b.m21()) < tolerance && std::abs(a.m22() - b.m22()) < tolerance
           && std::abs(a.dx() - b.dx()) < tolerance && std::abs(a.dy() - b.dy()) < tolerance;
}

// A soft fill draws its outline and up to two shrunk copies, then three strokes outside it, the
// widest 4 × its edge width: the records from its first one up to that stroke.
inline std::size_t softFillEnd(const std::vector<PaintRecord>& records, std::size_t from,
                               double edge)
{
    for (std::size_t i = from; i < records.size(); ++i) {
        if (records[i].stroked() && std::abs(records[i].pen.widthF() - 4 * edge) < 1e-4)
            return i + 1;
    }
    return records.size();
}

// A soft stroke draws up to four strokes, the first of its width, the others wider.
inline std::size_t softStrokeEnd(const std::vector<PaintRecord>& records, std::size_t from,
                                 const figure_table::Step& step)
{
    std::size_t i = from;
    while (i < records.size() && i < from + 4 && records[i].stroked()
           && records[i].strokeColor().rgb() == QColor::fromRgba(step.colour).rgb()
           && records[i].pen.widthF() >= step.width - 1e-6)
        ++i;
    return i;
}

// Which records each step drew: [first, end) per step; empty when the records run short.
inline std::vector<std::pair<std::size_t, std::size_t>>
spans(const std::vector<PaintRecord>& records, const figure_table::Figure& figure)
{
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::size_t at = 0;
    for (const figure_table::Step& step : figure.steps) {
        if (at >= records.size())
            return {};
        const std::size_t end = step.op == Op::softFill     ? softFillEnd(records, at, step.width)
                                : step.op == Op::softStroke ? softStrokeEnd(records, at, step)
                                                            : at + 1;
        out.emplace_back(at, end);
        at = end;
    }
    if (at != records.size())
        return {};
    return out;
}

inline const figure_table::Gradient*
gradientNamed(const std::vector<figure_table::Gradient>& gradients, const char* name)
{
    for (const figure_table::Gradient& g : gradients) {
        if (QLatin1String(g.name) == QLatin1String(name))
            return &g;
    }
    return nullptr;
}

// What the inner layers of a soft fill (or all the strokes of a soft stroke) cover together where
// all of them lie.
inline double innerCoverage(const std::vector<PaintRecord>& records,
                            std::pair<std::size_t, std::size_t> span, bool strokes = false)
{
    double covered = 0;
    for (std::size_t i = span.first; i < span.second && records[i].stroked() == strokes; ++i) {
        const QColor c = strokes ? records[i].strokeColor() : records[i].fillColor();
        covered = covered + c.alphaF() * (1 - covered);
    }
    return covered;
}

// One step against what it drew.
inline void expectStep(const figure_table::Step& step, const std::vector<PaintRecord>& records,
                       std::pair<std::size_t, std::size_t> span,
                       const std::vector<figure_table::Gradient>& gradients)
{
    const PaintRecord& r = records[span.first];
    const QTransform at = transformOf(step.transform);
    if (step.entry >= 0) {
        const BkShapes* list = listNamed(QString::fromUtf8(step.list));
        ASSERT_NE(list, nullptr) << step.list;
        EXPECT_EQ(r.path, (*list)[step.entry]) << step.list << " " << step.entry;
    }
    if (step.op != Op::softOval) {
        EXPECT_TRUE(near(r.transform, at)) << r.transform.m11() << " " << r.transform.m12() << " "
                                           << r.transform.dx() << " " << r.transform.dy();
    }
    switch (step.op) {
    case Op::fill:
        EXPECT_FALSE(r.stroked());
        EXPECT_EQ(r.fillColor().rgba(), step.colour);
        break;
    case Op::ink:
    case Op::stroke: {
        EXPECT_FALSE(r.filled());
        const QRgb colour = step.op == Op::ink ? bkA(kBkInk, step.alpha) : step.colour;
        EXPECT_EQ(r.strokeColor().rgba(), colour);
        EXPECT_FLOAT_EQ(float(r.pen.widthF()), float(step.width));
        EXPECT_EQ(r.pen.capStyle(), bkCapOf(step.style));
        EXPECT_EQ(r.pen.joinStyle(), bkJoinOf(step.style));
        break;
    }
    case Op::gradStroke: {
        // A gradient in design units: the box only bounds where it may be drawn.
        const figure_table::Gradient* g = gradientNamed(gradients, step.gradient);
        ASSERT_NE(g, nullptr) << step.gradient;
        EXPECT_FALSE(r.filled());
        const QBrush brush = r.pen.brush();
        ASSERT_NE(brush.gradient(), nullptr);
        ASSERT_EQ(brush.style(), Qt::LinearGradientPattern);
        const auto* linear = static_cast<const QLinearGradient*>(brush.gradient());
        EXPECT_EQ(brush.transform().map(linear->start()), QPointF(g->geometry[0], g->geometry[1]));
        EXPECT_EQ(brush.transform().map(linear->finalStop()),
                  QPointF(g->geometry[2], g->geometry[3]));
        const QGradientStops stops = linear->stops();
        ASSERT_EQ(stops.size(), qsizetype(g->colours.size()));
        for (qsizetype i = 0; i < stops.size(); ++i)
            EXPECT_EQ(stops[i].second.rgba(), g->colours[std::size_t(i)]);
        EXPECT_FLOAT_EQ(float(r.pen.widthF()), float(step.width));
        EXPECT_EQ(r.pen.capStyle(), bkCapOf(step.style));
        EXPECT_EQ(r.pen.joinStyle(), bkJoinOf(step.style));
        break;
    }
    case Op::gradFill: {
        const figure_table::Gradient* g = gradientNamed(gradients, step.gradient);
        ASSERT_NE(g, nullptr) << step.gradient;
        ASSERT_NE(r.brush.gradient(), nullptr);
        EXPECT_EQ(r.brush.style(),
                  g->radial ? Qt::RadialGradientPattern : Qt::LinearGradientPattern);
        const QGradientStops stops = r.gradientStops();
        ASSERT_EQ(stops.size(), qsizetype(g->colours.size()));
        for (qsizetype i = 0; i < stops.size(); ++i) {
            EXPECT_EQ(stops[i].second.rgba(), g->colours[std::size_t(i)]);
            EXPECT_NEAR(stops[i].first, g->stops[std::size_t(i)], 1e-12);
        }
        if (g->radial) {
            const auto* radial = static_cast<const QRadialGradient*>(r.brush.gradient());
            EXPECT_EQ(radial->center(), QPointF(g->geometry[0], g->geometry[1]));
            EXPECT_EQ(radial->radius(), g->geometry[2]);
        } else {
            const auto* linear = static_cast<const QLinearGradient*>(r.brush.gradient());
            EXPECT_EQ(linear->start(), QPointF(g->geometry[0], g->geometry[1]));
            EXPECT_EQ(linear->finalStop(), QPointF(g->geometry[2], g->geometry[3]));
        }
        EXPECT_NEAR(r.opacity, step.alpha, 1e-12);
        const QTransform box = r.brush.transform();
        const QRectF laid(box.map(QPointF(0, 0)), box.map(QPointF(1, 1)));
        if (!std::isnan(step.rect[0])) {
            EXPECT_NEAR(laid.left(), step.rect[0], 1e-4);
            EXPECT_NEAR(laid.top(), step.rect[1], 1e-4);
            EXPECT_NEAR(laid.right(), step.rect[2], 1e-4);
            EXPECT_NEAR(laid.bottom(), step.rect[3], 1e-4);
        } else {
            // The shape's own box, at most 0.15 inside its exact bounds on curves.
            const QRectF exact = r.path.boundingRect();
            EXPECT_NEAR(laid.left(), exact.left(), 0.15);
            EXPECT_NEAR(laid.top(), exact.top(), 0.15);
            EXPECT_NEAR(laid.right(), exact.right(), 0.15);
            EXPECT_NEAR(laid.bottom(), exact.bottom(), 0.15);
            EXPECT_TRUE(exact.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(laid));
        }
        break;
    }
    case Op::softFill: {
        EXPECT_GE(span.second - span.first, 4u);
        for (std::size_t i = span.first; i < span.second; ++i) {
            const PaintRecord& layer = records[i];
            const QColor c = layer.stroked() ? layer.strokeColor() : layer.fillColor();
            EXPECT_EQ(c.rgb(), QColor::fromRgba(step.colour).rgb());
            EXPECT_TRUE(near(layer.transform, at));
        }
        // The inner layers together cover with the colour's alpha.
        EXPECT_NEAR(innerCoverage(records, span), qAlpha(step.colour) / 255.0, 0.02);
        break;
    }
    case Op::softStroke: {
        EXPECT_GE(span.second - span.first, 2u);
        EXPECT_FLOAT_EQ(float(r.pen.widthF()), float(step.width));
        for (std::size_t i = span.first; i < span.second; ++i) {
            EXPECT_EQ(records[i].path, r.path);
            EXPECT_TRUE(near(records[i].transform, at));
        }
        break;
    }
    case Op::softOval: {
        EXPECT_EQ(r.kind, PaintRecord::Kind::Ellipse);
        EXPECT_EQ(r.brush.style(), Qt::RadialGradientPattern);
        const QRectF rect(QPointF(step.rect[0], step.rect[1]), QPointF(step.rect[2], step.rect[3]));
        const QTransform placed = QTransform::fromScale(rect.width() / 2 + 2 * step.width,
                                                        rect.height() / 2 + 2 * step.width)
                                  * QTransform::fromTranslate(rect.center().x(), rect.center().y())
                                  * at;
        EXPECT_TRUE(near(r.transform, placed, 1e-9));
        EXPECT_EQ(r.gradientStops().at(0).second.rgb(), QColor::fromRgba(step.colour).rgb());
        break;
    }
    }
}

inline void expectLayerTable(const figure_table::Figure& figure, const Paint& paint,
                             const std::vector<figure_table::Gradient>& gradients)
{
    const auto records = recordFigure(paint, BioKitLook());
    const auto steps = spans(records, figure);
    ASSERT_EQ(steps.size(), figure.steps.size()) << records.size() << " records";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        expectStep(figure.steps[i], records, steps[i], gradients);
    }
}

inline double alphaOf(const PaintRecord& r)
{
    if (r.brush.gradient() || r.pen.brush().gradient())
        return r.opacity;
    return r.opacity * (r.stroked() ? r.strokeColor().alphaF() : r.fillColor().alphaF());
}

// Faded, tinted and thicker looks against the plain one: only what each of them is for changes.
inline void expectLookReachesOnlyItsLayers(const figure_table::Figure& figure, const Paint& paint)
{
    const auto plain = recordFigure(paint, BioKitLook());
    const auto faded = recordFigure(paint, BioKitLook().faded(0.5));
    const auto tinted = recordFigure(paint, BioKitLook().tinted(0xFF0000FF));
    const auto thick = recordFigure(paint, BioKitLook().withInkScale(2));
    const auto steps = spans(plain, figure);
    ASSERT_EQ(steps.size(), figure.steps.size());
    ASSERT_EQ(faded.size(), plain.size());
    ASSERT_EQ(tinted.size(), plain.size());
    ASSERT_EQ(thick.size(), plain.size());
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const bool ink = figure.steps[s].op == Op::ink;
        const bool soft =
            figure.steps[s].op == Op::softFill || figure.steps[s].op == Op::softStroke;
        if (soft) {
            // Its layers share the alpha out unevenly; what they cover together halves.
            const bool strokes = figure.steps[s].op == Op::softStroke;
            EXPECT_NEAR(innerCoverage(faded, steps[s], strokes),
                        innerCoverage(plain, steps[s], strokes) / 2, 0.01)
                << "step " << s;
        }
        for (std::size_t i = steps[s].first; i < steps[s].second; ++i) {
            SCOPED_TRACE(testing::Message() << "step " << s << " record " << i);
            if (!soft) {
                EXPECT_NEAR(alphaOf(faded[i]), alphaOf(plain[i]) / 2, 1.0 / 255);
            }
            if (ink) {
                EXPECT_EQ(tinted[i].strokeColor().rgb(), QColor(0, 0, 0xFF).rgb());
                EXPECT_FLOAT_EQ(float(thick[i].pen.widthF()), float(2 * plain[i].pen.widthF()));
            } else {
                EXPECT_EQ(tinted[i].fillColor(), plain[i].fillColor());
                EXPECT_EQ(tinted[i].strokeColor(), plain[i].strokeColor());
                EXPECT_EQ(tinted[i].brush, plain[i].brush);
                EXPECT_EQ(thick[i].pen.widthF(), plain[i].pen.widthF());
            }
        }
    }
}

inline void expectPainterLeftAsFoundAndParsedOnce(const Paint& paint)
{
    RecordingDevice device;
    QPainter p(&device);
    p.translate(300, 400);
    p.scale(1.5, 1.5);
    QPainterPath clip;
    clip.addRect(-100, -200, 200, 220);
    p.setClipPath(clip);
    const QTransform before = p.transform();
    const QPainterPath clipBefore = p.clipPath();
    paint(p, BioKitLook());
    EXPECT_EQ(p.transform(), before);
    EXPECT_EQ(p.clipPath(), clipBefore);
    EXPECT_EQ(p.opacity(), 1.0);
    const std::uint64_t parsed = BkShapes::parsedCount();
    paint(p, BioKitLook());
    EXPECT_EQ(BkShapes::parsedCount(), parsed);
}

// What the figure draws (outlines and centre lines, soft ovals by their rectangles, the cut end of
// a tube by its centre; shadows cast aside, shade and highlight copies, the soft layers around a
// soft fill's outline and stroke widths left out) lies inside its extent and reaches most of it.
inline void expectInsideExtent(const figure_table::Figure& figure, const Paint& paint,
                               bool softOvalsInside = true)
{
    const auto records = recordFigure(paint, BioKitLook());
    const auto steps = spans(records, figure);
    ASSERT_EQ(steps.size(), figure.steps.size());
    QRectF drawn;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const figure_table::Step& step = figure.steps[s];
        const PaintRecord& r = records[steps[s].first];
        QRectF box;
        const QTransform moved = transformOf(step.transform);
        if (step.op == Op::softFill && !moved.isIdentity())
            continue;  // a shadow cast aside
        const BkShapes* list = step.entry >= 0 ? listNamed(QString::fromUtf8(step.list)) : nullptr;
        if (list && list->text(step.entry).startsWith(QLatin1String("T1 0 0 1 ")))
            continue;  // a shade or highlight copy, moved off its line
        if (list && !moved.isIdentity()
            && list->text(step.entry).startsWith(QLatin1String("O0 0 "))) {
            // The cut end of a tube, centred on the tube's end point.
            const QPointF end = moved.map(QPointF(0, 0));
            drawn = drawn.isNull() ? QRectF(end, end) : drawn.united(QRectF(end, end));
            continue;
        }
        if (step.op == Op::softOval && !softOvalsInside)
            continue;
        if (step.op == Op::softOval) {
            box = transformOf(step.transform)
                      .mapRect(QRectF(QPointF(step.rect[0], step.rect[1]),
                                      QPointF(step.rect[2], step.rect[3])));
        } else {
            box = r.transform.map(r.path).boundingRect();
        }
        if (r.clipped)
            box = box.intersected(r.clip.boundingRect());
        drawn = drawn.isNull() ? box : drawn.united(box);
    }
    const QRectF extent(QPointF(figure.extent[0], figure.extent[1]),
                        QPointF(figure.extent[2], figure.extent[3]));
    const double slack = 0.6;
    EXPECT_GE(drawn.left(), extent.left() - slack);
    EXPECT_GE(drawn.top(), extent.top() - slack);
    EXPECT_LE(drawn.right(), extent.right() + slack);
    EXPECT_LE(drawn.bottom(), extent.bottom() + slack);
    EXPECT_GE(drawn.width(), 0.85 * extent.width());
    EXPECT_GE(drawn.height(), 0.85 * extent.height());
}

// The list holds the figure's number of strings, and the strings the text gives in full.
inline void expectShapeList(const figure_table::Figure& figure,
                            const std::vector<figure_table::Shape>& given)
{
    const BkShapes* list = listNamed(QString::fromUtf8(figure.list));
    if (figure.shapes == 0 && !list)
        return;  // a figure drawn from other figures
    ASSERT_NE(list, nullptr) << figure.list;
    if (figure.shapes > 0) {
        EXPECT_EQ(list->length(), figure.shapes);
    }
    for (const figure_table::Shape& s : given) {
        if (QLatin1String(s.list) == QLatin1String(figure.list)) {
            EXPECT_EQ(list->text(s.index), QString::fromUtf8(s.text)) << s.index;
        }
    }
}

}  // namespace zirvel::bio::figure_check
