#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_layout.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_paint.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/still_face.h"
#include "platform/ui/text/text_box.h"
#include "support/ui/image_difference.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QRgb kNucleolus = 0xFF4E3A55;
constexpr QRgb kKnob = 0xFFF9C744;
constexpr QRgb kRing = 0xFFF0662B;
constexpr QRgb kEquator = 0xFF7A6B63;
constexpr QRgb kFibre = 0xFF5E93BF;

template <class Draw> std::vector<PaintRecord> record(Draw draw)
{
    RecordingDevice device(QSize(800, 600));
    {
        QPainter p(&device);
        draw(p);
    }
    return device.records();
}

QRgb opaque(const QColor& c)
{
    return c.rgb() | 0xFF000000;
}

int fills(const std::vector<PaintRecord>& rs, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : rs)
        n += r.filled() && r.brush.style() == Qt::SolidPattern && opaque(r.fillColor()) == colour;
    return n;
}

std::vector<const PaintRecord*> strokes(const std::vector<PaintRecord>& rs, QRgb colour)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : rs)
        if (r.stroked() && opaque(r.strokeColor()) == colour)
            out.push_back(&r);
    return out;
}

// Number of separate strokes (move-to's) in a path.
int pieces(const QPainterPath& path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).isMoveTo();
    return n;
}

ClBody body(const QString& id, QPointF start, QPointF end, double width,
            std::vector<ClSeg> segs = {{0, 1, ClOrigin::paternal}})
{
    ClBody b;
    b.id = id;
    b.pair = 0;
    b.start = start;
    b.end = end;
    b.centromere = start + (end - start) * clPairCentromere(0);
    b.width = width;
    b.segs = std::move(segs);
    return b;
}

TEST(ClPaint, CellOutlineAndFurrow)
{
    ClCellShape thin{QStringLiteral("c"), QRectF(10, 10, 4, 40), 0, {}};
    EXPECT_TRUE(record([&](QPainter& p) { clPaintCell(p, thin); }).empty());

    ClCellShape cell{QStringLiteral("c"), QRectF(0, 0, 200, 100), 0, {}};
    for (const double pinch : {0.0, 0.005}) {
        cell.pinch = pinch;
        const QPainterPath path = clCellPath(cell);
        EXPECT_LT(path.elementCount(), 20) << pinch;  // an ellipse, not a polygon
        EXPECT_NEAR(path.boundingRect().top(), 0, 1e-9);
    }
    cell.pinch = 0.45;
    const QPointF top = clCellPoint(cell, cell.rect, -M_PI / 2);
    EXPECT_NEAR(50 - top.y(), 0.55 * 50, 1e-9);
    EXPECT_NEAR(clCellPoint(cell, cell.rect, 0).x(), 200, 1e-9);  // the sides keep their width
    const QPainterPath waisted = clCellPath(cell);
    EXPECT_EQ(waisted.elementCount(), 181);
    EXPECT_NEAR(clCellPath(cell, 4).boundingRect().left(), 4, 1e-9);
}

