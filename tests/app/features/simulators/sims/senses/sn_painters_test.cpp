#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "app/features/simulators/sims/senses/model/sn_fits.h"
#include "app/features/simulators/sims/senses/model/sn_model.h"
#include "app/features/simulators/sims/senses/view/sn_eye_painters.h"
#include "app/features/simulators/sims/senses/view/sn_stage_painters.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zirvel::senses {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

// The colours of the drawn shapes that cover a point, in device coordinates.
std::vector<QRgb> coloursAt(const RecordingDevice& d, QPointF at)
{
    std::vector<QRgb> out;
    for (const PaintRecord& r : d.records()) {
        if (r.kind != PaintRecord::Kind::Path)
            continue;
        const QPainterPath path = r.transform.map(r.path);
        if (r.filled() && r.brush.style() == Qt::SolidPattern && path.contains(at))
            out.push_back(r.fillColor().rgba());
        if (r.stroked()) {
            QPainterPathStroker stroker;
            stroker.setWidth(r.pen.widthF() * std::sqrt(std::abs(r.transform.determinant())));
            if (stroker.createStroke(path).contains(at))
                out.push_back(r.strokeColor().rgba());
        }
    }
    return out;
}

bool covers(const std::vector<QRgb>& colours, QRgb colour)
{
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

RecordingDevice& recorded(RecordingDevice& d, const platform::ui::Painter& painter, QSizeF size)
{
    d.clear();
    QPainter p(&d);
    painter.paint(p, size);
    return d;
}

// The ear figure's point in the canvas of an ear stage of this size.
QPointF onStage(QSizeF size, QPointF figure)
{
    const SnEarFit fit = SnEarFit::of(size);
    return fit.to(kSnEarFigureX + kSnEarFigureScale * figure.x(),
                  kSnEarFigureY + kSnEarFigureScale * figure.y());
}

// The marker's ring: the one full-strength blue stroke.
std::vector<QPointF> markerCentres(const RecordingDevice& d)
{
    std::vector<QPointF> out;
    for (const PaintRecord& r : d.records())
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && !r.filled()
            && r.strokeColor().rgba() == 0xFF3D84C6)
            out.push_back(r.deviceBounds().center());
    return out;
}

int wavesDrawn(const RecordingDevice& d)
{
    int n = 0;
    for (const PaintRecord& r : d.records())
        n += r.kind == PaintRecord::Kind::Path && r.stroked()
             && (r.strokeColor().rgba() & 0x00FFFFFF) == 0x3D84C6 && r.strokeColor().alpha() < 255;
    return n;
}

std::vector<QPointF> cochleaDots(const RecordingDevice& d)
{
    std::vector<QPointF> out;
    for (const PaintRecord& r : d.records())
        if (r.kind == PaintRecord::Kind::Path && r.filled() && r.fillColor().rgba() == 0xFF3D84C6)
            out.push_back(r.deviceBounds().center());
    return out;
}

void expectNear(QPointF got, QPointF want, double tolerance)
{
    EXPECT_NEAR(got.x(), want.x(), tolerance);
    EXPECT_NEAR(got.y(), want.y(), tolerance);
}

