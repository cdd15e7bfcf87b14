// The beaker and the hot plate against their layer tables (generated from the figure text), what
// every figure keeps the same (a look's alpha, ink and ink scale reach only their layers; the
// painter is left as found; shapes are parsed once), and every shape string of the kit parsed by
// the kit and drawn by Qt Svg for comparison.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_shape_lists.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "bio_kit_defs_expected.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <map>

using namespace zirvel::bio;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;
using Op = expected::Op;

namespace {

using Paint = void (*)(QPainter&, const BioKitLook&);

const std::map<std::string, Paint>& paints()
{
    static const std::map<std::string, Paint> table = {{"paintBkBack", paintBkBack},
                                                       {"paintBkFront", paintBkFront},
                                                       {"paintBkTicks", paintBkTicks},
                                                       {"paintHpPlate", paintHpPlate}};
    return table;
}

const BkShapes* listNamed(const QString& name)
{
    for (const BkShapes* list : bkEveryShapeList()) {
        if (list->name() == name)
            return list;
    }
    return nullptr;
}

std::vector<PaintRecord> recordFigure(Paint paint, const BioKitLook& look)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paint(p, look);
    }
    return device.records();
}

QString textOf(const char* list, int index)
{
    for (const expected::Shape& s : expected::shapes()) {
        if (QLatin1String(s.list) == QLatin1String(list) && s.index == index)
            return QString::fromUtf8(s.text);
    }
    return {};
}

TEST(BioKitDefs, ShapeListsHoldTheGivenStrings)
{
    for (const expected::Shape& s : expected::shapes()) {
        const BkShapes* list = listNamed(QString::fromUtf8(s.list));
        ASSERT_NE(list, nullptr) << s.list;
        ASSERT_LT(s.index, list->length());
        EXPECT_EQ(list->text(s.index), QString::fromUtf8(s.text)) << s.list << " " << s.index;
    }
    for (const char* name : {"_bkBack", "_bkFront", "_hpPlate", "_bkTicks", "_bkClip"}) {
        int count = 0;
        for (const expected::Shape& s : expected::shapes())
            count += QLatin1String(s.list) == QLatin1String(name);
        EXPECT_EQ(listNamed(QString::fromUtf8(name))->length(), count) << name;
    }
    EXPECT_EQ(bkClip(), bkShape(textOf("_bkClip", 0)));
    EXPECT_EQ(&bkClip(), &bkClip());
}

TEST(BioKitDefs, FiguresPaintTheirLayerTables)
{
    for (const expected::Figure& figure : expected::figures()) {
        SCOPED_TRACE(figure.name);
        const auto records = recordFigure(paints().at(figure.name), BioKitLook());
        ASSERT_EQ(records.size(), figure.steps.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(i);
            const expected::Step& step = figure.steps[i];
            const PaintRecord& r = records[i];
            if (step.entry >= 0) {
                EXPECT_EQ(r.path, bkShape(textOf(figure.list, step.entry)));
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
            case Op::gradFill: {
                EXPECT_EQ(r.brush.style(), Qt::LinearGradientPattern);
                EXPECT_EQ(r.gradientStops().size(), 4);
                const QTransform box = r.brush.transform();
                EXPECT_EQ(box.map(QPointF(0, 0)), QPointF(step.rect[0], step.rect[1]));
                EXPECT_EQ(box.map(QPointF(1, 1)), QPointF(step.rect[2], step.rect[3]));
                break;
            }
            case Op::softOval:
                // The ±64 × (−4 … 8) shadow grows by two blur widths each way.
                EXPECT_EQ(r.kind, PaintRecord::Kind::Ellipse);
                EXPECT_EQ(r.brush.style(), Qt::RadialGradientPattern);
                EXPECT_EQ(r.transform,
                          QTransform(72 * step.sx, 0, 0, 14 * step.sy, 0, 2 * step.sy));
                EXPECT_EQ(r.gradientStops().at(0).second.rgb(),
                          QColor::fromRgba(step.colour).rgb());
                break;
            }
        }
    }
}

