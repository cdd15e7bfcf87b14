#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_arm_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_lever_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_stand_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_station_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include "../sim_screen_host.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::sm {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kPale = 0xFFF0B3AF;
constexpr QRgb kDeep = 0xFFA23E3E;
constexpr QRgb kRed = 0xFFD9363A;
// Cracks are drawn in the crack grey at 80 %.
constexpr QRgb kCrack = qRgba(0x8A, 0x8A, 0x86, 204);

template <typename P>
std::vector<PaintRecord> draw(const P& painter, QSize size)
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(size));
    }
    return device.records();
}

bool isShape(const PaintRecord& r)
{
    return r.kind != PaintRecord::Kind::Text && r.kind != PaintRecord::Kind::PictureBegin
           && r.kind != PaintRecord::Kind::PictureEnd;
}

bool sameColour(const QColor& c, QRgb want, int alphaSlack = 3)
{
    const QColor w = QColor::fromRgba(want);
    return c.red() == w.red() && c.green() == w.green() && c.blue() == w.blue()
           && std::abs(c.alpha() - w.alpha()) <= alphaSlack;
}

std::vector<PaintRecord> fills(const std::vector<PaintRecord>& records, QRgb colour)
{
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : records)
        if (isShape(r) && r.filled() && sameColour(r.fillColor(), colour))
            out.push_back(r);
    return out;
}

std::vector<PaintRecord> strokes(const std::vector<PaintRecord>& records, QRgb colour)
{
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : records)
        if (isShape(r) && r.stroked() && sameColour(r.strokeColor(), colour))
            out.push_back(r);
    return out;
}

std::vector<PaintRecord> texts(const std::vector<PaintRecord>& records)
{
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Text)
            out.push_back(r);
    return out;
}

int contours(const QPainterPath& path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).isMoveTo();
    return n;
}

// The belly's width across its chord, in pixels: the spindle's two curves each bulge half of it.
double bellyWidth(const PaintRecord& r)
{
    const QPainterPath device = r.transform.map(r.path);
    const QPointF f = device.elementAt(0);
    const QPointF g = device.elementAt(3);
    const QPointF chord = g - f;
    const QPointF n = QPointF(-chord.y(), chord.x()) / std::hypot(chord.x(), chord.y());
    double lo = 1e9, hi = -1e9;
    for (const QPolygonF& poly : device.toSubpathPolygons())
        for (const QPointF& q : poly) {
            const double d = QPointF::dotProduct(q - f, n);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
    return hi - lo;
}

class SmMuscleBonePainters : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

// ---- The arm ----

const QSize kArm(460, 730);  // k = 10 px per cm

TEST_F(SmMuscleBonePainters, BelliesHaveTheirWidthsStraightAndThickenAsTheyShorten)
{
    const auto widths = [](double angle, std::optional<SmMuscle> active, QRgb fill) {
        const auto records = draw(SmArmPainter(angle, active, true, true, 0, false, 0), kArm);
        std::vector<double> out;
        for (const PaintRecord& r : fills(records, fill))
            out.push_back(bellyWidth(r) / 10);
        return out;
    };
    const std::vector<double> straight = widths(0, std::nullopt, kPale);
    ASSERT_EQ(straight.size(), 2u) << "triceps, then biceps";
    EXPECT_NEAR(straight[0], 4.4, 2e-3);
    EXPECT_NEAR(straight[1], 4.6, 2e-3);
    const std::vector<double> bentTriceps = widths(145, SmMuscle::biceps, kPale);
    const std::vector<double> bentBiceps = widths(145, SmMuscle::biceps, kDeep);
    ASSERT_EQ(bentTriceps.size(), 1u);
    ASSERT_EQ(bentBiceps.size(), 1u);
    EXPECT_LT(bentTriceps[0], 4.4 - 0.1);
    EXPECT_GT(bentBiceps[0], 4.6 + 0.5);
}

// The outline dashes for a muscle that does not work; its colour follows `active` alone.
TEST_F(SmMuscleBonePainters, ASwitchedOffMuscleIsDashedRoundInTheColourOfItsState)
{
    const auto records = draw(SmArmPainter(60, SmMuscle::biceps, false, true, 0, false, 0), kArm);
    ASSERT_EQ(fills(records, kDeep).size(), 1u);
    const auto pale = fills(records, kPale);
    ASSERT_EQ(pale.size(), 1u);
    // The belly outlines are the 2-unit ink strokes after each belly fill.
    std::vector<int> outlineContours;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PaintRecord& r = records[i];
        if (isShape(r) && r.filled() && (sameColour(r.fillColor(), kDeep) || sameColour(r.fillColor(), kPale))) {
            for (std::size_t j = i + 1; j < records.size(); ++j)
                if (isShape(records[j]) && records[j].stroked() && sameColour(records[j].strokeColor(), kInk)
                    && !records[j].filled()) {
                    outlineContours.push_back(contours(records[j].path));
                    break;
                }
        }
    }
    ASSERT_EQ(outlineContours.size(), 2u);
    EXPECT_EQ(outlineContours[0], 1) << "the working triceps is outlined whole";
    EXPECT_GT(outlineContours[1], 5) << "the switched-off biceps is dashed";
}

