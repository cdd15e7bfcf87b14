#include "app/features/simulators/sims/digestion/view/dg_paint.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

const QSizeF kStage(716, 544);

std::unique_ptr<RecordingDevice> recorded(const std::function<void(QPainter&)>& draw,
                                          QSize size = QSize(716, 544))
{
    auto device = std::make_unique<RecordingDevice>(size);
    {
        QPainter p(device.get());
        draw(p);
    }
    return device;
}

int fillsOf(const RecordingDevice& device, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : device.records())
        if (r.filled() && r.brush.style() == Qt::SolidPattern && r.fillColor().rgba() == colour)
            ++n;
    return n;
}

int picturesNamed(const RecordingDevice& device, const QString& prefix)
{
    int n = 0;
    for (const PaintRecord& r : device.records())
        if (r.kind == PaintRecord::Kind::PictureBegin && r.text.startsWith(prefix))
            ++n;
    return n;
}

// At the villi the sugars and amino acids go alternately to the two sides of the capillary
// loop, glycerol and fatty acids to the lacteal, and the water at even places in the list sinks
// through the lining while the rest stays.
TEST(DgStageArt, AtTheVilliEachSmallMoleculeGoesToItsVessel)
{
    const DgTrip tsuivan = DgTrip::run(DgMeal::tsuivan);
    const DgStop& villi = tsuivan.stop(DgStation::villi);
    const DgVillusTargets to = dgVillusTargets(kStage);
    const QList<DgShownGlyph> start = dgStageGlyphs(villi, kStage, 0, true);
    const QList<DgShownGlyph> moved = dgStageGlyphs(villi, kStage, 0.8, true);
    ASSERT_EQ(start.size(), moved.size());
    int blood = 0, lymph = 0, sank = 0, stayed = 0;
    for (int i = 0; i < moved.size(); ++i) {
        const DgShownGlyph& g = moved[i];
        SCOPED_TRACE(i);
        switch (g.g.kind) {
        case DgGlyphKind::glucose:
        case DgGlyphKind::amino:
            EXPECT_EQ(g.at, blood++ % 2 == 0 ? to.capillaryA : to.capillaryB);
            break;
        case DgGlyphKind::glycerol:
        case DgGlyphKind::fattyAcid:
            EXPECT_EQ(g.at, to.lacteal);
            ++lymph;
            break;
        case DgGlyphKind::water:
            if (i % 2 == 0) {
                EXPECT_EQ(g.at, QPointF(start[i].at.x(), 0.9 * kStage.height()));
                ++sank;
            } else {
                EXPECT_EQ(g.at, start[i].at);
                EXPECT_EQ(g.alpha, 1);
                ++stayed;
            }
            break;
        default:
            ADD_FAILURE() << "nothing else reaches the villi";
        }
    }
    // 12 glucose and 16 amino acids, 4 glycerol and 12 fatty acids, five water drops.
    EXPECT_EQ(blood, 28);
    EXPECT_EQ(lymph, 16);
    EXPECT_EQ(sank, 3);
    EXPECT_EQ(stayed, 2);
    // At the start everything is still in the passage.
    const QRectF lumen = dgLumen(kStage, DgStation::villi);
    for (const DgShownGlyph& g : start)
        EXPECT_TRUE(lumen.contains(g.at));
}

// The large intestine and the rectum: what is left shows as a lump when only water remains,
// the drops the wall takes back sink and fade, and without water (the preview) none shows.
TEST(DgStageArt, TheLastStationsShowTheRestAndTheWaterTakenOut)
{
    const DgTrip full = DgTrip::run(DgMeal::tsuivan);
    const DgTrip noPancreas = DgTrip::run(DgMeal::tsuivan, DgOff::pancreas);
    struct Case {
        const char* name;
        const DgStop& stop;
        bool water;
        bool lump;
        int drops;
        int sinking;
    };
    const Case cases[] = {
        {"large, full trip", full.stop(DgStation::large), true, true, 1, 1},
        {"rectum, full trip", full.stop(DgStation::out), true, true, 1, 0},
        {"large, pancreas off", noPancreas.stop(DgStation::large), true, false, 1, 1},
        {"large without water", full.stop(DgStation::large), false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dgStageShowsResidue(c.stop), c.lump);
        const QList<DgShownGlyph> end = dgStageGlyphs(c.stop, kStage, 1, c.water);
        int drops = 0, gone = 0, rest = 0;
        for (const DgShownGlyph& g : end) {
            if (g.g.kind != DgGlyphKind::water) {
                ++rest;
                continue;
            }
            ++drops;
            if (g.alpha == 0) {
                EXPECT_DOUBLE_EQ(g.at.y(), 0.95 * kStage.height());
                ++gone;
            }
        }
        EXPECT_EQ(drops, c.drops);
        EXPECT_EQ(gone, c.sinking);
        EXPECT_EQ(rest > 0, !c.lump);
    }
}