TEST(ClPaint, NucleusKinds)
{
    struct Case {
        const char* name;
        ClNucleus nucleus;
        bool kitFigure;  // drawn under the kit's placement transform
        bool nucleolus;
    };
    const Case cases[] = {
        {"intact", {{100, 100}, 30, 1, true}, true, false},
        {"small", {{100, 100}, 20, 1, false}, false, true},
        {"tiny", {{100, 100}, 8, 1, true}, false, false},
        {"dissolving", {{100, 100}, 40, 0.5, true}, false, false},
        {"fading in", {{100, 100}, 40, 0.7, true}, false, true},
        {"fading without", {{100, 100}, 40, 0.7, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rs = record([&](QPainter& p) { clPaintNucleus(p, c.nucleus); });
        ASSERT_FALSE(rs.empty());
        bool scaled = false;
        for (const PaintRecord& r : rs)
            scaled |= std::abs(r.transform.m11() - c.nucleus.radius / 90) < 1e-9;
        EXPECT_EQ(scaled, c.kitFigure);
        if (!c.kitFigure) {
            EXPECT_EQ(fills(rs, kNucleolus) > 0, c.nucleolus);
        }
    }
    EXPECT_TRUE(record([](QPainter& p) { clPaintNucleus(p, {{0, 0}, 30, 0.01, true}); }).empty());
    EXPECT_TRUE(record([](QPainter& p) { clPaintNucleus(p, {{0, 0}, 1, 1, true}); }).empty());
}

// Nuclei a little over the small size draw the kit's nucleus with thinner outlines: at radius 30
// its ink is 0.92 of what the kit would choose at that scale.
TEST(ClPaint, SmallKitNucleiHaveThinnerInk)
{
    const auto inkWidths = [](const std::vector<PaintRecord>& rs) {
        std::vector<double> out;
        for (const PaintRecord& r : rs)
            if (r.stroked() && opaque(r.strokeColor()) == bio::kBkInk)
                out.push_back(r.pen.widthF());
        return out;
    };
    const ClNucleus n{{100, 100}, 30, 1, true};
    const auto drawn = inkWidths(record([&](QPainter& p) { clPaintNucleus(p, n); }));
    const auto plain = inkWidths(record([&](QPainter& p) {
        bio::bioKitPlace(p, bio::BioKitLook::standard(), n.center, bio::paintBcNucleus, 30.0 / 90);
    }));
    ASSERT_FALSE(drawn.empty());
    ASSERT_EQ(drawn.size(), plain.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i], 0.92 * plain[i], 1e-3) << i;
}

TEST(ClPaint, SpindleFibresCentrosomesAndEquator)
{
    ClScene scene;
    scene.bodies.push_back(body(QStringLiteral("p0P0"), {300, 80}, {300, 160}, 8));
    ClSpindle sp{QStringLiteral("s"),
                 {100, 120},
                 {500, 120},
                 {QStringLiteral("p0P0"), QStringLiteral("gone")},
                 {},
                 1,
                 QPointF(300, 40),
                 QPointF(300, 200),
                 1};
    auto rs = record([&](QPainter& p) { clPaintSpindle(p, scene, sp); });
    const auto fibres = strokes(rs, kFibre);
    ASSERT_FALSE(fibres.empty());
    int fibrePieces = 0;
    for (const PaintRecord* r : fibres)
        fibrePieces += pieces(r->path);
    EXPECT_EQ(fibrePieces, 4 + 1);  // polar arcs and one kinetochore fibre
    const auto equator = strokes(rs, kEquator);
    ASSERT_EQ(equator.size(), 1u);
    EXPECT_EQ(pieces(equator[0]->path), 15);  // 160 long, a dash every 11
    EXPECT_EQ(fills(rs, 0xFFF9C744), 4);      // halo and centrioles at each pole

    sp.poleB = sp.poleA;
    rs = record([&](QPainter& p) { clPaintSpindle(p, scene, sp); });
    EXPECT_TRUE(strokes(rs, kFibre).empty());
    EXPECT_EQ(fills(rs, 0xFFF9C744), 0);
    EXPECT_EQ(strokes(rs, kEquator).size(), 1u);

    // The centrosome follows the distance between the poles.
    for (const auto& [apart, scale] : {std::pair{600.0, 1.0}, {150.0, 0.7}, {240.0, 0.8}}) {
        sp.poleB = sp.poleA + QPointF(apart, 0);
        rs = record([&](QPainter& p) { clPaintSpindle(p, scene, sp); });
        double halo = 0;
        for (const PaintRecord& r : rs)
            if (r.filled() && opaque(r.fillColor()) == 0xFFF9C744) {
                halo = r.bounds().width() / 2;
                break;
            }
        EXPECT_NEAR(halo, 13 * scale, 1e-6) << apart;
    }
}

TEST(ClPaint, BandsShadingAndKnobs)
{
    const auto bandCount = [](const ClBody& b) {
        ClScene scene;
        scene.bodies = {b};
        const auto rs = record([&](QPainter& p) { clPaintScene(p, scene, false); });
        for (const PaintRecord& r : rs)
            if (r.stroked() && opaque(r.strokeColor()) == 0xFFFFFFFF
                && std::abs(r.pen.widthF() - 0.16 * b.width) < 1e-6)
                return pieces(r.path);
        return 0;
    };
    EXPECT_EQ(bandCount(body(QStringLiteral("a0"), {0, 0}, {0, 300}, 8)), 5);
    EXPECT_EQ(bandCount(body(QStringLiteral("a0"), {0, 0}, {0, 300}, 4.9)), 0);
    // On a short chromosome only the bands at 0.13 and 0.8 keep half a width from the
    // centromere and 0.3 widths from the tip.
    EXPECT_EQ(bandCount(body(QStringLiteral("a0"), {0, 0}, {0, 20}, 8)), 2);

    // Sisters pinched together share one knob; apart each has its own.
    const auto knobs = [](const std::vector<ClBody>& bodies) {
        ClScene scene;
        scene.bodies = bodies;
        const auto rs = record([&](QPainter& p) { clPaintScene(p, scene, false); });
        return fills(rs, kKnob);
    };
    EXPECT_EQ(knobs({body(QStringLiteral("p0P0"), {0, 0}, {0, 100}, 8),
                     body(QStringLiteral("p0P1"), {6, 0}, {6, 100}, 8)}),
              1);
    EXPECT_EQ(knobs({body(QStringLiteral("p0P0"), {0, 0}, {0, 100}, 8),
                     body(QStringLiteral("p0P1"), {60, 0}, {60, 100}, 8)}),
              2);
    // Not sisters: different stems.
    EXPECT_EQ(knobs({body(QStringLiteral("p0P0"), {0, 0}, {0, 100}, 8),
                     body(QStringLiteral("p0M0"), {6, 0}, {6, 100}, 8)}),
              2);
}

TEST(ClPaint, RecombinantTipsTakeTheirOwnColours)
{
    ClScene scene;
    scene.bodies = {body(QStringLiteral("p0P1"), {0, 0}, {0, 200}, 8,
                         {{0, 0.7, ClOrigin::paternal}, {0.7, 1, ClOrigin::maternal}})};
    const auto rs = record([&](QPainter& p) { clPaintScene(p, scene, false); });
    const auto tipAt = [&](QPointF at) -> QRgb {
        for (const PaintRecord& r : rs)
            if (r.filled() && r.bounds().center() == at && std::abs(r.bounds().width() - 8) < 1e-9)
                return opaque(r.fillColor());
        return 0;
    };
    EXPECT_EQ(tipAt({0, 0}), kClPaternal);
    EXPECT_EQ(tipAt({0, 200}), kClMaternal);
    EXPECT_EQ(strokes(rs, kClPaternal).size(), 1u);
    EXPECT_EQ(strokes(rs, kClMaternal).size(), 1u);
}

TEST(ClPaint, MarksBadgesAndCaptions)
{
    ClScene scene;
    scene.bodies = {body(QStringLiteral("p0P1"), {0, 0}, {0, 200}, 4),
                    body(QStringLiteral("p0M0"), {6, 0}, {6, 200}, 4),
                    body(QStringLiteral("p1P0"), {200, 0}, {200, 200}, 4)};
    scene.bodies[0].allele = QStringLiteral("Y");
    scene.bodies[1].allele = QStringLiteral("y");
    scene.bodies[2].allele = QStringLiteral("Y");
    scene.marks = {{QStringLiteral("p0P1"), QStringLiteral("p0M0"), 0.7},
                   {QStringLiteral("p0P1"), QStringLiteral("nowhere"), 0.5}};

    EXPECT_TRUE(
        strokes(record([&](QPainter& p) { clPaintScene(p, scene, false); }), kRing).empty());
    EXPECT_EQ(strokes(record([&](QPainter& p) { clPaintScene(p, scene, true); }), kRing).size(),
              1u);

    // Badges grow towards the smallest caption, but not into a close neighbour.
    auto badges = clBadges(scene, 0);
    ASSERT_EQ(badges.size(), 3u);
    for (const ClBadge& b : badges)
        EXPECT_DOUBLE_EQ(b.radius, 5.2);
    badges = clBadges(scene, 12.1);
    EXPECT_DOUBLE_EQ(badges[0].radius, 5.2);  // 6 apart: stays at its least size
    EXPECT_DOUBLE_EQ(badges[2].radius, 0.63 * 12.1);

    scene.bodies[2].alpha = 0.3;  // fading in: no badge yet
    EXPECT_EQ(clBadges(scene, 0).size(), 2u);

    ClScene captions;
    captions.labels = {{QStringLiteral("n = 2"), {100, 50}, -1, false, 10},
                       {QStringLiteral("n + 1 = 3"), {100, 90}, 1, true, 14}};
    RecordingDevice device;
    {
        QPainter p(&device);
        clPaintScene(p, captions, false, 12.1);
    }
    const auto texts = device.ofKind(PaintRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0]->position.x() + texts[0]->textWidth, 100, 0.5);
    EXPECT_NEAR(platform::ui::fontPixelSize(texts[0]->font), 12.1,
                0.05);  // raised to the smallest caption
    EXPECT_NEAR(texts[1]->position.x(), 100, 0.5);
    EXPECT_EQ(opaque(texts[1]->pen.color()), 0xFFC0451Bu);
}