TEST_F(SmMuscleBonePainters, TheRefusedMovesGhostPointsPastTheArmHeldWithinItsRange)
{
    struct Case {
        double angle;
        int dir;
        std::optional<double> ghost;
    };
    const Case cases[] = {{145, 1, 170}, {0, -1, -20}, {160, 1, 170}, {90, -1, 65}, {90, 0, std::nullopt}};
    for (const Case& c : cases) {
        const SmArmPainter painter(c.angle, std::nullopt, c.dir <= 0, c.dir >= 0, c.dir, false, 0);
        EXPECT_EQ(painter.ghostAngle(), c.ghost) << c.angle << " " << c.dir;
        const auto records = draw(painter, kArm);
        const auto red = strokes(records, kRed);
        if (!c.ghost) {
            EXPECT_TRUE(red.empty());
            continue;
        }
        // The cross's two strokes centre on the ghost's hand, 27 cm from the elbow.
        const double a = *c.ghost * std::numbers::pi / 180;
        const QPointF hand = SmArmLayout::of(QSizeF(kArm)).map(QPointF(27 * std::sin(a), 30 + 27 * std::cos(a)));
        int crosses = 0;
        for (const PaintRecord& r : red)
            if (r.kind == PaintRecord::Kind::Line && std::abs(r.pen.widthF() - 3.4) < 1e-9) {
                ++crosses;
                const QPointF mid = r.transform.map(r.line).center();
                EXPECT_NEAR(mid.x(), hand.x(), 1e-6);
                EXPECT_NEAR(mid.y(), hand.y(), 1e-6);
            }
        EXPECT_EQ(crosses, 2) << c.angle;
    }
}

// The label halos, in drawing order: the biceps, the triceps, the tendon and the elbow.
std::vector<QRectF> halos(const std::vector<PaintRecord>& records)
{
    std::vector<QRectF> out;
    for (const PaintRecord& r : records)
        if (isShape(r) && r.filled() && sameColour(r.fillColor(), 0xE0FFFFFF, 1) && !r.stroked())
            out.push_back(r.deviceBounds());
    return out;
}

TEST_F(SmMuscleBonePainters, TheTendonLabelJumpsAboveItsPointPast100Degrees)
{
    for (double size : {0.0, 12.5}) {
        for (double angle : {100.0, 100.5}) {
            const auto records = draw(SmArmPainter(angle, std::nullopt, true, true, 0, true, size), kArm);
            const auto h = halos(records);
            ASSERT_EQ(h.size(), size > 0 ? 4u : 6u);
            const QRectF tendon = h[h.size() - 2];
            const SmArmGeom g = smArmGeom(angle);
            const double a = angle * std::numbers::pi / 180;
            const QPointF point = SmArmLayout::of(QSizeF(kArm)).map(g.bicepsInsertion + 1.5 * QPointF(std::sin(a), std::cos(a)));
            const double want = angle > 100 ? (size > 0 ? -14 : -12) : (size > 0 ? 12 : 10);
            EXPECT_NEAR(tendon.center().y() - point.y(), want, 1e-6) << angle << " at " << size;
            EXPECT_NEAR(tendon.left() + 2.5, point.x() + 10, 1e-6);
        }
    }
}