// What each station's tissue draws: teeth in the mouth, six gastric drops in the stomach, the
// ducts in their colours (grey when off), the fringe of villi, the rectum's wall, and the
// passage lowered for crowded chips.
TEST(DgStageArt, EachStationDrawsItsOwnTissue)
{
    struct Case {
        const char* name;
        DgStation station;
        std::optional<DgOff> off;
        QRgb colour;
        int fills;
    };
    const Case cases[] = {
        {"teeth, one row a wall", DgStation::mouth, {}, 0xFFFFFCF2, 2},
        {"gastric drops", DgStation::stomach, {}, 0xFFF7FAFC, 6},
        {"villi fringe on both walls", DgStation::small, {}, 0xFFF3A578, 2},
        // The lining, and the five villi standing on it share its colour.
        {"villus lining and villi", DgStation::villi, {}, 0xFFE4A2A4, 6},
        {"rectum wall", DgStation::out, {}, 0xFF3C8F8A, 1},
        {"no teeth in the oesophagus", DgStation::oesophagus, {}, 0xFFFFFCF2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = recorded([&](QPainter& p) { DgStageBackground(c.station, 0, c.off).paint(p, kStage); });
        EXPECT_EQ(fillsOf(*d, c.colour), c.fills);
    }
    // The ducts' drips: only from a duct that works.
    const DgTrip tsuivan = DgTrip::run(DgMeal::tsuivan);
    for (const std::optional<DgOff> off : {std::optional<DgOff>(), std::optional(DgOff::bile), std::optional(DgOff::pancreas)}) {
        const auto d = recorded([&](QPainter& p) {
            DgStagePainter({tsuivan.stop(DgStation::small), off, 0.5, 0.3, true}).paint(p, kStage);
        });
        EXPECT_EQ(fillsOf(*d, dgDuctColour(DgOff::bile, {})), off == DgOff::bile ? 0 : 3);
        EXPECT_EQ(fillsOf(*d, dgDuctColour(DgOff::pancreas, {})), off == DgOff::pancreas ? 0 : 3);
    }
    EXPECT_DOUBLE_EQ(dgLumen(kStage, DgStation::stomach).height(), 0.46 * kStage.height());
    EXPECT_DOUBLE_EQ(dgLumen(kStage, DgStation::stomach, true).height(), 0.40 * kStage.height());
    EXPECT_DOUBLE_EQ(dgLumen(kStage, DgStation::villi, true).height(), 0.26 * kStage.height());
    // The stomach churns: full amplitude at a quarter of the cycle, least at three quarters.
    EXPECT_NEAR(dgStomachPulse(0.25), 1.0, 1e-12);
    EXPECT_NEAR(dgStomachPulse(0.75), 0.4, 1e-12);
}

// The enzyme shows only at a stop that cuts or emulsifies, and only while it works.
TEST(DgStageArt, TheEnzymeWorksOnlyWhereSomethingIsCut)
{
    const DgTrip tsuivan = DgTrip::run(DgMeal::tsuivan);
    const DgTrip butter = DgTrip::run(DgMeal::butter);
    struct Case {
        const char* name;
        const DgStop& stop;
        double progress;
        bool enzyme;
    };
    const Case cases[] = {
        {"mouth at work", tsuivan.stop(DgStation::mouth), 0.5, true},
        {"mouth before it starts", tsuivan.stop(DgStation::mouth), 0.14, false},
        {"mouth when done", tsuivan.stop(DgStation::mouth), 0.9, false},
        {"oesophagus cuts nothing", tsuivan.stop(DgStation::oesophagus), 0.5, false},
        {"butter's stomach has no protein", butter.stop(DgStation::stomach), 0.5, false},
        {"butter's small intestine", butter.stop(DgStation::small), 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = recorded([&](QPainter& p) {
            DgStagePainter({c.stop, {}, c.progress, 0.1, true}).paint(p, kStage);
        });
        EXPECT_EQ(picturesNamed(*d, QStringLiteral("dg-enzyme")), c.enzyme ? 1 : 0);
    }
}

// The body map: the villi show as the small intestine, a switched-off factor greys its organ
// (acid has none on the map), the bolus halo pulses and only it repaints between frames.
TEST(DgBodyMap, TheShownStationAndTheMissingFactorChangeThePicture)
{
    const QSizeF size(112, 300);
    EXPECT_EQ(dgBodyKey(DgStation::villi, {}, size), dgBodyKey(DgStation::small, {}, size));
    EXPECT_EQ(dgBolusPoint(DgStation::villi), dgBolusPoint(DgStation::small));
    EXPECT_EQ(dgBolusPoint(DgStation::small), QPointF(2, -58));
    EXPECT_NE(dgBodyKey(DgStation::small, DgOff::bile, size), dgBodyKey(DgStation::small, DgOff::pancreas, size));
    struct Case {
        const char* name;
        std::optional<DgOff> off;
        int grey;
    };
    const Case cases[] = {{"nothing off", {}, 0}, {"bile: the gall bladder", DgOff::bile, 1},
                          {"pancreas: its silhouette", DgOff::pancreas, 1},
                          {"chewing: the mouth", DgOff::chewing, 1}, {"acid: nothing", DgOff::acid, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = recorded([&](QPainter& p) { DgBodyPainter(DgStation::stomach, c.off, 0).paint(p, size); },
                                           size.toSize());
        EXPECT_EQ(fillsOf(*d, 0xFFBDBDBD), c.grey);
        EXPECT_EQ(picturesNamed(*d, QStringLiteral("dg-body-stomach")), 1);
    }
    EXPECT_NEAR(dgBolusHalo(0.25), 1.12, 1e-12);
    EXPECT_NEAR(dgBolusHalo(0.75), 0.88, 1e-12);
    const DgBodyPainter a(DgStation::small, {}, 0.1), b(DgStation::small, {}, 0.4);
    const auto areas = b.changedAreas(a, size);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    EXPECT_TRUE(areas->front().contains(QTransform()
                                            .translate((size.width() - 134 * dgBodyScale(size)) / 2,
                                                       (size.height() - 285 * dgBodyScale(size)) / 2)
                                            .scale(dgBodyScale(size), dgBodyScale(size))
                                            .translate(67, 283)
                                            .map(QPointF(2, -58))));
    EXPECT_LT(areas->front().width(), size.width());
    EXPECT_FALSE(DgBodyPainter(DgStation::stomach, {}, 0.4).changedAreas(a, size));
}

// The pose turns the figure; gravity always points down the screen.
TEST(DgPoseFigure, TheGravityArrowNeverTurns)
{
    const QSizeF size(200, 120);
    const DgGravityArrow arrow = dgGravityArrow(size);
    for (DgPose pose : {DgPose::upright, DgPose::lying, DgPose::headDown}) {
        const auto d = recorded([&](QPainter& p) { DgPosePainter(pose).paint(p, size); }, size.toSize());
        int heads = 0;
        for (const PaintRecord& r : d->records())
            if (r.filled() && r.fillColor().rgba() == 0xFF4F3E38) {
                EXPECT_TRUE(r.transform.isIdentity());
                EXPECT_EQ(r.bounds(), arrow.head.boundingRect());
                ++heads;
            }
        EXPECT_EQ(heads, 1);
    }
    EXPECT_GT(arrow.head.boundingRect().bottom(), arrow.shaft.p2().y());
    EXPECT_DOUBLE_EQ(dgPoseTurn(DgPose::lying), -M_PI / 2);
}

// The tube's wall yields round the bolus, pinches where a ring squeezes and widens in front of
// the bolus after a push; a bolus past the last ring is held at the stomach's mouth.
TEST(DgTubeWall, TheWallYieldsToTheBolusAndPinchesWhereARingSqueezes)
{
    const QSizeF size(530, 300);
    const QRectF T = dgTube(size);
    const double c = T.width() / 7, L = 0.56 * T.height();
    const auto halfAt = [&](const DgTubeWall& w, double x) {
        const DgTubeWall::Sample* best = &w.samples[0];
        for (const auto& s : w.samples)
            if (std::abs(s.x - x) < std::abs(best->x - x))
                best = &s;
        return (best->innerBottom - best->innerTop) / 2;
    };
    const DgTubeWall rest = dgTubeWall({1, std::nullopt, 0, 0}, size);
    EXPECT_DOUBLE_EQ(rest.bolusX, dgSegmentX(1, size));
    EXPECT_NEAR(halfAt(rest, dgSegmentX(4, size)), L / 2, 1e-9);  // relaxed far from the bolus
    EXPECT_GT(halfAt(rest, rest.bolusX), L / 2);                   // stretched round it
    const DgTubeWall squeezed = dgTubeWall({1, 4, 1, 0}, size);
    EXPECT_NEAR(halfAt(squeezed, dgSegmentX(4, size)), L / 2 - 0.36 * L, 1.0);
    const DgTubeWall pushed = dgTubeWall({1, std::nullopt, 0, 1}, size);
    EXPECT_GT(halfAt(pushed, T.left() + 2.5 * c), L / 2);
    const DgTubeWall squeezedBolus = dgTubeWall({1, 1, 1, 0}, size);
    EXPECT_GT(squeezedBolus.halfLength, rest.halfLength);
    EXPECT_LT(squeezedBolus.halfHeight, rest.halfHeight);
    EXPECT_DOUBLE_EQ(dgTubeWall({7, std::nullopt, 0, 0}, size).bolusX, T.right() + 0.4 * c);
    EXPECT_EQ(dgTubeWall({3, std::nullopt, 0, 0}, size).samples.size(), 111u);
}

}  // namespace