double alphaOf(const PaintRecord& r)
{
    if (r.brush.gradient() || r.pen.brush().gradient())
        return r.opacity;
    return r.opacity * (r.stroked() ? r.strokeColor().alphaF() : r.fillColor().alphaF());
}

TEST(BioKitDefs, ALookReachesOnlyItsOwnLayers)
{
    for (const expected::Figure& figure : expected::figures()) {
        SCOPED_TRACE(figure.name);
        const Paint paint = paints().at(figure.name);
        const auto plain = recordFigure(paint, BioKitLook());
        const auto faded = recordFigure(paint, BioKitLook().faded(0.5));
        const auto tinted = recordFigure(paint, BioKitLook().tinted(0xFF0000FF));
        const auto thick = recordFigure(paint, BioKitLook().withInkScale(2));
        ASSERT_EQ(faded.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            SCOPED_TRACE(i);
            const bool ink = figure.steps[i].op == Op::ink;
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
}

TEST(BioKitDefs, FiguresLeaveThePainterAsFoundAndParseOnce)
{
    for (const auto& [name, paint] : paints()) {
        SCOPED_TRACE(name);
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
}

TEST(BioKitDefs, LiquidShowsInsideTheGlassBehindTheFront)
{
    const QRgb liquid = 0xFF2060C0;
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(200, 350);
        p.scale(2, 2);
        const BioKitLook& look = BioKitLook::standard();
        paintBkBack(p, look);
        p.save();
        p.setClipPath(bkClip(), Qt::IntersectClip);
        bkLiquid(p, look, liquid, -70, 70, -90, 20, 1, 2.6, false);
        p.restore();
        paintBkFront(p, look);
        paintBkTicks(p, look);
    }
    auto at = [&](double x, double y) {
        return image.pixelColor(int(200 + 2 * x), int(350 + 2 * y));
    };
    // Inside the glass below the level: the liquid, under only the faint sheen.
    EXPECT_GT(at(10, -40).blue(), 150);
    EXPECT_LT(at(10, -40).red(), 80);
    // Outside the glass the wider liquid is clipped away.
    EXPECT_LT(at(66, -40).alpha(), 40);
    // Above the level the glass stays light.
    EXPECT_GT(at(10, -120).red(), 150);
    // The white highlight lies over the liquid.
    EXPECT_GT(at(-49.5, -40).red(), 150);
}

TEST(BioKitDefs, NumeralKeepsALegibleSizeOrNone)
{
    struct Row {
        double scale;
        double pixels;  // 0: nothing drawn
    };
    for (const Row row : {Row{1, 0}, Row{1.2, 12.5}, Row{2, 14}, Row{0, 0}}) {
        SCOPED_TRACE(row.scale);
        RecordingDevice device;
        QTransform placed;
        {
            QPainter p(&device);
            p.translate(100, 200);
            p.scale(row.scale, row.scale);
            placed = p.transform();
            bkNumeral(p, BioKitLook().faded(0.5), QStringLiteral("20"), 0xFF2A1F1D, 40);
            EXPECT_EQ(p.transform(), placed);
        }
        const auto texts = device.ofKind(PaintRecord::Kind::Text);
        if (row.pixels == 0) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        const PaintRecord& r = *texts[0];
        EXPECT_EQ(r.text, QStringLiteral("20"));
        // Drawn at its pixel size on the device, whatever the figure's scale.
        EXPECT_NEAR(r.transform.m11(), 1, 1e-9);
        EXPECT_NEAR(QFontInfo(r.font).pixelSize(), row.pixels, 0.5);
        EXPECT_NEAR(r.fillColor().alphaF(), 0.5, 3e-3);
        // Centred on x with its baseline at 20.5 below the figure's origin.
        const QPointF anchor = placed.map(QPointF(40, 20.5));
        const QPointF start = r.transform.map(r.position);
        EXPECT_NEAR(start.y(), anchor.y(), 0.05);  // glyph positions are kept in 1/64 px
        EXPECT_NEAR(start.x() + r.textWidth / 2, anchor.x(), 0.5);
    }
}

// The SVG element for one part of a shape string. Outlines are drawn as wide on screen whatever
// the part's transform, as the kit strokes the transformed path; dashes are compared under
// near-rotations only, since SVG measures them in the part's own units.
QString svgPart(const QString& part, bool* dashed, bool* turned)
{
    QStringList pieces = part.split(u';');
    const QString geometry = pieces.takeLast();
    QString attributes;
    if (std::none_of(pieces.begin(), pieces.end(),
                     [](const QString& f) { return f.startsWith(u'D'); }))
        attributes += QStringLiteral(" vector-effect=\"non-scaling-stroke\" stroke-width=\"4\"");
    for (const QString& flag : pieces) {
        if (flag == QLatin1String("E")) {
            attributes += QStringLiteral(" fill-rule=\"evenodd\"");
        } else if (flag.startsWith(u'D')) {
            QStringList numbers;
            for (double v : bkNumbers(QStringView(flag).mid(1)))
                numbers << QString::number(v, 'g', 17);
            attributes += QStringLiteral(" stroke-dasharray=\"%1\"").arg(numbers.join(u' '));
            *dashed = true;
        } else if (flag.startsWith(u'T')) {
            QStringList numbers;
            for (double v : bkNumbers(QStringView(flag).mid(1)))
                numbers << QString::number(v, 'g', 17);
            attributes += QStringLiteral(" transform=\"matrix(%1)\"").arg(numbers.join(u' '));
            const auto m = bkNumbers(QStringView(flag).mid(1));
            *turned = *turned || (m.size() > 2 && (m[1] != 0 || m[2] != 0));
        }
    }
    auto n = [&](const std::vector<double>& v, std::size_t i) {
        return QString::number(v.at(i), 'g', 17);
    };
    if (geometry.startsWith(u'O')) {
        const auto v = bkNumbers(QStringView(geometry).mid(1));
        return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5/>")
            .arg(n(v, 0), n(v, 1), n(v, 2), n(v, 3), attributes);
    }
    if (geometry.startsWith(u'R')) {
        const auto v = bkNumbers(QStringView(geometry).mid(1));
        const bool rounded = v.size() > 5 && v[4] > 0 && v[5] > 0;
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5%6/>")
            .arg(n(v, 0), n(v, 1), n(v, 2), n(v, 3),
                 rounded ? QStringLiteral(" rx=\"%1\" ry=\"%2\"").arg(n(v, 4), n(v, 5)) : QString(),
                 attributes);
    }
    return QStringLiteral("<path d=\"%1\"%2/>").arg(geometry, attributes);
}

QImage rendered(const QRectF& box, double k, const std::function<void(QPainter&)>& draw)
{
    QImage image(int(std::ceil(box.width() * k)), int(std::ceil(box.height() * k)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// Pixels whose coverage differs by more than a quarter, in each of the two channels used.
int mismatches(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor ca = a.pixelColor(x, y);
            const QColor cb = b.pixelColor(x, y);
            if (std::abs(ca.alpha() - cb.alpha()) > 64 || std::abs(ca.red() - cb.red()) > 64)
                ++count;
        }
    }
    return count;
}

TEST(BioKitShapes, EveryStringParsesAndMatchesQtSvg)
{
    ZIRVEL_REQUIRE_PEER(
        QSvgRenderer(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>"))
            .isValid(),
        "Qt Svg");
    QStringList strings;
    for (const BkShapes* list : bkEveryShapeList()) {
        for (int i = 0; i < list->length(); ++i) {
            strings << list->text(i);
            EXPECT_NO_THROW(bkShape(list->text(i))) << qPrintable(list->name()) << " " << i;
        }
    }
    EXPECT_GE(strings.size(), 21);
    // The notations as the kit's text writes them, and the parser's trickier forms.
    strings << QStringLiteral("T0.9987 0.0506 -0.0506 0.9987 0 0;D47.5 9;O0 0 90 90")
            << QStringLiteral("R-76 -78 152 11 3 3") << QStringLiteral("R-70 -74 8 66 0 0")
            << QStringLiteral("O0 -8 8 8")
            << QStringLiteral("M-12,-128 L-12,-15 A12,12 0 0 0 12,-15 L12,-128 Z")
            << QStringLiteral("R0 -200 600 200 0 0") << QStringLiteral("O0 0 4 4|O10 0 2 2")
            << QStringLiteral("M0 0 Q10 10 20 0 T40 0 Z") << QStringLiteral("M0 0 A5 5 0 1110 10 Z")
            << QStringLiteral("E;M0 0 h20 v20 h-20 Z M5 5 h10 v10 h-10 Z")
            << QStringLiteral("M0 0 c5 -10 15 -10 20 0 s15 10 20 0 Z")
            << QStringLiteral("T1 0 0.5 1 0 0;M0 0 L20 0 L20 20 Z");

    for (const QString& text : strings) {
        SCOPED_TRACE(text.toStdString());
        bool dashed = false;
        bool turned = false;
        QStringList elements;
        for (const QString& part : text.split(u'|'))
            elements << svgPart(part, &dashed, &turned);
        const QPainterPath path = bkShape(text);
        const QRectF bounds = path.boundingRect();
        const QRectF box = bounds.adjusted(-6, -6, 6, 6);
        const double k = 240 / std::max(box.width(), box.height());
        const QString fill = dashed ? QStringLiteral("none") : QStringLiteral("#000");
        const QString svg =
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%1 %2 %3 %4\">"
                           "<g id=\"s\" fill=\"%5\" stroke=\"#F00\" stroke-width=\"%6\" "
                           "stroke-miterlimit=\"4\">%7</g></svg>")
                .arg(box.left())
                .arg(box.top())
                .arg(box.width())
                .arg(box.height())
                .arg(fill)
                .arg(2 / k * 2)
                .arg(elements.join(QString()));
        QSvgRenderer renderer(svg.toUtf8());
        ASSERT_TRUE(renderer.isValid());
        const QImage theirs = rendered(box, k, [&](QPainter& p) {
            renderer.render(&p, QRectF(0, 0, box.width() * k, box.height() * k));
        });
        const QImage ours = rendered(box, k, [&](QPainter& p) {
            p.scale(k, k);
            p.translate(-box.topLeft());
            QPen pen(QColor(0xFF, 0, 0), 2 / k * 2, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
            pen.setMiterLimit(4);
            // Part by part, as the SVG paints its elements, so overlapping parts compare alike.
            for (const QString& part : text.split(u'|')) {
                const QPainterPath piece = bkShape(part);
                if (!dashed)
                    p.fillPath(piece, Qt::black);
                p.strokePath(piece, pen);
            }
        });
        int painted = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x)
                painted += qAlpha(ours.pixel(x, y)) > 0;
        }
        // Dash ends land where each renderer's curve flattening puts them; Qt Svg draws an
        // ellipse element its own way, a pixel apart on each small one.
        EXPECT_LE(mismatches(ours, theirs),
                  std::max(16, painted / (dashed ? 10 : 100)) + int(text.count(u'|')) * 2);
        // Qt Svg bounds a turned shape by its own box turned, not by the shape.
        if (!dashed && !turned) {
            const QRectF svgBounds = renderer.transformForElement(QStringLiteral("s"))
                                         .mapRect(renderer.boundsOnElement(QStringLiteral("s")));
            // Qt Svg's bounds hold the outline's width.
            const double tolerance = 0.01 * std::max(bounds.width(), bounds.height()) + 4 / k;
            EXPECT_NEAR(svgBounds.left(), bounds.left(), tolerance);
            EXPECT_NEAR(svgBounds.top(), bounds.top(), tolerance);
            EXPECT_NEAR(svgBounds.right(), bounds.right(), tolerance);
            EXPECT_NEAR(svgBounds.bottom(), bounds.bottom(), tolerance);
        }
    }
}

}  // namespace