TEST_F(SmMuscleBonePainters, LabelsStayThreePixelsInsideANarrowCanvas)
{
    const QSize narrow(150, 400);
    const auto h = halos(draw(SmArmPainter(30, std::nullopt, true, true, 0, true, 12.5), narrow));
    ASSERT_EQ(h.size(), 4u);
    for (const QRectF& r : h) {
        EXPECT_GE(r.left() + 2.5, 3 - 1e-9);
        EXPECT_LE(r.right() - 2.5, narrow.width() - 3 + 1e-9);
    }
    EXPECT_NEAR(h[1].left() + 2.5, 3, 1e-9) << "the triceps name, right-aligned left of the arm, is pushed in";
}

TEST_F(SmMuscleBonePainters, ThePreviewDrawsTheArmAndAJointWithoutWords)
{
    RecordingDevice device(QSize(360, 200));
    {
        QPainter p(&device);
        SmPreviewPainter().paint(p, QSizeF(360, 200));
    }
    EXPECT_TRUE(device.texts().isEmpty());
    EXPECT_TRUE(halos(device.records()).empty());
    EXPECT_EQ(fills(device.records(), kDeep).size(), 1u) << "the contracting biceps";
    bool right = false;
    for (const PaintRecord& r : device.records())
        right = right || (isShape(r) && r.deviceBounds().left() > 182);
    EXPECT_TRUE(right) << "the joint on the right half";
}

TEST_F(SmMuscleBonePainters, TheArmRepaintsOnlyWhenOneOfItsValuesDiffers)
{
    const SmArmPainter base(40, SmMuscle::biceps, true, true, 0, true, 0);
    EXPECT_FALSE(SmArmPainter(40, SmMuscle::biceps, true, true, 0, true, 0).shouldRepaint(base));
    const SmArmPainter changed[] = {{41, SmMuscle::biceps, true, true, 0, true, 0},
                                    {40, std::nullopt, true, true, 0, true, 0},
                                    {40, SmMuscle::biceps, false, true, 0, true, 0},
                                    {40, SmMuscle::biceps, true, false, 0, true, 0},
                                    {40, SmMuscle::biceps, true, true, 1, true, 0},
                                    {40, SmMuscle::biceps, true, true, 0, false, 0},
                                    {40, SmMuscle::biceps, true, true, 0, true, 12.5}};
    for (const SmArmPainter& c : changed)
        EXPECT_TRUE(c.shouldRepaint(base));
}

