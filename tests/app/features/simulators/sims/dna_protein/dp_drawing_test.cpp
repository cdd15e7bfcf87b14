#include "app/features/simulators/sims/dna_protein/view/dp_draw.h"
#include "app/features/simulators/sims/dna_protein/view/dp_stage_paint.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace zirvel;
using namespace zirvel::dp;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

template <class Draw> std::vector<PaintRecord> record(Draw draw, QSize size = QSize(800, 600))
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return device.records();
}

QRgb opaque(const QColor& c)
{
    return c.rgb() | 0xFF000000;
}

std::vector<QLineF> lines(const std::vector<PaintRecord>& rs)
{
    std::vector<QLineF> out;
    for (const PaintRecord& r : rs)
        if (r.kind == PaintRecord::Kind::Line)
            out.push_back(r.transform.map(r.line));
    return out;
}

// Records filled (not stroked) in this colour, ignoring alpha.
std::vector<const PaintRecord*> filledIn(const std::vector<PaintRecord>& rs, QRgb colour)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : rs)
        if (r.kind != PaintRecord::Kind::Text && r.filled() && !r.stroked()
            && opaque(r.fillColor()) == (colour | 0xFF000000))
            out.push_back(&r);
    return out;
}

std::vector<const PaintRecord*> strokedIn(const std::vector<PaintRecord>& rs, QRgb colour)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : rs)
        if (r.stroked() && opaque(r.strokeColor()) == (colour | 0xFF000000))
            out.push_back(&r);
    return out;
}

DpReplication fork(const QString& strand, bool opened, int placed = 0)
{
    DpReplication rep(strand);
    if (opened)
        rep.open();
    for (int i = 0; i < placed; ++i)
        EXPECT_TRUE(rep.place(rep.wantedBase()).ok);
    return rep;
}

const QString kStrand = QStringLiteral("ГАТЦЦАТГ");

}  // namespace

