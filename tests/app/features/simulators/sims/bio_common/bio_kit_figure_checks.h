#pragma once
// What every generated figure must keep, checked against its generated layer table: shape count,
// each step's kind, shape, colour, width, alpha and style, its place, the bounds, a look's alpha,
// ink and ink scale reaching only their layers, colour arguments reaching only their slots, the
// painter left as found and shapes parsed once.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_shape_lists.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "bio_kit_step_table.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace zirvel::bio::testing {

using expected::FigureTable;
using expected::StepOp;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

// A figure with its colour arguments.
using ColouredPaint = std::function<void(QPainter&, const BioKitLook&, const std::vector<QRgb>&)>;

struct FigureUnderTest {
    ColouredPaint paint;
    std::vector<QRgb> colours;  // the defaults, or what a caller passes
};

inline const BkShapes* shapeListNamed(const QString& name)
{
    for (const BkShapes* list : bkEveryShapeList()) {
        if (list->name() == name)
            return list;
    }
    return nullptr;
}

// "_bcEnzyme" for paintBcEnzyme.
inline QString shapeListOf(const char* routine)
{
    const QString name = QString::fromLatin1(routine).mid(5);
    return u'_' + name.left(1).toLower() + name.mid(1);
}

inline std::vector<PaintRecord> record(const FigureUnderTest& f, const BioKitLook& look,
                                       const std::vector<QRgb>& colours)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        f.paint(p, look, colours);
    }
    // A figure drawn through the picture cache shows as its replayed records.
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : device.records()) {
        if (r.kind != PaintRecord::Kind::PictureBegin && r.kind != PaintRecord::Kind::PictureEnd)
            out.push_back(r);
    }
    return out;
}

inline double alphaOf(const PaintRecord& r)
{
    if (r.brush.gradient() || r.pen.brush().gradient())
        return r.opacity;
    return r.opacity * (r.stroked() ? r.strokeColor().alphaF() : r.fillColor().alphaF());
}

inline QRectF drawnBounds(const PaintRecord& r)
{
    if (r.kind != PaintRecord::Kind::Path)
        return {};
    const QRectF box = r.transform.map(r.path).boundingRect();
    return r.clipped ? box & r.clip.boundingRect() : box;
}

inline void checkAgainstTable(const FigureTable& table, const FigureUnderTest& f)
{
    SCOPED_TRACE(table.name);
    const BkShapes* list = shapeListNamed(shapeListOf(table.name));
    ASSERT_NE(list, nullptr) << qPrintable(shapeListOf(table.name));
    EXPECT_EQ(list->length(), table.shapes);

    const auto records = record(f, BioKitLook(), f.colours);
    ASSERT_EQ(records.size(), table.steps.size());
    const QRectF extent(QPointF(table.extent[0], table.extent[1]),
                        QPointF(table.extent[2], table.extent[3]));
    QRectF drawn;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const expected::TableStep& step = table.steps[i];
        const PaintRecord& r = records[i];
        if (step.op == StepOp::softOval) {
            EXPECT_EQ(r.kind, PaintRecord::Kind::Ellipse);
            EXPECT_EQ(r.brush.style(), Qt::RadialGradientPattern);
            EXPECT_EQ(r.transform, QTransform(72 * step.sx, 0, 0, 14 * step.sy, 0, 2 * step.sy));
            continue;
        }
        ASSERT_EQ(r.kind, PaintRecord::Kind::Path);
        EXPECT_EQ(r.path, (*list)[step.entry]);
        EXPECT_EQ(r.transform, QTransform::fromTranslate(step.dx, step.dy));
        drawn |= drawnBounds(r);
        const QRgb colour = step.param >= 0 ? f.colours.at(step.param) : step.colour;
        switch (step.op) {
        case StepOp::fill:
            EXPECT_FALSE(r.stroked());
            EXPECT_EQ(r.fillColor().rgba(), colour);
            break;
        case StepOp::ink:
        case StepOp::stroke:
            EXPECT_FALSE(r.filled());
            EXPECT_EQ(r.strokeColor().rgba(),
                      step.op == StepOp::ink ? bkA(kBkInk, step.alpha) : colour);
            EXPECT_FLOAT_EQ(float(r.pen.widthF()), float(step.width));
            EXPECT_EQ(r.pen.capStyle(), bkCapOf(step.style));
            EXPECT_EQ(r.pen.joinStyle(), bkJoinOf(step.style));
            break;
        case StepOp::gradFill:
        case StepOp::gradStroke: {
            const QBrush& brush = step.op == StepOp::gradFill ? r.brush : r.pen.brush();
            ASSERT_NE(brush.gradient(), nullptr);
            if (step.op == StepOp::gradStroke) {
                EXPECT_FLOAT_EQ(float(r.pen.widthF()), float(step.width));
            }
            // The box is the shape's own, or the one the table stores.
            const QTransform box = brush.transform();
            const QRectF mapped(box.map(QPointF(0, 0)), box.map(QPointF(1, 1)));
            if (!step.rect.empty()) {
                EXPECT_NEAR(mapped.left(), step.rect[0], 1e-3);
                EXPECT_NEAR(mapped.top(), step.rect[1], 1e-3);
                EXPECT_NEAR(mapped.right(), step.rect[2], 1e-3);
                EXPECT_NEAR(mapped.bottom(), step.rect[3], 1e-3);
            } else {
                const QRectF exact = r.path.boundingRect();
                EXPECT_NEAR(mapped.left(), exact.left(), 0.2);
                EXPECT_NEAR(mapped.top(), exact.top(), 0.2);
                EXPECT_NEAR(mapped.right(), exact.right(), 0.2);
                EXPECT_NEAR(mapped.bottom(), exact.bottom(), 0.2);
            }
            break;
        }
        case StepOp::softOval:
            break;
        }
    }
    // The table's extents are whole units.
    EXPECT_TRUE(extent.adjusted(-0.6, -0.6, 0.6, 0.6).contains(drawn))
        << drawn.left() << " " << drawn.top() << " " << drawn.right() << " " << drawn.bottom();
}