// Each station of the sound's path lies on the part of the drawn ear that its step names, so a
// change to the ear figure that moves a part away from its station fails here.
TEST(SnEarFigure, EachStationOfTheSoundLiesOnThePartItsStepNames)
{
    RecordingDevice section;
    {
        QPainter p(&section);
        bio::paintBoEarSection(p, bio::BioKitLook::standard());
    }
    RecordingDevice ossicles;
    {
        QPainter p(&ossicles);
        bio::paintBoOssicles(p, bio::BioKitLook::standard());
    }
    EXPECT_TRUE(coloursAt(section, kSnEarStations[0]).empty()) << "P0 is in the air";
    struct Case {
        std::size_t station;
        QRgb colour;
        const char* part;
    };
    const Case cases[] = {
        {1, 0xFFF2C7A5, "outer ear"},   {2, 0xFFE8869C, "eardrum"},
        {4, 0xFF2F5FC7, "oval window"}, {5, 0xFFF39A4E, "cochlea"},
        {6, 0xFFF4D23C, "auditory nerve"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(covers(coloursAt(section, kSnEarStations[c.station]), c.colour))
            << "P" << c.station << " is not on the " << c.part;
    EXPECT_FALSE(coloursAt(ossicles, kSnEarStations[3]).empty()) << "P3 is not on the ossicles";

    // The last station lies on the cerebrum of the brain the stage draws at the nerve's end.
    const QSizeF size(840, 480);
    RecordingDevice stage;
    recorded(stage, SnEarPainter(0, 0, std::nullopt), size);
    EXPECT_TRUE(covers(coloursAt(stage, onStage(size, kSnEarStations[7])), 0xFFF2B7C6))
        << "P7 is not on the brain";
}

TEST(SnEarPainter, WavesMarkerAndOssiclesFollowTheStep)
{
    const QSizeF size(840, 480);
    RecordingDevice d;
    // Before any sound: no waves and no marker.
    recorded(d, SnEarPainter(0, 0, std::nullopt), size);
    EXPECT_EQ(wavesDrawn(d), 0);
    EXPECT_TRUE(markerCentres(d).empty());
    const std::size_t still = d.records().size();

    RecordingDevice ossicles;
    {
        QPainter p(&ossicles);
        bio::paintBoOssicles(p, bio::BioKitLook::standard());
    }
    const std::size_t chain = ossicles.records().size();
    ASSERT_GT(chain, 0u);

    struct Case {
        int step;
        double phase;
        QPointF marker;  // in ear-figure units
        bool pushedChain;
    };
    const Case cases[] = {
        {1, 0, kSnEarStations[0], false},   {1, 0.5, (kSnEarStations[0] + kSnEarStations[1]) / 2, false},
        {2, 1, kSnEarStations[2], false},   {3, 0.5, (kSnEarStations[2] + kSnEarStations[3]) / 2, true},
        {4, 0.2, {}, true},                 {5, 0, kSnEarStations[4], false},
        {7, 1, kSnEarStations[7], false},   {7, 1.5, kSnEarStations[7], false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " phase " << c.phase);
        recorded(d, SnEarPainter(c.step, c.phase, std::nullopt), size);
        EXPECT_EQ(wavesDrawn(d), 3);
        const auto markers = markerCentres(d);
        ASSERT_EQ(markers.size(), 1u);
        if (c.step != 4)
            expectNear(markers[0], onStage(size, c.marker), 0.05);
        // The pushed chain is one more copy of the ossicles; the marker adds its glow and ring.
        const std::size_t extra = d.records().size() - still;
        EXPECT_EQ(extra >= chain, c.pushedChain) << extra << " records more than at rest";
    }
}

TEST(SnEarPainter, ThePitchIsMarkedOnTheCochleaOnlyWhenHeard)
{
    const QSizeF size(420, 240);
    RecordingDevice d;
    recorded(d, SnEarPainter(0, 0, std::nullopt), size);
    EXPECT_TRUE(cochleaDots(d).empty());
    // A high pitch lies at the base on the outer turn, a low one at the apex in the centre; the
    // dot is drawn before any sound too.
    for (double hz : {20.0, 1000.0, 20000.0}) {
        const auto place = snCochleaPlace(hz);
        ASSERT_TRUE(place);
        recorded(d, SnEarPainter(0, 0, place), size);
        const auto dots = cochleaDots(d);
        ASSERT_EQ(dots.size(), 1u) << hz;
        expectNear(dots[0], onStage(size, snCochleaKit(1 - *place)), 0.05);
    }
    EXPECT_FALSE(snCochleaPlace(30000));
    EXPECT_TRUE(SnEarPainter(2, 0.5, 0.3).shouldRepaint(SnEarPainter(2, 0.5, std::nullopt)));
    EXPECT_FALSE(SnEarPainter(2, 0.5, 0.3).shouldRepaint(SnEarPainter(2, 0.5, 0.3)));
}

TEST(SnPupilChartPainter, ThePointIsClampedToThePlotAndTheLineRunsFromDarkToBright)
{
    const QSizeF size(247, 223);  // a plot 200 wide, H = 200
    struct Case {
        double light, pupil;
        QPointF at;
    };
    const Case cases[] = {
        {0, 8, {40, 7}},      {1, 2, {240, 207}},  {0.5, 5, {140, 107}},
        {-0.2, 9, {40, 7}},   {1.4, 1, {240, 207}},
    };
    for (const Case& c : cases) {
        RecordingDevice d;
        recorded(d, SnPupilChartPainter(c.light, c.pupil), size);
        std::vector<QPointF> points;
        QLineF steady;
        for (const PaintRecord& r : d.records()) {
            if (r.kind == PaintRecord::Kind::Path && r.filled() && r.fillColor().rgba() == 0xFFE8873A)
                points.push_back(r.deviceBounds().center());
            if (r.kind == PaintRecord::Kind::Path && r.stroked() && r.strokeColor().rgba() == 0xFF3D84C6)
                steady = QLineF(r.path.elementAt(0), r.path.elementAt(1));
        }
        ASSERT_EQ(points.size(), 1u);
        expectNear(points[0], c.at, 1e-6);
        expectNear(steady.p1(), {40, 7}, 1e-6);
        expectNear(steady.p2(), {240, 207}, 1e-6);
    }
}


std::vector<const PaintRecord*> filledWith(const RecordingDevice& d, QRgb colour)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : d.records())
        if (r.kind == PaintRecord::Kind::Path && r.filled() && r.fillColor().rgba() == colour)
            out.push_back(&r);
    return out;
}