TEST(DpDrawing, HydrogenBondsStandFiveUnitsApartAndVanishWhenTheGapCloses)
{
    struct Case {
        const char* name;
        int count;
        double yTo;
        std::set<double> xs;
    } cases[] = {
        {"three bonds", 3, 20, {95, 100, 105}},
        {"two bonds", 2, 20, {97.5, 102.5}},
        {"gap of 2 px", 3, 12, {}},
        {"no gap", 2, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ls = lines(record([&](QPainter& p) { dpHBonds(p, c.count, 100, 10, c.yTo, 1); }));
        std::set<double> xs;
        for (const QLineF& l : ls) {
            EXPECT_DOUBLE_EQ(l.x1(), l.x2()) << "bonds are vertical";
            EXPECT_GE(std::min(l.y1(), l.y2()), 11.0);
            EXPECT_LE(std::max(l.y1(), l.y2()), c.yTo - 1);
            xs.insert(l.x1());
        }
        EXPECT_EQ(xs, c.xs);
    }
}

TEST(DpDrawing, ATallEnzymeStandsUprightOnItsCentre)
{
    struct Case {
        const char* name;
        bool tall;
        QSizeF size;
        QSizeF drawn;  // the bounds the body should take, within 10 %
    } cases[] = {
        {"tall 20 × 80", true, {20, 80}, {20, 80}},
        {"lying 80 × 20", false, {80, 20}, {80, 20}},
        {"no area", false, {0, 20}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rs = record([&](QPainter& p) {
            dpEnzyme(p, dpBlobDnaPol(), {200, 150}, c.size, kDpHybridPurple, {.tall = c.tall});
        });
        const auto bodies = filledIn(rs, kDpHybridPurple);
        if (c.drawn.isEmpty()) {
            EXPECT_TRUE(rs.empty());
            continue;
        }
        ASSERT_EQ(bodies.size(), 1u);
        const QRectF b = bodies[0]->deviceBounds();
        EXPECT_NEAR(b.width(), c.drawn.width(), 0.1 * c.drawn.width());
        EXPECT_NEAR(b.height(), c.drawn.height(), 0.1 * c.drawn.height());
        EXPECT_NEAR(b.center().x(), 200, 3);
        EXPECT_NEAR(b.center().y(), 150, 3);
    }
}

TEST(DpDrawing, DashedOutlinesAreCachedAndTheLeastRecentlyUsedGoesFirst)
{
    dpDashCacheClear();
    auto size = [](int i) { return QSizeF(10 + i, 20); };
    for (int i = 0; i < 64; ++i)
        dpDashedRRectPath(size(i), 3, 2);
    EXPECT_EQ(dpDashCacheSize(), 64u);
    // Sizes that round to the same tenths share one outline.
    dpDashedRRectPath(QSizeF(10.01, 20.02), 3, 2);
    EXPECT_EQ(dpDashCacheSize(), 64u);
    ASSERT_TRUE(dpDashCached(size(0), 3, 2)) << "asked again, the first is the newest now";
    dpDashedRRectPath(size(64), 3, 2);
    EXPECT_EQ(dpDashCacheSize(), 64u);
    EXPECT_TRUE(dpDashCached(size(0), 3, 2));
    EXPECT_FALSE(dpDashCached(size(1), 3, 2)) << "the least recently used went";
    EXPECT_TRUE(dpDashCached(size(64), 3, 2));
    // The outline is dashed: many separate pieces, not one closed line.
    const QPainterPath path = dpDashedRRectPath(QSizeF(18, 36), 6, 3);
    EXPECT_GT(path.toSubpathPolygons().size(), 10);
}

TEST(DpDrawing, ForkGeometryOfTheEightBaseStrand)
{
    const DpForkGeom g({400, 200}, 8);
    EXPECT_DOUBLE_EQ(g.cell, 43.5);
    EXPECT_DOUBLE_EQ(g.bh, 26);
    EXPECT_NEAR(g.unit, 0.8333, 5e-5);
    EXPECT_DOUBLE_EQ(g.new1Y, 72);
    EXPECT_DOUBLE_EQ(g.new2Y, 128);
    // Open backbone to new backbone is 72 units: a correct pair leaves 12 units for the bonds.
    EXPECT_NEAR((g.new1Y - g.topY(1)) / g.unit, 72, 1e-9);

    const auto rs = record([&](QPainter& p) {
        DpForkPainter(fork(kStrand, false), 0, false).paint(p, {400, 200});
    });
    std::set<double> sizes;
    for (const PaintRecord& r : rs)
        if (r.kind == PaintRecord::Kind::Text && r.text != QStringLiteral("5′")
            && r.text != QStringLiteral("3′"))
            // The text layer sets point sizes for the device's 96 dpi.
            sizes.insert(r.font.pixelSize() > 0 ? r.font.pixelSize() : r.font.pointSizeF() * 96 / 72);
    ASSERT_EQ(sizes.size(), 1u) << "every base letter is drawn at one size";
    EXPECT_NEAR(*sizes.begin(), 15, 0.5);
}

TEST(DpDrawing, TheForkShowsWhatEachStageOfTheReplicationAllows)
{
    constexpr QRgb kSlotFill = 0xFFFFF7D6;
    constexpr QRgb kPolymerase = 0xFF8E9CC9;
    struct Case {
        const char* name;
        DpReplication state;
        double progress;
        int greySlots;       // dashed outlines of free places
        int activeSlots;     // the highlighted place
        bool helicase;
        bool polymerase;
        double polymeraseX;  // where the polymerase sits
    } cases[] = {
        {"closed", fork(kStrand, false), 0, 0, 0, false, false, 0},
        // t = 5: places 0 to 4 open, each with its two slots; place 7 is not open yet.
        {"half unzipped", fork(kStrand, true), 0.5, 10, 0, true, false, 0},
        {"open", fork(kStrand, true), 1, 15, 1, false, true, 43.5 * 7.5 + 26},
        {"one base placed", fork(kStrand, true, 1), 1, 14, 1, false, true, 43.5 * 6.5 + 26},
        {"second strand", fork(kStrand, true, 8), 1, 7, 1, false, true, 43.5 * 0.5 + 26},
    };
    const QRgb greyPen = kDpGrey;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rs = record([&](QPainter& p) {
            DpForkPainter(c.state, c.progress, false).paint(p, {400, 200});
        });
        EXPECT_EQ(int(strokedIn(rs, greyPen).size()), c.greySlots);
        EXPECT_EQ(int(filledIn(rs, kSlotFill).size()), c.activeSlots);
        const auto helicase = filledIn(rs, kDpHybridPurple);
        EXPECT_EQ(!helicase.empty(), c.helicase);
        if (!helicase.empty()) {
            EXPECT_NEAR(helicase[0]->deviceBounds().center().x(), 43.5 * 4.5 + 26, 3);
            EXPECT_NEAR(helicase[0]->deviceBounds().height(), 100, 10);
        }
        const auto polymerase = filledIn(rs, kPolymerase);
        EXPECT_EQ(!polymerase.empty(), c.polymerase);
        if (!polymerase.empty())
            EXPECT_NEAR(polymerase[0]->deviceBounds().center().x(), c.polymeraseX, 3);
        const int ends = int(std::count_if(rs.begin(), rs.end(), [](const PaintRecord& r) {
            return r.kind == PaintRecord::Kind::Text
                   && (r.text == QStringLiteral("5′") || r.text == QStringLiteral("3′"));
        }));
        EXPECT_EQ(ends, c.state.opened() && c.progress >= 1 ? 8 : 4);
    }
}

TEST(DpDrawing, TheHelicaseLeavesAtTheRightEdge)
{
    // cell × (t − 0.5) + 26 reaches w − 26 = 374 at t = 8.5 of 10: progress 0.85.
    for (double progress : {0.8, 0.86}) {
        const auto rs = record([&](QPainter& p) {
            DpForkPainter(fork(kStrand, true), progress, false).paint(p, {400, 200});
        });
        EXPECT_EQ(filledIn(rs, kDpHybridPurple).empty(), progress > 0.85) << progress;
    }
}

TEST(DpDrawing, TubeBandsLieAtTheirDensityAndThickenWithTheirShare)
{
    struct Case {
        const char* name;
        std::vector<DpBand> bands;
        std::vector<std::pair<double, double>> expected;  // (height / length, half-thickness / k)
    } cases[] = {
        {"heavy", {{1, 1}}, {{0.70, 3.6}}},
        {"hybrid and light", {{0.5, 0.5}, {0, 0.5}}, {{0.50, 2.35}, {0.30, 2.35}}},
        {"conservative g 3", {{1, 0.125}, {0, 0.875}}, {{0.70, 1.4125}, {0.30, 3.2875}}},
        {"dispersive g 3", {{0.125, 1}}, {{0.35, 3.6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF size(36, 240);  // s = 0.912, k = 1
        const double s = 0.76 * 36 / 30;
        const auto rs = record([&](QPainter& p) { DpTubePainter(c.bands, {}).paint(p, size); });
        std::vector<QRectF> solid;
        for (const PaintRecord& r : rs)
            if (r.filled() && !r.stroked() && std::abs(r.fillColor().alphaF() - 0.92) < 0.01)
                solid.push_back(r.deviceBounds());
        ASSERT_EQ(solid.size(), c.expected.size());
        for (std::size_t i = 0; i < solid.size(); ++i) {
            EXPECT_NEAR(solid[i].center().y() / size.height(), c.expected[i].first, 1e-3);
            EXPECT_NEAR(solid[i].height() / 2 / s, c.expected[i].second, 1e-3);
            EXPECT_NEAR(solid[i].width() / s, 24, 1e-3);
        }
    }
}

TEST(DpDrawing, BandColoursRunFromOrangeThroughPurpleToBlue)
{
    auto blend = [](QRgb a, QRgb b, double t) {
        const QColor x = QColor::fromRgba(a), y = QColor::fromRgba(b);
        return QColor::fromRgbF(x.redF() + (y.redF() - x.redF()) * t,
                                x.greenF() + (y.greenF() - x.greenF()) * t,
                                x.blueF() + (y.blueF() - x.blueF()) * t);
    };
    struct Case {
        double x;
        QColor expected;
    } cases[] = {
        {0, QColor::fromRgba(kDpNewOrange)},
        {0.125, blend(kDpNewOrange, kDpHybridPurple, 0.25)},  // dispersive, third generation
        {0.25, blend(kDpNewOrange, kDpHybridPurple, 0.5)},    // dispersive, second generation
        {0.5, QColor::fromRgba(kDpHybridPurple)},
        {0.75, blend(kDpHybridPurple, kDpOldBlue, 0.5)},
        {1, QColor::fromRgba(kDpOldBlue)},
    };
    for (const Case& c : cases) {
        const QColor got = QColor::fromRgba(dpBandColor(c.x));
        EXPECT_NEAR(got.red(), c.expected.red(), 1) << c.x;
        EXPECT_NEAR(got.green(), c.expected.green(), 1) << c.x;
        EXPECT_NEAR(got.blue(), c.expected.blue(), 1) << c.x;
    }
}

TEST(DpDrawing, TubeScaleStopsItsLinesGrowingAndSmallCanvasesDrawNothing)
{
    struct Case {
        const char* name;
        QSizeF size;
        double outline;  // device width of the glass outline; 0: nothing drawn
        double guessHalf;  // half height of a guess mark in device pixels
    } cases[] = {
        {"36 px: s 0.912, k 1", {36, 200}, 2.4 * 0.912, 3.2 * 0.912},
        {"100 px: ink kept at scale 1.4", {100, 300}, 2.4 * 1.4, 3.2 * 1.4},
        {"19 px high", {36, 19}, 0, 0},
        {"zero width", {0, 200}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rs = record([&](QPainter& p) { DpTubePainter({}, {DpBandKind::mid}).paint(p, c.size); });
        if (c.outline == 0) {
            EXPECT_TRUE(rs.empty());
            continue;
        }
        double widest = 0;
        for (const PaintRecord& r : rs)
            if (r.stroked() && opaque(r.strokeColor()) == kDpInk && r.strokeColor().alpha() == 255)
                widest = std::max(widest, r.pen.widthF() * std::sqrt(std::abs(r.transform.determinant())));
        EXPECT_NEAR(widest, c.outline, 0.01);
        const auto marks = strokedIn(rs, kDpHybridPurple);
        ASSERT_EQ(marks.size(), 1u) << "the guess at mid density is one dashed purple outline";
        EXPECT_NEAR(marks[0]->deviceBounds().height() / 2, c.guessHalf, 0.1 + marks[0]->pen.widthF());
    }
}

TEST(DpDrawing, MoleculesStandInColumnsWithTheOldStrandsAtTheTopLeft)
{
    const QSizeF size(300, 300);
    struct Case {
        int generation;
        int columns;
        bool orange;
    } cases[] = {{0, 1, false}, {1, 1, true}, {2, 2, true}, {3, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generation);
        const auto rs = record([&](QPainter& p) { DpMoleculesPainter(c.generation).paint(p, size); });
        const auto blue = strokedIn(rs, kDpOldBlue);
        const auto orange = strokedIn(rs, kDpNewOrange);
        ASSERT_FALSE(blue.empty());
        EXPECT_EQ(!orange.empty(), c.orange);
        // The first column is filled top to bottom first: the two molecules that keep an old
        // strand are its first two rows, in the upper half for a single column of two.
        for (const PaintRecord* r : blue) {
            const QPointF at = r->deviceBounds().center();
            if (c.columns == 2)
                EXPECT_LT(at.x(), size.width() / 2);
            if (c.generation == 3)
                EXPECT_LT(at.y(), size.height() / 2);
            if (c.generation == 0)
                EXPECT_LT(at.y(), size.height() / 2) << "a lone molecule takes the upper half";
        }
        double right = 0;
        for (const PaintRecord* r : orange)
            right = std::max(right, r->deviceBounds().center().x());
        if (c.columns == 2)
            EXPECT_GT(right, size.width() / 2);
    }
}

TEST(DpDrawing, ThePreviewJoinsGuanineAndCytosineByThreeBonds)
{
    const QSizeF size(240, 140);
    const auto rs = record([&](QPainter& p) { DpPreviewPainter().paint(p, size); });
    const double d = 0.5 * size.width() / 6;
    const double x0 = 0.06 * size.width();
    const int expected[6] = {2, 2, 3, 3, 3, 2};  // А Т Г Г Ц Т on top
    for (int i = 0; i < 6; ++i) {
        std::set<double> xs;
        for (const QLineF& l : lines(rs))
            if (std::abs(l.x1() - (x0 + (i + 0.5) * d)) < d / 2)
                xs.insert(std::round(l.x1() * 100) / 100);
        EXPECT_EQ(int(xs.size()), expected[i]) << "position " << i + 1;
    }
    // The chain stays right of the arrow and inside the picture.
    for (const PaintRecord& r : rs)
        EXPECT_LE(r.deviceBounds().right(), size.width() + 1) << r.describe().toStdString();
}
