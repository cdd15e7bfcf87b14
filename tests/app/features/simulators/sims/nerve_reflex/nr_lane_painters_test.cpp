#include "app/features/simulators/sims/nerve_reflex/view/nr_axon_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_synapse_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_voltage_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_geom.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>

namespace zirvel::nerve_reflex {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QRgb kPulseRgb = 0xFFD166;
constexpr QRgb kRedRgb = 0xD94B3D;
constexpr QRgb kGreyRgb = 0x6B6B6B;
constexpr QRgb kVesicleRgb = 0xF2CE4B;

struct Pulse {
    QPointF at;
    double r;
    double alpha;
};

// What a painter drew outside its kept pictures (with `nested`, inside them too), and where each
// kept picture was placed.
struct Seen {
    std::vector<Pulse> pulses;
    std::vector<std::pair<QString, QPointF>> pictures;
    std::vector<QPointF> transmitters;  // placed origins
    std::vector<QRectF> fused;
    int redCrosses = 0;
    int greyFills = 0;
    // Into the device's records: valid while the device lives.
    std::vector<const PaintRecord*> strokes;
    std::vector<const PaintRecord*> texts;

    std::vector<QPointF> placed(const QString& key) const
    {
        std::vector<QPointF> out;
        for (const auto& [k, at] : pictures)
            if (k == key)
                out.push_back(at);
        return out;
    }
};

Seen look(const RecordingDevice& device, bool nested = false)
{
    Seen s;
    int depth = 0;
    bool placing = false;
    for (const PaintRecord& r : device.records()) {
        if (r.kind == PaintRecord::Kind::PictureBegin) {
            // The marker does not carry the painter's state: a picture's place is its first shape's.
            if (depth++ == 0) {
                s.pictures.emplace_back(r.text, QPointF());
                placing = true;
            }
            continue;
        }
        if (r.kind == PaintRecord::Kind::PictureEnd) {
            --depth;
            continue;
        }
        if (depth > 0) {
            if (placing)
                s.pictures.back().second = r.transform.map(QPointF());
            placing = false;
            if (!nested)
                continue;
        }
        if (r.kind == PaintRecord::Kind::Text) {
            s.texts.push_back(&r);
            continue;
        }
        if (r.kind != PaintRecord::Kind::Path)
            continue;
        const QRectF b = r.deviceBounds();
        const bool solid = r.brush.style() == Qt::SolidPattern;
        if (r.filled() && solid) {
            const QRgb rgb = r.fillColor().rgb() & 0xFFFFFF;
            if (rgb == kPulseRgb && std::abs(b.width() - b.height()) < 1e-6)
                s.pulses.push_back({b.center(), b.width() / 2, r.fillColor().alphaF() * r.opacity});
            if (rgb == kRedRgb)
                s.transmitters.push_back(r.transform.map(QPointF()));
            if (rgb == kGreyRgb)
                ++s.greyFills;
            if (rgb == kVesicleRgb)
                s.fused.push_back(b);
        }
        if (r.stroked()) {
            if ((r.strokeColor().rgb() & 0xFFFFFF) == kRedRgb)
                ++s.redCrosses;
            s.strokes.push_back(&r);
        }
    }
    return s;
}

// ---- Synapse ----

// A 600 × 400 canvas: the design box at scale 2, one synapse unit 1.5 px.
constexpr QSize kSynCanvas(600, 400);

// Half a device pixel in synapse units.
constexpr double kHalfPixel = 0.5 / 1.5 + 1e-9;

QPointF toSynapse(QPointF device)
{
    return NrSynapsePainter::toSynapse(device / 2);
}

NrSynapse synapseAfter(NrSubstance substance, std::initializer_list<NrSynStep> steps)
{
    NrSynapse s;
    s.setSubstance(substance);
    for (NrSynStep step : steps)
        s.tryStep(step);
    return s;
}

struct SynFrame {
    RecordingDevice device{kSynCanvas};
    Seen seen;
};

std::unique_ptr<SynFrame> paintSynapse(const NrSynapse& s, double stepAnim, std::optional<double> back = {},
                                       double clock = 0)
{
    auto f = std::make_unique<SynFrame>();
    {
        QPainter p(&f->device);
        NrSynapsePainter(s, stepAnim, back, clock).paint(p, QSizeF(kSynCanvas));
    }
    f->seen = look(f->device);
    return f;
}

using enum NrSynStep;
const std::initializer_list<NrSynStep> kToRelease{arrive, calcium, release};
const std::initializer_list<NrSynStep> kToImpulse{arrive, calcium, release, diffuse, bind, newImpulse};

TEST(NrSynapsePainter, EachStateShowsItsVesiclesIonsMoleculesAndMarks)
{
    struct Row {
        const char* name;
        NrSynapse synapse;
        double stepAnim;
        size_t vesicles, fused, molecules, pulses;
        int redCrosses, greyFills;
        bool ionsInside;
    };
    const Row rows[] = {
        {"at rest", synapseAfter(NrSubstance::none, {}), 1, 11, 0, 0, 0, 0, 0, false},
        {"impulse arriving", synapseAfter(NrSubstance::none, {arrive}), 0.3, 11, 0, 0, 1, 0, 0, false},
        {"impulse arrived", synapseAfter(NrSubstance::none, {arrive}), 1, 11, 0, 0, 0, 0, 0, false},
        {"calcium in", synapseAfter(NrSubstance::none, {arrive, calcium}), 1, 11, 0, 0, 0, 0, 0, true},
        {"released", synapseAfter(NrSubstance::none, kToRelease), 1, 9, 2, 12, 0, 0, 0, true},
        {"next cell fired", synapseAfter(NrSubstance::none, kToImpulse), 1, 9, 2, 12, 1, 0, 0, true},
        {"cleared", synapseAfter(NrSubstance::none, {arrive, calcium, release, diffuse, bind, newImpulse, clear}), 1,
         9, 2, 0, 1, 0, 0, true},
        // The channels are plugged and crossed; the calcium step is refused and the ions stay out.
        {"calcium blocked", synapseAfter(NrSubstance::caBlock, {arrive, calcium}), 1, 11, 0, 0, 0, 2, 1, false},
        // Four receptor plugs; binding is refused, so nothing fires.
        {"curare", synapseAfter(NrSubstance::curare, {arrive, calcium, release, diffuse, bind}), 1, 9, 2, 12, 0, 0, 4,
         true},
        {"organophosphate", synapseAfter(NrSubstance::organophosphate, kToImpulse), 1, 9, 2, 12, 1, 2, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto f = paintSynapse(row.synapse, row.stepAnim);
        const Seen& s = f->seen;
        EXPECT_EQ(s.placed("nr-syn-vesicle").size(), row.vesicles);
        EXPECT_EQ(s.fused.size(), row.fused);
        EXPECT_EQ(s.transmitters.size(), row.molecules);
        EXPECT_EQ(s.pulses.size(), row.pulses);
        EXPECT_EQ(s.redCrosses, row.redCrosses);
        EXPECT_EQ(s.greyFills, row.greyFills);
        const std::vector<QPointF> ions = s.placed("nr-syn-ca");
        ASSERT_EQ(ions.size(), 6u);
        for (QPointF ion : ions)
            EXPECT_EQ(toSynapse(ion).y() < 0, row.ionsInside) << toSynapse(ion).y();
        EXPECT_EQ(s.placed("nr-syn-post").size(), 1u);
        EXPECT_EQ(s.placed("nr-syn-bulb").size(), 1u);
        const bool poisoned = row.synapse.substance == NrSubstance::organophosphate;
        EXPECT_EQ(s.placed(poisoned ? "nr-syn-enz|1" : "nr-syn-enz|0").size(), 2u);
    }
}

TEST(NrSynapsePainter, TheDockingVesiclesReachTheMembraneAndFuseFromSixTenthsOfTheRelease)
{
    const NrSynapse s = synapseAfter(NrSubstance::none, kToRelease);
    // stepAnim for an eased release r: 0.5 → r 0.5; 0.3 → r 0.216; 0.6 → r 0.648.
    for (double anim : {0.0, 0.3, 0.5, 0.5648, 0.566, 0.6, 1.0}) {
        SCOPED_TRACE(anim);
        const double r = nrEase(anim);
        const auto f = paintSynapse(s, anim);
        const std::vector<QPointF> vesicles = f->seen.placed("nr-syn-vesicle");
        if (r >= 0.6) {
            ASSERT_EQ(f->seen.fused.size(), 2u);
            ASSERT_EQ(vesicles.size(), 9u);
            // Half-discs of radius 10 on the membrane at the fusion points −6 and 24.
            const double fuseX[] = {-6, 24};
            for (int i = 0; i < 2; ++i) {
                const QRectF b = f->seen.fused[size_t(i)];
                EXPECT_NEAR(toSynapse(b.center()).x(), fuseX[i], 0.05);
                EXPECT_NEAR(toSynapse(b.bottomLeft()).y(), 0, 0.05);
                EXPECT_NEAR(b.width() / 1.5, 20, 0.05);
                EXPECT_NEAR(b.height() / 1.5, 10, 0.05);
            }
        } else {
            EXPECT_TRUE(f->seen.fused.empty());
            ASSERT_EQ(vesicles.size(), 11u);
            // The first docking vesicle moves from (−30, −14) towards (−6, −10.5); vesicles stand
            // on whole pixels (half a pixel is a third of a unit here).
            const double m = std::min(r / 0.6, 1.0);
            const QPointF want = QPointF(-30, -14) + (QPointF(-6, -10.5) - QPointF(-30, -14)) * m;
            EXPECT_NEAR(toSynapse(vesicles[0]).x(), want.x(), kHalfPixel);
            EXPECT_NEAR(toSynapse(vesicles[0]).y(), want.y(), kHalfPixel);
            // A vesicle that does not dock stays where it rests.
            EXPECT_NEAR(toSynapse(vesicles[2]).x(), -46, kHalfPixel);
            EXPECT_NEAR(toSynapse(vesicles[2]).y(), -36, kHalfPixel);
        }
    }
}

TEST(NrSynapsePainter, TheTwelveMoleculesHaveTheSamePlacesOnEveryPaintAndBindOnTheirSites)
{
    const NrSynapse released = synapseAfter(NrSubstance::none, kToRelease);
    const auto first = paintSynapse(released, 1);
    const auto again = paintSynapse(released, 1);
    ASSERT_EQ(first->seen.transmitters.size(), 12u);
    EXPECT_EQ(first->seen.transmitters, again->seen.transmitters);
    // Scattered over the cleft, not in one place.
    for (QPointF m : first->seen.transmitters) {
        const QPointF at = toSynapse(m);
        EXPECT_GE(at.y(), 4 - 1e-6);
        EXPECT_LE(at.y(), 18 + 1e-6);
        EXPECT_GE(at.x(), -93 - 1e-6);
        EXPECT_LE(at.x(), 107 + 1e-6);
    }
    EXPECT_GT(std::abs(first->seen.transmitters[0].x() - first->seen.transmitters[1].x()), 1);

    // After binding the first eight sit on their receptors' sites, three sites 3 apart per receptor.
    const auto bound = paintSynapse(synapseAfter(NrSubstance::none, {arrive, calcium, release, diffuse, bind}), 1);
    ASSERT_EQ(bound->seen.transmitters.size(), 12u);
    const double receptors[] = {-78, -26, 26, 78};
    for (int i = 0; i < 12; ++i) {
        const QPointF at = toSynapse(bound->seen.transmitters[size_t(i)]);
        const QPointF site(receptors[i % 4] + 3 * (i / 4) - 3, 18);
        if (i < 8)
            EXPECT_LE(QLineF(at, site).length(), std::sqrt(2) * kHalfPixel) << i;
        else
            EXPECT_GT(QLineF(at, site).length(), 0.5) << i;
    }

    // Clearing fades them: half way (eased 0.5) at half strength, gone at the end.
    const NrSynapse cleared = synapseAfter(NrSubstance::none, {arrive, calcium, release, diffuse, bind, newImpulse, clear});
    const NrSynapsePainter half(cleared, 0.5, std::nullopt, 0);
    for (const auto& m : half.molecules())
        EXPECT_NEAR(m.fade, 0.5, 1e-9);
    EXPECT_TRUE(half.moleculesShown());
    EXPECT_FALSE(NrSynapsePainter(cleared, 1, std::nullopt, 0).moleculesShown());
}

TEST(NrSynapsePainter, UnderOrganophosphateTheNextCellFiresAgainEveryOneAndAQuarterSeconds)
{
    NrSynapse s = synapseAfter(NrSubstance::organophosphate, kToImpulse);
    ASSERT_EQ(s.tryStep(clear).kind, NrSynTry::blocked);
    const auto pulseX = [&](double clock) {
        const auto f = paintSynapse(s, 1, std::nullopt, clock);
        EXPECT_EQ(f->seen.pulses.size(), 1u) << clock;
        return f->seen.pulses.empty() ? 0.0 : toSynapse(f->seen.pulses[0].at).x();
    };
    // Design x 80 + 190 × (0.8 t mod 1), in synapse units.
    const auto want = [](double clock) { return (190 * std::fmod(0.8 * clock, 1.0) + 80 - 150) / 0.75; };
    for (double t : {0.0, 0.3, 0.9, 1.2}) {
        EXPECT_NEAR(pulseX(t), want(t), 1e-6) << t;
        EXPECT_NEAR(pulseX(t + 1.25), pulseX(t), 1e-6) << t;
        EXPECT_NEAR(pulseX(t + 2 * 1.25), pulseX(t), 1e-6) << t;
    }
    EXPECT_GT(pulseX(1.2), pulseX(0.3));
    // The eight binding molecules keep swinging; the other four stay put.
    const NrSynapsePainter a(s, 1, std::nullopt, 0.2), b(s, 1, std::nullopt, 0.6);
    const auto ma = a.molecules(), mb = b.molecules();
    for (int i = 0; i < 12; ++i) {
        const double moved = QLineF(ma[size_t(i)].at, mb[size_t(i)].at).length();
        if (i < 8)
            EXPECT_GT(moved, 0.1) << i;
        else
            EXPECT_NEAR(moved, 0, 1e-9) << i;
    }
    // Without the block, once the impulse has run it stays at the far end.
    const NrSynapse fired = synapseAfter(NrSubstance::none, kToImpulse);
    for (double t : {0.0, 0.7}) {
        const auto f = paintSynapse(fired, 1, std::nullopt, t);
        ASSERT_EQ(f->seen.pulses.size(), 1u);
        EXPECT_NEAR(toSynapse(f->seen.pulses[0].at).x(), 160, 1e-6);
    }
}

TEST(NrSynapsePainter, TheBackwardSignalRisesAndIsCrossedOnlyAfterSevenTenths)
{
    const NrSynapse s = synapseAfter(NrSubstance::none, kToImpulse);
    struct Row {
        double v;
        double y;
        int crosses;
    };
    for (const Row& row : {Row{0, 87, 0}, Row{0.35, 87 - 53 * nrEase(0.49), 0}, Row{0.7, 87 - 53 * nrEase(0.98), 0},
                           Row{0.71, 87 - 53 * nrEase(0.994), 1}, Row{0.75, 34, 1}, Row{1, 34, 1}}) {
        SCOPED_TRACE(row.v);
        const auto f = paintSynapse(s, 1, row.v);
        ASSERT_EQ(f->seen.pulses.size(), 2u);  // the impulse at the far end and the one sent back
        const QPointF back = toSynapse(f->seen.pulses[1].at);
        EXPECT_NEAR(back.x(), 133, 1e-6);
        EXPECT_NEAR(back.y(), row.y, 1e-6);
        EXPECT_EQ(f->seen.redCrosses, row.crosses);
    }
}

TEST(NrSynapsePainter, AFrameBlitsItsKeptFiguresWithoutDrawingThemAgain)
{
    // Eleven vesicles, six ions and two enzymes share three kept figures: on a screen each is one
    // image, also while they move, and a frame after the first draws none of them again.
    const NrSynapse entering = synapseAfter(NrSubstance::none, {arrive, calcium});
    const NrSynapse released = synapseAfter(NrSubstance::none, kToRelease);
    QImage screen(1180, 560, QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&](const NrSynapse& s, double anim) {
        const int before = bio::bkPictureImageRenders();
        screen.fill(Qt::white);
        QPainter p(&screen);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(13.37, 7.5);
        NrSynapsePainter(s, anim, std::nullopt, 0).paint(p, QSizeF(1000, 520));
        return bio::bkPictureImageRenders() - before;
    };
    frame(entering, 0);
    frame(released, 0);
    for (double anim : {0.0, 0.13, 0.5, 1.0})
        EXPECT_EQ(frame(entering, anim), 0) << "calcium " << anim;
    for (double anim : {0.1, 0.37, 0.55, 1.0})
        EXPECT_EQ(frame(released, anim), 0) << "release " << anim;
}

TEST(NrSynapsePainter, PaintsNothingOnAnEmptyCanvasAndStaysInsideItsCanvas)
{
    const NrSynapse s = synapseAfter(NrSubstance::curare, {arrive, calcium, release, diffuse});
    RecordingDevice empty(QSize(10, 10));
    {
        QPainter p(&empty);
        NrSynapsePainter(s, 0.4, 0.5, 0).paint(p, QSizeF(0, 0));
    }
    EXPECT_TRUE(empty.records().empty());
    // A wide canvas: the next cell's band reaches both edges and everything is clipped to the canvas.
    RecordingDevice wide(QSize(900, 200));
    {
        QPainter p(&wide);
        NrSynapsePainter(s, 0.4, 0.5, 0).paint(p, QSizeF(900, 200));
    }
    const PaintRecord& band = wide.records().front();
    EXPECT_LE(band.deviceBounds().left(), 0);
    EXPECT_GE(band.deviceBounds().right(), 900);
    for (const PaintRecord& r : wide.records())
        if (r.kind != PaintRecord::Kind::PictureEnd) {
            ASSERT_TRUE(r.clipped) << r.describe().toStdString();
            EXPECT_TRUE(QRectF(0, 0, 900, 200).contains(r.clip.boundingRect())) << r.describe().toStdString();
        }
}

// ---- Axon lane ----

std::unique_ptr<RecordingDevice> paintLane(const NrAxonPainter& lane, QSize size)
{
    auto device = std::make_unique<RecordingDevice>(size);
    QPainter p(device.get());
    lane.paint(p, QSizeF(size));
    return device;
}

TEST(NrAxonPainter, AMyelinatedImpulseStandsOnNodeNineUAndTrailsThreeFadingNodes)
{
    const QSize size(520, 60);
    const NrAxon myelin{true, true};
    const NrAxonGeom g(QSizeF(size), myelin);
    struct Row {
        double u;
        int head;  // −1: nothing drawn
    };
    for (const Row& row : {Row{0, -1}, Row{-0.2, -1}, Row{0.05, 0}, Row{0.111, 0}, Row{0.112, 1}, Row{0.5, 4},
                           Row{0.99, 8}, Row{1, 9}}) {
        SCOPED_TRACE(row.u);
        const auto device = paintLane(NrAxonPainter(myelin, {row.u}, false), size);
        const Seen s = look(*device);
        if (row.head < 0) {
            EXPECT_TRUE(s.pulses.empty());
            continue;
        }
        EXPECT_EQ(NrAxonPainter::headNode(row.u), row.head);
        const size_t n = size_t(std::min(row.head, 3) + 1);
        ASSERT_EQ(s.pulses.size(), n);
        // Drawn tail first, the head last at full strength.
        const Pulse& head = s.pulses.back();
        // Impulses stand on whole pixels.
        EXPECT_NEAR(head.at.x(), g.node(row.head), 0.5);
        EXPECT_NEAR(head.at.y(), 30, 0.5);
        EXPECT_NEAR(head.r, 0.3 * g.H, 1e-6);
        EXPECT_NEAR(head.alpha, 1, 1e-3);
        for (size_t i = 1; i < n; ++i) {
            EXPECT_LT(s.pulses[i - 1].at.x(), s.pulses[i].at.x());
            EXPECT_LT(s.pulses[i - 1].alpha, s.pulses[i].alpha);
        }
    }
    // u = 1 puts the head on the terminal's start.
    EXPECT_NEAR(g.node(9), g.x1, 1e-9);
    EXPECT_NEAR(g.x1 + 61.5 * g.e, size.width() - 2, 1e-9);
}

TEST(NrAxonPainter, ABareImpulseMovesSmoothlyWithTwoFainterWavesBehindItsHead)
{
    const QSize size(520, 60);
    const NrAxon bare{false, false};
    const NrAxonGeom g(QSizeF(size), bare);
    const double rho = (g.a + 4) / 2;
    for (double u : {0.3, 0.31}) {
        const auto device = paintLane(NrAxonPainter(bare, {u}, false), size);
        const Seen s = look(*device);
        ASSERT_EQ(s.pulses.size(), 3u);
        EXPECT_NEAR(s.pulses[2].at.x(), g.head(u), 0.5);
        EXPECT_NEAR(s.pulses[1].at.x(), g.head(u) - 1.7 * rho, 0.5);
        EXPECT_NEAR(s.pulses[0].at.x(), g.head(u) - 3.4 * rho, 0.5);
        EXPECT_NEAR(s.pulses[2].r, rho, 1e-6);
    }
    // Near the start the waves behind the head would lie left of the axon and are left out.
    const double u = 1.2 * rho / (g.x1 - g.x0);
    EXPECT_EQ(look(*paintLane(NrAxonPainter(bare, {u}, false), size)).pulses.size(), 1u);
    // Two impulses of a strong stimulus are both drawn.
    EXPECT_EQ(look(*paintLane(NrAxonPainter(bare, {0.5, 0.2}, false), size)).pulses.size(), 6u);
}

TEST(NrAxonPainter, TheStillPictureIsRecordedOncePerLaneSizeAndKind)
{
    const NrAxon axon{false, true};
    const QSize size(431, 47);
    // Tests before this one may have filled the kept pictures to their limit, where a new one
    // replaces an old one and the count no longer grows.
    platform::ui::CacheRegistry::clearAll();
    const std::size_t before = bio::bkPictureCacheSize();
    std::vector<QString> keys;
    for (double u : {0.4, 0.6, 0.8}) {
        const auto device = paintLane(NrAxonPainter(axon, {u}, false), size);
        const Seen s = look(*device);
        ASSERT_EQ(s.pictures.size(), 1u);
        keys.push_back(s.pictures[0].first);
        EXPECT_EQ(s.pulses.size(), 4u) << "the impulses are drawn over the kept picture";
    }
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(keys[0], keys[2]);
    EXPECT_EQ(bio::bkPictureCacheSize(), before + 1);
    EXPECT_TRUE(bio::bkPictureCached(keys[0], bio::BioKitLook::standard()));

    // A new size, kind or a lit terminal each has a picture of its own; sizes round to whole pixels.
    const NrAxonPainter lit(axon, {}, true);
    const NrAxonPainter thick(NrAxon{true, true}, {}, false);
    const NrAxonPainter plain(axon, {}, false);
    EXPECT_NE(lit.pictureKey(QSizeF(size)), keys[0]);
    EXPECT_NE(thick.pictureKey(QSizeF(size)), keys[0]);
    EXPECT_NE(plain.pictureKey(QSizeF(432, 47)), keys[0]);
    EXPECT_EQ(plain.pictureKey(QSizeF(431.2, 46.8)), keys[0]);
    paintLane(lit, size);
    paintLane(lit, size);
    EXPECT_EQ(bio::bkPictureCacheSize(), before + 2);
}

TEST(NrAxonPainter, ARaceFrameDrawsNothingStillAgain)
{
    // Two lanes of moving impulses and the voltage plot with its growing trace, on a screen: after
    // the first frame the lanes' pictures, the impulses and the plot's axes are all blitted.
    QImage screen(1280, 300, QImage::Format_ARGB32_Premultiplied);
    NrRace race;
    race.strength = NrStrength::strong;
    race.start();
    const auto frame = [&] {
        screen.fill(Qt::white);
        QPainter p(&screen);
        p.setRenderHint(QPainter::Antialiasing);
        for (int lane = 0; lane < 2; ++lane) {
            p.save();
            p.translate(20, 20 + 70 * lane);
            NrAxonPainter::ofRace(race, lane).paint(p, QSizeF(830.5, 56));
            p.restore();
        }
        p.translate(880, 20);
        NrVoltagePainter(race.strength, std::clamp(race.time / 1.5, 0.0, 1.0), 9.5).paint(p, QSizeF(380, 200));
    };
    // The first frames meet every impulse strength and size once.
    for (int i = 0; i < 20; ++i) {
        race.advance(1.0 / 60);
        frame();
    }
    const int pictures = bio::bkPictureImageRenders();
    const int pulses = nrKeptPulsesDrawn();
    for (int i = 0; i < 30; ++i) {
        race.advance(1.0 / 60);
        frame();
    }
    EXPECT_EQ(bio::bkPictureImageRenders(), pictures);
    EXPECT_EQ(nrKeptPulsesDrawn(), pulses);
    EXPECT_GT(race.position(1, 0).value_or(0), 0.05) << "the slow lane's impulses have moved";
}

TEST(NrAxonPainter, ALaneOfTheRaceCarriesItsImpulsesAndArrival)
{
    NrRace race;
    race.strength = NrStrength::strong;
    race.start();
    race.advance(0.06);
    const NrAxonPainter fast = NrAxonPainter::ofRace(race, 0);
    ASSERT_EQ(fast.positions().size(), 2u);
    EXPECT_NEAR(fast.positions()[0], *race.position(0, 0), 1e-12);
    EXPECT_LT(fast.positions()[1], fast.positions()[0]);
    EXPECT_EQ(fast.arrived(), race.arrived(0));
    race.strength = NrStrength::weak;
    EXPECT_TRUE(NrAxonPainter::ofRace(race, 1).positions().empty());
}

// ---- Voltage ----

std::unique_ptr<RecordingDevice> paintVoltage(const NrVoltagePainter& plot, QSize size)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    auto device = std::make_unique<RecordingDevice>(size);
    QPainter p(device.get());
    plot.paint(p, QSizeF(size));
    return device;
}

const PaintRecord* strokeOf(const Seen& s, QRgb rgb)
{
    for (const PaintRecord* r : s.strokes)
        if ((r->strokeColor().rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF))
            return r;
    return nullptr;
}

TEST(NrVoltagePainter, TheMarginsFollowTheLabelSize)
{
    const QSize size(300, 140);
    struct Row {
        double t;
        double left, top, bottom;
    };
    for (const Row& row : {Row{12, 36, 8, 17}, Row{9.5, 30, 6, 15}}) {
        SCOPED_TRACE(row.t);
        const auto device = paintVoltage(NrVoltagePainter(NrStrength::threshold, 1, row.t), size);
        const Seen s = look(*device, true);
        const PaintRecord* axes = strokeOf(s, 0x2A1F1D);
        ASSERT_TRUE(axes);
        const QRectF b = axes->path.boundingRect();
        EXPECT_DOUBLE_EQ(b.left(), row.left);
        EXPECT_DOUBLE_EQ(b.top(), row.top);
        EXPECT_DOUBLE_EQ(b.bottom(), 140 - row.bottom);
        EXPECT_DOUBLE_EQ(b.right(), 294);
        // −90 mV on the baseline and +50 at the top; the threshold a quarter of the way up.
        const NrVoltageGeom g(QSizeF(size), row.t);
        EXPECT_DOUBLE_EQ(g.y(-90), 140 - row.bottom);
        EXPECT_DOUBLE_EQ(g.y(50), row.top);
        const PaintRecord* dashes = strokeOf(s, 0xE9A23B);
        ASSERT_TRUE(dashes);
        EXPECT_NEAR(dashes->path.boundingRect().top(), g.y0 - 0.25 * g.plotHeight, 1e-9);
        EXPECT_LE(dashes->path.boundingRect().right(), 294);
        // Three values and six times.
        QStringList texts;
        for (const PaintRecord* r : s.texts)
            texts << r->text;
        EXPECT_EQ(texts, QStringList({"+35", QString::fromUtf8("\u221255"), QString::fromUtf8("\u221270"), "0",
                                      "1", "2", "3", "4", "5"}));
    }
}

TEST(NrVoltagePainter, TheTraceEndsAtFiveTimesTheProgress)
{
    const QSize size(300, 150);
    const NrVoltageGeom g(QSizeF(size), 9.5);
    // Flat at rest, a rise to +30 at 2 ms, back to rest at 5 ms.
    const std::vector<QPointF> curve{{0, -70}, {1, -70}, {2, 30}, {5, -70}};
    struct Row {
        double progress;
        std::vector<QPointF> want;  // (ms, mV)
    };
    const Row rows[] = {
        {0, {}},
        {-0.5, {}},
        {0.1, {{0, -70}, {0.5, -70}}},
        {0.2, {{0, -70}, {1, -70}}},
        {0.3, {{0, -70}, {1, -70}, {1.5, -20}}},
        {0.7, {{0, -70}, {1, -70}, {2, 30}, {3.5, -20}}},
        {1, {{0, -70}, {1, -70}, {2, 30}, {5, -70}}},
        {1.8, {{0, -70}, {1, -70}, {2, 30}, {5, -70}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.progress);
        const auto device = paintVoltage(NrVoltagePainter(curve, row.progress, 9.5), size);
        const Seen s = look(*device);
        const PaintRecord* trace = strokeOf(s, 0x3D84C6);
        if (row.want.empty()) {
            EXPECT_FALSE(trace);
            continue;
        }
        ASSERT_TRUE(trace);
        ASSERT_EQ(trace->path.elementCount(), int(row.want.size()));
        for (int i = 0; i < trace->path.elementCount(); ++i) {
            const QPointF at = trace->path.elementAt(i);
            EXPECT_NEAR(at.x(), g.x(row.want[size_t(i)].x()), 1e-9) << i;
            EXPECT_NEAR(at.y(), g.y(row.want[size_t(i)].y()), 1e-9) << i;
        }
    }
    // The weak stimulus's curve after 1.2 s of a 1.5 s window ends at 4 ms.
    const std::vector<QPointF> weak = NrVoltagePainter(NrStrength::weak, 1.2 / 1.5, 12).trace(QSizeF(size));
    ASSERT_FALSE(weak.empty());
    EXPECT_NEAR(weak.back().x(), NrVoltageGeom(QSizeF(size), 12).x(4), 1e-9);
}

TEST(NrVoltagePainter, TheThresholdAndRestLabelsNeverOverlap)
{
    for (int h : {60, 90, 200}) {
        for (double t : {9.5, 12.0}) {
            SCOPED_TRACE(QStringLiteral("h %1 t %2").arg(h).arg(t).toStdString());
            const auto device = paintVoltage(NrVoltagePainter(NrStrength::threshold, 0, t), QSize(260, h));
            const Seen s = look(*device, true);
            ASSERT_GE(s.texts.size(), 3u);
            const auto box = [](const PaintRecord* r) {
                return QRectF(r->position.x(), r->position.y() - r->ascent, r->textWidth, r->ascent + r->descent);
            };
            const QRectF threshold = box(s.texts[1]), rest = box(s.texts[2]);
            EXPECT_LE(threshold.bottom(), rest.top() + 1e-6);
            // Right-aligned 3 px left of the axis.
            const double left = t > 10 ? 36 : 30;
            EXPECT_NEAR(threshold.right(), left - 3, 1e-6);
            EXPECT_NEAR(rest.right(), left - 3, 1e-6);
        }
    }
}

}  // namespace
}  // namespace zirvel::nerve_reflex