TEST(ClPaint, ScenePainterRepaintsOnANewScene)
{
    auto scene = std::make_shared<const ClScene>(clScene(clRun(ClConfig(2)), 4, QSizeF(600, 400)));
    const ClScenePainter a(scene, true, 12.1);
    EXPECT_TRUE(a.sameInput(ClScenePainter(scene, true, 12.1)));
    EXPECT_FALSE(a.sameInput(ClScenePainter(scene, false, 12.1)));
    EXPECT_FALSE(a.sameInput(ClScenePainter(scene, true, 0)));
    // An equal scene in another object is a change: the screen hands in a new object for one.
    EXPECT_FALSE(a.sameInput(ClScenePainter(std::make_shared<const ClScene>(*scene), true, 12.1)));
    EXPECT_FALSE(record([&](QPainter& p) { a.paint(p, QSizeF(600, 400)); }).empty());
}

}  // namespace

TEST(ClPaint, OnAnImageTheSceneLooksAsQtDrawsIt)
{
    // The lab paints on an image: chromatids, knobs and shading go straight into its pixels and
    // still parts come from kept images. Against Qt's own drawing (under a clip, which turns
    // both off) at the lab's size and zoomed with a move within a pixel, on every repaint.
    struct Case {
        const char* name;
        ClProcess process;
        int stage;
        bool marks;
        double scale;
        QPointF move;
    };
    const Case cases[] = {
        {"mitosis anaphase", ClProcess::mitosis, 4, false, 1, {0, 0}},
        {"prophase I with crossovers and marks", ClProcess::meiosis, 2, true, 1, {0, 0}},
        {"metaphase zoomed", ClProcess::mitosis, 3, false, 1.7, {-40.3, -20.6}},
    };
    for (const Case& c : cases) {
        ClConfigOptions options;
        options.process = c.process;
        if (c.process == ClProcess::meiosis)
            options.crossovers = {{0, clDefaultCrossover(0)}, {2, clDefaultCrossover(2)}};
        const ClScene scene = clScene(clRun(ClConfig(4, options)), c.stage, QSizeF(600, 400),
                                      {.alleles = true, .drag = {}});
        const auto paintOn = [&](bool clip) {
            QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (clip)
                p.setClipRect(image.rect());
            p.translate(c.move);
            p.scale(c.scale, c.scale);
            clPaintScene(p, scene, c.marks, 12.1);
            p.end();
            return image;
        };
        const QImage want = paintOn(true);
        const unsigned before = platform::ui::partsFromImages();
        for (int n = 0; n < 3; ++n) {
            const auto d = test_support::imageDifference(paintOn(false), want, 48);
            EXPECT_LE(d.worst, 100) << c.name << " paint " << n;
            EXPECT_LE(d.over, 30) << c.name << " paint " << n;
        }
        EXPECT_GT(platform::ui::partsFromImages(), before) << c.name;
    }
}