inline void checkLooks(const FigureTable& table, const FigureUnderTest& f)
{
    SCOPED_TRACE(table.name);
    const auto plain = record(f, BioKitLook(), f.colours);
    const auto faded = record(f, BioKitLook().faded(0.5), f.colours);
    const auto tinted = record(f, BioKitLook().tinted(0xFF0000FF), f.colours);
    const auto thick = record(f, BioKitLook().withInkScale(2), f.colours);
    ASSERT_EQ(plain.size(), table.steps.size());
    ASSERT_EQ(faded.size(), plain.size());
    ASSERT_EQ(tinted.size(), plain.size());
    ASSERT_EQ(thick.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        const bool ink = table.steps[i].op == StepOp::ink;
        EXPECT_NEAR(alphaOf(faded[i]), alphaOf(plain[i]) / 2, 1.0 / 255);
        if (ink) {
            EXPECT_EQ(tinted[i].strokeColor().rgb(), QColor(0, 0, 0xFF).rgb());
            EXPECT_FLOAT_EQ(float(thick[i].pen.widthF()), float(2 * plain[i].pen.widthF()));
        } else {
            EXPECT_EQ(tinted[i].fillColor(), plain[i].fillColor());
            EXPECT_EQ(tinted[i].strokeColor(), plain[i].strokeColor());
            EXPECT_EQ(thick[i].pen.widthF(), plain[i].pen.widthF());
        }
    }
}

// Each colour argument changed alone reaches exactly the steps the table gives it.
inline void checkColourSlots(const FigureTable& table, const FigureUnderTest& f)
{
    SCOPED_TRACE(table.name);
    const auto plain = record(f, BioKitLook(), f.colours);
    for (std::size_t k = 0; k < f.colours.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<QRgb> other = f.colours;
        other[k] = 0xFF123456;
        const auto changed = record(f, BioKitLook(), other);
        ASSERT_EQ(changed.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            SCOPED_TRACE(i);
            if (table.steps[i].param == int(k)) {
                const QColor c = table.steps[i].op == StepOp::fill ? changed[i].fillColor()
                                                                   : changed[i].strokeColor();
                EXPECT_EQ(c.rgba(), 0xFF123456u);
            } else {
                EXPECT_EQ(changed[i].fillColor(), plain[i].fillColor());
                EXPECT_EQ(changed[i].strokeColor(), plain[i].strokeColor());
                EXPECT_EQ(changed[i].brush, plain[i].brush);
            }
        }
    }
}

inline void checkPainterKept(const FigureTable& table, const FigureUnderTest& f)
{
    SCOPED_TRACE(table.name);
    RecordingDevice device;
    QPainter p(&device);
    p.translate(300, 400);
    p.scale(1.5, 1.5);
    QPainterPath clip;
    clip.addRect(-100, -200, 200, 220);
    p.setClipPath(clip);
    const QTransform before = p.transform();
    const QPainterPath clipBefore = p.clipPath();
    f.paint(p, BioKitLook(), f.colours);
    EXPECT_EQ(p.transform(), before);
    EXPECT_EQ(p.clipPath(), clipBefore);
    const std::uint64_t parsed = BkShapes::parsedCount();
    f.paint(p, BioKitLook(), f.colours);
    EXPECT_EQ(BkShapes::parsedCount(), parsed);
}

}  // namespace zirvel::bio::testing