// What the screen hands the pictures: the refusal only while its notice shows, the larger labels
// when compact, each station's treatment progress and the bone on the press.
TEST_F(SmMuscleBonePainters, ThePicturesAreMadeFromTheLabsState)
{
    SmArm arm;
    arm.angle = 90;
    arm.tricepsOn = false;
    arm.moveTo(10);
    EXPECT_EQ(SmArmPainter::of(arm, false).blockDir, -1);
    EXPECT_EQ(SmArmPainter::of(arm, true).textSize, 12.5);
    EXPECT_EQ(SmArmPainter::of(arm, false).textSize, 0);
    arm.advance(1.59);
    EXPECT_EQ(SmArmPainter::of(arm, false).blockDir, -1);
    arm.advance(0.02);
    EXPECT_EQ(SmArmPainter::of(arm, false).blockDir, 0);

    SmLever lever;
    lever.massKg = 2;
    lever.setLoadCm(25);
    const SmLeverPainter l = SmLeverPainter::of(lever, true);
    EXPECT_EQ(l.force, lever.force());
    EXPECT_EQ(l.textSize, 12.5);

    SmBoneLab lab;
    lab.startSoak();
    lab.advance(1.75);  // 3.5 of 7 days
    lab.select(SmBoneKind::heated);
    EXPECT_DOUBLE_EQ(SmStationPainter::of(SmBoneKind::vinegar, lab).progress, 0.5);
    EXPECT_FALSE(SmStationPainter::of(SmBoneKind::vinegar, lab).chosen);
    EXPECT_EQ(SmStationPainter::of(SmBoneKind::vinegar, lab).bone.mineral, lab.boneOf(SmBoneKind::vinegar).mineral);
    EXPECT_TRUE(SmStationPainter::of(SmBoneKind::heated, lab).chosen);
    EXPECT_EQ(SmStationPainter::of(SmBoneKind::normal, lab).progress, 0);
    lab.setForce(0.1);
    EXPECT_TRUE(SmStandPainter::of(lab).bone.broken == lab.bone().broken);
    EXPECT_EQ(SmStandPainter::of(lab).force, lab.force());
}

// ---- The lever ----

TEST_F(SmMuscleBonePainters, TheRulerReadsZeroToThirtyAtAnySize)
{
    for (QSize size : {QSize(700, 300), QSize(360, 110), QSize(1400, 520)}) {
        QStringList numbers;
        for (const PaintRecord& t : texts(draw(SmLeverPainter(1, 4, 30, 75, 0), size)))
            if (!t.text.isEmpty() && t.text.front().isDigit() && !t.text.contains(QLatin1Char(' ')))
                numbers << t.text;
        EXPECT_EQ(numbers, (QStringList{"0", "5", "10", "15", "20", "25", "30"})) << size.width() << "x" << size.height();
    }
}

TEST_F(SmMuscleBonePainters, TheSkinEdgeIsWorkedOutOncePerWholeCentimetre)
{
    const int before = SmLeverPainter::skinEdgeComputations();
    const double at74 = SmLeverPainter::skinEdgeCm(7.4);
    const int once = SmLeverPainter::skinEdgeComputations();
    EXPECT_LE(once - before, 1);
    EXPECT_EQ(SmLeverPainter::skinEdgeCm(7), at74);
    EXPECT_EQ(SmLeverPainter::skinEdgeCm(6.6), at74);
    EXPECT_EQ(SmLeverPainter::skinEdgeComputations(), once);
    const double at76 = SmLeverPainter::skinEdgeCm(7.6);
    EXPECT_EQ(SmLeverPainter::skinEdgeCm(8), at76);
    EXPECT_LE(SmLeverPainter::skinEdgeComputations() - once, 1);
    // Every distance the book can reach lies on skin above the axis; behind the elbow and past the
    // fingertips there is none.
    for (int cm = 0; cm <= 30; ++cm) {
        EXPECT_LT(SmLeverPainter::skinEdgeCm(cm), -0.5) << cm;
        EXPECT_GT(SmLeverPainter::skinEdgeCm(cm), -8) << cm;
    }
    EXPECT_EQ(SmLeverPainter::skinEdgeCm(-10), -2.0);
    EXPECT_EQ(SmLeverPainter::skinEdgeCm(50), -2.0);
}