TEST(SnRetinaImagePainter, TheTreeHangsUpsideDownAndIsBlurredOnlyPastAThirdOfAPixel)
{
    const QSizeF size(200, 150);  // σ = blur × 52.5 px
    struct Case {
        double blur;
        bool blurred;
    };
    for (const Case c : {Case{0, false}, Case{0.005, false}, Case{0.02, true}, Case{3, true}}) {
        SCOPED_TRACE(c.blur);
        RecordingDevice d;
        recorded(d, SnRetinaImagePainter(c.blur), size);
        const auto images = d.ofKind(PaintRecord::Kind::Image);
        const auto crowns = filledWith(d, 0xFF4F9E53);
        if (c.blurred) {
            EXPECT_FALSE(images.empty());
            EXPECT_TRUE(crowns.empty());
            continue;
        }
        EXPECT_TRUE(images.empty());
        ASSERT_EQ(crowns.size(), 3u);
        const auto trunk = filledWith(d, 0xFF8A5A2E);
        ASSERT_EQ(trunk.size(), 1u);
        // The trunk hangs from 19 % of the height and the crown's tip points down to 81 %.
        EXPECT_NEAR(trunk[0]->deviceBounds().top(), 0.19 * 150, 1e-6);
        EXPECT_NEAR(crowns[0]->deviceBounds().bottom(), 0.81 * 150, 0.01);
        for (const PaintRecord* crown : crowns)
            EXPECT_GT(crown->deviceBounds().top(), trunk[0]->deviceBounds().top());
    }
}

TEST(SnRetinaImagePainter, EachHalfPixelStepOfTheBlurIsRenderedOnce)
{
    platform::ui::BlurCache::clear();
    QImage canvas(200, 150, QImage::Format_ARGB32_Premultiplied);
    const auto paintAt = [&canvas](double blur) {
        QPainter p(&canvas);
        SnRetinaImagePainter(blur).paint(p, QSizeF(200, 150));
    };
    paintAt(0.02);   // σ 1.05
    paintAt(0.02);
    paintAt(0.0205); // σ 1.076, the same half-pixel step
    EXPECT_EQ(platform::ui::BlurCache::renderCount(), 1);
    paintAt(0.04);   // σ 2.1
    EXPECT_EQ(platform::ui::BlurCache::renderCount(), 2);
    // Past the cap (0.18 of the shorter side, 27 px) every blur is the same picture.
    paintAt(1);
    paintAt(5);
    EXPECT_EQ(platform::ui::BlurCache::renderCount(), 3);
    platform::ui::BlurCache::clear();
}

TEST(SnPaintTree, OutlinesKeepTheirWidthOnScreenWhateverTheTreesHeight)
{
    for (double height : {12.0, 60.0, 300.0}) {
        SCOPED_TRACE(height);
        RecordingDevice d;
        {
            QPainter p(&d);
            snPaintTree(p, QPointF(100, 400), height, 1.3);
        }
        int crowns = 0;
        for (const PaintRecord& r : d.records()) {
            if (r.kind != PaintRecord::Kind::Path || !r.stroked())
                continue;
            const double onScreen = r.pen.widthF() * std::sqrt(std::abs(r.transform.determinant()));
            if (r.strokeColor().rgba() == 0xFF2F6E34) {
                ++crowns;
                EXPECT_NEAR(onScreen, 1.3, 1e-6);
            }
            if (r.strokeColor().rgba() == 0xFF2A1F1D)
                EXPECT_NEAR(onScreen, 0.9 * 1.3, 1e-6);
        }
        EXPECT_EQ(crowns, 3);
        // Standing on its base: the top is `height` above it.
        EXPECT_NEAR(filledWith(d, 0xFF4F9E53)[0]->deviceBounds().top(), 400 - height, 1e-6);
    }
    RecordingDevice none;
    {
        QPainter p(&none);
        snPaintTree(p, QPointF(10, 10), 0, 1.3);
    }
    EXPECT_TRUE(none.records().empty());
}