// A morph frame changes every time, so the stage's still face records it and replays the steps.
// The spindle's fibres and the chromatids, stroked straight into the pixels where the frame is
// drawn straight, go into a recorded frame as images of their own made the same way: a recorded
// frame is the frame drawn straight, at the lab's zoom and at none, but for the rounding of
// blending those images over it (three levels at most).
TEST(ClPaint, RecordedMorphFramesAreTheFramesDrawnStraight)
{
    ClConfigOptions options;
    options.process = ClProcess::meiosis;
    const ClRun run = clRun(ClConfig(4, options));
    for (const double scale : {1.0, 1.63}) {
        const QSizeF size(600 / scale, 400 / scale);
        const auto from = std::make_shared<const ClScene>(clScene(run, 3, size));
        const auto to = std::make_shared<const ClScene>(clScene(run, 4, size));
        platform::ui::StillFace face;
        for (const double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            const auto scene = ClScene::lerp(from, to, t);
            ASSERT_FALSE(scene->spindles.empty());
            const auto draw = [&](QPainter& q) { clPaintScene(q, *scene, true, 12.1); };
            const auto paint = [&](bool recorded) {
                QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(scale, scale);
                if (recorded)
                    face.paint(p, draw);
                else
                    draw(p);
                p.end();
                return image;
            };
            const auto d = test_support::imageDifference(paint(true), paint(false), 3);
            EXPECT_EQ(d.over, 0) << "scale " << scale << ", t " << t << ", worst " << d.worst;
        }
    }
}