TEST_F(SmMuscleBonePainters, TheLeverTextsTakeTheirSizesAndTheCompactOnesAreAll12Point5)
{
    struct Case {
        double textSize, ruler, force, load;
    };
    for (const Case& c : {Case{0, 9.5, 11.5, 11}, Case{12.5, 12.5, 12.5, 12.5}}) {
        std::map<QString, double> sizes;
        for (const PaintRecord& t : texts(draw(SmLeverPainter(2, 5, 20, 80, c.textSize), QSize(700, 300)))) {
            // The force's letters and its unit may come in two runs of different fonts.
            const QString text = t.text.startsWith(QStringLiteral("F = 80")) ? QStringLiteral("F")
                                 : t.text.startsWith(QStringLiteral("20 ")) ? QStringLiteral("load")
                                                                           : t.text;
            sizes[text] = platform::ui::fontPixelSize(t.font);
        }
        EXPECT_DOUBLE_EQ(sizes[QStringLiteral("15")], c.ruler);
        EXPECT_DOUBLE_EQ(sizes[QString::fromUtf8("см")], c.ruler);
        EXPECT_DOUBLE_EQ(sizes[QStringLiteral("F")], c.force);
        EXPECT_DOUBLE_EQ(sizes[QStringLiteral("load")], c.load);
    }
}

// The red arrow's shaft: 8 % of the full length at 0 N, the full length from 150 N on.
TEST_F(SmMuscleBonePainters, TheForceArrowIsHeldBetween8PercentAndFull)
{
    const QSize size(700, 300);
    const SmLeverLayout l = SmLeverLayout::of(QSizeF(size));
    const double full = l.elbow.y() - 1.2 * l.scale;
    for (auto [force, share] : {std::pair{0.0, 0.08}, {75.0, 0.5}, {150.0, 1.0}, {300.0, 1.0}}) {
        const auto red = strokes(draw(SmLeverPainter(1, 4, 20, force, 0), size), kRed);
        ASSERT_FALSE(red.empty());
        EXPECT_NEAR(red.front().line.length(), share * full, 1e-6) << force;
        EXPECT_NEAR(red.front().line.p1().x(), l.x(4), 1e-9);
    }
}

// ---- Stations and the stand ----

SmBone boneOf(double mineral, double collagen, bool broken = false, double bend = 0)
{
    SmBone b;
    b.mineral = mineral;
    b.collagen = collagen;
    b.broken = broken;
    b.bend = bend;
    return b;
}

TEST_F(SmMuscleBonePainters, TheOvenShowsTheBonesColourGlowAndCracks)
{
    struct Case {
        double collagen, progress;
        QRgb colour;
        bool cracks;
        double glow;
        bool lamp;
    };
    const Case cases[] = {{1, 0, 0xFFF2EBCE, false, 0, false},
                          {0.5, 0.5, 0xFF9C7B57, false, 1, true},
                          {0.49, 0.51, 0, true, 1, true},
                          {0, 1, 0xFFE3E3E0, true, 0.35, false}};
    for (const Case& c : cases) {
        const SmStationPainter station(SmBoneKind::heated, boneOf(1, c.collagen), c.progress, false);
        EXPECT_DOUBLE_EQ(station.glow(), c.glow) << c.collagen;
        const auto records = draw(station, QSize(160, 90));
        if (c.colour != 0)
            EXPECT_FALSE(fills(records, c.colour).empty()) << c.collagen;
        EXPECT_EQ(!strokes(records, kCrack).empty(), c.cracks) << c.collagen;
        EXPECT_EQ(!fills(records, 0xFFF0662B).empty(), c.lamp) << c.collagen;
    }
}

TEST_F(SmMuscleBonePainters, TheJarHoldsVinegarOnlyOnceTheSoakHasBegun)
{
    const auto veil = [](const std::vector<PaintRecord>& r) { return fills(r, qRgba(0xF4, 0xE6, 0xC9, 56)).size(); };
    EXPECT_EQ(veil(draw(SmStationPainter(SmBoneKind::vinegar, SmBone{}, 0, false), QSize(160, 90))), 0u);
    SmBone soaked = boneOf(0, 1);
    const auto done = draw(SmStationPainter(SmBoneKind::vinegar, soaked, 1, false), QSize(160, 90));
    const auto running = draw(SmStationPainter(SmBoneKind::vinegar, boneOf(0.5, 1), 0.5, false), QSize(160, 90));
    EXPECT_EQ(veil(done), 1u);
    EXPECT_FALSE(fills(done, 0xFFF5E7B5).empty()) << "the soaked bone is pale yellow";
    // The three rising bubbles stop once the soak is done: the running jar draws three bubbles more.
    RecordingDevice one(QSize(160, 90));
    {
        QPainter p(&one);
        bio::paintNkBub(p, bio::BioKitLook::standard());
    }
    ASSERT_GT(one.records().size(), 0u);
    EXPECT_EQ(running.size() - done.size(), 3 * one.records().size());
}