TEST(SnSkinPainter, TheTipsLightTheReceptorsNearestThem)
{
    const QSizeF size(520, 300);  // 20 px per mm, a = 1
    const double mid = 260;
    const auto mmOf = [&](double x) { return (x - mid) / 20; };
    struct Case {
        SnSkin part;
        int mm;
        bool touched;
        std::vector<double> litMm;
    };
    const Case cases[] = {
        {SnSkin::fingertip, 1, true, {-0.9, 0.9}},
        {SnSkin::fingertip, 4, true, {-2.7, 2.7}},  // two unlit receptors between them
        {SnSkin::fingertip, 4, false, {}},
        {SnSkin::back, 20, true, {}},  // no receptor lies on this canvas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.part) << " " << c.mm << " mm " << c.touched);
        const auto xs = SnSkinPainter::receptorsX(c.part, size);
        std::vector<double> got;
        for (int i : SnSkinPainter::lit(c.part, c.mm, c.touched, size))
            got.push_back(mmOf(xs[std::size_t(i)]));
        ASSERT_EQ(got.size(), c.litMm.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.litMm[i], 1e-9);
    }
    // Each tip of 18 mm on the palm (pitch 9) lies halfway between two receptors; both ties go to
    // the receptor on the right. A taller canvas (a = 2) keeps the receptors at ±13.5 mm.
    const QSizeF tall(520, 600);
    const auto xs = SnSkinPainter::receptorsX(SnSkin::palm, tall);
    std::vector<double> got;
    for (int i : SnSkinPainter::lit(SnSkin::palm, 18, true, tall))
        got.push_back(mmOf(xs[std::size_t(i)]));
    EXPECT_EQ(got, (std::vector<double>{-4.5, 13.5}));
}

TEST(SnSkinPainter, TheDividerTipsLandWhereTheSpacingPutsThem)
{
    const QSizeF size(520, 300);
    for (bool touched : {false, true}) {
        SCOPED_TRACE(touched);
        RecordingDevice d;
        recorded(d, SnSkinPainter(SnSkin::palm, 10, touched), size);
        std::vector<QRectF> tips;
        for (const PaintRecord* r : filledWith(d, 0xFFE8873A))
            tips.push_back(r->deviceBounds());
        ASSERT_EQ(tips.size(), 2u);
        // 10 mm apart, 200 px, about the centre; pressed so that the tip circles (3.2 leg units)
        // reach 1 unit into the surface at 166, or hovering 30 px above it.
        EXPECT_NEAR(tips[0].center().x(), 160, 1e-6);
        EXPECT_NEAR(tips[1].center().x(), 360, 1e-6);
        for (const QRectF& tip : tips) {
            if (touched)
                EXPECT_NEAR(tip.center().y() + 3.2 * 0.92, 166 + 0.92, 1e-6);
            else
                EXPECT_NEAR(tip.center().y(), 136, 1e-6);
        }
    }
}

TEST(SnSkinPainter, TheBacksReceptorsShowOnlyOnANarrowCanvas)
{
    // Pitch 27 mm: the receptors lie at ±13.5 mm, just past the 26 mm the canvas shows.
    EXPECT_EQ(SnSkinPainter::receptorsX(SnSkin::back, {300 * 1.2, 300}).size(), 2u);
    EXPECT_TRUE(SnSkinPainter::receptorsX(SnSkin::back, {300 * 1.25, 300}).empty());
    RecordingDevice d;
    recorded(d, SnSkinPainter(SnSkin::back, 20, true), {400, 300});
    EXPECT_TRUE(filledWith(d, 0xFF3D84C6).empty());
    EXPECT_EQ(filledWith(d, 0xFFE8873A).size(), 2u);  // the divider is drawn all the same
}