namespace zirvel::bio::testing {

// A figure whose layers are known in order (kind, colour, width, alpha, style) but not by shape:
// the layers, the frame, a look and colour arguments reaching only their layers, the painter kept.
inline void checkLayers(const expected::LayerTable& table, const FigureUnderTest& f)
{
    using expected::LayerOp;
    SCOPED_TRACE(table.name);
    const auto records = record(f, BioKitLook(), f.colours);
    ASSERT_EQ(records.size(), table.layers.size());
    QRectF drawn;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const expected::Layer& layer = table.layers[i];
        const PaintRecord& r = records[i];
        if (layer.op == LayerOp::shadow) {
            EXPECT_EQ(r.kind, PaintRecord::Kind::Ellipse);
            EXPECT_EQ(r.transform, QTransform(72 * layer.sx, 0, 0, 14 * layer.sy, 0, 2 * layer.sy));
            continue;
        }
        ASSERT_EQ(r.kind, PaintRecord::Kind::Path);
        drawn |= drawnBounds(r);
        const QRgb colour = layer.param >= 0 ? f.colours.at(layer.param) : layer.colour;
        switch (layer.op) {
        case LayerOp::fill:
            EXPECT_FALSE(r.stroked());
            EXPECT_EQ(r.fillColor().rgba(), colour);
            break;
        case LayerOp::inkFill:
            EXPECT_FALSE(r.stroked());
            EXPECT_EQ(r.fillColor().rgba(), bkA(kBkInk, layer.alpha));
            break;
        case LayerOp::ink:
        case LayerOp::stroke:
            EXPECT_FALSE(r.filled());
            EXPECT_EQ(r.strokeColor().rgba(),
                      layer.op == LayerOp::ink ? bkA(kBkInk, layer.alpha) : colour);
            EXPECT_FLOAT_EQ(float(r.pen.widthF()), float(layer.width));
            if (layer.style >= 0) {
                EXPECT_EQ(r.pen.capStyle(), bkCapOf(layer.style));
                EXPECT_EQ(r.pen.joinStyle(), bkJoinOf(layer.style));
            }
            break;
        case LayerOp::shadow:
            break;
        case LayerOp::gradFill: {
            ASSERT_NE(r.brush.gradient(), nullptr);
            EXPECT_NEAR(r.opacity, layer.alpha, 1e-9);
            // Laid over the shape's own box.
            const QTransform box = r.brush.transform();
            const QRectF exact = r.path.boundingRect();
            EXPECT_NEAR(box.map(QPointF(0, 0)).x(), exact.left(), 0.2);
            EXPECT_NEAR(box.map(QPointF(1, 1)).y(), exact.bottom(), 0.2);
            break;
        }
        }
    }
    const QRectF frame(QPointF(table.frame[0], table.frame[1]),
                       QPointF(table.frame[2], table.frame[3]));
    EXPECT_TRUE(frame.adjusted(-0.6, -0.6, 0.6, 0.6).contains(drawn))
        << drawn.left() << " " << drawn.top() << " " << drawn.right() << " " << drawn.bottom();
    EXPECT_NEAR(drawn.left(), frame.left(), 2.5);
    EXPECT_NEAR(drawn.top(), frame.top(), 2.5);
    EXPECT_NEAR(drawn.right(), frame.right(), 2.5);
    EXPECT_NEAR(drawn.bottom(), frame.bottom(), 2.5);

    // The common checks ask for steps; a layer maps to one.
    FigureTable steps{table.name, 0, {}, {}};
    for (const expected::Layer& l : table.layers) {
        const StepOp op = l.op == LayerOp::shadow     ? StepOp::softOval
                          : l.op == LayerOp::ink      ? StepOp::ink
                          : l.op == LayerOp::stroke   ? StepOp::stroke
                          : l.op == LayerOp::gradFill ? StepOp::gradFill
                                                      : StepOp::fill;
        steps.steps.push_back(
            {op, 0, l.colour, l.param, l.width, l.alpha, l.style, l.gradient, 0, 0, 1, 1});
    }
    checkColourSlots(steps, f);
    checkPainterKept(steps, f);
    // Ink fills follow the ink, so for the look's checks they count as ink.
    const auto plain = records;
    const auto faded = record(f, BioKitLook().faded(0.5), f.colours);
    const auto tinted = record(f, BioKitLook().tinted(0xFF0000FF), f.colours);
    const auto thick = record(f, BioKitLook().withInkScale(2), f.colours);
    ASSERT_EQ(faded.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        const LayerOp op = table.layers[i].op;
        EXPECT_NEAR(alphaOf(faded[i]), alphaOf(plain[i]) / 2, 1.0 / 255);
        if (op == LayerOp::ink) {
            EXPECT_EQ(tinted[i].strokeColor().rgb(), QColor(0, 0, 0xFF).rgb());
            EXPECT_FLOAT_EQ(float(thick[i].pen.widthF()), float(2 * plain[i].pen.widthF()));
        } else if (op == LayerOp::inkFill) {
            EXPECT_EQ(tinted[i].fillColor().rgb(), QColor(0, 0, 0xFF).rgb());
        } else {
            EXPECT_EQ(tinted[i].fillColor(), plain[i].fillColor());
            EXPECT_EQ(tinted[i].strokeColor(), plain[i].strokeColor());
            EXPECT_EQ(thick[i].pen.widthF(), plain[i].pen.widthF());
        }
    }
}

}  // namespace zirvel::bio::testing