TEST_F(SmMuscleBonePainters, ChoosingAStationRepaintsItWithoutChangingAPixel)
{
    const SmStationPainter a(SmBoneKind::normal, SmBone{}, 0, false);
    const SmStationPainter b(SmBoneKind::normal, SmBone{}, 0, true);
    EXPECT_TRUE(b.shouldRepaint(a));
    EXPECT_FALSE(SmStationPainter(SmBoneKind::heated, SmBone{}, 0, false).shouldRepaint(a)) << "the kind is not compared";
    RecordingDevice da(QSize(160, 90)), db(QSize(160, 90));
    {
        QPainter p(&da);
        a.paint(p, QSizeF(160, 90));
    }
    {
        QPainter p(&db);
        b.paint(p, QSizeF(160, 90));
    }
    EXPECT_EQ(da.dump(), db.dump());
}

// The rod's head: the filled triangle in the rod's colour; its tip is its lowest point.
std::optional<QRectF> rodHead(const std::vector<PaintRecord>& records, QRgb colour)
{
    for (const PaintRecord& r : records)
        if (isShape(r) && r.filled() && sameColour(r.fillColor(), colour) && r.path.elementCount() >= 3
            && r.kind == PaintRecord::Kind::Path)
            return r.deviceBounds();
    return std::nullopt;
}

TEST_F(SmMuscleBonePainters, TheRodStopsTwoPixelsAboveTheBoneItPresses)
{
    const QSize size(600, 352);
    const SmStandLayout l = SmStandLayout::of(QSizeF(size));
    const double span = l.right.x() - l.left.x();
    struct Case {
        SmBone bone;
        double contact;
    };
    const Case cases[] = {{boneOf(1, 1), l.left.y()},
                          {boneOf(0, 1, false, 0.5), l.left.y() + std::round(0.5 * 0.33 * span)},
                          {boneOf(0, 1, false, 1), l.left.y() + std::round(0.33 * span)},
                          {boneOf(1, 0, true), l.left.y() + span / 2 * std::sin(14 * std::numbers::pi / 180)}};
    for (const Case& c : cases) {
        const SmStandPainter stand(c.bone, 0.5);
        EXPECT_NEAR(stand.contactY(l), c.contact, 1e-9);
        const auto head = rodHead(draw(stand, size), kRed);
        ASSERT_TRUE(head.has_value());
        EXPECT_NEAR(head->bottom(), c.contact - l.thickness / 2 - 2, 1e-6);
        EXPECT_NEAR(head->center().x(), 300, 1e-6);
    }
    // A bend of 1 hangs the middle a third of the span low (to the drawn pixel).
    EXPECT_NEAR(SmStandPainter(boneOf(0, 1, false, 1), 0).sagOn(l), span / 3, 0.5 + 0.01 * span);
    // Grey and thin up to 0.01, red just above.
    const QRgb grey = qRgba(0x2A, 0x1F, 0x1D, 128);
    EXPECT_TRUE(rodHead(draw(SmStandPainter(SmBone{}, 0.01), size), grey).has_value());
    EXPECT_FALSE(rodHead(draw(SmStandPainter(SmBone{}, 0.01), size), kRed).has_value());
    EXPECT_TRUE(rodHead(draw(SmStandPainter(SmBone{}, 0.0101), size), kRed).has_value());
}