TEST(SnPupilPainter, TheContractedMuscleIsDrawnRedAndThick)
{
    const QSizeF size(600, 300);
    struct Case {
        double pupilMm;
        QRgb ring, fibres;
        double ringWidth, fibreWidth;
    };
    // A wide pupil: a thin pale ring and thick red radial fibres; a narrow one the reverse.
    const Case cases[] = {{8, 0xFFF2B7B4, 0xFFC8283A, 2.72, 3.0}, {2, 0xFFC8283A, 0xFFF2B7B4, 6.8, 1.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pupilMm);
        RecordingDevice d;
        recorded(d, SnPupilPainter(c.pupilMm, c.pupilMm, 0, false), size);
        ASSERT_FALSE(d.records().empty());
        EXPECT_EQ(d.records().front().fillColor().rgba(), 0xFF4A4560u);
        int rings = 0, fibres = 0;
        for (const PaintRecord& r : d.records()) {
            if (r.kind != PaintRecord::Kind::Path || !r.stroked())
                continue;
            const bool many = r.path.elementCount() > 50;  // the 28 fibres
            if (many && r.strokeColor().rgba() == c.fibres) {
                ++fibres;
                EXPECT_NEAR(r.pen.widthF(), c.fibreWidth, 1e-5);
            } else if (!many && r.strokeColor().rgba() == c.ring) {
                ++rings;
                EXPECT_NEAR(r.pen.widthF(), c.ringWidth, 1e-5);
            }
        }
        EXPECT_EQ(rings, 2);
        EXPECT_EQ(fibres, 2);
    }
    RecordingDevice bright;
    recorded(bright, SnPupilPainter(2, 2, 1, true), size);
    EXPECT_EQ(bright.records().front().fillColor().rgba(), 0xFFFFF4D6u);  // the torch adds nothing
}

TEST(SnPupilPainter, ThePenlightShowsOnlyWithTheTorch)
{
    const QSizeF size(600, 300);
    const auto penBodies = [&](bool torch) {
        RecordingDevice d;
        recorded(d, SnPupilPainter(5, 3, 0.4, torch), size);
        std::vector<QPointF> centres;
        for (const PaintRecord* r : filledWith(d, 0xFF4F7AA6))
            centres.push_back(r->deviceBounds().center());
        return centres;
    };
    EXPECT_TRUE(penBodies(false).empty());
    const auto bodies = penBodies(true);
    ASSERT_FALSE(bodies.empty());
    // Below and to the right of eye 2.
    const QPointF eye2 = SnPupilPainter::eyeCentre(size, 2);
    EXPECT_GT(bodies[0].x(), eye2.x());
    EXPECT_GT(bodies[0].y(), eye2.y());
}

// A moving pupil draws no whole eye: each eye is its kept white and lids with the iris of its
// pupil laid between, the irises kept per twentieth of a millimetre; and the kept stage looks as
// the stage drawn in full, on the frame that keeps the images and on the next.
TEST(SnPupilPainter, AMovingPupilOnlyLaysInANewIrisAndTheKeptStageMatchesTheDrawnOne)
{
    platform::ui::CacheRegistry::clearAll();
    const QSizeF size(600, 300);
    QImage canvas(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&](double mm, bool torch) {
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        p.translate(0.4, 0.3);
        SnPupilPainter(mm, mm, 0.2, torch).paint(p, size);
    };
    paint(6.8, false);
    const int pictures = bio::bkPictureImageRenders();
    const unsigned blits = platform::ui::partsFromImages();
    for (double mm = 6.75; mm > 2.9; mm -= 0.13)
        paint(mm, true);
    EXPECT_EQ(bio::bkPictureImageRenders(), pictures) << "a white, lids or an iris's still parts drawn again";
    EXPECT_GT(platform::ui::partsFromImages(), blits);

    struct Case {
        double left, right, room;
        bool torch;
        QSizeF size;
        QPointF offset;
    };
    const Case cases[] = {
        {6.8, 6.8, 0.2, false, {600, 300}, {0, 0}},
        {4.37, 4.41, 0.2, true, {600, 300}, {0.5, 0.5}},
        {2.0, 2.0, 1.0, true, {520, 260}, {0.25, 0.75}},
        {8.0, 7.2, 0.0, false, {853, 333}, {0.6, 0.1}},
        {3.1, 3.1, 0.6, true, {300, 180}, {0, 0.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // The torch's beam, a stack of translucent layers, blends over transparent in its image
        // first and comes a few levels off where it crosses eye 2.
        EXPECT_LE(keptPartsDifference(SnPupilPainter(c.left, c.right, c.room, c.torch), c.size, c.offset,
                                      snKeepPupilParts, 2),
                  c.torch ? 4 : 2);
    }
    platform::ui::CacheRegistry::clearAll();
}

}  // namespace
}  // namespace zirvel::senses