TEST_F(SmMuscleBonePainters, ABrokenBoneLiesInTwoTippedHalvesWithCracksAndCrumbs)
{
    const QRgb crack = kCrack;
    const auto records = draw(SmStandPainter(boneOf(1, 1, true), 0.3), QSize(600, 352));
    // The two halves: their long axes turned 14° down towards the middle.
    std::vector<double> tilts;
    for (const PaintRecord& r : records)
        if (isShape(r) && r.filled() && sameColour(r.fillColor(), 0xFFF2EBCE)) {
            const QPointF axis = r.transform.map(QPointF(0, 1)) - r.transform.map(QPointF(0, 0));
            tilts.push_back(std::atan2(axis.y(), axis.x()) * 180 / std::numbers::pi);
        }
    ASSERT_EQ(tilts.size(), 2u);
    EXPECT_NEAR(tilts[0], 14, 1e-9);
    EXPECT_NEAR(tilts[1], -14, 1e-9);
    EXPECT_EQ(strokes(records, crack).size(), 2u) << "cracks on both halves, though the collagen is whole";
    EXPECT_EQ(fills(records, 0xFFE3E3E0).size(), 1u) << "the crumbs";

    // A whole bone shows its cracks only once the oven has taken half its collagen.
    EXPECT_TRUE(strokes(draw(SmStandPainter(boneOf(1, 0.5), 0), QSize(600, 352)), crack).empty());
    EXPECT_EQ(strokes(draw(SmStandPainter(boneOf(1, 0.49), 0), QSize(600, 352)), crack).size(), 1u);
}

TEST_F(SmMuscleBonePainters, TheStandDrawsNothingWithoutRoomAndKeepsItsWarpedBone)
{
    EXPECT_TRUE(draw(SmStandPainter(boneOf(0, 1, false, 0.4), 0.2), QSize(800, 72)).empty());
    EXPECT_FALSE(draw(SmStandPainter(boneOf(0, 1, false, 0.4), 0.2), QSize(800, 73)).empty());

    platform::ui::CacheRegistry::clearAll();
    EXPECT_EQ(SmStandPainter::keptWarps(), 0);
    const SmStandPainter bent(boneOf(0, 1, false, 0.4), 0.2);
    draw(bent, QSize(600, 352));
    draw(bent, QSize(600, 352));
    EXPECT_EQ(SmStandPainter::keptWarps(), 1);
    draw(SmStandPainter(boneOf(0, 1, false, 0.6), 0.2), QSize(600, 352));
    EXPECT_EQ(SmStandPainter::keptWarps(), 2);

    // The warped outline lies on the drawn bone: its middle hangs the sag below the supports.
    const SmStandLayout l = SmStandLayout::of(QSizeF(600, 352));
    const double sag = bent.sagOn(l);
    const QRectF bounds = SmStandPainter::warpedOutline(QSizeF(600, 352), sag).boundingRect();
    EXPECT_GT(bounds.bottom(), l.left.y() + sag);
    EXPECT_LT(bounds.bottom(), l.left.y() + sag + l.thickness);
}

}  // namespace
}  // namespace zirvel::sm

namespace zirvel::sm {

// The lever's arm and ruler and its books come back as kept images: the picture matches the one
// drawn in full within two levels, at the wide and the compact sizes, off whole pixels, for each
// load, book count and insertion.
TEST(SmLeverPainterTest, TheKeptPartsMatchThePictureDrawnInFull)
{
    struct Case {
        QSizeF size;
        QPointF offset;
        SmLever lever;
    };
    const Case cases[] = {{{700, 300}, {0, 0}, {1, 4, 30}},
                          {{700, 300}, {0.5, 0.25}, {2, 5, 10}},
                          {{430, 250}, {0.3, 0.6}, {2, 4, 5}},
                          {{1000, 420}, {0.75, 0}, {1, 5, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        const SmLeverPainter painter = SmLeverPainter::of(c.lever, c.size.width() < 500);
        EXPECT_LE(keptPartsDifference(painter, c.size, c.offset, smKeepLeverParts, 2), 2);
    }
}

}  // namespace zirvel::sm
